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

// Oldest month first; nothing when `to` is not after `from`.
std::vector<MonthShare> byMonth(const QDate& from, const QDate& to, double value);

// The part on the days from windowStart up to, not including, windowEnd.
double within(const QDate& from, const QDate& to, double value, const QDate& windowStart,
              const QDate& windowEnd);

} // namespace DayShares
