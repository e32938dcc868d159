#pragma once

#include "ReadingNumber.h"
#include "ReadingPair.h"

#include <vector>

// The reckoning rules of one register's readings, without the database.
//
// Readings are taken by day, oldest first. Of the readings of one day the
// last stored number counts; the day's other readings (texts that are not
// numbers, numbers stored before it) are named in the remarks of the pair
// that ends on that day, or of the next pair when no number counts that day.
// A reading that is not a number takes part in no pair (one before the first
// number is named in the first pair). A reading dated before 01.01.1990 or
// more than a year after today takes part in no pair either and is named in
// the register's first pair.
//
// A new reading below the previous one is a rollover when going over zero
// explains the step with at most half of the register's range
// (new + 10^digits - previous); otherwise it is a meter exchange or a
// correction and counts 0. The register's digits are the meter's when set,
// else the most any of its readings shows, so that a reading whose leading
// zeros the portal dropped still rolls over. A step that does not fit a whole
// 32-bit amount counts 0 too.
//
// Each remark comes with its mark in the pair's flags; a pair also carries
// ReckoningFlag::Estimate when it spans more than 62 days and
// ReckoningFlag::AfterToday when it ends after today.
namespace ReadingPairs {

struct Rules {
    // The register's digits: the meter's when set, else 0 for the most its
    // readings show.
    int digits = 0;
    // The day plausible dates are measured from.
    QDate today;
};

// Every pair of the register's readings.
std::vector<ReadingPair> of(std::vector<DatedReading> readings, const Rules& rules);

// The pairs from the reading that counts on `day` on: those after an
// unchanged pair that ends that day. The rules' digits must be the
// register's over all its readings, not only those given.
std::vector<ReadingPair> from(std::vector<DatedReading> readings, const QDate& day,
                              const Rules& rules);

// The most digits the register's plausible numbers show.
int digitsShown(const std::vector<DatedReading>& readings, const QDate& today);

// The kWh a reading below the previous one counts when the rules take it
// for the register going round; 0 when they take it for a meter exchange or
// a correction, or when the reading is not below the previous one.
qint64 amountGoingRound(const ReadingNumber& previous, const ReadingNumber& next, int digits);

// Oldest day first, and within a day in the order stored.
void sortByDay(std::vector<DatedReading>& readings);

} // namespace ReadingPairs
