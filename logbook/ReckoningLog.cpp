#include "ReckoningLog.h"

#include "DayShares.h"
#include "EnergyKind.h"
#include "SqlValues.h"
#include "store/BatchStatement.h"
#include "store/DatabaseConnection.h"
#include "store/PreparedStatement.h"
#include "store/TransactionGuard.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using SqlValues::text;

// The days CP_CONSUMPTION looks back over.
constexpr int kConsumptionDays = 365;

const QString kStoredSelect = QStringLiteral(
    "select ID, RESERVED1, DISPLAYNR, cast(PRVDATE as date), cast(NEWDATE as date), CP_ID, "
    "PRVREADING, NEWREADING, AMOUNT, TARIFF, TOTALSUM, COMMENTS, VALID from SIMRECKONING");

const QString kInsert = QStringLiteral(
    "INSERT INTO SIMRECKONING (CP_ID, METER_ID, DISPLAYNR, PRVREADING, PRVDATE, NEWREADING, "
    "NEWDATE, AMOUNT, TARIFF, TOTALSUM, COMMENTS, AUTOMADDED, RESERVED1) VALUES (:CP_ID, "
    ":METER_ID, :DISPLAYNR, :PRVREADING, :PRVDATE, :NEWREADING, :NEWDATE, :AMOUNT, :TARIFF, "
    ":TOTALSUM, :COMMENTS, 1, :DISPLAY_ID)");

const QString kUpdate = QStringLiteral(
    "UPDATE SIMRECKONING SET CP_ID = :CP_ID, PRVREADING = :PRVREADING, NEWREADING = "
    ":NEWREADING, AMOUNT = :AMOUNT, TARIFF = :TARIFF, TOTALSUM = :TOTALSUM, COMMENTS = "
    ":COMMENTS, VALID = 1 WHERE ID = :ID");

const QString kRetire = QStringLiteral("UPDATE SIMRECKONING SET VALID = 0 WHERE ID = :ID");

const QString kConsumptionUpdate = QStringLiteral(
    "UPDATE CP_CONSUMPTION SET CM_24 = :CM_24, CM_DAY = :CM_DAY, CM_NIGHT = :CM_NIGHT, "
    "LASTTIMECALC = CURRENT_TIMESTAMP WHERE ID = :ID");

const QString kConsumptionInsert = QStringLiteral(
    "INSERT INTO CP_CONSUMPTION (CP_ID, CM_24, CM_DAY, CM_NIGHT, LASTTIMECALC) VALUES (:CP_ID, "
    ":CM_24, :CM_DAY, :CM_NIGHT, CURRENT_TIMESTAMP)");

// The types of the columns the statements write.
BatchStatement::Parameter typed(const char* name) {
    static const QHash<QString, QString> types{
        {QStringLiteral("DISPLAYNR"), QStringLiteral("VARCHAR(10)")},
        {QStringLiteral("PRVREADING"), QStringLiteral("VARCHAR(20)")},
        {QStringLiteral("NEWREADING"), QStringLiteral("VARCHAR(20)")},
        {QStringLiteral("COMMENTS"), QStringLiteral("VARCHAR(200)")},
        // Days travel as dates: the column takes them at midnight, and a date
        // is bound and traced for a fraction of what a timestamp costs.
        {QStringLiteral("PRVDATE"), QStringLiteral("DATE")},
        {QStringLiteral("NEWDATE"), QStringLiteral("DATE")},
        {QStringLiteral("TARIFF"), QStringLiteral("DECIMAL(18, 4)")},
        {QStringLiteral("TOTALSUM"), QStringLiteral("DECIMAL(18, 4)")},
        {QStringLiteral("CM_24"), QStringLiteral("DECIMAL(18, 4)")},
        {QStringLiteral("CM_DAY"), QStringLiteral("DECIMAL(18, 4)")},
        {QStringLiteral("CM_NIGHT"), QStringLiteral("DECIMAL(18, 4)")},
    };
    const QString column = QLatin1String(name);
    return {column, types.value(column, QStringLiteral("INTEGER"))};
}

std::vector<BatchStatement::Parameter> typed(std::initializer_list<const char*> names) {
    std::vector<BatchStatement::Parameter> parameters;
    for (const char* name : names)
        parameters.push_back(typed(name));
    return parameters;
}

