#pragma once

#include "EnergyKind.h"
#include "PriceList.h"

#include <QDate>
#include <vector>

struct Reckoning;

// A counted reckoning's kWh spread evenly over its days, each day at its own
// price: what months and years are made of, so that a month's euros are the
// sum of its days' and a price change inside a pair shows in the right month.
struct PricedDays {
    struct Share {
        double kwh = 0;
        double cost = 0; // euros
    };

    EnergyKind kind = EnergyKind::Other; // what the display counts as
    int displayId = 0;
    int meterId = 0;
    int pointId = 0;
    QDate from; // the first day
    QDate to;   // the day after the last
    double kwh = 0;
    std::vector<PriceList::Stretch> prices; // over every day from `from` to `to`

    // The reckoning's days at the prices of its display (PriceList::applying).
    static PricedDays of(const Reckoning& reckoning, const PriceList& displayPrices);
    // Those of the reckonings that count, each display's at its own prices.
    static std::vector<PricedDays> ofCounted(const std::vector<Reckoning>& reckonings,
                                             const PriceList& prices);

    // The part on the days from windowStart up to, not including, windowEnd.
    Share within(const QDate& windowStart, const QDate& windowEnd) const;
};
