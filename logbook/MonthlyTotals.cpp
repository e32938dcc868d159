#include "MonthlyTotals.h"

#include "DayShares.h"

void MonthlyTotals::add(EnergyKind kind, const QDate& from, const QDate& to, double kwh,
                        double cost) {
    const int index = EnergyKinds::indexOf(kind);
    if (index < 0)
        return;
    const std::vector<DayShares::MonthShare> energy = DayShares::byMonth(from, to, kwh);
    const std::vector<DayShares::MonthShare> money = DayShares::byMonth(from, to, cost);
    for (size_t i = 0; i < energy.size(); ++i) {
        Month& month = m_months[energy[i].month];
        month.month = energy[i].month;
        month.kwh[static_cast<size_t>(index)] += energy[i].value;
        month.cost += money[i].value;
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
        if (all.empty() || all.back().year != key.year())
            all.push_back({key.year(), 0, 0});
        all.back().kwh += month.totalKwh();
        all.back().cost += month.cost;
    }
    return all;
}
