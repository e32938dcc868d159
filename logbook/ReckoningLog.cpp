/*
 * Brings the stored reckonings and the points' consumption in step with the readings.
 * refreshDisplays merges the page's readings with any an earlier version left unreckoned, works
 * out how far back they reach per display (reachOf), and then reckons only those displays from
 * their last stored pair, hands over to refreshAlongsideCompletion when the start check gives no
 * list, or falls back to refreshAll past kMostAlong displays. Each path ends in reckon, which has
 * ReckoningSource compute and ReckoningRows match. Its caller then writes the points through
 * PointConsumption with a mark. completeDisplayByDisplay and completeAtStart loop a ReckoningSteps
 * until it has no next step.
 */
#include "ReckoningLog.h"

#include "Columns.h"
#include "PointConsumption.h"
#include "ReckoningRows.h"
#include "ReckoningStartCheck.h"
#include "ReckoningSteps.h"
#include "SqlValues.h"
#include "figures/ReadingDays.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"
#include "store/PreparedStatement.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>

namespace {

// Sorted ascending with duplicates dropped, so displays are reckoned in id order: {5, 3, 5}
// becomes {3, 5}.
template <typename T> std::vector<T> unique(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace

ReckoningLog::Written ReckoningLog::refreshDisplays(const std::vector<NewReading>& added,
                                                    const std::vector<int>& metersWithNewDisplays) {
    // Nothing added and no meter with a new display: no query is run and no mark moves.
    if (added.empty() && metersWithNewDisplays.empty())
        return {};
    // Those just added are not taken for readings an earlier version left:
    // a long block alone would otherwise reckon everything.
    int lowestAdded = 0;
    // The lowest positive id among the page's readings, 0 when none has one; ids of 0 or below are
    // skipped. For ids 120, 118 and 125 it is 118.
    for (const NewReading& reading : added) {
        if (reading.readingId > 0 && (lowestAdded == 0 || reading.readingId < lowestAdded))
            lowestAdded = reading.readingId;
    }
    // Following the class's contract, no list means a completion in steps is pending, so only the
    // page's readings are taken and the marks stay.
    const std::optional<std::vector<NewReading>> earlier =
        ReckoningStartCheck(m_connection).unreckonedReadings(kMostAlong, lowestAdded);
    if (!earlier)
        return refreshAlongsideCompletion(reachOf(added, metersWithNewDisplays));
    // A display named by both lists appears once in the reach, whose maps are keyed by display.
    std::vector<NewReading> readings = added;
    readings.insert(readings.end(), earlier->begin(), earlier->end());
    const Reach reach = reachOf(readings, metersWithNewDisplays);
    // After reachOf the two sets share no display, so the sum counts distinct displays. For
    // example, 600 with an earliest day and 450 reckoned whole make 1050, and everything is
    // reckoned.
    if (reach.earliest.size() + reach.whole.size() > kMostAlong)
        return refreshAll();
    // Only displays with a valid pair ending before their earliest day get an entry; the others
    // are computed from their first reading.
    const QHash<int, ReckoningSource::Reckoned> from =
        ReckoningRows(m_connection).reckonedBefore(reach.earliest);
    std::vector<int> displays(reach.earliest.keyBegin(), reach.earliest.keyEnd());
    displays.insert(displays.end(), reach.whole.begin(), reach.whole.end());
    // The mark becomes the highest id among the page's and the earlier readings, or the highest
    // the computation read if that is higher.
    return refresh(unique(std::move(displays)), from, reach.highest);
}

ReckoningLog::Reach ReckoningLog::reachOf(const std::vector<NewReading>& readings,
                                          const std::vector<int>& metersWithNewDisplays) {
    const QDate today = QDate::currentDate();
    Reach reach;
    for (const NewReading& reading : readings) {
        reach.highest = std::max(reach.highest, reading.readingId);
        // Such a reading is named in the display's first pair.
        if (!ReadingDays::plausible(reading.day, today))
            reach.whole.insert(reading.displayId);
        // Keeps each display's earliest day: readings of display 7 on 3 March and 1 February leave
        // 1 February.
        auto day = reach.earliest.find(reading.displayId);
        if (day == reach.earliest.end())
            reach.earliest.insert(reading.displayId, reading.day);
        else if (reading.day < *day)
            *day = reading.day;
    }
    for (const int display : displaysOfMeters(metersWithNewDisplays))
        reach.whole.insert(display);
    // Dropping whole displays from earliest keeps the sets disjoint. It also means a whole display
    // is looked up with no start day and is reckoned from its beginning.
    for (const int display : std::as_const(reach.whole))
        reach.earliest.remove(display);
    return reach;
}

// A display already in step (it holds pairs before the new readings) takes
// them along as at any time; one the completion has not come to yet is
// reckoned by it later, with the new readings. The marks stay where they
// are: raising one would take the readings the completion has not come to
// for reckoned, at this start and the next.
ReckoningLog::Written ReckoningLog::refreshAlongsideCompletion(const Reach& reach) {
    if (reach.earliest.size() + reach.whole.size() > kMostAlong)
        return refreshAll();
    const QHash<int, ReckoningSource::Reckoned> from =
        ReckoningRows(m_connection).reckonedBefore(reach.earliest);
    // Displays with an earliest day but no pair before it are missing from `from`, so they are
    // left here for the completion to reach.
    std::vector<int> displays(reach.whole.begin(), reach.whole.end());
    displays.insert(displays.end(), from.keyBegin(), from.keyEnd());
    Reckoned reckoned = reckon(unique(std::move(displays)), from);
    // A mark of 0 is passed, where refresh passes the highest reading id.
    reckoned.written.points = PointConsumption(m_connection).store(std::move(reckoned.points), 0);
    return reckoned.written;
}

ReckoningLog::Written ReckoningLog::refreshAll() {
    // No list means every display, with no start days and no mark beyond what the computation
    // reads.
    return refresh(std::nullopt, {}, 0);
}

std::vector<int> ReckoningLog::displaysOfMeters(const std::vector<int>& meterIds) {
    std::vector<int> displays;
    // Returns before building the query, since an IN list with no values is not valid SQL.
    if (meterIds.empty())
        return displays;
    QVariantList values;
    for (const int meter : meterIds)
        values << meter;
    PreparedStatement select(m_connection,
                             QStringLiteral("select ID from MDISPLAY where VALID = 1 and "
                                            "METER_ID in (%1)")
                                 .arg(SqlValues::placeholders(meterIds.size())));
    QSqlQuery& query = select.run(values);
    const NamedColumns queryColumns(query);
    const int id = queryColumns["ID"];
    while (query.next())
        displays.push_back(query.value(id).toInt());
    return displays;
}

ReckoningLog::Reckoned ReckoningLog::reckon(const std::optional<std::vector<int>>& displayIds,
                                            const QHash<int, ReckoningSource::Reckoned>& from) {
    const ReckoningSource::Result computed =
        ReckoningSource(m_connection).compute(displayIds, from);
    // Without a list, match reads every stored row, so any row no display computed is retired.
    const ReckoningRows::Written rows = ReckoningRows(m_connection).match(computed, !displayIds);
    std::vector<int> points;
    // Points of the displays computed, deduplicated. The points count stays 0 until the caller
    // writes CP_CONSUMPTION.
    for (const ReckoningSource::Display& display : computed.displays)
        points.push_back(display.pointId);
    return {{rows.added, rows.updated, rows.retired, 0},
            unique(std::move(points)),
            computed.highestReadingId};
}

ReckoningLog::Written ReckoningLog::refresh(const std::optional<std::vector<int>>& displayIds,
                                            const QHash<int, ReckoningSource::Reckoned>& from,
                                            int readingsReckoned) {
    Reckoned reckoned = reckon(displayIds, from);
    // The larger of the two: a mark of 540 passed in and 530 read gives 540.
    const int mark = std::max(readingsReckoned, reckoned.highestReadingId);
    reckoned.written.points =
        PointConsumption(m_connection)
            .store(displayIds ? std::optional(std::move(reckoned.points)) : std::nullopt, mark);
    return reckoned.written;
}

std::vector<int> ReckoningLog::reckonedDisplays() {
    // Ordered by point, then meter, then display, so displays of one point come together.
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select d.ID from MDISPLAY d join CP_METERS m on m.ID = d.METER_ID and "
                       "m.VALID = 1 where d.VALID = 1 order by m.CP_ID, d.METER_ID, d.ID"));
    const NamedColumns column(query);
    std::vector<int> displays;
    while (query.next())
        displays.push_back(query.value(column["ID"]).toInt());
    return displays;
}

