/*
 * Computes and compares a digest of a database's contents. Each user table becomes a part holding
 * its row count and a SHA-256 of its rows read in key order, and two further parts cover the
 * schema catalogue and the generators' current values. Every value is encoded with a kind and a
 * length prefix before hashing. The parts live in a QMap keyed by name, so their text form lists
 * them in key order. differencesFrom() compares two digests part by part, and toText()/fromText()
 * carry a digest as plain lines.
 */
#include "ContentDigest.h"

#include "DatabaseConnection.h"
#include "DatabaseError.h"
#include "SqlTrace.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// Keys of the two parts that are not tables, stored in the same map as the table names.
constexpr auto kSchemaPart = "*SCHEMA";
constexpr auto kGeneratorsPart = "*GENERATORS";

// Each table's columns with their types, null flags and defaults; the user
// indexes with their columns; the triggers with their source. What a restore
// can lose or change without a row changing. A restore writes 0 where the
// file it was made of had nothing: the two are one. An index's activity is
// left out, the check's restore builds none.
const QStringList kSchemaQueries{
    QStringLiteral(
        "select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), f.rdb$field_type, "
        "coalesce(f.rdb$field_sub_type, 0), f.rdb$field_length, coalesce(f.rdb$field_scale, 0), "
        "coalesce(f.rdb$character_length, 0), coalesce(f.rdb$field_precision, 0), "
        "coalesce(rf.rdb$null_flag, 0), "
        "cast(coalesce(rf.rdb$default_source, f.rdb$default_source) as varchar(2000)) "
        "from rdb$relation_fields rf "
        "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
        "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null "
        "order by 1, 2"),
    QStringLiteral("select trim(i.rdb$index_name), trim(i.rdb$relation_name), "
                   "coalesce(i.rdb$unique_flag, 0), coalesce(i.rdb$index_type, 0), "
                   "trim(s.rdb$field_name), s.rdb$field_position "
                   "from rdb$indices i join rdb$index_segments s "
                   "on s.rdb$index_name = i.rdb$index_name "
                   "where coalesce(i.rdb$system_flag, 0) = 0 order by 1, 6"),
    QStringLiteral("select trim(rdb$trigger_name), trim(rdb$relation_name), rdb$trigger_type, "
                   "coalesce(rdb$trigger_sequence, 0), coalesce(rdb$trigger_inactive, 0), "
                   "cast(rdb$trigger_source as varchar(8000)) "
                   "from rdb$triggers where coalesce(rdb$system_flag, 0) = 0 order by 1"),
};

// Names from the catalogue, never from outside, quoted as the engine keeps them.
QString quotedName(const QString& name) {
    // Embedded quotes are doubled: a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QStringList namesFrom(DatabaseConnection& connection, const QString& sql,
                      const QVariantMap& parameters = {}) {
    QStringList names;
    QSqlQuery query = connection.execute(sql, parameters);
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// Each value with a mark of what it is, so that no two rows of different
// values run together into the same bytes.
void appendValue(QByteArray& row, const QVariant& value) {
    // Encodes kind, byte length, colon, bytes: "abc" gives V3:abc and a null gives N0:, so a null
    // differs from an empty string, and "ab","c" (V2:abV1:c) never matches "a","bc" (V1:aV2:bc).
    char kind = 'V';
    QByteArray bytes;
    if (value.isNull()) {
        kind = 'N';
    } else if (value.typeId() == QMetaType::QByteArray) {
        kind = 'B';
        bytes = value.toByteArray();
    } else {
        bytes = value.toString().toUtf8();
    }
    row.append(kind);
    row.append(QByteArray::number(bytes.size()));
    row.append(':');
    row.append(bytes);
}

// Adds every row of the query to the hash; returns how many there were.
qint64 hashRows(DatabaseConnection& connection, QSqlQuery& query, QCryptographicHash& hash) {
    constexpr qint64 kRowsBetweenLooks = 4096;
    qint64 rows = 0;
    QByteArray row;
    // Asked once: the driver asks the engine again at every call.
    const int columns = query.record().count();
    while (query.next()) {
        // Every 4096 rows the connection checks whether a stop was requested, so a long table can
        // be interrupted without a check on every row.
        if (++rows % kRowsBetweenLooks == 0)
            connection.refuseWhenStopped(QStringLiteral("the rest of the digest"));
        row.clear();
        for (int column = 0; column < columns; ++column)
            appendValue(row, query.value(column));
        // The newline ends each row; because the hash is passed in, addSchema() can feed several
        // queries into one digest.
        row.append('\n');
        hash.addData(row);
    }
    return rows;
}

} // namespace

ContentDigest ContentDigest::of(DatabaseConnection& connection) {
    ContentDigest digest;
    // Only user tables, not views, in name order; each becomes its own part before the schema and
    // generator parts are added.
    const QStringList tables =
        namesFrom(connection,
                  QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                                 "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null "
                                 "order by 1"));
    for (const QString& table : tables)
        digest.addTable(connection, table);
    digest.addSchema(connection);
    digest.addGenerators(connection);
    return digest;
}

ContentDigest ContentDigest::ofFile(const QString& path, const QString& user,
                                    const QString& password, const StopRequest& stop) {
    // A connection of its own, with a SqlTrace that is given no file, opened only for the digest
    // and closed afterwards.
    SqlTrace quiet;
    DatabaseConnection connection(quiet);
    connection.setUser(user);
    connection.setPassword(password);
    connection.setDatabase(path);
    connection.followStop(stop);
    connection.open();
    const ContentDigest digest = of(connection);
    connection.close();
    return digest;
}

