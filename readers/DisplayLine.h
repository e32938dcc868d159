#pragma once

#include <QString>

// One display (register) of a meter, as its header row and reading cells show it.
struct DisplayLine {
    QString displayNumber; // display number, trimmed and lower-cased; may be empty
    QString displayType;   // "24h", "öö", "päev", "üld" or "contr"
    QString reading;       // the reading cell's text, untrimmed

    bool operator==(const DisplayLine&) const = default;
};
