/*
 * Turns counted reckonings into their kWh and the price stretches of their days, then gives any
 * window's share of kWh and euros. ofCounted narrows the price list once per display and reuses it
 * for that display's later reckonings.
 */
#include "PricedDays.h"

#include "Reckoning.h"

#include <QHash>
#include <algorithm>

PricedDays PricedDays::of(const Reckoning& reckoning, const PriceList& displayPrices) {
    const ReadingPair& pair = reckoning.pair;
    return {reckoning.display.countsAs,
            reckoning.display.displayId,
            reckoning.display.meterId,
            reckoning.display.pointId,
            pair.previousDate,
            pair.newDate,
            static_cast<double>(pair.amount),
            displayPrices.stretches(pair.previousDate, pair.newDate)};
}

std::vector<PricedDays> PricedDays::ofCounted(const std::vector<Reckoning>& reckonings,
                                              const PriceList& prices) {
    std::vector<PricedDays> counted;
    QHash<int, PriceList> byDisplay;
    for (const Reckoning& reckoning : reckonings) {
        if (!reckoning.counted())
            continue;
        // Keyed by display id alone: the list made for a display's first counted reckoning serves
        // all its others.
        auto found = byDisplay.constFind(reckoning.display.displayId);
        if (found == byDisplay.constEnd()) {
            found = byDisplay.insert(
                reckoning.display.displayId,
                prices.applying(reckoning.display.package, reckoning.display.countsAs));
        }
        counted.push_back(of(reckoning, *found));
    }
    return counted;
}

PricedDays::Share PricedDays::within(const QDate& windowStart, const QDate& windowEnd) const {
    Share share;
    const qint64 days = from.daysTo(to);
    if (days <= 0)
        return share;
    // Example: 400 kWh over 40 days is 10 a day; a stretch at 0.20 with 15 days inside the window
    // adds 150 kWh and 30 euros, while a stretch at price 0 adds its kWh and no euros.
    const double perDay = kwh / static_cast<double>(days);
    for (const PriceList::Stretch& stretch : prices) {
        const qint64 inside =
            std::max(stretch.from, windowStart).daysTo(std::min(stretch.to, windowEnd));
        if (inside <= 0)
            continue;
        share.kwh += perDay * static_cast<double>(inside);
        share.cost += perDay * static_cast<double>(inside) * stretch.price;
    }
    return share;
}
