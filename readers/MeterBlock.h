#pragma once

#include "DisplayLine.h"

#include <QString>
#include <vector>

// One meter block of the meter-reading page: one readings table, with a line
// per display of the meter.
struct MeterBlock {
    QString personMarkup;   // markup of the person cell, tags kept; nothing reads it
    QString meterNumber;    // meter number (the agreement cell until refined)
    QString address;        // consumption point address
    QString contractNumber; // contract number, set when the block is refined
    QString readingDate;    // day.month.year of the readings shown
    std::vector<DisplayLine> displays;

    bool operator==(const MeterBlock&) const = default;
};
