#pragma once

#include "ReadingPair.h"

#include <vector>

// The reckoning rules of one display's readings, without the database.
//
// Readings are taken by day, oldest first; of two readings of one day the
// later stored one counts. Consecutive readings that are numbers make a pair.
// A reading that is not a number takes part in no pair and is named in the
// remarks of the pair that steps over it (one before the first number, in the
// first pair's); so is a reading replaced by a later one of its day.
//
// A new reading below the previous one is a rollover when both show the same
// number of digits and going over zero explains the step with at most half
// of the meter's range (new + 10^digits - previous); otherwise it is a meter
// exchange or a correction and counts 0. A step that does not fit a whole
// 32-bit amount counts 0 too.
namespace ReadingPairs {

std::vector<ReadingPair> of(std::vector<DatedReading> readings);

// Oldest day first, and within a day in the order stored.
void sortByDay(std::vector<DatedReading>& readings);

// The readings, sorted by day, from the one that counts on that day on:
// what the pairs after an unchanged pair ending that day are made of.
std::vector<DatedReading> fromDay(const std::vector<DatedReading>& readings, const QDate& day);

} // namespace ReadingPairs
