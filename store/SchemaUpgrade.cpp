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

void addIndex(DatabaseConnection& connection, const QString& name, const QString& definition) {
    if (hasIndex(connection, name))
        return;
    TransactionGuard transaction(connection);
    connection.executeDirect(QStringLiteral("create index ") + name + QStringLiteral(" on ") +
                             definition);
    transaction.commit();
}

} // namespace

void SchemaUpgrade::apply(DatabaseConnection& connection) {
    // A reading is looked up by its display and day: without this index the
    // engine would visit every reading of the display, years of them.
    addIndex(connection, QStringLiteral("READINGS_DISPLAY_DAY_IDX"),
             QStringLiteral("readings(mdisplay_id, rddate)"));
}
