#pragma once

#include "figures/ReadingCheck.h"

#include <QDate>
#include <QString>
#include <optional>

class DatabaseConnection;

// What ReadingCheck needs to know of a stored display before a new
// reading's day, read from the database: the reading that counts before the
// day (the last number stored on the latest earlier day, as the reckoning
// rules take it), the highest daily use of its reckonings that measure use,
// and its consumption point's fuse. A reading being changed is left out, and
// so are the reckonings it took part in: a typing error corrected is not
// measured against itself.
struct DisplayRecord {
    ReadingCheck::Record record;
    QString previousReading; // as stored
    int meterDigits = 0;     // the meter's, 0 where not set
    // The reading ExpectedReading gives for the day from the reading before.
    std::optional<qint64> expectedReading;

    static DisplayRecord read(DatabaseConnection& connection, int displayId, const QDate& day,
                              int ignoredReadingId = 0);
};
