#include "ColumnCheck.h"

#include "store/DatabaseError.h"

#include <QCoreApplication>

void ColumnCheck::requireFits(const QString& value, const Columns::TextColumn& column) {
    if (value.size() <= column.length)
        return;
    throw DatabaseError(
        QCoreApplication::translate("ColumnCheck", "väli „%1“ on liiga pikk: %2 märki, lubatud %3")
            .arg(QCoreApplication::translate("Columns", column.userName))
            .arg(value.size())
            .arg(column.length),
        DatabaseError::Kind::Refused);
}
