#pragma once

#include "DisplayLine.h"
#include "HistoryRow.h"

#include <QString>
#include <vector>

// One meter block of the meter-reading page: one readings table, with a line
// per display of the meter. Its texts have their character references
// decoded; the person cell's markup stays as it was.
struct MeterBlock {
    QString personMarkup;   // markup of the person cell, tags kept; nothing reads it
    QString meterNumber;    // meter number (the agreement cell until refined)
    QString address;        // consumption point address
    QString contractNumber; // contract number, set when the block is refined
    QString meterType;      // the meter's type where the block names one, without its label
    std::vector<DisplayLine> displays;
    // The rows that hold a date cell, in page order (the newest first, as
    // the portal lists them).
    std::vector<HistoryRow> history;

    bool operator==(const MeterBlock&) const = default;
};
