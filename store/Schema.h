#pragma once

#include "TableDescription.h"

#include <QStringList>
#include <vector>

// The database's tables, each described once, with their indexes. The names
// never change: stored files depend on them.
namespace Schema {

// Every new database, a local file or one on a server, gets these.
constexpr int kPageSize = 16384;
constexpr char kCharacterSet[] = "UTF8";

// In creation order.
const std::vector<TableDescription>& tables();

const TableDescription& consumptionPoints(); // CP
const TableDescription& consumption();       // CP_CONSUMPTION
const TableDescription& meters();            // CP_METERS
const TableDescription& displays();          // MDISPLAY
const TableDescription& readings();          // READINGS
const TableDescription& reckonings();        // SIMRECKONING
const TableDescription& tariffs();           // TARIFFS
const TableDescription& imports();           // IMPORTS

QStringList generatorStatement(const QString& table);
QStringList triggerStatement(const QString& table, const QString& column);

// Q(x) of the creation statement: x in single quotes, inner quotes doubled.
QString quoted(const QString& text);
QString createDatabaseStatement(const QString& path, const QString& user, const QString& password);

} // namespace Schema