int ReckoningLog::retireRowsWithoutDisplay() {
    const int retired = m_connection.executeCounting(
        QStringLiteral("update SIMRECKONING s set VALID = 0 where s.VALID = 1 and not exists "
                       "(select 1 from MDISPLAY d join CP_METERS m on m.ID = d.METER_ID and "
                       "m.VALID = 1 where d.ID = s.%1 and d.VALID = 1)")
            .arg(Columns::Reckoning::displayId));
    // A negative count is taken as 0.
    return std::max(0, retired);
}

int ReckoningLog::highestReadingId() {
    QSqlQuery query =
        m_connection.execute(QStringLiteral("select max(ID) as HIGHEST from READINGS"));
    // With an empty READINGS, max gives a null value, which reads as 0.
    return query.next() ? query.value(NamedColumns(query)["HIGHEST"]).toInt() : 0;
}

ReckoningLog::Reckoned ReckoningLog::reckonDisplay(int displayId) {
    return reckon(std::vector<int>{displayId}, {});
}

ReckoningLog::Written ReckoningLog::finishEveryDisplay(int highestReadingId) {
    Written written;
    written.retired = retireRowsWithoutDisplay();
    written.points = PointConsumption(m_connection).store(std::nullopt, highestReadingId);
    return written;
}

// Their reckonings from the last one that ended on or before the day it was
// reckoned on; their kWh stay, so the points' consumption does too.
ReckoningLog::Written ReckoningLog::reckonAhead(const std::vector<int>& displays) {
    if (displays.empty())
        return {};
    // The day after the latest day a reading can have is later than every stored pair's end.
    // reckonedBefore therefore filters out only the pairs flagged AfterToday and starts each
    // display after its last unflagged pair.
    const QDate beyondAll = ReadingDays::latest(QDate::currentDate()).addDays(1);
    QHash<int, QDate> days;
    for (const int display : displays)
        days.insert(display, beyondAll);
    return reckon(displays, ReckoningRows(m_connection).reckonedBefore(days)).written;
}

ReckoningLog::Written ReckoningLog::completeDisplayByDisplay(const Progress& progress) {
    ReckoningSteps steps(m_connection, ReckoningSteps::Scope::EveryDisplay, progress);
    // Each call does one step; the loop ends when next reports none is left.
    while (steps.next()) {
    }
    return steps.written();
}

void ReckoningLog::markAllOutOfStep() {
    // Only rows whose mark is not yet 0 are written.
    m_connection.execute(QStringLiteral("update CP_CONSUMPTION set %1 = 0 where %1 <> 0")
                             .arg(Columns::Consumption::readingsReckoned));
}

bool ReckoningLog::completeAtStart(const Progress& progress) {
    ReckoningSteps steps(m_connection, ReckoningSteps::Scope::OutOfStepAtStart, progress);
    while (steps.next()) {
    }
    return steps.wroteAnything();
}
