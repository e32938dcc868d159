#pragma once

#include "BillPart.h"

#include <QDate>
#include <array>
#include <optional>
#include <vector>

// The months and years of one meter, one consumption point or the whole
// household, as ConsumptionSummary reckons them: what the consumption tab
// shows and the export writes. A plain value, handed from the logbook's
// worker to the window.
//
// A period (a month, a year) is whole when every counted register of every
// meter in it covers each of its days; only days up to yesterday count. A
// period that is not whole, or whose kWh come in part from a pair longer
// than two months (an estimate), is compared with nothing. Euros are not
// compared where some days had no price.
struct ConsumptionFigures {
    struct Totals {
        double kwh = 0;
        double cost = 0;    // euros, the fixed monthly fees included
        bool priced = true; // every day had a price
    };
    struct Month {
        QDate month;                 // its first day
        std::array<double, 3> kwh{}; // by EnergyKinds::counted
        double cost = 0;             // euros of energy
        double fees = 0;             // euros of fixed monthly fees
        // The euros of each part of the bill, its kWh and its fees: together
        // the cost and the fees.
        BillParts::Euros parts{};
        int days = 0; // days some register covers
        bool whole = false;
        bool estimate = false; // kWh from a pair longer than kLongestMeasuredPair
        int unpricedDays = 0;  // counted days without a price
        // The same month a year earlier, when it was whole and measured.
        std::optional<Totals> yearBefore;

        double totalKwh() const { return kwh[0] + kwh[1] + kwh[2]; }
        double totalCost() const { return cost + fees; }
        // Each part to the cent, as a bill has them.
        BillParts::Euros partsToCents() const { return BillParts::toCents(parts); }
        // The month's euros as the bill adds them: the sum of its parts, each
        // rounded to the cent first, so that the parts shown add up to it.
        double billTotal() const;
        bool comparable() const { return whole && !estimate; }
        // In per cent; none where the month is not comparable, there is
        // nothing a year earlier or (for euros) a day had no price.
        std::optional<double> kwhChange() const;
        std::optional<double> costChange() const;
    };
    struct Year {
        int year = 0;
        QDate first; // the first day counted
        QDate last;  // the last day counted
        double kwh = 0;
        double cost = 0; // euros, the fixed monthly fees included
        double fees = 0; // euros of fixed monthly fees
        int days = 0;    // days counted
        bool whole = false;
        bool estimate = false;
        int unpricedDays = 0;
        // The same days of the year before, when this year is whole from its
        // first day to its last counted one (the last year of the history may
        // end within it) and the year before was whole and measured over them.
        std::optional<Totals> before;
        QDate beforeFirst;
        QDate beforeLast;

        std::optional<double> kwhChange() const;
        std::optional<double> costChange() const;
    };
    // The current year estimated: its days so far as counted and the rest of
    // the year as the year before had it, a month counted in part taking the
    // year before's same month for its days left, pro rata. The rest's euros
    // are the year before's, not today's prices.
    struct Forecast {
        int year = 0;
        QDate lastDay; // the last day counted
        double kwhSoFar = 0;
        double costSoFar = 0;
        double kwh = 0;  // the whole year's estimate
        double cost = 0; // euros, the fixed monthly fees included
    };

    // A pair of readings longer than this many days gives estimates, not
    // measured months.
    static constexpr int kLongestMeasuredPair = 62;

    std::vector<Month> months; // oldest first, those with a day counted
    std::vector<Year> years;   // oldest first
    std::optional<Forecast> forecast;
};
