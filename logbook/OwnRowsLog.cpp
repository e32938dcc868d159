/*
 * Changes the household's own rows under one TransactionGuard per action. Each action first
 * confirms its rows exist and hold no portal reading, and returns a refused Outcome before any
 * write when a check fails. Otherwise it removes or moves the rows, and removeMeter stores its
 * point's consumption again while moveReadings reckons the changed displays again, before
 * committing. Returning without commit leaves nothing committed.
 */
#include "OwnRowsLog.h"

#include "Columns.h"
#include "PointConsumption.h"
#include "ReckoningLog.h"
#include "RowRemoval.h"
#include "readers/PageText.h"
#include "readers/RecordKeys.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"
#include "store/Schema.h"
#include "store/Sequence.h"
#include "store/TransactionGuard.h"

#include <QSqlQuery>

namespace {

using Problem = OwnRowsLog::Problem;

using Action = OwnRowsLog::Action;

// An Outcome with only the action and the problem set: no readings, no meters and no day.
OwnRowsLog::Outcome refused(Action action, Problem problem) {
    OwnRowsLog::Outcome outcome;
    outcome.action = action;
    outcome.problem = problem;
    return outcome;
}

// Case is ignored, so "A1" matches "a1"; blanks are not trimmed here, since displaysOf trims them
// when reading.
bool sameText(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The table name goes into the text because it cannot be bound; the id is bound.
bool OwnRowsLog::exists(const QString& table, int id) {
    return m_connection
        .execute(QStringLiteral("select 1 from %1 where ID = :ID").arg(table),
                 {{QStringLiteral("ID"), id}})
        .next();
}

// Runs one query per meter and stops at the first meter holding a reading whose origin column is
// null or only blanks.
bool OwnRowsLog::holdsPortalReadings(const QList<int>& meterIds) {
    for (const int meter : meterIds) {
        QSqlQuery query = m_connection.execute(
            QStringLiteral("select first 1 1 from READINGS r join MDISPLAY d on d.ID = "
                           "r.MDISPLAY_ID where d.METER_ID = :ID and "
                           "coalesce(trim(r.%1), '') = ''")
                .arg(Columns::Reading::origin),
            {{QStringLiteral("ID"), meter}});
        if (query.next())
            return true;
    }
    return false;
}

// The counts are summed per meter; a meter with no displays or no readings adds 0.
int OwnRowsLog::countReadings(const QList<int>& meterIds) {
    int count = 0;
    for (const int meter : meterIds) {
        QSqlQuery query = m_connection.execute(
            QStringLiteral("select count(*) as READINGS from READINGS r join MDISPLAY d on d.ID = "
                           "r.MDISPLAY_ID where d.METER_ID = :ID"),
            {{QStringLiteral("ID"), meter}});
        count += query.next() ? query.value(NamedColumns(query)["READINGS"]).toInt() : 0;
    }
    return count;
}

OwnRowsLog::Outcome OwnRowsLog::removePoint(int pointId) {
    TransactionGuard transaction(m_connection);
    if (!exists(Schema::consumptionPoints().name(), pointId))
        return refused(Action::RemovePoint, Problem::Gone);
    RowRemoval rows(m_connection);
    // The meters and the reading count are read before the removal, so the outcome can still name
    // them.
    const std::vector<int> meters = rows.metersOf(pointId);
    const QList<int> meterIds(meters.begin(), meters.end());
    if (holdsPortalReadings(meterIds))
        return refused(Action::RemovePoint, Problem::PortalReadings);
    Outcome outcome;
    outcome.action = Action::RemovePoint;
    outcome.readings = countReadings(meterIds);
    outcome.meterIds = meterIds;
    rows.removePoint(pointId);
    transaction.commit();
    return outcome;
}

// The point stays: its consumption is reckoned without the meter.
OwnRowsLog::Outcome OwnRowsLog::removeMeter(int meterId) {
    TransactionGuard transaction(m_connection);
    if (!exists(Schema::meters().name(), meterId))
        return refused(Action::RemoveMeter, Problem::Gone);
    if (holdsPortalReadings({meterId}))
        return refused(Action::RemoveMeter, Problem::PortalReadings);
    Outcome outcome;
    outcome.action = Action::RemoveMeter;
    outcome.readings = countReadings({meterId});
    outcome.meterIds = {meterId};
    RowRemoval rows(m_connection);
    // The point is read before the meter row goes. Its consumption is then stored with a mark of
    // 0, which the maxvalue in that update leaves as it was.
    const int pointId = rows.pointOf(meterId);
    rows.removeMeter(meterId);
    PointConsumption(m_connection).store(std::vector<int>{pointId}, 0);
    transaction.commit();
    return outcome;
}

QList<OwnRowsLog::Display> OwnRowsLog::displaysOf(int meterId) {
    namespace Column = Columns::Display;
    // Reads only valid displays, lowest id first, with number and type trimmed so that counterpart
    // compares them without blanks.
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select ID, DISPLAYNR, MRTYPE, UNIQV, AUTOMADDED from MDISPLAY where "
                       "METER_ID = :ID and VALID = 1 order by ID"),
        {{QStringLiteral("ID"), meterId}});
    const NamedColumns column(query);
    QList<Display> displays;
    while (query.next())
        displays.push_back({query.value(column[Column::id]).toInt(),
                            trimBlanks(query.value(column[Column::displayNumber]).toString()),
                            trimBlanks(query.value(column[Column::displayType]).toString()),
                            query.value(column[Column::uniqueValue]).toInt(),
                            query.value(column[Column::addedByProgram]).toInt()});
    return displays;
}

