/*
 * Reads the stored SIMRECKONING rows and brings them in line with computed reckonings.
 * reckonedBefore finds, per display, the last valid pair ending before a given day and not flagged
 * AfterToday. That is where a partial computation starts. match reads the stored rows (all of
 * them, or per display only those after its start day) and keys them by display, number, days and
 * worked-out flag. It then batches an insert for each reckoning with no row, an update for each
 * that differs, and a retirement for each valid row left unmatched or found twice. The statements
 * come from Schema's table description, with TIMESTAMP parameters bound as DATE.
 */
#include "ReckoningRows.h"

#include "Columns.h"
#include "SqlValues.h"
#include "store/BatchStatement.h"
#include "store/NamedColumns.h"
#include "store/PreparedStatement.h"
#include "store/Schema.h"

#include <QHash>
#include <QSqlQuery>
#include <cmath>

namespace {

using SqlValues::text;
namespace Column = Columns::Reckoning;

// The days are cast to dates so keys compare whole days. The money columns are cast to double
// precision so they are read as doubles. Aliases give take fixed column names.
const QString kStoredSelect =
    QStringLiteral("select ID, %1 as DISPLAY_ID, DISPLAYNR, cast(PRVDATE as date) as PRV_DAY, "
                   "cast(NEWDATE as date) as NEW_DAY, CP_ID, PRVREADING, NEWREADING, AMOUNT, "
                   "cast(TARIFF as double precision) as TARIFF, "
                   "cast(TOTALSUM as double precision) as TOTALSUM, COMMENTS, %2 as DIGITS, "
                   "%3 as FLAGS, VALID from SIMRECKONING")
        .arg(Column::displayId, Column::registerDigits, Column::flags);

// The columns a new reckoning sets; CREATED takes its default.
QStringList insertedColumns() {
    // The order here must match the values given to inserts.add in match, one for one.
    return {Column::consumptionPointId,
            Column::meterId,
            Column::displayNumber,
            Column::previousReading,
            Column::previousDate,
            Column::newReading,
            Column::newDate,
            Column::amount,
            Column::price,
            Column::totalSum,
            Column::comments,
            Column::displayId,
            Column::registerDigits,
            Column::flags};
}
// The columns a reckoning found again may differ in.
QStringList updatedColumns() {
    // The order must match the values given to updates.add in match; the id is appended last for
    // the where clause.
    return {Column::consumptionPointId,
            Column::previousReading,
            Column::newReading,
            Column::amount,
            Column::price,
            Column::totalSum,
            Column::comments,
            Column::registerDigits,
            Column::flags};
}

QString insertStatement() {
    auto values = TableDescription::assignments(insertedColumns());
    // ADDED_BY_PROGRAM is written as the literal 1, not as a parameter.
    values.emplace_back(Column::addedByProgram, QStringLiteral("1"));
    return Schema::reckonings().insertStatement(values);
}

QString updateStatement() {
    auto values = TableDescription::assignments(updatedColumns());
    // An update also sets VALID to 1, so an invalid row that is found again is brought back.
    values.emplace_back(Column::valid, QStringLiteral("1"));
    return Schema::reckonings().updateStatement(values, Column::id);
}

QString retireStatement() {
    return Schema::reckonings().updateStatement({{Column::valid, QStringLiteral("0")}}, Column::id);
}

// The parameters of the statements, typed as their columns. Days travel as
// dates: the column takes them at midnight, and a date is bound and traced
// for a fraction of what a timestamp costs.
std::vector<BatchStatement::Parameter> parameters(const QStringList& columns) {
    std::vector<BatchStatement::Parameter> typed = Schema::reckonings().parameters(columns);
    for (BatchStatement::Parameter& parameter : typed) {
        if (parameter.type == QLatin1String("TIMESTAMP"))
            parameter.type = QStringLiteral("DATE");
    }
    return typed;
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
    int digits = 0;
    ReckoningFlags flags;
    bool valid = false;
};

// What finds a reckoning row again; read for every stored row, so kept apart
// rather than written out as one text. The worked-out part of a total
// register shares the total's display and days.
struct RowKey {
    int displayId = 0;
    QString displayNumber;
    // Whole days as integers, so hashing and comparing ignore any time of day.
    qint64 previousDay = 0; // Julian days
    qint64 newDay = 0;
    bool workedOut = false;
    bool operator==(const RowKey&) const = default;
};

// All five fields go into the hash, as into ==, so equal keys hash alike.
size_t qHash(const RowKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.displayId, key.displayNumber, key.previousDay, key.newDay,
                      key.workedOut);
}

