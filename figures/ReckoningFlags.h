#pragma once

#include <QFlags>

// The marks a reckoning carries, as data: stored as a bit set beside its
// remarks (Columns::Reckoning::flags), so that readers ask for a mark
// instead of searching the remarks' words, and a view can say it in the
// user's language. The bits are stored: a bit never changes its meaning.
enum class ReckoningFlag : int {
    // Reckoned and shown, counted in no total and no price: a total register
    // beside the day and night registers it sums, or a control register.
    CheckRegister = 1 << 0,
    // A register of a kind the program does not know; counted nowhere.
    UnknownKind = 1 << 1,
    // The pair spans more than ReckoningFlagRules::kEstimateDays: its kWh are
    // spread evenly over its days, so its months are an estimate.
    Estimate = 1 << 2,
    // The reading dropped: a meter exchange or a correction, counted 0.
    Exchange = 1 << 3,
    // The register went over zero.
    Rollover = 1 << 4,
    // The kWh lie far outside what the display's earlier pairs led to expect.
    Outlier = 1 << 5,
    // A reading of an implausible day was left out of the display's pairs.
    ImplausibleDate = 1 << 6,
    // No day of the pair has a price.
    NoPrice = 1 << 7,
    // Some days of the pair have no price.
    UnpricedDays = 1 << 8,
    // No register's own pair: the part of a total register that the meter
    // has no register for, worked out as the total minus the part it has.
    WorkedOut = 1 << 9,
    // The pair ends on a day after the day it was reckoned.
    AfterToday = 1 << 10,
    // A step too large to be true, counted 0.
    ImplausibleAmount = 1 << 11,
    // A reading that is not a number was stepped over.
    NotANumber = 1 << 12,
    // An earlier reading of the same day was replaced by a later one.
    ReplacedSameDay = 1 << 13,
};
using ReckoningFlags = QFlags<ReckoningFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ReckoningFlags)

namespace ReckoningFlagRules {
// A pair longer than this many days is an estimate for its months.
constexpr int kEstimateDays = 62;
} // namespace ReckoningFlagRules
