#pragma once

#include "ConsumptionFigures.h"
#include "PricedDays.h"
#include "TariffPeriod.h"

#include <QDate>
#include <array>
#include <utility>
#include <vector>

struct Reckoning;

// The one reckoning of months, years, comparisons and the forecast, for a
// meter, a consumption point and the whole household, from counted
// reckonings at their days' prices, the fixed monthly fees and the day
// taken as today. Every view and file reads its figures from here.
//
// - Each pair's kWh spreads evenly over its days, each day at its own
//   price; days from today on are not counted (a reading dated later
//   completes nothing).
// - A meter covers a day when each of its counted registers does; a point
//   when one of its meters does. A period is whole when every meter (for a
//   meter's figures) or every point (for a point's or the household's) with
//   a day counted in it covers all its days. Days nobody read are no zero:
//   they are left out.
// - A point's fixed monthly fees are charged once for each day on which any
//   of its meters has counted readings, on the meter read that day (the
//   lowest id when several were), so that after an exchange the new meter
//   carries them and a point's meters add up to its bill.
// - A day's euros are those of each part of the bill (BillPart): its kWh at
//   the part's price that day, and the part's monthly fees. The parts add up
//   to the day's euros; a month's parts, each rounded to the cent, add up to
//   its total (ConsumptionFigures::Month::billTotal).
// - A day whose kWh come from a pair longer than
//   ConsumptionFigures::kLongestMeasuredPair days is an estimate.
// - The forecast is for today's year, and there is none when the newest
//   reading counted is more than two months old.
//
// Free of the database: built from plain values.
class ConsumptionSummary {
public:
    ConsumptionSummary() = default;
    ConsumptionSummary(const std::vector<PricedDays>& counted,
                       const std::vector<TariffPeriod>& tariffs, const QDate& today);
    // The counted ones of the reckonings, each display's at its prices.
    static ConsumptionSummary of(const std::vector<Reckoning>& reckonings,
                                 const std::vector<TariffPeriod>& tariffs, const QDate& today);

    ConsumptionFigures household() const;
    ConsumptionFigures ofPoint(int pointId) const;
    ConsumptionFigures ofMeter(int meterId) const;
    // Every meter with a counted day: its point and its id, by point and meter.
    std::vector<std::pair<int, int>> meters() const;

private:
    struct Day {
        std::array<double, 3> kwh{}; // by EnergyKinds::counted
        double cost = 0;             // euros of energy
        double fees = 0;             // euros of fixed monthly fees
        BillParts::Euros parts{};    // the cost and the fees by part of the bill
        bool any = false;            // some counted register covers it
        bool complete = false;       // every counted register of the meter does
        bool estimate = false;
        bool unpriced = false;
    };
    // A meter's days from m_first on, m_dayCount of them.
    struct MeterDays {
        int pointId = 0;
        int meterId = 0;
        std::vector<Day> days;
    };

    void spread(const PricedDays& counted, MeterDays& meter, std::vector<char>& registerDays);
    void chargeFees(const std::vector<TariffPeriod>& tariffs);
    int indexOf(const QDate& day) const { return static_cast<int>(m_first.daysTo(day)); }
    ConsumptionFigures figuresOf(const std::vector<const MeterDays*>& meters,
                                 bool unitsArePoints) const;

    QDate m_first; // the first day counted
    int m_dayCount = 0;
    QDate m_today;
    std::vector<MeterDays> m_meters; // by point, then meter
};
