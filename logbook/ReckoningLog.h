#pragma once

#include "NewReading.h"
#include "ReckoningSource.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <functional>
#include <optional>
#include <vector>

class DatabaseConnection;

// Keeps SIMRECKONING and CP_CONSUMPTION in step with the stored readings and
// prices: computes the reckonings (ReckoningSource), matches the stored rows
// with them (ReckoningRows), writes the consumption of the points and the
// mark of the readings reckoned (PointConsumption), and at start finds what
// an earlier version left undone (ReckoningStartCheck).
class ReckoningLog {
public:
    // What a refresh wrote.
    struct Written {
        int added = 0;
        int updated = 0;
        int retired = 0;
        int points = 0; // CP_CONSUMPTION rows written
    };
    using NewReading = ::NewReading;
    // How far long work has come: units (displays) done of all of them.
    using Progress = std::function<void(int done, int total)>;
    // Readings an earlier version stored meanwhile that a page still takes
    // along; beyond that many everything is reckoned. Their displays go into
    // an IN list, which holds at most 1500 values.
    static constexpr int kMostAlong = 1000;
    // What reckoning some displays wrote, their points and the highest
    // reading id read.
    struct Reckoned {
        Written written;
        std::vector<int> points; // of the displays reckoned
        int highestReadingId = 0;
    };

    explicit ReckoningLog(DatabaseConnection& connection) : m_connection(connection) {}

    // Inside the caller's transaction, after it stored these readings: the
    // reckonings of their displays and the consumption of their points,
    // together with any reading an earlier version stored meanwhile. While
    // more than kMostAlong readings wait for a completion that goes on in
    // steps (ReckoningSteps), only the displays it has come to take the
    // readings along, and the marks are left for it to raise. A
    // display's pairs that end before its earliest new reading cannot have
    // changed, so only those after the last of them are read and compared
    // (all of them for a display that has none, whose register shows more
    // digits than before, or that has a reading of an implausible day),
    // display by display along its index; this relies on the stored
    // reckonings having been in step before, which this class keeps. The
    // displays of the meters given, which have a display more than before,
    // are reckoned whole: what each counts as may have changed. Meant for a
    // page's readings; more displays than an IN list holds reckon everything.
    Written refreshDisplays(const std::vector<NewReading>& added,
                            const std::vector<int>& metersWithNewDisplays = {});
    // Inside the caller's transaction: every reckoning and every point.
    Written refreshAll();

    // At start, and only when something is out of step: the readings stored
    // above the mark (everything, for a file an earlier version filled, or
    // after a price change that was not carried through), and the
    // consumption of points that have no row yet or were last calculated on
    // another day; and the reckonings that ended after the day they were
    // reckoned on (ReckoningFlag::AfterToday), whose marks the passing days
    // change. Returns whether anything was written.
    bool completeAtStart(const Progress& progress = {});

    // Every reckoning and every point, a display per transaction, so that
    // only one display's readings and rows are held at a time and work that
    // ends half way keeps the displays done. The marks are raised in the last
    // transaction only, after every display: until then the start check finds
    // the work unfinished and has it done again.
    Written completeDisplayByDisplay(const Progress& progress = {});
    // Those displays' reckonings that ended after the day they were reckoned
    // on, reckoned again, in the caller's transaction.
    Written reckonAhead(const std::vector<int>& displays);
    // The highest id of the readings stored, 0 without any.
    int highestReadingId();
    // The displays in use, in the order every display is reckoned.
    std::vector<int> reckonedDisplays();
    // Inside the caller's transaction: one display's reckonings brought in
    // step; CP_CONSUMPTION is left as it is.
    Reckoned reckonDisplay(int displayId);
    // Inside the caller's transaction, after every display was reckoned: rows
    // of displays no longer in use retired, and every point written with the
    // mark raised to the highest reading id the displays read.
    Written finishEveryDisplay(int highestReadingId);
    // Inside the caller's transaction: every mark lowered, so that the start
    // check takes every reckoning as out of step until completeDisplayByDisplay
    // has been carried through (after a price change).
    void markAllOutOfStep();

private:
    // The reckonings of these displays (of every display, without a list)
    // brought in step; CP_CONSUMPTION is left as it is.
    Reckoned reckon(const std::optional<std::vector<int>>& displayIds,
                    const QHash<int, ReckoningSource::Reckoned>& from);
    // Rows of displays or meters no longer in use, and rows an earlier
    // version wrote without a display, retired as refreshAll retires them.
    int retireRowsWithoutDisplay();
    // The mark of the points written is raised to the highest reading id
    // read, or `readingsReckoned` when that is higher.
    Written refresh(const std::optional<std::vector<int>>& displayIds,
                    const QHash<int, ReckoningSource::Reckoned>& from, int readingsReckoned);
    std::vector<int> displaysOfMeters(const std::vector<int>& meterIds);
    // How far back new readings reach: the earliest day of each display,
    // the displays reckoned whole, the highest reading id.
    struct Reach {
        QHash<int, QDate> earliest;
        QSet<int> whole;
        int highest = 0;
    };
    Reach reachOf(const std::vector<NewReading>& readings,
                  const std::vector<int>& metersWithNewDisplays);
    // While a completion goes on: the displays in step take the readings
    // along, and the marks are left as they are.
    Written refreshAlongsideCompletion(const Reach& reach);

    DatabaseConnection& m_connection;
};
