#pragma once

#include "figures/ReckoningFlags.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// A reckoning's stored remarks read back into the marks they say, so that a
// view can say each mark in the user's language. The remarks were written
// in Estonian by ReckoningRemarks and joined by its separator; each part the
// reckoning's flags explain is recognised by the words that wrote it, with
// what those words carried (the reading, its day, the digits or days). A
// part no flag explains, written by the household or by an earlier version,
// or cut short by the column's length, is kept as it was stored.
class StoredRemarks {
public:
    struct Part {
        std::optional<ReckoningFlag> flag; // none: kept as stored
        QString stored;
        QString text;   // the reading or the register's type the remark names
        int number = 0; // the register's digits or the days without a price
        QDate day;      // the reading's day
    };

    static std::vector<Part> read(const QString& comments, ReckoningFlags flags);
};
