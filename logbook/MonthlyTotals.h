#pragma once

#include "EnergyKind.h"
#include "FeeDays.h"
#include "PricedDays.h"

#include <QDate>
#include <array>
#include <map>
#include <vector>

// Consumption and cost per calendar month, gathered from reckonings: each
// reckoning's kWh goes to the months of its days pro rata by days, and each
// day's share at that day's price, so that a month's euros are the sum of its
// days'. Displays that count as no kind are left out. The fixed monthly fees
// are added to the months of the days counted for their points; a month's
// euros are its energy and its fees.
class MonthlyTotals {
public:
    struct Month {
        QDate month;                 // its first day
        std::array<double, 3> kwh{}; // by EnergyKinds::counted
        double cost = 0;             // euros of energy
        double fees = 0;             // euros of fixed monthly fees
        double totalKwh() const { return kwh[0] + kwh[1] + kwh[2]; }
        double totalCost() const { return cost + fees; }
    };
    struct Year {
        int year = 0;
        double kwh = 0;
        double cost = 0; // euros, fees included
        double fees = 0;
    };

    void add(const PricedDays& days);
    void add(const FeeDays& fees);

    std::vector<Month> months() const; // oldest first
    std::vector<Year> years() const;   // oldest first

private:
    std::map<QDate, Month> m_months;
};
