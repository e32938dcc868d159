#include "SchemaUpgrade.h"

#include "DatabaseConnection.h"

#include <QSqlQuery>

namespace SchemaUpgrade {

bool hasTariffPrice(DatabaseConnection& connection) {
    QSqlQuery query = connection.execute(
        QStringLiteral("select count(*) from RDB$RELATION_FIELDS "
                       "where RDB$RELATION_NAME = 'TARIFFS' and RDB$FIELD_NAME = 'PRICE'"));
    return query.next() && query.value(0).toInt() > 0;
}

void apply(DatabaseConnection& connection) {
    if (hasTariffPrice(connection))
        return;
    // Outside a transaction of the connection the statement is committed on
    // its own: it is the whole of its transaction.
    connection.executeDirect(
        QStringLiteral("ALTER TABLE tariffs ADD price DECIMAL(18, 6) DEFAULT 0 NOT NULL"));
}

} // namespace SchemaUpgrade