struct StoredRow {
    int id = 0;
    int pointId = 0;
    QString previousReading;
    QString newReading;
    qint64 amount = 0;
    double price = 0;
    double totalSum = 0;
    QString comments;
    bool valid = false;
};

// What finds a reckoning row again; read for every stored row, so kept apart
// rather than written out as one text.
struct RowKey {
    int displayId = 0;
    QString displayNumber;
    qint64 previousDay = 0; // Julian days
    qint64 newDay = 0;
    bool operator==(const RowKey&) const = default;
};

size_t qHash(const RowKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.displayId, key.displayNumber, key.previousDay, key.newDay);
}

RowKey keyOf(int displayId, const QString& displayNumber, const QDate& previous,
             const QDate& next) {
    return {displayId, displayNumber, previous.toJulianDay(), next.toJulianDay()};
}

// DECIMAL(18, 4) keeps four decimals; the values compared were rounded to them.
bool sameMoney(double a, double b) {
    return std::abs(a - b) < 0.00005;
}

bool differs(const StoredRow& stored, const Reckoning& computed) {
    return !stored.valid || stored.pointId != computed.display.pointId ||
           stored.previousReading != computed.pair.previousReading ||
           stored.newReading != computed.pair.newReading || stored.amount != computed.pair.amount ||
           !sameMoney(stored.price, computed.price) ||
           !sameMoney(stored.totalSum, computed.totalSum) ||
           stored.comments != computed.pair.comments;
}

// In the order of the update's parameters, the id left to the caller.
QVariantList changedValues(const Reckoning& reckoning) {
    return {reckoning.display.pointId,
            text(reckoning.pair.previousReading),
            text(reckoning.pair.newReading),
            reckoning.pair.amount,
            reckoning.price,
            reckoning.totalSum,
            text(reckoning.pair.comments)};
}

template <typename T> std::vector<T> unique(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

QString inClause(const QString& column, const std::optional<std::vector<int>>& ids,
                 QVariantMap& parameters) {
    if (!ids)
        return QString();
    return QStringLiteral(" and ") + column + QStringLiteral(" in (") +
           SqlValues::boundList(QStringLiteral("P"), *ids, parameters) + QLatin1Char(')');
}

} // namespace

ReckoningLog::Written ReckoningLog::refreshDisplays(const std::vector<NewReading>& added) {
    if (added.empty())
        return {};
    std::vector<int> displays;
    QDate earliest;
    for (const NewReading& reading : added) {
        displays.push_back(reading.displayId);
        if (!earliest.isValid() || reading.day < earliest)
            earliest = reading.day;
    }
    displays = unique(std::move(displays));
    return refresh(displays, lastPairEnds(displays, earliest));
}

ReckoningLog::Written ReckoningLog::refreshAll() {
    return refresh(std::nullopt, {});
}

// By display: the day of its last valid pair that ends before the day. One
// step down the display's index each, however long its history.
QHash<int, QDate> ReckoningLog::lastPairEnds(const std::vector<int>& displayIds,
                                             const QDate& before) {
    PreparedStatement lastEnd(
        m_connection,
        QStringLiteral("select first 1 cast(NEWDATE as date) from SIMRECKONING where RESERVED1 = "
                       "? and NEWDATE < ? and VALID = 1 order by RESERVED1 desc, NEWDATE desc"));
    QHash<int, QDate> ends;
    for (const int display : displayIds) {
        QSqlQuery& found = lastEnd.run({display, SqlValues::midnight(before)});
        if (found.next())
            ends.insert(display, found.value(0).toDate());
    }
    return ends;
}

ReckoningLog::Written ReckoningLog::refresh(const std::optional<std::vector<int>>& displayIds,
                                            const QHash<int, QDate>& from) {
    Written written;
    const ReckoningSource::Result computed =
        ReckoningSource(m_connection).compute(displayIds, from);
    storeReckonings(computed, !displayIds, from, written);
    std::optional<std::vector<int>> points;
    if (displayIds) {
        points.emplace();
        for (const ReckoningSource::Display& display : computed.displays)
            points->push_back(display.pointId);
        points = unique(std::move(*points));
    }
    written.points = storeConsumption(points);
    return written;
}

