#pragma once

#include <QString>

// One display (register) of a meter, as the header row of its table names it.
struct DisplayLine {
    QString displayNumber; // display number, trimmed and lower-cased; may be empty
    QString displayType;   // "24h", "öö", "päev", "üld" or "contr"

    bool operator==(const DisplayLine&) const = default;
};
