#include "TableColumn.h"

QString TableColumn::typeText() const {
    switch (type) {
    case Type::Integer:
        return QStringLiteral("INTEGER");
    case Type::SmallInt:
        return QStringLiteral("SMALLINT");
    case Type::Decimal:
        return QStringLiteral("DECIMAL(%1, %2)").arg(length).arg(scale);
    case Type::VarChar:
        return QStringLiteral("VARCHAR(%1)").arg(length);
    case Type::Timestamp:
        return QStringLiteral("TIMESTAMP");
    }
    Q_UNREACHABLE();
}

// Definitions name their columns in lower case, as the files' own schema
// has always been written; the engine keeps the names in upper case.
QString TableColumn::definition() const {
    QString text = QString(name).toLower() + QLatin1Char(' ') + typeText();
    if (!defaultValue.isEmpty())
        text += QStringLiteral(" DEFAULT ") + defaultValue;
    if (notNull)
        text += QStringLiteral(" NOT NULL");
    if (primaryKey)
        text += QStringLiteral(" PRIMARY KEY");
    return text;
}
