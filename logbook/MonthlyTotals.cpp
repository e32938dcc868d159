#include "MonthlyTotals.h"

#include "DayShares.h"

void MonthlyTotals::add(EnergyKind kind, const QDate& from, const QDate& to, double kwh,
                        double cost) {
    const int index = EnergyKinds::indexOf(kind);
    if (index < 0)
        return;
    DayShares::forEachMonth(from, to, [&](const QDate& first, double fraction) {
        Month& month = m_months[first];
        month.month = first;
        month.kwh[static_cast<size_t>(index)] += kwh * fraction;
        month.cost += cost * fraction;
    });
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
        if (all.empty() || all.back().year != key.year())
            all.push_back({key.year(), 0, 0});
        all.back().kwh += month.totalKwh();
        all.back().cost += month.cost;
    }
    return all;
}
