#pragma once

#include "BillPart.h"
#include "EnergyKind.h"
#include "TariffPeriod.h"

#include <QDate>
#include <vector>

// The prices the user entered, asked for the days of a reckoning. A day's price is the sum of
// its parts of the bill (BillPart). Within each part, a price for the point's own package goes
// before one for every package; then one for the register itself before one for every register;
// among equals the one that started last, then the one entered last. A price of 0 or below (the
// editor refuses one; a file may hold one all the same) is no price at all, everywhere: it prices
// no day and hides no other price. Monthly fees price no kWh.
class PriceList {
public:
    struct Cost {
        double averagePrice = 0; // euros per kWh over every day, unpriced days at 0
        double total = 0;        // euros
        int unpricedDays = 0;
    };
    // Days in a row that have one price in each part.
    struct Stretch {
        QDate from;               // the first day
        QDate to;                 // the day after the last
        double price = 0;         // euros per kWh, the parts together; 0 when these days have none
        BillParts::Euros parts{}; // euros per kWh of each part
        bool operator==(const Stretch&) const = default;
    };

    PriceList() = default;
    explicit PriceList(std::vector<TariffPeriod> tariffs);

    // The prices that apply to a display counted as that kind at a point with
    // that energy package: chosen once per display, asked for each of its pairs.
    PriceList applying(const QString& package, EnergyKind kind) const;

    // The days from `from` up to, not including, `to`, oldest first, in
    // stretches of one price each.
    std::vector<Stretch> stretches(const QDate& from, const QDate& to) const;
    // The amount spread evenly over the days from `from` up to, not
    // including, `to`, each day at its own price.
    Cost costOf(const QDate& from, const QDate& to, qint64 amount) const;

private:
    const TariffPeriod* chosen(const QDate& day, BillPart part) const;
    BillParts::Euros partsOn(const QDate& day) const;

    std::vector<TariffPeriod> m_tariffs;
};
