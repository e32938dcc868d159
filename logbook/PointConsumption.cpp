/*
 * Recomputes, for each valid consumption point, the kWh of the last 365 days by kind from the
 * valid reckonings. It writes the three sums and a readings mark to CP_CONSUMPTION, updating the
 * point's valid row or inserting one. What each display counts as is worked out from all the
 * display types of its meter. A reckoning therefore adds to its display's kind or, when flagged as
 * worked out, to the kind worked out of a total register. Given points, it reads them one by one
 * along the display index; without them, it reads everything in one pass.
 */
#include "PointConsumption.h"

#include "Columns.h"
#include "SqlValues.h"
#include "figures/DayShares.h"
#include "figures/MeterRegisters.h"
#include "store/BatchStatement.h"
#include "store/NamedColumns.h"
#include "store/PreparedStatement.h"
#include "store/Schema.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <array>

namespace {

namespace Column = Columns::Reckoning;

// The days CP_CONSUMPTION looks back over.
constexpr int kConsumptionDays = 365;

// Only valid displays on valid meters take part.
const QString kDisplaySelect =
    QStringLiteral("select d.ID, d.METER_ID, d.MRTYPE from MDISPLAY d join CP_METERS m on "
                   "m.ID = d.METER_ID and m.VALID = 1 where d.VALID = 1");

namespace Written = Columns::Consumption;

// The sums by kind and the mark, which only ever rises.
QStringList updatedColumns() {
    // The order matches the values given to updates.add, with the row id appended last.
    return {Written::allDay, Written::day, Written::night, Written::readingsReckoned};
}

QString updateStatement() {
    std::vector<TableDescription::Assignment> values =
        TableDescription::assignments({Written::allDay, Written::day, Written::night});
    // maxvalue keeps the larger of the stored and the given mark, so a call with 0 leaves the mark
    // as it was.
    values.emplace_back(Written::readingsReckoned,
                        QStringLiteral("maxvalue(%1, :%1)").arg(Written::readingsReckoned));
    values.emplace_back(Written::calculated, QStringLiteral("CURRENT_TIMESTAMP"));
    return Schema::consumption().updateStatement(values, Written::id);
}

QStringList insertedColumns() {
    // The order matches the values given to inserts.add.
    return {Written::consumptionPointId, Written::allDay, Written::day, Written::night,
            Written::readingsReckoned};
}

QString insertStatement() {
    std::vector<TableDescription::Assignment> values =
        TableDescription::assignments(insertedColumns());
    values.emplace_back(Written::calculated, QStringLiteral("CURRENT_TIMESTAMP"));
    return Schema::consumption().insertStatement(values);
}

// What each display counts as, among the other displays of its meter, and
// what the worked-out rows of a total register count as.
struct Kinds {
    QHash<int, EnergyKind> own;
    QHash<int, EnergyKind> workedOut;

    EnergyKind of(int display, ReckoningFlags flags) const {
        const auto& kinds = flags.testFlag(ReckoningFlag::WorkedOut) ? workedOut : own;
        // A display in neither map counts as Other.
        return kinds.value(display, EnergyKind::Other);
    }
    bool counts(int display) const {
        return own.value(display) != EnergyKind::Other || workedOut.contains(display);
    }
};

Kinds countedKinds(QSqlQuery& displays) {
    const NamedColumns displaysColumns(displays);
    const int id = displaysColumns["ID"];
    const int meter = displaysColumns["METER_ID"];
    const int type = displaysColumns["MRTYPE"];
    struct Display {
        int id;
        int meter;
        QString type;
    };
    std::vector<Display> all;
    QHash<int, QStringList> meterTypes;
    // Every display is read before any kind is set, because a display's kind depends on all the
    // types of its meter.
    while (displays.next()) {
        all.push_back({displays.value(id).toInt(), displays.value(meter).toInt(),
                       displays.value(type).toString()});
        meterTypes[all.back().meter] << all.back().type;
    }
    Kinds kinds;
    for (const Display& display : all) {
        const MeterRegisters registers(meterTypes.value(display.meter));
        kinds.own.insert(display.id, registers.countsAs(display.type));
        // Only an all-day display of a meter whose registers work out a kind gets a worked-out
        // kind.
        if (registers.workedOut() != EnergyKind::Other &&
            EnergyKinds::of(display.type) == EnergyKind::AllDay)
            kinds.workedOut.insert(display.id, registers.workedOut());
    }
    return kinds;
}

} // namespace

