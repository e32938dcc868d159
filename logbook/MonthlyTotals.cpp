/*
 * Spreads each reckoning's priced days and each fee span over the calendar months they touch. The
 * months are kept in a map keyed by each month's first day, whose order gives months and years
 * oldest first.
 */
#include "MonthlyTotals.h"

void MonthlyTotals::add(const PricedDays& days) {
    const int index = EnergyKinds::indexOf(days.kind);
    if (index < 0 || days.from.daysTo(days.to) <= 0)
        return;
    // The loop runs from the first of the starting month for as long as that first day is before
    // the end. A span from the 15th of one month to the 1st of the month after next touches two
    // months; the third is not visited, since its first day equals the end.
    for (QDate first(days.from.year(), days.from.month(), 1); first < days.to;
         first = first.addMonths(1)) {
        const PricedDays::Share share = days.within(first, first.addMonths(1));
        Month& month = m_months[first];
        month.month = first;
        month.kwh[static_cast<size_t>(index)] += share.kwh;
        month.cost += share.cost;
    }
}

void MonthlyTotals::add(const FeeDays& fees) {
    if (fees.from.daysTo(fees.to) <= 0)
        return;
    for (QDate first(fees.from.year(), fees.from.month(), 1); first < fees.to;
         first = first.addMonths(1)) {
        Month& month = m_months[first];
        month.month = first;
        month.fees += fees.within(first, first.addMonths(1));
    }
}

std::vector<MonthlyTotals::Month> MonthlyTotals::months() const {
    std::vector<Month> all;
    for (const auto& [key, month] : m_months)
        all.push_back(month);
    return all;
}

std::vector<MonthlyTotals::Year> MonthlyTotals::years() const {
    std::vector<Year> all;
    for (const auto& [key, month] : m_months) {
        // Map order keeps a year's months together, so a new Year starts only when the year
        // changes. Its cost includes the fees as well as the energy.
        if (all.empty() || all.back().year != key.year())
            all.push_back({key.year(), 0, 0, 0});
        all.back().kwh += month.totalKwh();
        all.back().cost += month.totalCost();
        all.back().fees += month.fees;
    }
    return all;
}
