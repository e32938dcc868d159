/*
 * Counts the rows of each user table so that a database and a restored backup can be compared. The
 * function of lists the tables from the catalogue, then counts each one on the connection it is
 * given. The function ofFile opens a separate connection with a silent trace just for that count.
 * The function differences compares two such maps and names each table whose counts disagree.
 */
#include "TableRowCounts.h"

#include "DatabaseConnection.h"
#include "SqlTrace.h"

#include <QSqlQuery>
#include <QStringList>

namespace TableRowCounts {

QMap<QString, qint64> of(DatabaseConnection& connection) {
    QStringList tables;
    // A null system flag counts as a user table, and views are excluded because they have no view
    // BLR (compiled definition) of their own. The names are trimmed because the catalogue stores
    // them as padded fixed-length text.
    QSqlQuery names = connection.execute(
        QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                       "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null "
                       "order by 1"));
    while (names.next())
        tables << names.value(0).toString();
    QMap<QString, qint64> counts;
    for (const QString& table : tables) {
        // The name comes from the catalogue, never from outside; quoted as
        // the engine stores it.
        QSqlQuery count = connection.execute(
            QStringLiteral("select count(*) from \"%1\"")
                .arg(QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
        // A count query that returns no row is recorded as -1, which is the same value differences
        // uses for a table that is missing.
        counts.insert(table, count.next() ? count.value(0).toLongLong() : -1);
    }
    return counts;
}

// The trace is muted so that these count queries stay out of the program's SQL trace.
QMap<QString, qint64> ofFile(const QString& path, const QString& user, const QString& password) {
    SqlTrace quiet;
    DatabaseConnection connection(quiet);
    connection.setUser(user);
    connection.setPassword(password);
    connection.setDatabase(path);
    connection.open();
    const QMap<QString, qint64> counts = of(connection);
    connection.close();
    return counts;
}

QStringList differences(const QMap<QString, qint64>& expected, const QMap<QString, qint64>& found) {
    QStringList said;
    // The keys from both maps are merged, duplicates dropped and the list sorted, so that a table
    // present on only one side is still reported and the output order is stable.
    QStringList tables = expected.keys() + found.keys();
    tables.removeDuplicates();
    tables.sort();
    for (const QString& table : tables) {
        // A table that is absent from one side counts as -1 there. For example, expected READINGS
        // 36 with nothing found produces "READINGS: 36 / -1".
        const qint64 want = expected.value(table, -1);
        const qint64 have = found.value(table, -1);
        if (want != have)
            said << QStringLiteral("%1: %2 / %3").arg(table).arg(want).arg(have);
    }
    return said;
}

} // namespace TableRowCounts