RowKey keyOf(int displayId, const QString& displayNumber, const QDate& previous, const QDate& next,
             ReckoningFlags flags) {
    // Of the flags, only WorkedOut is part of the key; the other flags are compared in differs.
    return {displayId, displayNumber, previous.toJulianDay(), next.toJulianDay(),
            flags.testFlag(ReckoningFlag::WorkedOut)};
}

// DECIMAL(18, 4) keeps four decimals; the values compared were rounded to them.
bool sameMoney(double a, double b) {
    // Half the last kept decimal: 1.2345 against 1.23449999 counts as the same, and 1.2345 against
    // 1.2346 does not.
    return std::abs(a - b) < 0.00005;
}

bool differs(const StoredRow& stored, const Reckoning& computed) {
    // An invalid stored row always differs, so it is updated and so made valid. The meter is not
    // compared, and the display number is part of the key.
    return !stored.valid || stored.pointId != computed.display.pointId ||
           stored.previousReading != computed.pair.previousReading ||
           stored.newReading != computed.pair.newReading || stored.amount != computed.pair.amount ||
           !sameMoney(stored.price, computed.price) ||
           !sameMoney(stored.totalSum, computed.totalSum) ||
           stored.comments != computed.pair.comments || stored.digits != computed.digits ||
           stored.flags != computed.pair.flags;
}

// The stored rows read, by their key; a valid row found twice is retired.
struct StoredByKey {
    QHash<RowKey, StoredRow> rows;
    std::vector<int> retired;

    void take(QSqlQuery& query) {
        // The column positions are looked up once, before the rows are read.
        const NamedColumns column(query);
        const int id = column["ID"];
        const int display = column["DISPLAY_ID"];
        const int number = column["DISPLAYNR"];
        const int previousDay = column["PRV_DAY"];
        const int newDay = column["NEW_DAY"];
        const int point = column["CP_ID"];
        const int previousReading = column["PRVREADING"];
        const int newReading = column["NEWREADING"];
        const int amount = column["AMOUNT"];
        const int price = column["TARIFF"];
        const int totalSum = column["TOTALSUM"];
        const int comments = column["COMMENTS"];
        const int digits = column["DIGITS"];
        const int flags = column["FLAGS"];
        const int valid = column["VALID"];
        while (query.next()) {
            const StoredRow row{query.value(id).toInt(),
                                query.value(point).toInt(),
                                query.value(previousReading).toString(),
                                query.value(newReading).toString(),
                                query.value(amount).toLongLong(),
                                query.value(price).toDouble(),
                                query.value(totalSum).toDouble(),
                                query.value(comments).toString(),
                                query.value(digits).toInt(),
                                ReckoningFlags::fromInt(query.value(flags).toInt()),
                                query.value(valid).toInt() == 1};
            const RowKey key =
                keyOf(query.value(display).toInt(), query.value(number).toString(),
                      query.value(previousDay).toDate(), query.value(newDay).toDate(), row.flags);
            // The first row read for a key is kept, valid or not, and the order follows the engine
            // because the select has no order by. A later valid duplicate is retired; a later
            // invalid one is dropped. take may run once per display, and the rows gather in the
            // same hash.
            if (!rows.contains(key))
                rows.insert(key, row);
            else if (row.valid)
                retired.push_back(row.id);
        }
    }
};

} // namespace

