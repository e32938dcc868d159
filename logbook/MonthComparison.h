#pragma once

#include "CountedSpan.h"
#include "MonthlyTotals.h"

#include <QDate>
#include <optional>
#include <vector>

// Each month's kWh and euros beside the same month a year earlier, as
// MonthlyTotals gives them. The month a year earlier is known only when it
// was counted over all its days; a change needs this month whole as well, so
// that a month so far is never set against a whole one. Months are set
// against months as they are: a leap February has a day more.
class MonthComparison {
public:
    struct Totals {
        double kwh = 0;
        double cost = 0; // euros, the fixed monthly fees included
    };
    struct Month {
        QDate month; // its first day
        double kwh = 0;
        double cost = 0;
        bool whole = false; // counted over all its days
        std::optional<Totals> yearBefore;

        // In per cent; none without a whole month on both sides or with
        // nothing a year earlier to set it against.
        std::optional<double> kwhChange() const;
        std::optional<double> costChange() const;
    };

    // Oldest first, one for each of the months given.
    static std::vector<Month> of(const std::vector<MonthlyTotals::Month>& months,
                                 const CountedSpan& span);
};
