/*
 * Keeps the entered prices that are finite and above 0 and, for a day and a bill part, picks the
 * one tariff that ranks highest. applying narrows the list to one display; stretches cuts a span
 * of days at every day where some tariff starts or ends and merges neighbours with equal parts;
 * costOf spreads an amount over those stretches.
 */
#include "PriceList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

PriceList::PriceList(std::vector<TariffPeriod> tariffs) : m_tariffs(std::move(tariffs)) {
    // Filtered once here, so chosen and stretches never see such a price; the list built by
    // applying passes through this again.
    std::erase_if(m_tariffs, [](const TariffPeriod& tariff) {
        return !std::isfinite(tariff.price) || tariff.price <= 0;
    });
}

PriceList PriceList::applying(const QString& package, EnergyKind kind) const {
    std::vector<TariffPeriod> found;
    std::copy_if(m_tariffs.begin(), m_tariffs.end(), std::back_inserter(found),
                 [&](const TariffPeriod& tariff) {
                     return tariff.pricesKind(kind) && tariff.appliesToPackage(package);
                 });
    return PriceList(std::move(found));
}

const TariffPeriod* PriceList::chosen(const QDate& day, BillPart part) const {
    // The highest tuple wins: own package, then own register, then the later start, then the
    // higher id; on a full tie the earlier entry stays, as the comparison is strict.
    const auto rank = [](const TariffPeriod& tariff) {
        return std::tuple(!tariff.forEveryPackage(), !tariff.forEveryRegister(), tariff.validFrom,
                          tariff.id);
    };
    const TariffPeriod* best = nullptr;
    for (const TariffPeriod& tariff : m_tariffs) {
        if (tariff.part == part && tariff.covers(day) && (!best || rank(*best) < rank(tariff)))
            best = &tariff;
    }
    return best;
}

BillParts::Euros PriceList::partsOn(const QDate& day) const {
    BillParts::Euros parts{};
    for (const BillPart part : BillParts::all) {
        if (const TariffPeriod* tariff = chosen(day, part))
            parts[BillParts::indexOf(part)] = tariff->price;
    }
    return parts;
}

// The days are taken in stretches between the days where some price starts
// or ends, so that a reckoning of a year costs a handful of lookups.
std::vector<PriceList::Stretch> PriceList::stretches(const QDate& from, const QDate& to) const {
    std::vector<Stretch> found;
    if (from.daysTo(to) <= 0)
        return found;
    std::vector<QDate> bounds{from, to};
    for (const TariffPeriod& tariff : m_tariffs) {
        // A tariff changes prices on its first day and on the day after its last; an invalid bound
        // (an open end) is skipped, as is any bound not strictly inside the span.
        for (const QDate& bound : {tariff.validFrom, tariff.validUntil.addDays(1)}) {
            if (bound.isValid() && from < bound && bound < to)
                bounds.push_back(bound);
        }
    }
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        // The first day prices the whole stretch, as no tariff starts or ends before the next
        // bound: a tariff from 01.02 within 01.01 to 01.04 gives two stretches, merged into one
        // when both price the same.
        const BillParts::Euros parts = partsOn(bounds[i]);
        if (!found.empty() && found.back().parts == parts)
            found.back().to = bounds[i + 1];
        else
            found.push_back({bounds[i], bounds[i + 1], BillParts::sum(parts), parts});
    }
    return found;
}

PriceList::Cost PriceList::costOf(const QDate& from, const QDate& to, qint64 amount) const {
    Cost cost;
    const qint64 days = from.daysTo(to);
    if (days <= 0)
        return cost;
    double pricedDays = 0; // sum of price x days
    for (const Stretch& stretch : stretches(from, to)) {
        const qint64 length = stretch.from.daysTo(stretch.to);
        if (stretch.price > 0)
            pricedDays += stretch.price * static_cast<double>(length);
        else
            cost.unpricedDays += static_cast<int>(length);
    }
    // Unpriced days count in the divisor at 0: 30 days at 0.20 and 10 unpriced give 6 / 40 = 0.15
    // euros per kWh, so 100 kWh cost 15.
    cost.averagePrice = pricedDays / static_cast<double>(days);
    cost.total = cost.averagePrice * static_cast<double>(amount);
    return cost;
}
