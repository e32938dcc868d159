#pragma once

#include <QStringList>

class DatabaseConnection;

// Whether a database is one of this program's: every table of the schema
// (store/Schema.cpp) with each of its columns of the type described, and each
// table's generator. A column or a table the schema upgrade adds may be
// missing (a file of an earlier version gains it when it is opened); tables and columns of
// its own beyond these do not make a file another program's.
namespace OwnSchema {

// What the database lacks or has of another type, as "READINGS.RDDATE:
// missing"; empty for a database of this program's. Raises DatabaseError.
QStringList differences(DatabaseConnection& connection);

} // namespace OwnSchema
