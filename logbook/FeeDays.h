#pragma once

#include "TariffPeriod.h"

#include <QDate>
#include <QHash>
#include <vector>

class DatabaseConnection;
struct Reckoning;

// A consumption point's fixed monthly fees over the days counted for it.
// Each day a fee holds on carries the fee divided by the days of its month,
// so that a whole month carries the fee once, and a month the fee or the
// counted days cover only in part carries its share by days.
struct FeeDays {
    int pointId = 0;
    QDate from;                     // the first day counted
    QDate to;                       // the day after the last
    std::vector<TariffPeriod> fees; // those charged at the point

    // The euros of the fees on the days from windowStart up to, not
    // including, windowEnd.
    double within(const QDate& windowStart, const QDate& windowEnd) const;

    // The fees among the tariffs charged at the point, over those days.
    static FeeDays atPoint(int pointId, const QDate& from, const QDate& to,
                           const std::vector<TariffPeriod>& tariffs);
    // One for each point of the counted reckonings, over the days from its
    // earliest reckoning's first day to its latest one's last, with the fees
    // among the tariffs that are charged there. A point without fees gets none.
    static std::vector<FeeDays> ofCounted(const std::vector<Reckoning>& reckonings,
                                          const std::vector<TariffPeriod>& tariffs);
    // The fees a meter's own view shows: those of its point when it is the
    // point's first meter (the lowest id of its valid meters), over that
    // meter's days; none for any other meter, so that a point's fee is never
    // counted once per meter.
    static std::vector<FeeDays> ofMeter(DatabaseConnection& connection, int meterId,
                                        const std::vector<Reckoning>& reckonings,
                                        const std::vector<TariffPeriod>& tariffs);
    // Each valid point's first meter: point id to meter id.
    static QHash<int, int> firstMeters(DatabaseConnection& connection);
};
