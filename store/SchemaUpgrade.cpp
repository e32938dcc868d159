/*
 * Brings a file's schema up to Schema's description by asking Firebird's system tables what exists
 * and creating only what is missing. apply adds the tables marked as added later, then the added
 * columns, then the indexes, each check and statement in its own transaction. The has* functions
 * report whether a later feature's columns or table are present.
 */
#include "SchemaUpgrade.h"

#include "DatabaseConnection.h"
#include "NamedColumns.h"
#include "Schema.h"
#include "TransactionGuard.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace {

bool found(QSqlQuery query) {
    // FOUND is looked up by name. No row, or a count of 0, gives false.
    return query.next() && query.value(NamedColumns(query)["FOUND"]).toInt() > 0;
}

bool hasIndex(DatabaseConnection& connection, const QString& name) {
    // Firebird stores unquoted names in upper case, so each name is upper-cased before the lookup.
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

bool hasTable(DatabaseConnection& connection, const QString& table) {
    return found(connection.execute(
        QStringLiteral(
            "select count(*) as FOUND from rdb$relations where rdb$relation_name = :NAME"),
        {{QStringLiteral("NAME"), table.toUpper()}}));
}

bool hasGenerator(DatabaseConnection& connection, const QString& generator) {
    return found(connection.execute(QStringLiteral("select count(*) as FOUND from rdb$generators "
                                                   "where rdb$generator_name = :NAME"),
                                    {{QStringLiteral("NAME"), generator.toUpper()}}));
}

bool hasTrigger(DatabaseConnection& connection, const QString& table) {
    // Any user trigger on the table counts, whatever it does; system triggers are excluded.
    return found(connection.execute(
        QStringLiteral("select count(*) as FOUND from rdb$triggers where rdb$relation_name = "
                       ":NAME and coalesce(rdb$system_flag, 0) = 0"),
        {{QStringLiteral("NAME"), table.toUpper()}}));
}

void applyOnce(DatabaseConnection& connection, bool applied, const QStringList& lines) {
    if (applied)
        return;
    // commit is reached only when the statement did not throw.
    TransactionGuard transaction(connection);
    // The lines are sent as one statement, so a multi-line trigger body stays whole.
    connection.executeDirect(lines.join(QStringLiteral("\r\n")));
    transaction.commit();
}

void applyOnce(DatabaseConnection& connection, bool applied, const QString& statement) {
    applyOnce(connection, applied, QStringList{statement});
}

// The column and what its earlier rows need, together or not at all.
void addColumn(DatabaseConnection& connection, const TableDescription& table,
               const TableColumn& column) {
    // When the column exists, afterAdding is skipped too, so its update runs only together with
    // the adding.
    if (hasColumn(connection, table.name(), column.name))
        return;
    TransactionGuard transaction(connection);
    connection.executeDirect(table.addColumnStatement(column.name));
    // Both run in one transaction: a failing update leaves commit unreached.
    if (!column.afterAdding.isEmpty())
        connection.executeDirect(column.afterAdding);
    transaction.commit();
}

// Each step on its own, so that a start ended half way leaves a step to be
// taken at the next one rather than a table without its generator.
void addTable(DatabaseConnection& connection, const TableDescription& table) {
    // The statements get the lower-case name; the checks upper-case it anyway.
    const QString name = QString(table.name()).toLower();
    applyOnce(connection, hasTable(connection, name), table.createStatement());
    applyOnce(connection, hasGenerator(connection, table.generator()),
              Schema::generatorStatement(name));
    applyOnce(connection, hasTrigger(connection, name),
              Schema::triggerStatement(name, QStringLiteral("id")));
}

} // namespace

bool SchemaUpgrade::hasTariffPrice(DatabaseConnection& connection) {
    return hasColumn(connection, Schema::tariffs().name(), QStringLiteral("PRICE"));
}

// The tables first, then the columns, then the indexes (which may be on
// columns added later), in the order of the tables.
void SchemaUpgrade::apply(DatabaseConnection& connection) {
    for (const TableDescription& table : Schema::tables()) {
        if (table.addedLater())
            addTable(connection, table);
    }
    for (const TableDescription& table : Schema::tables()) {
        for (const TableColumn& column : table.columns()) {
            if (column.addedLater)
                addColumn(connection, table, column);
        }
    }
    for (const TableDescription& table : Schema::tables()) {
        for (const TableIndex& index : table.indexes()) {
            // Every index of a table added later is considered; on other tables, only those marked
            // as added later.
            if (index.addedLater || table.addedLater())
                applyOnce(connection, hasIndex(connection, index.name),
                          index.createStatement(table.name()));
        }
    }
}

bool SchemaUpgrade::hasReckoningFlags(DatabaseConnection& connection) {
    return hasColumn(connection, Schema::reckonings().name(), QStringLiteral("FLAGS"));
}

bool SchemaUpgrade::hasImports(DatabaseConnection& connection) {
    // Both parts are needed; a file with only one of them counts as having no imports.
    return hasColumn(connection, Schema::readings().name(), QStringLiteral("IMPORT_ID")) &&
           hasTable(connection, Schema::imports().name());
}
