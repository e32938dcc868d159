/*
 * Builds the SQL statement that creates this index on the given table, with table and column names
 * lowercased.
 */
#include "TableIndex.h"

QString TableIndex::createStatement(QLatin1String table) const {
    // For example, a descending index X on table "Readings" with columns A and B gives "create
    // descending index X on readings(a,b)".
    return QStringLiteral("create %1index %2 on %3(%4)")
        .arg(descending ? QStringLiteral("descending ") : QString(), name, QString(table).toLower(),
             columns.join(QLatin1Char(',')).toLower());
}
