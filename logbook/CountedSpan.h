#pragma once

#include "PricedDays.h"

#include <QDate>
#include <vector>

// The days a history's counted reckonings cover: from the earliest one's
// first day up to the day after the latest one's last. A display's pairs
// follow one another, so every day inside is counted; a period reaching
// outside it was counted over only some of its days.
struct CountedSpan {
    QDate first;
    QDate end; // the day after the last

    void add(const PricedDays& days);
    // Whether every day from `from` up to, not including, `to` is counted.
    bool covers(const QDate& from, const QDate& to) const;

    static CountedSpan of(const std::vector<PricedDays>& counted);
};
