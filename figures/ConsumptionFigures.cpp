/*
 * Gives the per-cent changes of a month and a year against a year earlier, and a month's bill
 * total. Every change goes through percentChange, which yields none for figures that are not
 * comparable.
 */
#include "ConsumptionFigures.h"

namespace {

// A `before` of zero or less gives none, which avoids dividing by zero; 110 kWh against 100 gives
// 10.
std::optional<double> percentChange(bool comparable, double value, double before) {
    if (!comparable || before <= 0)
        return std::nullopt;
    return (value - before) / before * 100.0;
}

} // namespace

std::optional<double> ConsumptionFigures::Month::kwhChange() const {
    return percentChange(comparable() && yearBefore, totalKwh(), yearBefore ? yearBefore->kwh : 0);
}

std::optional<double> ConsumptionFigures::Month::costChange() const {
    const bool priced = unpricedDays == 0 && yearBefore && yearBefore->priced;
    return percentChange(comparable() && priced, totalCost(), yearBefore ? yearBefore->cost : 0);
}

std::optional<double> ConsumptionFigures::Year::kwhChange() const {
    return percentChange(before.has_value(), kwh, before ? before->kwh : 0);
}

std::optional<double> ConsumptionFigures::Year::costChange() const {
    const bool priced = unpricedDays == 0 && before && before->priced;
    return percentChange(priced, cost, before ? before->cost : 0);
}

// The parts are already whole cents, but their double sum can be off in the last bits, so it is
// rounded once more.
double ConsumptionFigures::Month::billTotal() const {
    return BillParts::toCents(BillParts::sum(partsToCents()));
}