QHash<int, ReckoningSource::Reckoned> ReckoningRows::reckonedBefore(const QHash<int, QDate>& days) {
    // Rows flagged AfterToday are excluded by the bit test; of the rest, the one with the latest
    // NEWDATE before the day is taken.
    PreparedStatement lastPair(
        m_connection,
        QStringLiteral("select first 1 cast(NEWDATE as date) as NEW_DAY, %2 as DIGITS from "
                       "SIMRECKONING where %1 = ? and NEWDATE < ? and VALID = 1 and "
                       "bin_and(%3, %4) = 0 order by %1 desc, NEWDATE desc")
            .arg(Column::displayId, Column::registerDigits, Column::flags)
            .arg(static_cast<int>(ReckoningFlag::AfterToday)));
    QHash<int, ReckoningSource::Reckoned> reckoned;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        // The bound is midnight of the day, so for 10 March a pair ending on 9 March qualifies and
        // one ending on 10 March does not.
        QSqlQuery& found = lastPair.run({it.key(), SqlValues::midnight(it.value())});
        // A display with no such pair gets no entry, which callers read as reckoning it from its
        // start.
        if (found.next()) {
            const NamedColumns foundColumns(found);
            reckoned.insert(it.key(), {found.value(foundColumns["NEW_DAY"]).toDate(),
                                       found.value(foundColumns["DIGITS"]).toInt()});
        }
    }
    return reckoned;
}

ReckoningRows::Written ReckoningRows::match(const ReckoningSource::Result& computed,
                                            bool everything) {
    StoredByKey stored;
    // Every row is read, the invalid ones included, so a retired row can be found again and
    // brought back.
    if (everything) {
        PreparedStatement all(m_connection, kStoredSelect);
        stored.take(all.run({}));
    } else {
        // Display by display, so that each reads only its rows after its day
        // along the index, however long its history.
        PreparedStatement after(
            m_connection,
            kStoredSelect + QStringLiteral(" where %1 = ? and NEWDATE > ?").arg(Column::displayId));
        PreparedStatement whole(
            m_connection, kStoredSelect + QStringLiteral(" where %1 = ?").arg(Column::displayId));
        for (const ReckoningSource::Display& display : computed.displays) {
            const auto start = computed.from.constFind(display.displayId);
            // A display with a start day reads only rows ending after midnight of that day. Its
            // last pair before the computation, ending on that day, is not read, so it is neither
            // matched nor retired.
            stored.take(start != computed.from.constEnd()
                            ? after.run({display.displayId, SqlValues::midnight(*start)})
                            : whole.run({display.displayId}));
        }
    }

    BatchStatement inserts(m_connection, insertStatement(), parameters(insertedColumns()));
    BatchStatement updates(m_connection, updateStatement(),
                           parameters(updatedColumns() << Column::id));
    for (const Reckoning& reckoning : computed.reckonings) {
        const ReadingPair& pair = reckoning.pair;
        const DisplayPlace& display = reckoning.display;
        const auto found = stored.rows.constFind(keyOf(
            display.displayId, display.displayNumber, pair.previousDate, pair.newDate, pair.flags));
        const int flags = pair.flags.toInt();
        // A computed reckoning with no stored row is inserted, with values in insertedColumns
        // order.
        if (found == stored.rows.constEnd()) {
            inserts.add({display.pointId, display.meterId, text(display.displayNumber),
                         text(pair.previousReading), pair.previousDate, text(pair.newReading),
                         pair.newDate, pair.amount, reckoning.price, reckoning.totalSum,
                         text(pair.comments), display.displayId, reckoning.digits, flags});
            continue;
        }
        if (differs(*found, reckoning)) {
            updates.add({display.pointId, text(pair.previousReading), text(pair.newReading),
                         pair.amount, reckoning.price, reckoning.totalSum, text(pair.comments),
                         reckoning.digits, flags, found->id});
        }
        // Erasing matched rows leaves only stored rows no reckoning claimed; a second reckoning
        // with the same key would then be inserted.
        stored.rows.erase(found);
    }
    // Unmatched rows that are still valid are retired; the invalid ones are left as they are.
    for (const StoredRow& row : std::as_const(stored.rows)) {
        if (row.valid)
            stored.retired.push_back(row.id);
    }
    BatchStatement retirements(m_connection, retireStatement(), parameters({Column::id}));
    for (const int id : stored.retired)
        retirements.add({id});
    // Inserts are finished first, then updates, then retirements.
    for (BatchStatement* batch : {&inserts, &updates, &retirements})
        batch->finish();
    // Each count is what its batch reports as rows.
    return {inserts.rows(), updates.rows(), retirements.rows()};
}
