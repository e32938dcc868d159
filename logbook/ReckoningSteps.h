#pragma once

#include "ReckoningLog.h"

#include <optional>
#include <vector>

class DatabaseConnection;

// Reckonings brought in step in small steps, each in a transaction of its
// own that leaves the history whole, so that the worker can answer the
// household between two steps. Every display is one step; the marks of the
// start check are raised only by the step after the last display, so work
// ended half way is found unfinished at the next start and done again.
class ReckoningSteps {
public:
    enum class Scope {
        // Only what an earlier version or an unfinished change left out of
        // step (ReckoningLog::completeAtStart).
        OutOfStepAtStart,
        // Every display (ReckoningLog::completeDisplayByDisplay), as after a
        // price change.
        EveryDisplay,
    };

    ReckoningSteps(DatabaseConnection& connection, Scope scope,
                   ReckoningLog::Progress progress = {});

    // Does the next step; false once nothing is left to do. A step that
    // raised (a failure, a stop, giving way) is rolled back and is the next
    // one again.
    bool next();
    // What the steps done so far wrote.
    const ReckoningLog::Written& written() const { return m_written; }
    bool wroteAnything() const;

private:
    enum class Stage { Survey, Displays, EveryPoint, ReckonAhead, PointsOutOfDate, Done };
    void survey();
    void reckonNextDisplay();
    void storeEveryPoint();
    void reckonAhead();
    void storePointsOutOfDate();
    void add(const ReckoningLog::Written& written);

    DatabaseConnection& m_connection;
    const Scope m_scope;
    const ReckoningLog::Progress m_progress;
    Stage m_stage = Stage::Survey;
    std::vector<int> m_displays;
    size_t m_displaysDone = 0;
    int m_highestReadingId = 0;
    // The highest reading id when the displays were listed.
    int m_readingsAtStart = 0;
    ReckoningLog::Written m_written;
    bool m_pointsWritten = false;
};
