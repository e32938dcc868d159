#pragma once

#include <QString>
#include <QtGlobal>

class DatabaseConnection;

// The one way a meter or a display row is added, whether a page, a file or
// the household names it: the same columns, the values without the blanks
// around them, and the same display key, so that every path finds the rows
// the others added. Each raises DatabaseError naming the field when a value is
// too long for its column, and a conflict when another copy of the program
// added the same row first (the caller's write is then tried again).
namespace MeterRows {

// The display key (UNIQV) of a display's number and type.
qint32 displayKey(const QString& displayNumber, const QString& displayType);

int addMeter(DatabaseConnection& connection, int pointId, const QString& meterNumber,
             const QString& meterType);

enum class AddedBy { Program, Household };
int addDisplay(DatabaseConnection& connection, int meterId, const QString& displayNumber,
               const QString& displayType, AddedBy addedBy);

} // namespace MeterRows
