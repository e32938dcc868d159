#pragma once

#include <QMap>
#include <QString>

class DatabaseConnection;

// How many rows each of a database's own tables holds, by table name: what a
// backup restored must hold again.
namespace TableRowCounts {

QMap<QString, qint64> of(DatabaseConnection& connection);
// Of a database file opened for the count alone, untraced, as the user and
// password given: a backup restored beside the database. Raises DatabaseError.
QMap<QString, qint64> ofFile(const QString& path, const QString& user, const QString& password);
// The tables whose counts differ, as "NAME: 12 / 11"; empty when none do.
QStringList differences(const QMap<QString, qint64>& expected, const QMap<QString, qint64>& found);

} // namespace TableRowCounts
