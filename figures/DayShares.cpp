/*
 * Splits a value spread evenly over a span of days into the shares that fall in each calendar
 * month or inside a window.
 */
#include "DayShares.h"

#include <algorithm>

namespace DayShares {

// 300 over Jan 20 up to Feb 19 (30 days) gives January 12 days, or 120, and February 18 days, or
// 180.
std::vector<MonthShare> byMonth(const QDate& from, const QDate& to, double value) {
    std::vector<MonthShare> shares;
    forEachMonth(from, to, [&](const QDate& month, double fraction) {
        shares.push_back({month, value * fraction});
    });
    return shares;
}

double within(const QDate& from, const QDate& to, double value, const QDate& windowStart,
              const QDate& windowEnd) {
    const qint64 days = from.daysTo(to);
    // The overlap of the span and the window. Without an overlap, or with an empty span, the
    // result is 0.
    const qint64 inside = std::max(from, windowStart).daysTo(std::min(to, windowEnd));
    if (days <= 0 || inside <= 0)
        return 0;
    return value * static_cast<double>(inside) / static_cast<double>(days);
}

} // namespace DayShares
