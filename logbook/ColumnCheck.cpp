#include "ColumnCheck.h"

#include "store/DatabaseError.h"

void ColumnCheck::requireFits(const QString& value, const Columns::TextColumn& column) {
    const int length = column.length();
    if (value.size() <= length)
        return;
    throw DatabaseError(QStringLiteral("väli „%1“ on liiga pikk: %2 märki, lubatud %3")
                            .arg(QString::fromUtf8(column.userName))
                            .arg(value.size())
                            .arg(length));
}