OwnRowsLog::Display OwnRowsLog::counterpart(const Display& display,
                                            const QList<Display>& displays) {
    // The first match in id order wins; with no match, the default Display with id 0 is returned.
    for (const Display& other : displays) {
        if (sameText(other.number, display.number) && sameText(other.type, display.type))
            return other;
    }
    return {};
}

QDate OwnRowsLog::firstSharedDay(int fromDisplayId, int toDisplayId) {
    // A reading may carry a time, so the target's readings are matched from that day's midnight to
    // the next. The source's earliest such day comes first.
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select first 1 cast(a.RDDATE as date) as SHARED_DAY from READINGS a where "
                       "a.MDISPLAY_ID = :FROM_DISPLAY and exists (select 1 from READINGS b where "
                       "b.MDISPLAY_ID = :TO_DISPLAY and b.RDDATE >= cast(a.RDDATE as date) and "
                       "b.RDDATE < cast(a.RDDATE as date) + 1) order by a.RDDATE"),
        {{QStringLiteral("FROM_DISPLAY"), fromDisplayId},
         {QStringLiteral("TO_DISPLAY"), toDisplayId}});
    return query.next() ? query.value(NamedColumns(query)["SHARED_DAY"]).toDate() : QDate();
}

int OwnRowsLog::addDisplayLike(int meterId, const Display& display) {
    namespace Column = Columns::Display;
    const TableDescription& table = Schema::displays();
    // The id comes from the displays table's generator and the key from uniqueValueOf the number
    // and type joined. The program flag is copied from the moved display.
    const int id = Sequence(m_connection, table.generator()).nextValue();
    const QVariantMap columns{{Column::id, id},
                              {Column::meterId, meterId},
                              {Column::displayNumber, display.number},
                              {Column::displayType, display.type},
                              {Column::uniqueValue, uniqueValueOf(display.number + display.type)},
                              {Column::addedByProgram, display.addedByProgram}};
    m_connection.execute(table.insertStatement(TableDescription::assignments(columns.keys())),
                         columns);
    return id;
}

OwnRowsLog::Outcome OwnRowsLog::moveReadings(int fromMeterId, int toMeterId) {
    // This request is refused before any transaction is opened.
    if (fromMeterId == toMeterId)
        return refused(Action::MoveReadings, Problem::SameMeter);
    TransactionGuard transaction(m_connection);
    if (!exists(Schema::meters().name(), fromMeterId) ||
        !exists(Schema::meters().name(), toMeterId))
        return refused(Action::MoveReadings, Problem::Gone);
    if (holdsPortalReadings({fromMeterId}))
        return refused(Action::MoveReadings, Problem::PortalReadings);
    const QList<Display> from = displaysOf(fromMeterId);
    const QList<Display> to = displaysOf(toMeterId);
    // Every day first, so that a clash anywhere moves nothing.
    for (const Display& display : from) {
        const Display target = counterpart(display, to);
        // A display with no counterpart cannot clash, because the display made for it starts
        // empty.
        if (target.id == 0)
            continue;
        if (const QDate day = firstSharedDay(display.id, target.id); day.isValid()) {
            Outcome outcome = refused(Action::MoveReadings, Problem::DayTaken);
            outcome.day = day;
            // Number and type are joined by a space and trimmed, so an empty type leaves just the
            // number.
            outcome.display = (display.number + QLatin1Char(' ') + display.type).trimmed();
            return outcome;
        }
    }

    Outcome outcome;
    outcome.action = Action::MoveReadings;
    outcome.meterIds = {fromMeterId, toMeterId};
    std::vector<NewReading> changed;
    bool displayAdded = false;
    for (const Display& display : from) {
        QSqlQuery first =
            m_connection.execute(QStringLiteral("select min(cast(RDDATE as date)) as FIRST_DAY "
                                                "from READINGS where MDISPLAY_ID = :ID"),
                                 {{QStringLiteral("ID"), display.id}});
        const QDate firstDay =
            first.next() ? first.value(NamedColumns(first)["FIRST_DAY"]).toDate() : QDate();
        // A display without readings gets no display on the target and has nothing to reckon
        // again.
        if (!firstDay.isValid())
            continue;
        int target = counterpart(display, to).id;
        if (target == 0) {
            target = addDisplayLike(toMeterId, display);
            displayAdded = true;
        }
        // The import id is cleared so that taking the import back leaves the moved readings in
        // place. The count adds the rows each update changed.
        outcome.readings += m_connection.executeCounting(
            QStringLiteral("update READINGS set MDISPLAY_ID = :TO_DISPLAY, %1 = NULL where "
                           "MDISPLAY_ID = :FROM_DISPLAY")
                .arg(Columns::Reading::importId),
            {{QStringLiteral("TO_DISPLAY"), target}, {QStringLiteral("FROM_DISPLAY"), display.id}});
        // Both displays are reckoned again from the first moved day, since the source lost its
        // readings from then and the target gained them. The reading id is not known here.
        changed.push_back({display.id, firstDay, 0});
        changed.push_back({target, firstDay, 0});
    }
    // The target meter is passed only when a display was added to it; otherwise the list is empty.
    ReckoningLog(m_connection)
        .refreshDisplays(changed, displayAdded ? std::vector<int>{toMeterId} : std::vector<int>{});
    transaction.commit();
    return outcome;
}
