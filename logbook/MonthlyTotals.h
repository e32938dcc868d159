#pragma once

#include "EnergyKind.h"

#include <QDate>
#include <array>
#include <map>
#include <vector>

// Consumption and cost per calendar month, gathered from reckonings: each
// reckoning's kWh and euros go to the months of its days, pro rata by days.
// Displays of no counted kind are left out.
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

    void add(EnergyKind kind, const QDate& from, const QDate& to, double kwh, double cost);

    std::vector<Month> months() const; // oldest first
    std::vector<Year> years() const;   // oldest first

private:
    std::map<QDate, Month> m_months;
};
