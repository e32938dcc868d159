#include "ReckoningSteps.h"

#include "PointConsumption.h"
#include "ReckoningStartCheck.h"
#include "store/TransactionGuard.h"

#include <algorithm>

ReckoningSteps::ReckoningSteps(DatabaseConnection& connection, Scope scope,
                               ReckoningLog::Progress progress)
    : m_connection(connection), m_scope(scope), m_progress(std::move(progress)) {}

bool ReckoningSteps::wroteAnything() const {
    return m_pointsWritten ||
           m_written.added + m_written.updated + m_written.retired + m_written.points > 0;
}

bool ReckoningSteps::next() {
    switch (m_stage) {
    case Stage::Survey:
        survey();
        break;
    case Stage::Displays:
        reckonNextDisplay();
        break;
    case Stage::EveryPoint:
        storeEveryPoint();
        break;
    case Stage::ReckonAhead:
        reckonAhead();
        break;
    case Stage::PointsOutOfDate:
        storePointsOutOfDate();
        break;
    case Stage::Done:
        break;
    }
    return m_stage != Stage::Done;
}

// A few readings above the mark are reckoned at once, in one transaction with
// those they follow; a file an earlier version filled, or prices changed
// without their reckonings, take every display.
void ReckoningSteps::survey() {
    if (m_scope == Scope::OutOfStepAtStart) {
        const std::optional<std::vector<NewReading>> unreckoned =
            ReckoningStartCheck(m_connection).unreckonedReadings(ReckoningLog::kMostAlong);
        if (unreckoned) {
            if (!unreckoned->empty()) {
                TransactionGuard transaction(m_connection);
                const ReckoningLog::Written written =
                    ReckoningLog(m_connection).refreshDisplays(*unreckoned);
                transaction.commit();
                add(written);
            }
            m_stage = Stage::ReckonAhead;
            return;
        }
    }
    m_readingsAtStart = ReckoningLog(m_connection).highestReadingId();
    m_displays = ReckoningLog(m_connection).reckonedDisplays();
    m_stage = m_displays.empty() ? Stage::EveryPoint : Stage::Displays;
}

// A step is done only once its transaction is committed: one that gave way
// half way, rolled back, is done again whole by the next call.
void ReckoningSteps::reckonNextDisplay() {
    TransactionGuard transaction(m_connection);
    const ReckoningLog::Reckoned reckoned =
        ReckoningLog(m_connection).reckonDisplay(m_displays[m_displaysDone]);
    transaction.commit();
    add(reckoned.written);
    m_highestReadingId = std::max(m_highestReadingId, reckoned.highestReadingId);
    ++m_displaysDone;
    if (m_progress)
        m_progress(static_cast<int>(m_displaysDone), static_cast<int>(m_displays.size()));
    if (m_displaysDone == m_displays.size())
        m_stage = Stage::EveryPoint;
}

void ReckoningSteps::storeEveryPoint() {
    TransactionGuard transaction(m_connection);
    // Readings stored meanwhile, by a page between two steps, stay above
    // the mark: the display of one may have been done before it came, and
    // the next start looks at them again.
    const ReckoningLog::Written written =
        ReckoningLog(m_connection)
            .finishEveryDisplay(std::min(m_highestReadingId, m_readingsAtStart));
    transaction.commit();
    add(written);
    m_stage = m_scope == Scope::OutOfStepAtStart ? Stage::ReckonAhead : Stage::Done;
}

// A reckoning marked as ending after the day it was reckoned on takes the
// days that have come since.
void ReckoningSteps::reckonAhead() {
    TransactionGuard transaction(m_connection);
    const ReckoningLog::Written written =
        ReckoningLog(m_connection)
            .reckonAhead(ReckoningStartCheck(m_connection).displaysReckonedAhead());
    transaction.commit();
    add(written);
    m_stage = Stage::PointsOutOfDate;
}

// Points added since, and those last calculated on another day.
void ReckoningSteps::storePointsOutOfDate() {
    std::vector<int> points = ReckoningStartCheck(m_connection).pointsOutOfDate();
    if (!points.empty()) {
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
        TransactionGuard transaction(m_connection);
        // An IN list holds at most 1500 values; so many points are simply all of them.
        PointConsumption(m_connection)
            .store(points.size() > ReckoningLog::kMostAlong ? std::nullopt : std::optional(points),
                   0);
        transaction.commit();
        m_pointsWritten = true;
    }
    m_stage = Stage::Done;
}

void ReckoningSteps::add(const ReckoningLog::Written& written) {
    m_written.added += written.added;
    m_written.updated += written.updated;
    m_written.retired += written.retired;
    m_written.points += written.points;
}
