/*
 * Builds one Year per calendar year that the priced reckonings touch, summing kWh and euros over
 * that year's counted days. For a year counted from 1 January whose year before was also counted
 * from its own 1 January, it also sums the same days one year earlier. of() first finds the
 * counted span, then calls sumWithin for each year, which adds feesWithin on top of the
 * reckonings' shares. Every range is half open, running from a first day to the day after the
 * last.
 */
#include "YearComparison.h"

#include <algorithm>

namespace {

double feesWithin(const std::vector<FeeDays>& fees, const QDate& from, const QDate& to) {
    double euros = 0;
    for (const FeeDays& point : fees)
        euros += point.within(from, to);
    return euros;
}

// Reckonings of kind Other add nothing, nor do those ending on or before from or starting on or
// after to; each of the rest gives its share of [from, to).
PricedDays::Share sumWithin(const std::vector<PricedDays>& counted,
                            const std::vector<FeeDays>& fees, const QDate& from, const QDate& to) {
    PricedDays::Share sum;
    for (const PricedDays& days : counted) {
        if (days.kind == EnergyKind::Other || days.to <= from || days.from >= to)
            continue;
        const PricedDays::Share share = days.within(from, to);
        sum.kwh += share.kwh;
        sum.cost += share.cost;
    }
    sum.cost += feesWithin(fees, from, to);
    return sum;
}

} // namespace

std::vector<YearComparison::Year> YearComparison::of(const std::vector<PricedDays>& counted,
                                                     const std::vector<FeeDays>& fees) {
    std::vector<Year> years;
    QDate first;
    QDate end; // the day after the last
    for (const PricedDays& days : counted) {
        // Other reckonings and those without a single day leave the span untouched.
        if (days.kind == EnergyKind::Other || days.from.daysTo(days.to) <= 0)
            continue;
        first = first.isValid() ? std::min(first, days.from) : days.from;
        end = end.isValid() ? std::max(end, days.to) : days.to;
    }
    if (!first.isValid())
        return years;
    // Example: first 2022-03-15 and end 2024-06-01 give 2022 from 15 March, 2023 whole, and 2024
    // up to 31 May.
    for (int number = first.year(); number <= end.addDays(-1).year(); ++number) {
        Year year;
        year.year = number;
        year.first = std::max(first, QDate(number, 1, 1));
        year.last = std::min(end, QDate(number + 1, 1, 1)).addDays(-1);
        const QDate end = year.last.addDays(1);
        const PricedDays::Share share = sumWithin(counted, fees, year.first, end);
        year.kwh = share.kwh;
        year.cost = share.cost;
        // The fees alone, which cost already holds.
        year.fees = feesWithin(fees, year.first, end);
        // Counted from its first day, and the year before from its own.
        if (year.first == QDate(number, 1, 1) && first <= QDate(number - 1, 1, 1)) {
            // In that example, 2022 starts late and 2023's year before began on 15 March, so only
            // 2024 gets a before, over 2023-01-01 to 2023-05-31.
            year.beforeFirst = QDate(number - 1, 1, 1);
            year.beforeLast = year.last.addYears(-1);
            year.before = sumWithin(counted, fees, year.beforeFirst, year.beforeLast.addDays(1));
        }
        years.push_back(year);
    }
    return years;
}
