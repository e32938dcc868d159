#pragma once

#include "ReckoningFlags.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// One stored reading of a display: its id tells which of two readings of the
// same day was stored later.
struct DatedReading {
    int id = 0;
    QDate date;
    QString reading;
};

// Two consecutive readings of a display and what was used between them: the
// days from the previous reading's day up to, not including, the new one's.
struct ReadingPair {
    QDate previousDate;
    QString previousReading;
    QDate newDate;
    QString newReading;
    qint64 amount = 0;    // kWh, whole units
    QString comments;     // remarks, joined by "; ", for people
    ReckoningFlags flags; // the same marks as data, for readers

    int days() const { return static_cast<int>(previousDate.daysTo(newDate)); }
    bool operator==(const ReadingPair&) const = default;
};
