#pragma once

#include "CountedSpan.h"
#include "MonthlyTotals.h"

#include <QDate>
#include <optional>
#include <vector>

// An estimate of the whole of the year the readings end in: its months so
// far as counted, and the rest of the year as the year before had it. A
// month counted over some of its days takes the year before's same month
// for the days left, pro rata by days. The rest's euros are the year
// before's euros as MonthlyTotals gives them (its prices and whatever else
// a month's cost holds), not today's prices: a price the household has not
// entered for the coming months would otherwise count as nothing.
//
// There is none without a year before counted over every day the estimate
// leans on, and none for a year counted to its last day: that year is known.
struct YearForecast {
    int year = 0;
    QDate lastDay; // the last day counted
    double kwhSoFar = 0;
    double costSoFar = 0;
    double kwh = 0;  // the whole year's estimate
    double cost = 0; // euros, the fixed monthly fees included

    static std::optional<YearForecast> of(const std::vector<MonthlyTotals::Month>& months,
                                          const CountedSpan& span);
};
