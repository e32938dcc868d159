#pragma once

#include "FeeDays.h"
#include "PricedDays.h"

#include <QDate>
#include <optional>
#include <vector>

// Each year's kWh and euros beside the year before's over the same days, so
// that a change says something: a whole year is set against a whole year,
// and the last year so far (its readings end within it) against the same
// days of the year before. A year counted from a later day than its first
// (the first year of a history that began within it) and a year whose year
// before was not counted over all the same days are compared with nothing.
class YearComparison {
public:
    struct Year {
        int year = 0;
        QDate first; // the first day counted
        QDate last;  // the last day counted
        double kwh = 0;
        double cost = 0; // euros, the fixed monthly fees included
        double fees = 0; // euros of fixed monthly fees
        // The same days of the year before, when it was counted over all of them.
        std::optional<PricedDays::Share> before;
        QDate beforeFirst;
        QDate beforeLast;

        bool whole() const { return first == QDate(year, 1, 1) && last == QDate(year, 12, 31); }
    };

    // Oldest first; the days counted are those from the earliest reckoning's
    // first day to the latest one's last. The points' fixed monthly fees are
    // part of each year's euros and of the year before's.
    static std::vector<Year> of(const std::vector<PricedDays>& counted,
                                const std::vector<FeeDays>& fees = {});
};
