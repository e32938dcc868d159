/*
 * Spreads a consumption point's fixed monthly fees over the days counted for it. ofCounted takes
 * each point's span of days from its counted reckonings, and atPoint picks the fees charged there.
 * within then sums each fee over a window through feeOn, a month at a time. ofMeter and
 * firstMeters tie a point's fees to its lowest-id valid meter, so they are not counted once per
 * meter.
 */
#include "FeeDays.h"

#include "Reckoning.h"
#include "store/DatabaseConnection.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The fee's euros on the days from `from` up to, not including, `to`, a
// month at a time: a day of February weighs more than a day of March.
double feeOn(const TariffPeriod& fee, const QDate& from, const QDate& to) {
    const QDate start = std::max(from, fee.validFrom);
    // validUntil is the fee's last day, hence the day after it as the end; an invalid validUntil
    // leaves the fee open to `to`.
    const QDate end = fee.validUntil.isValid() ? std::min(to, fee.validUntil.addDays(1)) : to;
    double euros = 0;
    for (QDate month(start.year(), start.month(), 1); month < end; month = month.addMonths(1)) {
        // A fee of 28 over Feb 15 to Mar 1 of a 28-day February is 14 days, so 14 euros; in March
        // each day carries 28/31.
        const qint64 days = std::max(start, month).daysTo(std::min(end, month.addMonths(1)));
        if (days > 0)
            euros += fee.price * static_cast<double>(days) / month.daysInMonth();
    }
    return euros;
}

} // namespace

double FeeDays::within(const QDate& windowStart, const QDate& windowEnd) const {
    const QDate start = std::max(from, windowStart);
    const QDate end = std::min(to, windowEnd);
    // A window that does not overlap the counted days carries nothing.
    if (start.daysTo(end) <= 0)
        return 0;
    double euros = 0;
    for (const TariffPeriod& fee : fees)
        euros += feeOn(fee, start, end);
    return euros;
}

std::vector<FeeDays> FeeDays::ofCounted(const std::vector<Reckoning>& reckonings,
                                        const std::vector<TariffPeriod>& tariffs) {
    std::map<int, FeeDays> byPoint;
    for (const Reckoning& reckoning : reckonings) {
        // Reckonings not counted, and those of no days, add nothing to a point's span.
        if (!reckoning.counted() || reckoning.pair.previousDate.daysTo(reckoning.pair.newDate) <= 0)
            continue;
        FeeDays& point = byPoint[reckoning.display.pointId];
        point.pointId = reckoning.display.pointId;
        // The span runs from the earliest first day to the latest last day, so days between
        // reckonings are charged too.
        point.from = point.from.isValid() ? std::min(point.from, reckoning.pair.previousDate)
                                          : reckoning.pair.previousDate;
        point.to = point.to.isValid() ? std::max(point.to, reckoning.pair.newDate)
                                      : reckoning.pair.newDate;
    }
    std::vector<FeeDays> counted;
    // The map gives the points in ascending id order.
    for (const auto& [pointId, days] : byPoint) {
        FeeDays charged = atPoint(pointId, days.from, days.to, tariffs);
        if (!charged.fees.empty())
            counted.push_back(std::move(charged));
    }
    return counted;
}

FeeDays FeeDays::atPoint(int pointId, const QDate& from, const QDate& to,
                         const std::vector<TariffPeriod>& tariffs) {
    FeeDays charged{pointId, from, to, {}};
    std::copy_if(tariffs.begin(), tariffs.end(), std::back_inserter(charged.fees),
                 [&](const TariffPeriod& tariff) {
                     // Only fees with a finite price above zero that are charged at this point are
                     // kept.
                     return tariff.isFee() && std::isfinite(tariff.price) && tariff.price > 0 &&
                            tariff.chargedAtPoint(pointId);
                 });
    return charged;
}

std::vector<FeeDays> FeeDays::ofMeter(DatabaseConnection& connection, int meterId,
                                      const std::vector<Reckoning>& reckonings,
                                      const std::vector<TariffPeriod>& tariffs) {
    // Without any fee among the tariffs, the database is not asked at all.
    const bool anyFee = std::any_of(tariffs.begin(), tariffs.end(),
                                    [](const TariffPeriod& tariff) { return tariff.isFee(); });
    if (!anyFee)
        return {};
    QSqlQuery query = connection.execute(
        QStringLiteral("select min(m.ID) from CP_METERS m where m.VALID = 1 and m.CP_ID = "
                       "(select CP_ID from CP_METERS where ID = :meter)"),
        {{QStringLiteral("meter"), meterId}});
    // Only the lowest-id valid meter of the point gets the fees; no row, or another id, gives
    // none.
    if (!query.next() || query.value(0).toInt() != meterId)
        return {};
    return ofCounted(reckonings, tariffs);
}

QHash<int, int> FeeDays::firstMeters(DatabaseConnection& connection) {
    QSqlQuery query = connection.execute(
        QStringLiteral("select CP_ID, min(ID) from CP_METERS where VALID = 1 group by CP_ID"));
    QHash<int, int> first;
    while (query.next())
        first.insert(query.value(0).toInt(), query.value(1).toInt());
    return first;
}