int PointConsumption::store(const std::optional<std::vector<int>>& pointIds, int readingsReckoned) {
    // An empty list writes nothing and returns 0; no list at all means every point.
    if (pointIds && pointIds->empty())
        return 0;
    const QDate today = QDate::currentDate();
    const QDate windowStart = today.addDays(-kConsumptionDays);

    QHash<int, std::array<double, 3>> sums;
    const auto add = [&](int point, EnergyKind kind, double amount, const QDate& previous,
                         const QDate& next) {
        const int index = EnergyKinds::indexOf(kind);
        // A kind without an index adds nothing. Otherwise, the part of the amount that DayShares
        // gives for the window is added to the point's sum for that kind.
        if (index >= 0)
            sums[point][static_cast<size_t>(index)] +=
                DayShares::within(previous, next, amount, windowStart, today);
    };
    // Only reckonings ending after the window's first midnight can have days inside it.
    const QString lastYear =
        QStringLiteral("select CP_ID, %1 as DISPLAY_ID, AMOUNT, cast(PRVDATE as date) as PRV_DAY, "
                       "cast(NEWDATE as date) as NEW_DAY, %2 as FLAGS from SIMRECKONING where "
                       "VALID = 1 and NEWDATE > ?")
            .arg(Column::displayId, Column::flags);
    const auto addRows = [&](QSqlQuery& rows, const Kinds& kinds, std::optional<int> point) {
        const NamedColumns rowsColumns(rows);
        const int pointColumn = rowsColumns["CP_ID"];
        const int display = rowsColumns["DISPLAY_ID"];
        const int amount = rowsColumns["AMOUNT"];
        const int previous = rowsColumns["PRV_DAY"];
        const int next = rowsColumns["NEW_DAY"];
        const int flags = rowsColumns["FLAGS"];
        while (rows.next()) {
            // The per-point pass adds to the point given; the pass over all points uses each row's
            // CP_ID.
            add(point.value_or(rows.value(pointColumn).toInt()),
                kinds.of(rows.value(display).toInt(),
                         ReckoningFlags::fromInt(rows.value(flags).toInt())),
                rows.value(amount).toDouble(), rows.value(previous).toDate(),
                rows.value(next).toDate());
        }
    };
    if (pointIds) {
        // The point's displays first, then each display's last year along
        // its index, however long its history: a join of the three tables
        // may lead the engine through every reckoning instead.
        PreparedStatement displaysOf(m_connection,
                                     kDisplaySelect + QStringLiteral(" and m.CP_ID = ?"));
        PreparedStatement lastYearOf(
            m_connection, lastYear + QStringLiteral(" and %1 = ?").arg(Column::displayId));
        for (const int point : *pointIds) {
            const Kinds kinds = countedKinds(displaysOf.run({point}));
            // Displays that count as nothing are skipped without a query.
            for (auto display = kinds.own.keyBegin(); display != kinds.own.keyEnd(); ++display) {
                if (!kinds.counts(*display))
                    continue;
                // The window start is bound as a midnight timestamp for the NEWDATE comparison.
                addRows(lastYearOf.run({SqlValues::midnight(windowStart), *display}), kinds, point);
            }
        }
    } else {
        PreparedStatement displays(m_connection, kDisplaySelect);
        const Kinds kinds = countedKinds(displays.run({}));
        PreparedStatement rows(m_connection, lastYear);
        addRows(rows.run({SqlValues::midnight(windowStart)}), kinds, std::nullopt);
    }

    std::vector<std::pair<int, int>> points; // each point and its CP_CONSUMPTION row, 0 if none
    QVariantList values;
    // A point without a valid consumption row yields a null ROW_ID, which reads as 0 and leads to
    // an insert.
    QString sql = QStringLiteral("select c.ID as POINT_ID, k.ID as ROW_ID from CP c left join "
                                 "CP_CONSUMPTION k on k.CP_ID = c.ID and k.VALID = 1 "
                                 "where c.VALID = 1");
    if (pointIds) {
        // One placeholder is made per point given, bound in the same order.
        sql += QStringLiteral(" and c.ID in (%1)").arg(SqlValues::placeholders(pointIds->size()));
        for (const int point : *pointIds)
            values << point;
    }
    PreparedStatement select(m_connection, sql);
    QSqlQuery& query = select.run(values);
    const NamedColumns queryColumns(query);
    const int point = queryColumns["POINT_ID"];
    const int row = queryColumns["ROW_ID"];
    while (query.next())
        points.emplace_back(query.value(point).toInt(), query.value(row).toInt());

    const TableDescription& table = Schema::consumption();
    BatchStatement updates(m_connection, updateStatement(),
                           table.parameters(updatedColumns() << Written::id));
    BatchStatement inserts(m_connection, insertStatement(), table.parameters(insertedColumns()));
    for (const auto& [id, rowId] : points) {
        // A point with no reckoning in the window reads as three zeros and is written that way.
        const std::array<double, 3> sum = sums.value(id);
        if (rowId != 0)
            updates.add({sum[0], sum[1], sum[2], readingsReckoned, rowId});
        else
            inserts.add({id, sum[0], sum[1], sum[2], readingsReckoned});
    }
    updates.finish();
    inserts.finish();
    // The count is of points written, which can be fewer than the ids given when some are not
    // valid points.
    return static_cast<int>(points.size());
}
