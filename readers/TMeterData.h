#pragma once

#include "TMeters.h"

#include <QString>
#include <vector>

// One meter block of the meter-reading page: one readings table, with a line
// per display of the meter.
struct TMeterData {
    QString FAsscPerson;      // markup of the person cell, tags kept; nothing reads it
    QString FMeterNr;         // meter number (the agreement cell until refined)
    QString FMeterAddr;       // consumption point address
    QString FContrNr;         // contract number, set when the block is refined
    QString FLastReadingDate; // day.month.year of the readings shown
    std::vector<TMeters> FMeters;

    bool operator==(const TMeterData&) const = default;
};
