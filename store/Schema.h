#pragma once

#include <QStringList>
#include <vector>

// The database's tables and indexes, each statement as its lines. The texts
// are kept exactly as they were first written, spacing included, so that every
// file this program creates has the same schema.
namespace Schema {

// Every new database, a local file or one on a server, gets these.
constexpr int kPageSize = 16384;
constexpr char kCharacterSet[] = "UTF8";

struct Table {
    QString name;
    QStringList createStatement;
    QStringList indexes;
};

// In creation order.
const std::vector<Table>& tables();

QStringList generatorStatement(const QString& table);
QStringList triggerStatement(const QString& table, const QString& column);

// Q(x) of the creation statement: x in single quotes, inner quotes doubled.
QString quoted(const QString& text);
QString createDatabaseStatement(const QString& path, const QString& user, const QString& password);

} // namespace Schema
