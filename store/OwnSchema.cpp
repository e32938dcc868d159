/*
 * Checks whether a database is this program's by comparing the schema the program describes with
 * the engine's catalogue. The user tables' columns are read into a map keyed by upper-case
 * TABLE.COLUMN. Each described column is turned into the type, scale and length the engine would
 * store for it. Missing columns, columns of another type and missing generators are collected as
 * short texts. A table added later is skipped while the file has none of it, and a later column
 * may be absent.
 */
#include "OwnSchema.h"

#include "DatabaseConnection.h"
#include "Schema.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// The engine's own codes of the column types (RDB$FIELDS.RDB$FIELD_TYPE).
constexpr int kSmallInt = 7;
constexpr int kInteger = 8;
constexpr int kBigInt = 16;
constexpr int kTimestamp = 35;
constexpr int kVarChar = 37;

// A column as the catalogue describes it: type, scale, length in characters
// (VARCHAR) or digits (DECIMAL).
struct StoredType {
    int type = 0;
    int scale = 0;
    int length = 0;
    bool operator==(const StoredType& other) const = default;
};

// How the engine stores a column of that description: a DECIMAL in the
// smallest integer that holds its digits, its scale negative.
StoredType storedTypeOf(const TableColumn& column) {
    switch (column.type) {
    case TableColumn::Type::Integer:
        return {kInteger, 0, 0};
    case TableColumn::Type::SmallInt:
        return {kSmallInt, 0, 0};
    case TableColumn::Type::Decimal: {
        constexpr int kSmallIntDigits = 4;
        constexpr int kIntegerDigits = 9;
        // The digit count picks the integer. DECIMAL(9,2) has length 9, which is at most 9, so it
        // becomes {INTEGER, -2, 9}. DECIMAL(4,2) becomes a SMALLINT and DECIMAL(12,2) a BIGINT.
        const int type = column.length <= kSmallIntDigits  ? kSmallInt
                         : column.length <= kIntegerDigits ? kInteger
                                                           : kBigInt;
        return {type, -column.scale, column.length};
    }
    case TableColumn::Type::VarChar:
        return {kVarChar, 0, column.length};
    case TableColumn::Type::Timestamp:
        return {kTimestamp, 0, 0};
    }
    return {};
}

// Every column of the database's own tables, by "TABLE.COLUMN".
QHash<QString, StoredType> storedColumns(DatabaseConnection& connection) {
    // Views and system tables are left out. The fourth column is the character length for VARCHAR
    // (type 37) and the precision for a negative scale. It is 0 otherwise, which is the length
    // storedTypeOf gives integers and timestamps.
    QSqlQuery rows = connection.execute(QStringLiteral(
        "select trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name), "
        "f.rdb$field_type, coalesce(f.rdb$field_scale, 0), "
        "case when f.rdb$field_type = 37 then coalesce(f.rdb$character_length, 0) "
        "when coalesce(f.rdb$field_scale, 0) < 0 then coalesce(f.rdb$field_precision, 0) "
        "else 0 end "
        "from rdb$relation_fields rf "
        "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
        "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null"));
    QHash<QString, StoredType> columns;
    // Keys are upper-cased here and again in differences(), so a name is found whatever its case
    // in the catalogue.
    while (rows.next())
        columns.insert(rows.value(0).toString().toUpper(),
                       {rows.value(1).toInt(), rows.value(2).toInt(), rows.value(3).toInt()});
    return columns;
}

// Only generators without the system flag are listed, upper-cased for the same case-blind lookup.
QStringList storedGenerators(DatabaseConnection& connection) {
    QSqlQuery rows =
        connection.execute(QStringLiteral("select trim(rdb$generator_name) from rdb$generators "
                                          "where coalesce(rdb$system_flag, 0) = 0"));
    QStringList names;
    while (rows.next())
        names << rows.value(0).toString().toUpper();
    return names;
}

// A table counts as present when any stored key starts with its name and a dot. The dot keeps
// READINGS from matching the columns of a table named READINGSOLD.
bool hasTable(const QHash<QString, StoredType>& stored, const TableDescription& table) {
    const QString prefix = QString(table.name()).toUpper() + QLatin1Char('.');
    for (auto column = stored.keyBegin(); column != stored.keyEnd(); ++column) {
        if (column->startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

namespace OwnSchema {

QStringList differences(DatabaseConnection& connection) {
    const QHash<QString, StoredType> stored = storedColumns(connection);
    const QStringList generators = storedGenerators(connection);
    QStringList said;
    for (const TableDescription& table : Schema::tables()) {
        // A file of an earlier version gains such a table when it is opened.
        if (table.addedLater() && !hasTable(stored, table))
            continue;
        for (const TableColumn& column : table.columns()) {
            const QString name =
                (QString(table.name()) + QLatin1Char('.') + QString(column.name)).toUpper();
            const auto found = stored.constFind(name);
            if (found == stored.constEnd()) {
                if (!column.addedLater)
                    said << name + QStringLiteral(": missing");
            } else if (!(*found == storedTypeOf(column))) {
                said << name + QStringLiteral(": not ") + column.typeText();
            }
        }
        // The generator is checked for every table that was not skipped, even when all its columns
        // match.
        if (!generators.contains(table.generator().toUpper()))
            said << table.generator().toUpper() + QStringLiteral(": missing");
    }
    return said;
}

} // namespace OwnSchema
