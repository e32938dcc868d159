/*
 * Keeps the list of imports and takes one back. An import reads firstIds and reserveId before its
 * transaction, then calls record inside it for each piece of readings it added: the first piece
 * with readings inserts the IMPORTS row under the reserved id, and later ones add to its count.
 * takeBack works in one transaction. It finds the displays holding the import's readings and each
 * one's earliest day, deletes the marked readings and brings those displays' reckonings in step
 * from that day. It then removes the rows the import made that are left empty and stamps
 * TAKENBACK.
 */
#include "ImportLog.h"

#include "Columns.h"
#include "ReckoningLog.h"
#include "RowRemoval.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"
#include "store/Schema.h"
#include "store/Sequence.h"
#include "store/TransactionGuard.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>

namespace {

namespace Column = Columns::Import;

// The end of a long path names the file; its start is only the way there.
QString fittingFileName(const QString& file) {
    // The column's length bounds the name kept: with room for 100 characters, a path of 130 loses
    // its first 30.
    const int length = Schema::imports().textLength(Column::file);
    return file.size() > length ? file.right(length) : file;
}

} // namespace

// Ties on the time go to the higher id. A null TAKENBACK comes out as an invalid QDateTime, the
// mark of an import that stands.
std::vector<ImportLog::Import> ImportLog::imports(DatabaseConnection& connection) {
    QSqlQuery query = connection.execute(
        QStringLiteral("select ID, FILENAME, IMPORTED, READINGCOUNT, TAKENBACK from IMPORTS "
                       "order by IMPORTED desc, ID desc"));
    const NamedColumns column(query);
    std::vector<Import> found;
    while (query.next())
        found.push_back({query.value(column[Column::id]).toInt(),
                         query.value(column[Column::file]).toString(),
                         query.value(column[Column::imported]).toDateTime(),
                         query.value(column[Column::readings]).toInt(),
                         query.value(column[Column::takenBack]).toDateTime()});
    return found;
}

// Any point, meter or display whose id is at least these values was made after they were read;
// removeEmptyRowsMade relies on that to tell the import's rows from those that stood before.
ImportLog::FirstIds ImportLog::firstIds() {
    return {Sequence(m_connection, Schema::consumptionPoints().generator()).peekNext(),
            Sequence(m_connection, Schema::meters().generator()).peekNext(),
            Sequence(m_connection, Schema::displays().generator()).peekNext()};
}

// The id is drawn at once; the row itself is written by record, under this id, only when a piece
// added readings.
int ImportLog::reserveId() {
    return Sequence(m_connection, Schema::imports().generator()).nextValue();
}

// A piece at a time, inside the import's transaction: the import's row
// counts the readings marked so far. A try that met a conflict leaves no row
// behind, so the count grows from what the transaction itself wrote, never
// from a count carried between tries; and no piece counts the marks again,
// which would read every reading of the import for each piece.
void ImportLog::record(int importId, const QString& file, const FirstIds& first, int added) {
    // A piece that added nothing writes nothing, so an import whose pieces all add nothing leaves
    // no row in the list.
    if (added == 0)
        return;
    const int counted = m_connection.executeCounting(
        QStringLiteral("update %1 set %2 = %2 + :ADDED where %3 = :ID")
            .arg(Schema::imports().name(), Column::readings, Column::id),
        {{QStringLiteral("ADDED"), added}, {QStringLiteral("ID"), importId}});
    // A count of zero means no row yet, so this is the first piece with readings: pieces adding 40
    // and then 25 insert the row with 40 and then update it to 65.
    if (counted > 0)
        return;
    // The file and the first ids are written only here, with the first piece; later pieces change
    // the count alone.
    const QVariantMap columns{{Column::id, importId},
                              {Column::file, fittingFileName(file)},
                              {Column::readings, added},
                              {Column::firstPoint, first.point},
                              {Column::firstMeter, first.meter},
                              {Column::firstDisplay, first.display}};
    QStringList names;
    QStringList values;
    // QVariantMap keeps its keys sorted, so names and placeholders come out in the same order, and
    // each placeholder is bound from the same map by its key.
    for (auto column = columns.keyBegin(); column != columns.keyEnd(); ++column) {
        names << *column;
        values << QLatin1Char(':') + *column;
    }
    m_connection.execute(QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(Schema::imports().name(), names.join(QLatin1Char(',')),
                                  values.join(QLatin1Char(','))),
                         columns);
}

