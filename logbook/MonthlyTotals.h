#pragma once

#include "EnergyKind.h"
#include "PricedDays.h"

#include <QDate>
#include <array>
#include <map>
#include <vector>

// Consumption and cost per calendar month, gathered from reckonings: each
// reckoning's kWh goes to the months of its days pro rata by days, and each
// day's share at that day's price, so that a month's euros are the sum of its
// days'. Displays that count as no kind are left out.
class MonthlyTotals {
public:
    struct Month {
        QDate month;                 // its first day
        std::array<double, 3> kwh{}; // by EnergyKinds::counted
        double cost = 0;             // euros
        double totalKwh() const { return kwh[0] + kwh[1] + kwh[2]; }
    };
    struct Year {
        int year = 0;
        double kwh = 0;
        double cost = 0;
    };

    void add(const PricedDays& days);

    std::vector<Month> months() const; // oldest first
    std::vector<Year> years() const;   // oldest first

private:
    std::map<QDate, Month> m_months;
};
