#include "SchemaUpgrade.h"

#include "DatabaseConnection.h"
#include "NamedColumns.h"
#include "Schema.h"
#include "TransactionGuard.h"

#include <QSqlQuery>
#include <QString>

namespace {

bool found(QSqlQuery query) {
    return query.next() && query.value(NamedColumns(query)["FOUND"]).toInt() > 0;
}

bool hasIndex(DatabaseConnection& connection, const QString& name) {
    return found(connection.execute(
        QStringLiteral("select count(*) as FOUND from rdb$indices where rdb$index_name = :NAME"),
        {{QStringLiteral("NAME"), name.toUpper()}}));
}

bool hasColumn(DatabaseConnection& connection, const QString& table, const QString& column) {
    return found(connection.execute(
        QStringLiteral("select count(*) as FOUND from rdb$relation_fields "
                       "where rdb$relation_name = :TABLE_NAME and rdb$field_name = :COLUMN_NAME"),
        {{QStringLiteral("TABLE_NAME"), table.toUpper()},
         {QStringLiteral("COLUMN_NAME"), column.toUpper()}}));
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
    return hasColumn(connection, Schema::tariffs().name(), QStringLiteral("PRICE"));
}

// The indexes first, then the columns, in the order of the tables.
void SchemaUpgrade::apply(DatabaseConnection& connection) {
    for (const TableDescription& table : Schema::tables()) {
        for (const TableIndex& index : table.indexes()) {
            if (index.addedLater)
                applyOnce(connection, hasIndex(connection, index.name),
                          index.createStatement(table.name()));
        }
    }
    for (const TableDescription& table : Schema::tables()) {
        for (const TableColumn& column : table.columns()) {
            if (column.addedLater)
                applyOnce(connection, hasColumn(connection, table.name(), column.name),
                          table.addColumnStatement(column.name));
        }
    }
}
