#pragma once

#include <QDate>
#include <vector>

// A value spread evenly over the days from `from` up to, not including, `to`
// (the days a reckoning covers), and the parts of it that fall into months or
// into a window of days.
namespace DayShares {

struct MonthShare {
    QDate month; // its first day
    double value = 0;
    bool operator==(const MonthShare&) const = default;
};

// Calls share(month, fraction) for each month the days touch, oldest first,
// with the fraction of the days that falls into it; not at all when `to` is
// not after `from`.
template <typename Share> void forEachMonth(const QDate& from, const QDate& to, Share share) {
    const qint64 days = from.daysTo(to);
    if (days <= 0)
        return;
    for (QDate month(from.year(), from.month(), 1); month < to; month = month.addMonths(1)) {
        const QDate next = month.addMonths(1);
        const qint64 inMonth = (from > month ? from : month).daysTo(to < next ? to : next);
        share(month, static_cast<double>(inMonth) / static_cast<double>(days));
    }
}

// Oldest month first; nothing when `to` is not after `from`.
std::vector<MonthShare> byMonth(const QDate& from, const QDate& to, double value);

// The part on the days from windowStart up to, not including, windowEnd.
double within(const QDate& from, const QDate& to, double value, const QDate& windowStart,
              const QDate& windowEnd);

} // namespace DayShares
