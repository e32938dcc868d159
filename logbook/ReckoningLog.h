#pragma once

#include "ReckoningSource.h"

#include <QDate>
#include <QHash>
#include <optional>
#include <vector>

class DatabaseConnection;

// Keeps SIMRECKONING and CP_CONSUMPTION in step with the stored readings and
// prices, with bound statements on the connection.
//
// A reckoning row is found again by its display (RESERVED1 holds the display's
// id, since two displays of a meter may share a number), its display number
// and its two dates; rows are added or updated, never duplicated, and a row
// whose pair no longer exists (a reading came in between) is set VALID=0, to
// come back should the pair return. A row is written only when a value
// differs. CP_CONSUMPTION holds one row per consumption point: the kWh of the
// last 365 days before today by kind (24h, day, night), each reckoning's
// amount taken pro rata by days.
class ReckoningLog {
public:
    // What a refresh wrote.
    struct Written {
        int added = 0;
        int updated = 0;
        int retired = 0;
        int points = 0; // CP_CONSUMPTION rows written
    };

    // A reading just stored: its display and its day.
    struct NewReading {
        int displayId = 0;
        QDate day;
    };

    explicit ReckoningLog(DatabaseConnection& connection) : m_connection(connection) {}

    // Inside the caller's transaction, after it stored these readings: the
    // reckonings of their displays and the consumption of their points. A
    // display's pairs that end before the earliest new reading cannot have
    // changed, so only those after the last of them are read and compared
    // (all of them for a display that has none), display by display along
    // its index; this relies on the stored reckonings having been in step
    // before, which this class keeps. Meant for a page's readings: their
    // displays' ids go into one IN list (at most 1500).
    Written refreshDisplays(const std::vector<NewReading>& added);
    // Inside the caller's transaction: every reckoning and every point.
    Written refreshAll();

    // At start, in a transaction of its own, and only when something is out
    // of step: everything, when readings were stored after the newest
    // calculation or none was ever made (by an earlier version); otherwise
    // only the consumption of points that have no row yet or were last
    // calculated before today. Returns whether anything was written.
    bool completeAtStart();

private:
    Written refresh(const std::optional<std::vector<int>>& displayIds,
                    const QHash<int, QDate>& from);
    QHash<int, QDate> lastPairEnds(const std::vector<int>& displayIds, const QDate& before);
    void storeReckonings(const ReckoningSource::Result& computed, bool everything,
                         const QHash<int, QDate>& from, Written& written);
    int storeConsumption(const std::optional<std::vector<int>>& pointIds);
    bool readingsOutOfStep();
    std::vector<int> pointsOutOfDate();

    DatabaseConnection& m_connection;
};
