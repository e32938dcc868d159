#include "SchemaUpgrade.h"

#include "DatabaseConnection.h"
#include "TransactionGuard.h"

#include <QSqlQuery>
#include <QString>

namespace {

bool hasIndex(DatabaseConnection& connection, const QString& name) {
    QSqlQuery query = connection.execute(
        QStringLiteral("select count(*) from rdb$indices where rdb$index_name = :NAME"),
        {{QStringLiteral("NAME"), name}});
    return query.next() && query.value(0).toInt() > 0;
}

void applyOnce(DatabaseConnection& connection, bool applied, const QString& statement) {
    if (applied)
        return;
    TransactionGuard transaction(connection);
    connection.executeDirect(statement);
    transaction.commit();
}

} // namespace

bool SchemaUpgrade::hasTariffPrice(DatabaseConnection& connection) {
    QSqlQuery query = connection.execute(
        QStringLiteral("select count(*) from rdb$relation_fields "
                       "where rdb$relation_name = 'TARIFFS' and rdb$field_name = 'PRICE'"));
    return query.next() && query.value(0).toInt() > 0;
}

void SchemaUpgrade::apply(DatabaseConnection& connection) {
    // A reading is looked up by its display and day: without this index the
    // engine would visit every reading of the display, years of them.
    applyOnce(connection, hasIndex(connection, QStringLiteral("READINGS_DISPLAY_DAY_IDX")),
              QStringLiteral("create index READINGS_DISPLAY_DAY_IDX on readings(mdisplay_id, "
                             "rddate)"));
    // The newest stored reading in one step: what the start asked before it
    // went by reading ids. Files hold the index; it stays.
    applyOnce(connection, hasIndex(connection, QStringLiteral("READINGS_CREATED_DESC_IDX")),
              QStringLiteral("create descending index READINGS_CREATED_DESC_IDX on "
                             "readings(created)"));
    // Keeping reckonings in step reads a display's last pairs: along this
    // index, however long the history.
    applyOnce(connection, hasIndex(connection, QStringLiteral("SIMRECKONING_DISPLAY_END_IDX")),
              QStringLiteral("create descending index SIMRECKONING_DISPLAY_END_IDX on "
                             "simreckoning(reserved1, newdate)"));
    // The user's prices. Earlier versions never read or write TARIFFS.
    applyOnce(connection, hasTariffPrice(connection),
              QStringLiteral("ALTER TABLE tariffs ADD price DECIMAL(18, 6) DEFAULT 0 NOT NULL"));
}