// The stored rows of the displays computed (of every display, for
// everything) are matched with the computed pairs by their key; rows of a
// display that end on or before its day in `from` were not computed again.
void ReckoningLog::storeReckonings(const ReckoningSource::Result& computed, bool everything,
                                   const QHash<int, QDate>& from, Written& written) {
    QHash<RowKey, StoredRow> stored;
    std::vector<int> retired;
    const auto take = [&](QSqlQuery& query) {
        while (query.next()) {
            const StoredRow row{query.value(0).toInt(),      query.value(5).toInt(),
                                query.value(6).toString(),   query.value(7).toString(),
                                query.value(8).toLongLong(), query.value(9).toDouble(),
                                query.value(10).toDouble(),  query.value(11).toString(),
                                query.value(12).toInt() == 1};
            const RowKey key = keyOf(query.value(1).toInt(), query.value(2).toString(),
                                     query.value(3).toDate(), query.value(4).toDate());
            if (!stored.contains(key))
                stored.insert(key, row);
            else if (row.valid)
                retired.push_back(row.id);
        }
    };
    if (everything) {
        QSqlQuery all = m_connection.execute(kStoredSelect);
        take(all);
    } else {
        // Display by display, so that each reads only its rows after its day
        // along the index, however long its history.
        PreparedStatement after(
            m_connection, kStoredSelect + QStringLiteral(" where RESERVED1 = ? and NEWDATE > ?"));
        PreparedStatement whole(m_connection,
                                kStoredSelect + QStringLiteral(" where RESERVED1 = ?"));
        for (const ReckoningSource::Display& display : computed.displays) {
            const auto start = from.constFind(display.displayId);
            take(start != from.constEnd()
                     ? after.run({display.displayId, SqlValues::midnight(*start)})
                     : whole.run({display.displayId}));
        }
    }

    BatchStatement inserts(
        m_connection, kInsert,
        typed({"CP_ID", "METER_ID", "DISPLAYNR", "PRVREADING", "PRVDATE", "NEWREADING", "NEWDATE",
               "AMOUNT", "TARIFF", "TOTALSUM", "COMMENTS", "DISPLAY_ID"}));
    BatchStatement updates(m_connection, kUpdate,
                           typed({"CP_ID", "PRVREADING", "NEWREADING", "AMOUNT", "TARIFF",
                                  "TOTALSUM", "COMMENTS", "ID"}));
    for (const Reckoning& reckoning : computed.reckonings) {
        const ReadingPair& pair = reckoning.pair;
        const RowKey key = keyOf(reckoning.display.displayId, reckoning.display.displayNumber,
                                 pair.previousDate, pair.newDate);
        const auto found = stored.constFind(key);
        if (found == stored.constEnd()) {
            inserts.add({reckoning.display.pointId, reckoning.display.meterId,
                         text(reckoning.display.displayNumber), text(pair.previousReading),
                         pair.previousDate, text(pair.newReading), pair.newDate, pair.amount,
                         reckoning.price, reckoning.totalSum, text(pair.comments),
                         reckoning.display.displayId});
            continue;
        }
        if (differs(*found, reckoning))
            updates.add(changedValues(reckoning) << found->id);
        stored.erase(found);
    }
    for (const StoredRow& row : std::as_const(stored)) {
        if (row.valid)
            retired.push_back(row.id);
    }
    BatchStatement retirements(m_connection, kRetire, typed({"ID"}));
    for (const int id : retired)
        retirements.add({id});
    for (BatchStatement* batch : {&inserts, &updates, &retirements})
        batch->finish();
    written.added = inserts.rows();
    written.updated = updates.rows();
    written.retired = retirements.rows();
}

