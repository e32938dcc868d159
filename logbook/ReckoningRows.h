#pragma once

#include "ReckoningSource.h"

#include <QDate>
#include <QHash>
#include <vector>

class DatabaseConnection;

// SIMRECKONING's rows matched with the reckonings computed now. A row is
// found again by its display, its display number and its two dates; rows are
// added or updated, never duplicated, and a row whose pair no longer exists
// (a reading came in between) is set VALID=0, to come back should the pair
// return. A row is written only when a value differs.
class ReckoningRows {
public:
    struct Written {
        int added = 0;
        int updated = 0;
        int retired = 0;
    };

    explicit ReckoningRows(DatabaseConnection& connection) : m_connection(connection) {}

    // By display: how far its stored pairs stand before its day, the end of
    // its last valid pair before that day and the digits it was reckoned
    // with. A pair that ended after the day it was reckoned is no standing:
    // its marks change as days pass, so it is reckoned again. One step down the display's index
    // each, however long its history; a display without such a pair is left out.
    QHash<int, ReckoningSource::Reckoned> reckonedBefore(const QHash<int, QDate>& days);

    // The stored rows of the displays computed (of every display, for
    // everything) brought in line with the computed pairs; the rows of a
    // display that end on or before its day in `computed.from` were not
    // computed again and stay.
    Written match(const ReckoningSource::Result& computed, bool everything);

private:
    DatabaseConnection& m_connection;
};
