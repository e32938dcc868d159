#include "UniqueKeys.h"

#include "DatabaseConnection.h"
#include "DatabaseError.h"
#include "NamedColumns.h"
#include "Schema.h"

#include <QSqlQuery>

const std::vector<UniqueKeys::Key>& UniqueKeys::keys() {
    // A row out of use gives NULL, which a unique index lets repeat; so does a
    // row whose digest or display key was left at the column's default, which
    // storing never writes nor looks for. The separators cannot be confused:
    // what precedes them is a number or a date. A text ends in one too, because
    // the engine compares texts as if padded with blanks, while the lookups
    // tell "10" from "10 ".
    static const std::vector<Key> all{
        {QStringLiteral("CP_ADDRESS_UQ"), Schema::consumptionPoints().name(),
         QStringLiteral("iif(valid = 1 and cpshash2 <> '', upper(cpshash2) || '/', null)")},
        {QStringLiteral("CP_METERS_NUMBER_UQ"), Schema::meters().name(),
         QStringLiteral("iif(valid = 1, cp_id || '/' || upper(meternr) || '/', null)")},
        {QStringLiteral("MDISPLAY_KEY_UQ"), Schema::displays().name(),
         QStringLiteral("iif(valid = 1 and uniqv <> 0, meter_id || '/' || uniqv, null)")},
        {QStringLiteral("READINGS_DAY_UQ"), Schema::readings().name(),
         QStringLiteral("iif(valid = 1, mdisplay_id || '/' || cast(rddate as date) || '/' || "
                        "upper(reading) || '/', null)")},
    };
    return all;
}

void UniqueKeys::apply() {
    const QStringList present = presentIndexes();
    for (const Key& key : keys()) {
        if (present.contains(key.index))
            continue;
        const int repeated = repeatedKeys(key);
        if (repeated > 0) {
            m_connection.trace().record(
                SqlTrace::Category::Other,
                QStringLiteral("unique key %1 left out: %2 keys of %3 are stored more than once")
                    .arg(key.index)
                    .arg(repeated)
                    .arg(key.table));
            continue;
        }
        add(key);
    }
}

QStringList UniqueKeys::presentIndexes() {
    QStringList names;
    QSqlQuery query =
        m_connection.execute(QStringLiteral("select trim(rdb$index_name) as INDEX_NAME from "
                                            "rdb$indices where rdb$unique_flag = 1 and "
                                            "rdb$system_flag = 0"));
    const int name = NamedColumns(query)["INDEX_NAME"];
    while (query.next())
        names << query.value(name).toString();
    return names;
}

// The table and expression come from the program, never from a page.
int UniqueKeys::repeatedKeys(const Key& key) {
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select count(*) as REPEATED from (select k from (select %1 as k from %2) "
                       "keyed where k is not null group by k having count(*) > 1) repeated")
            .arg(key.expression, key.table));
    return query.next() ? query.value(NamedColumns(query)["REPEATED"]).toInt() : 0;
}

void UniqueKeys::add(const Key& key) {
    try {
        m_connection.executeDirect(QStringLiteral("create unique index %1 on %2 computed by (%3)")
                                       .arg(key.index, key.table, key.expression));
    } catch (const DatabaseError&) {
        // The connection has traced the engine's reason.
        m_connection.trace().record(
            SqlTrace::Category::Other,
            QStringLiteral("unique key %1 not added now; the next start tries again")
                .arg(key.index));
    }
}