int ReckoningLog::storeConsumption(const std::optional<std::vector<int>>& pointIds) {
    if (pointIds && pointIds->empty())
        return 0;
    const QDate today = QDate::currentDate();
    const QDate windowStart = today.addDays(-kConsumptionDays);

    QHash<int, std::array<double, 3>> sums;
    const auto add = [&](int point, const QString& displayType, double amount,
                         const QDate& previous, const QDate& next) {
        const int index = EnergyKinds::indexOf(EnergyKinds::of(displayType));
        if (index >= 0)
            sums[point][static_cast<size_t>(index)] +=
                DayShares::within(previous, next, amount, windowStart, today);
    };
    if (pointIds) {
        // The point's displays first, then each display's last year along
        // its index, however long its history: a join of the three tables
        // may lead the engine through every reckoning instead.
        PreparedStatement displaysOf(
            m_connection, QStringLiteral("select d.ID, d.MRTYPE from MDISPLAY d join CP_METERS m "
                                         "on m.ID = d.METER_ID where m.CP_ID = ?"));
        PreparedStatement lastYearOf(
            m_connection,
            QStringLiteral("select AMOUNT, cast(PRVDATE as date), cast(NEWDATE as date) from "
                           "SIMRECKONING where RESERVED1 = ? and NEWDATE > ? and VALID = 1"));
        for (const int point : *pointIds) {
            std::vector<std::pair<int, QString>> displays;
            for (QSqlQuery& display = displaysOf.run({point}); display.next();)
                displays.emplace_back(display.value(0).toInt(), display.value(1).toString());
            for (const auto& [display, displayType] : displays) {
                QSqlQuery& rows = lastYearOf.run({display, SqlValues::midnight(windowStart)});
                while (rows.next())
                    add(point, displayType, rows.value(0).toDouble(), rows.value(1).toDate(),
                        rows.value(2).toDate());
            }
        }
    } else {
        QSqlQuery query = m_connection.prepare(QStringLiteral(
            "select s.CP_ID, s.AMOUNT, cast(s.PRVDATE as date), cast(s.NEWDATE as date), "
            "d.MRTYPE from SIMRECKONING s join MDISPLAY d on d.ID = s.RESERVED1 "
            "where s.VALID = 1 and s.NEWDATE > ?"));
        m_connection.executePrepared(query, {SqlValues::midnight(windowStart)});
        while (query.next())
            add(query.value(0).toInt(), query.value(4).toString(), query.value(1).toDouble(),
                query.value(2).toDate(), query.value(3).toDate());
    }

    QVariantMap parameters;
    std::vector<std::pair<int, int>> points; // each point and its CP_CONSUMPTION row, 0 if none
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select c.ID, k.ID from CP c left join CP_CONSUMPTION k on k.CP_ID = c.ID "
                       "and k.VALID = 1 where c.VALID = 1") +
            inClause(QStringLiteral("c.ID"), pointIds, parameters),
        parameters);
    while (query.next())
        points.emplace_back(query.value(0).toInt(), query.value(1).toInt());

    BatchStatement updates(m_connection, kConsumptionUpdate,
                           typed({"CM_24", "CM_DAY", "CM_NIGHT", "ID"}));
    BatchStatement inserts(m_connection, kConsumptionInsert,
                           typed({"CP_ID", "CM_24", "CM_DAY", "CM_NIGHT"}));
    for (const auto& [point, row] : points) {
        const std::array<double, 3> sum = sums.value(point);
        if (row != 0)
            updates.add({sum[0], sum[1], sum[2], row});
        else
            inserts.add({point, sum[0], sum[1], sum[2]});
    }
    updates.finish();
    inserts.finish();
    return static_cast<int>(points.size());
}

// Storing in this version moves LASTTIMECALC past the CREATED of every
// reading it adds, in the same transaction; a reading created after the
// newest calculation, or readings without any, were stored by a version that
// keeps no reckonings.
bool ReckoningLog::readingsOutOfStep() {
    return m_connection
        .execute(QStringLiteral(
            "select 1 from RDB$DATABASE where (select max(CREATED) from READINGS where VALID = 1) "
            "> coalesce((select max(LASTTIMECALC) from CP_CONSUMPTION where VALID = 1), "
            "timestamp '0001-01-01') and exists (select 1 from CP where VALID = 1)"))
        .next();
}

// Points added since (by the agreement page) and points last calculated
// before today, whose 365 days have moved on.
std::vector<int> ReckoningLog::pointsOutOfDate() {
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select c.ID from CP c left join CP_CONSUMPTION k on k.CP_ID = c.ID and "
                       "k.VALID = 1 where c.VALID = 1 and (k.ID is null or k.LASTTIMECALC < "
                       ":TODAY)"),
        {{QStringLiteral("TODAY"), SqlValues::midnight(QDate::currentDate())}});
    std::vector<int> points;
    while (query.next())
        points.push_back(query.value(0).toInt());
    return points;
}

bool ReckoningLog::completeAtStart() {
    if (readingsOutOfStep()) {
        TransactionGuard transaction(m_connection);
        refreshAll();
        transaction.commit();
        return true;
    }
    const std::vector<int> points = pointsOutOfDate();
    if (points.empty())
        return false;
    TransactionGuard transaction(m_connection);
    // An IN list holds at most 1500 values; so many points are simply all of them.
    storeConsumption(points.size() > 1000 ? std::nullopt : std::optional(unique(points)));
    transaction.commit();
    return true;
}
