/*
 * Widens the span by each energy period of at least one day, keeping the earliest start and the
 * latest end; a span with no such period stays invalid and covers nothing.
 */
#include "CountedSpan.h"

#include <algorithm>

void CountedSpan::add(const PricedDays& days) {
    if (days.kind == EnergyKind::Other || days.from.daysTo(days.to) <= 0)
        return;
    first = first.isValid() ? std::min(first, days.from) : days.from;
    end = end.isValid() ? std::max(end, days.to) : days.to;
}

bool CountedSpan::covers(const QDate& from, const QDate& to) const {
    return first.isValid() && first <= from && to <= end;
}

CountedSpan CountedSpan::of(const std::vector<PricedDays>& counted) {
    CountedSpan span;
    for (const PricedDays& days : counted)
        span.add(days);
    return span;
}