// Rows in the order of the primary key, or of every column where there is
// none: the same rows give the same digest whatever order they were stored in.
void ContentDigest::addTable(DatabaseConnection& connection, const QString& table) {
    // Columns come in name order, so a column's position in the table does not change the digest.
    const QStringList columns =
        namesFrom(connection,
                  QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields "
                                 "where rdb$relation_name = :TABLE order by 1"),
                  {{QStringLiteral("TABLE"), table}});
    QStringList order =
        namesFrom(connection,
                  QStringLiteral("select trim(s.rdb$field_name) from rdb$relation_constraints c "
                                 "join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name "
                                 "where c.rdb$relation_name = :TABLE "
                                 "and c.rdb$constraint_type = 'PRIMARY KEY' "
                                 "order by s.rdb$field_position"),
                  {{QStringLiteral("TABLE"), table}});
    // With no primary key, rows are ordered by every column in name order, which still gives one
    // order for the same set of rows.
    if (order.isEmpty())
        order = columns;
    QStringList quotedColumns;
    for (const QString& column : columns)
        quotedColumns << quotedName(column);
    QStringList quotedOrder;
    for (const QString& column : order)
        quotedOrder << quotedName(column);
    // For a table READINGS with columns ID and VALUE and key ID, this runs: select "ID","VALUE"
    // from "READINGS" order by "ID".
    QSqlQuery rows =
        connection.execute(QStringLiteral("select %1 from %2 order by %3")
                               .arg(quotedColumns.join(QLatin1Char(',')), quotedName(table),
                                    quotedOrder.join(QLatin1Char(','))));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint64 count = hashRows(connection, rows, hash);
    // toHex gives lowercase hex, the only form fromText() accepts back.
    m_parts.insert(table, {count, hash.result().toHex()});
}

void ContentDigest::addSchema(DatabaseConnection& connection) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 count = 0;
    for (const QString& sql : kSchemaQueries) {
        QSqlQuery rows = connection.execute(sql);
        // All three queries feed one hash, and the part's count is their row counts added
        // together.
        count += hashRows(connection, rows, hash);
    }
    m_parts.insert(QLatin1String(kSchemaPart), {count, hash.result().toHex()});
}

void ContentDigest::addGenerators(DatabaseConnection& connection) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QStringList generators =
        namesFrom(connection, QStringLiteral("select trim(rdb$generator_name) from rdb$generators "
                                             "where coalesce(rdb$system_flag, 0) = 0 order by 1"));
    for (const QString& generator : generators) {
        // gen_id with an increment of 0 reads the generator's value without advancing it.
        QSqlQuery value = connection.execute(
            QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(quotedName(generator)));
        QByteArray row;
        appendValue(row, generator);
        // Name then value, each encoded; a query that returns no row gives a null value. The
        // part's count is the number of generators, not a number of rows.
        appendValue(row, value.next() ? value.value(0) : QVariant());
        hash.addData(row);
    }
    m_parts.insert(QLatin1String(kGeneratorsPart),
                   {static_cast<qint64>(generators.size()), hash.result().toHex()});
}

QStringList ContentDigest::differencesFrom(const ContentDigest& expected) const {
    QStringList said;
    // Every name from either digest appears once, in sorted order, so the report's order does not
    // depend on which side holds a part.
    QStringList names = expected.m_parts.keys() + m_parts.keys();
    names.removeDuplicates();
    names.sort();
    for (const QString& name : names) {
        const auto want = expected.m_parts.constFind(name);
        const auto have = m_parts.constFind(name);
        // A part only in the expected digest reads "missing", one only here reads "not expected";
        // row counts are compared before hashes, so a count mismatch hides a hash mismatch.
        if (want == expected.m_parts.constEnd() || have == m_parts.constEnd()) {
            said << QStringLiteral("%1: %2").arg(name, have == m_parts.constEnd()
                                                           ? QStringLiteral("missing")
                                                           : QStringLiteral("not expected"));
        } else if (want->rows != have->rows) {
            said << QStringLiteral("%1: %2 rows / %3 rows")
                        .arg(name)
                        .arg(want->rows)
                        .arg(have->rows);
        } else if (want->sha256 != have->sha256) {
            said << QStringLiteral("%1: other values").arg(name);
        }
    }
    return said;
}

QByteArray ContentDigest::toText() const {
    QByteArray text;
    // QMap iterates in key order, so equal digests always give the same text.
    for (auto part = m_parts.cbegin(); part != m_parts.cend(); ++part)
        text +=
            part.key().toUtf8() + ' ' + QByteArray::number(part->rows) + ' ' + part->sha256 + '\n';
    return text;
}

std::optional<ContentDigest> ContentDigest::fromText(const QByteArray& text) {
    constexpr qsizetype kHexLength = 64;
    ContentDigest digest;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        bool isNumber = false;
        // A line without exactly three fields leaves isNumber false, so the check below returns
        // before fields[2] is read.
        const qint64 rows = fields.size() == 3 ? fields[1].toLongLong(&isNumber) : -1;
        // The round trip through fromHex/toHex accepts only 64 lowercase hex digits: uppercase
        // letters or a non-hex character change the text and reject the whole digest.
        if (!isNumber || rows < 0 || fields[2].size() != kHexLength ||
            QByteArray::fromHex(fields[2]).toHex() != fields[2])
            return std::nullopt;
        // A repeated name replaces the part from the earlier line.
        digest.m_parts.insert(QString::fromUtf8(fields[0]), {rows, fields[2]});
    }
    // Text with no non-empty lines, such as an empty seal body, reads as no digest.
    if (digest.m_parts.isEmpty())
        return std::nullopt;
    return digest;
}
