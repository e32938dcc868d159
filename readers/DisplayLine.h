#pragma once

#include <QString>

// One display (register) of a meter, as the header row of its table names it.
struct DisplayLine {
    QString displayNumber; // display number, trimmed and lower-cased; may be empty
    // "24h", "öö", "päev", "üld", "contr", or a kind the program does not
    // know, lower-cased as the header writes it ("tagastus")
    QString displayType;

    bool operator==(const DisplayLine&) const = default;
};
