#pragma once

#include <QString>
#include <QStringList>

// One row of a readings table that holds a date cell: the readings shown
// for that day, their cell texts in the order of the header's display lines.
struct HistoryRow {
    QString date;         // day.month.year, as the date cell's text
    QStringList readings; // the reading cells of the row, untrimmed

    bool operator==(const HistoryRow&) const = default;
};
