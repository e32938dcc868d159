/*
 * Compares a value's length in UTF-16 code units with the length its column's table gives, and
 * throws a Refused DatabaseError whose translated message names the field, the value's length and
 * the limit.
 */
#include "ColumnCheck.h"

#include "store/DatabaseError.h"

#include <QCoreApplication>

void ColumnCheck::requireFits(const QString& value, const Columns::TextColumn& column) {
    const int length = column.length();
    if (value.size() <= length)
        return;
    throw DatabaseError(
        QCoreApplication::translate("ColumnCheck", "väli „%1“ on liiga pikk: %2 märki, lubatud %3")
            .arg(QCoreApplication::translate("Columns", column.userName))
            .arg(value.size())
            .arg(length),
        DatabaseError::Kind::Refused);
}
