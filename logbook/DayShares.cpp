/*
 * Spreads a value evenly over the days from `from` to `to` and gives the part that falls in each
 * month or in a window. Both functions clamp the range with max/min and scale the value by days
 * inside over days in all.
 */
#include "DayShares.h"

#include <algorithm>

namespace DayShares {

std::vector<MonthShare> byMonth(const QDate& from, const QDate& to, double value) {
    std::vector<MonthShare> shares;
    const qint64 days = from.daysTo(to);
    if (days <= 0)
        return shares;
    QDate month(from.year(), from.month(), 1);
    while (month < to) {
        const QDate next = month.addMonths(1);
        // From Jan 20 to Mar 10 (49 days, Feb of 28), value 49: January gets 12 days, February 28
        // and March 9, so 12, 28 and 9.
        const qint64 inMonth = std::max(from, month).daysTo(std::min(to, next));
        shares.push_back({month, value * static_cast<double>(inMonth) / static_cast<double>(days)});
        month = next;
    }
    return shares;
}

double within(const QDate& from, const QDate& to, double value, const QDate& windowStart,
              const QDate& windowEnd) {
    const qint64 days = from.daysTo(to);
    const qint64 inside = std::max(from, windowStart).daysTo(std::min(to, windowEnd));
    // A window lying wholly outside the days gives a negative count here, and so 0.
    if (days <= 0 || inside <= 0)
        return 0;
    return value * static_cast<double>(inside) / static_cast<double>(days);
}

} // namespace DayShares
