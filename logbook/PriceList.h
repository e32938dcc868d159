#pragma once

#include "EnergyKind.h"
#include "TariffPeriod.h"

#include <QDate>
#include <vector>

// The prices the user entered, asked for the days of a reckoning. On a day, a price for the point's
// own package goes before one for every package; among equals the one that started last, then the
// one entered last.
class PriceList {
public:
    struct Cost {
        double averagePrice = 0; // euros per kWh over every day, unpriced days at 0
        double total = 0;        // euros
        int unpricedDays = 0;
    };

    PriceList() = default;
    explicit PriceList(std::vector<TariffPeriod> tariffs);

    // The prices that apply to a display of that kind at a point with that
    // energy package: chosen once per display, asked for each of its pairs.
    PriceList applying(const QString& package, EnergyKind kind) const;

    // The amount spread evenly over the days from `from` up to, not
    // including, `to`, each day at its own price.
    Cost costOf(const QDate& from, const QDate& to, qint64 amount) const;

private:
    const TariffPeriod* chosen(const QDate& day) const;

    std::vector<TariffPeriod> m_tariffs;
};