// Finds anything only while the import's readings are still stored, so takeBack calls it before
// deleting them. The first day is the earliest of the import's readings on the display, cut to a
// date.
std::vector<ImportLog::Concerned> ImportLog::displaysOfImport(int importId) {
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select MDISPLAY_ID, min(cast(RDDATE as date)) as FIRST_DAY from READINGS "
                       "where %1 = :IMPORT group by MDISPLAY_ID order by MDISPLAY_ID")
            .arg(Columns::Reading::importId),
        {{QStringLiteral("IMPORT"), importId}});
    const NamedColumns column(query);
    std::vector<Concerned> displays;
    while (query.next())
        displays.push_back({query.value(column["MDISPLAY_ID"]).toInt(),
                            query.value(column["FIRST_DAY"]).toDate()});
    return displays;
}

ImportLog::TakenBack ImportLog::takeBack(int importId) {
    TakenBack taken;
    taken.importId = importId;
    TransactionGuard transaction(m_connection);
    QSqlQuery import = m_connection.execute(
        QStringLiteral("select FIRST_CP_ID, FIRST_METER_ID, FIRST_DISPLAY_ID, TAKENBACK from "
                       "IMPORTS where ID = :ID"),
        {{QStringLiteral("ID"), importId}});
    // Both early returns come before anything is written.
    if (!import.next()) {
        taken.problem = Problem::Gone;
        return taken;
    }
    const NamedColumns column(import);
    // Set at the end of a take back, so a second one is refused here.
    if (!import.value(column[Column::takenBack]).isNull()) {
        taken.problem = Problem::TakenBack;
        return taken;
    }
    const FirstIds first{import.value(column[Column::firstPoint]).toInt(),
                         import.value(column[Column::firstMeter]).toInt(),
                         import.value(column[Column::firstDisplay]).toInt()};

    const std::vector<Concerned> displays = displaysOfImport(importId);
    RowRemoval rows(m_connection);
    // Gathered before any row goes, while each display can still be asked for its meter; each
    // meter is listed once, in the order first met.
    for (const Concerned& display : displays) {
        const int meter = rows.meterOf(display.displayId);
        if (!taken.meterIds.contains(meter))
            taken.meterIds << meter;
    }
    taken.removedReadings = std::max(
        0, m_connection.executeCounting(QStringLiteral("delete from READINGS where %1 = :IMPORT")
                                            .arg(Columns::Reading::importId),
                                        {{QStringLiteral("IMPORT"), importId}}));
    // As removing a reading typed in does: each display from its first day
    // that changed on.
    std::vector<NewReading> from;
    // Each display is brought in step from the earliest day the import held on it, the point from
    // which its reckonings changed.
    for (const Concerned& display : displays)
        from.push_back({display.displayId, display.firstDay, 0});
    ReckoningLog(m_connection).refreshDisplays(from);
    removeEmptyRowsMade(first, displays, taken);
    m_connection.execute(
        QStringLiteral("update IMPORTS set TAKENBACK = CURRENT_TIMESTAMP where ID = :ID"),
        {{QStringLiteral("ID"), importId}});
    transaction.commit();
    return taken;
}

// Made by the import: an id from its first on. A row that another writer
// made meanwhile holds readings of its own and stays.
void ImportLog::removeEmptyRowsMade(const FirstIds& first, const std::vector<Concerned>& displays,
                                    TakenBack& taken) {
    // A display goes only when its id is at or above first.display and it holds nothing: with
    // first.display 50, an empty display 48 stays and an empty display 52 goes. Meters are looked
    // at only when one of their displays went, and points only when one of their meters went, each
    // under the same rule against its own first id.
    RowRemoval rows(m_connection);
    QSet<int> meters;
    for (const Concerned& display : displays) {
        if (display.displayId < first.display || !rows.displayIsEmpty(display.displayId))
            continue;
        meters.insert(rows.meterOf(display.displayId));
        rows.removeDisplay(display.displayId);
        ++taken.removedDisplays;
    }
    QSet<int> points;
    std::vector<int> metersLeft;
    for (const int meter : std::as_const(meters)) {
        if (meter >= first.meter && rows.meterIsEmpty(meter)) {
            points.insert(rows.pointOf(meter));
            rows.removeMeter(meter);
            ++taken.removedMeters;
        } else {
            metersLeft.push_back(meter);
        }
    }
    for (const int point : std::as_const(points)) {
        if (point >= first.point && rows.pointIsEmpty(point)) {
            rows.removePoint(point);
            ++taken.removedPoints;
        }
    }
    // A display fewer may change what the meter's others count as.
    if (!metersLeft.empty())
        ReckoningLog(m_connection).refreshDisplays({}, metersLeft);
}
