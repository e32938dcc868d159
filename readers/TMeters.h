#pragma once

#include <QString>

// One display (register) of a meter, as its header row and reading cells show it.
struct TMeters {
    QString FMeterNr;      // display number, trimmed and lower-cased; may be empty
    QString FMeterType;    // "24h", "öö", "päev", "üld" or "contr"
    QString FMeterReading; // the reading cell's text, untrimmed

    bool operator==(const TMeters&) const = default;
};
