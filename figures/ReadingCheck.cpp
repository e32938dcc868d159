#include "ReadingCheck.h"

#include <algorithm>
#include <cmath>

namespace {

// No household connection runs below 100 volts or at 100 kilovolts and more:
// a figure under 100 was written in kilovolts.
constexpr double kKilovoltsBelow = 100.0;
constexpr double kHoursPerDay = 24.0;
constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kWholeSlack = 1e-6;

} // namespace

ReadingCheck::Result ReadingCheck::check(const Record& record, qint64 reading, const QDate& day) {
    if (!record.previousReading || !record.previousDay.isValid() || !day.isValid())
        return {};
    const qint64 kwh = reading - *record.previousReading;
    const int days = static_cast<int>(record.previousDay.daysTo(day));
    if (kwh < 0)
        return {Finding::Lower, kwh, days, 0};
    return checkUse(record, kwh, days);
}

// A reading of the same day as the previous one is judged as one day's use.
ReadingCheck::Result ReadingCheck::checkUse(const Record& record, qint64 kwh, int days) {
    const int judgedDays = std::max(days, 1);
    double mostPerDay = 0;
    if (record.highestPerDay > 0)
        mostPerDay = kRecordFactor * record.highestPerDay;
    if (record.fusePerDay > 0)
        mostPerDay = mostPerDay > 0 ? std::min(mostPerDay, record.fusePerDay) : record.fusePerDay;
    if (mostPerDay <= 0)
        return {Finding::Plausible, kwh, days, 0};
    // In whole kWh, so that a limit of 13824 is not missed by the last bit of
    // a product of decimals.
    const auto most = static_cast<qint64>(std::floor(mostPerDay * judgedDays + kWholeSlack));
    return {kwh > most ? Finding::FarAbove : Finding::Plausible, kwh, days, most};
}

// A three-phase connection the page writes by its line voltage ("3x0,4 kV")
// is given √3 more than it can carry: the limit is there to catch a typing
// error, and a generous one never refuses a real reading.
double ReadingCheck::fusePerDay(double amps, int phases, double voltage) {
    if (amps <= 0 || phases <= 0 || voltage <= 0)
        return 0;
    return amps * phases * volts(voltage) * kHoursPerDay / kWattsPerKilowatt;
}

double ReadingCheck::volts(double voltage) {
    return voltage < kKilovoltsBelow ? voltage * kWattsPerKilowatt : voltage;
}
