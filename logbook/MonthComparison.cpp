/*
 * Sets each month's totals beside the same month a year earlier and marks whether the span covers
 * the month whole. The earlier totals are filled in only when the span covers that month whole,
 * and a change needs both sides.
 */
#include "MonthComparison.h"

#include <map>

namespace {

// There is no change when either side is not whole or the earlier figure is zero or less. For
// example, 110 against 100 gives (110 - 100) / 100 * 100 = 10.
std::optional<double> percentChange(bool comparable, double value, double before) {
    if (!comparable || before <= 0)
        return std::nullopt;
    return (value - before) / before * 100.0;
}

} // namespace

std::optional<double> MonthComparison::Month::kwhChange() const {
    return percentChange(whole && yearBefore, kwh, yearBefore ? yearBefore->kwh : 0);
}

std::optional<double> MonthComparison::Month::costChange() const {
    return percentChange(whole && yearBefore, cost, yearBefore ? yearBefore->cost : 0);
}

std::vector<MonthComparison::Month>
MonthComparison::of(const std::vector<MonthlyTotals::Month>& months, const CountedSpan& span) {
    std::map<QDate, const MonthlyTotals::Month*> byMonth;
    for (const MonthlyTotals::Month& month : months)
        byMonth[month.month] = &month;
    std::vector<Month> compared;
    for (const MonthlyTotals::Month& month : months) {
        Month row{month.month, month.totalKwh(), month.totalCost(),
                  span.covers(month.month, month.month.addMonths(1)), std::nullopt};
        // The earlier month is judged by the same whole-month test as this one, from its first day
        // to the first day of the month after.
        const QDate earlier = month.month.addYears(-1);
        if (span.covers(earlier, earlier.addMonths(1))) {
            // A month counted over all its days without a reckoning in it
            // used nothing.
            const auto found = byMonth.find(earlier);
            // A whole earlier month that is missing from the totals gets zero Totals, so its
            // change is none.
            row.yearBefore = found == byMonth.end()
                                 ? Totals{}
                                 : Totals{found->second->totalKwh(), found->second->totalCost()};
        }
        compared.push_back(row);
    }
    return compared;
}
