#pragma once

#include "store/DatabaseError.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// Values as the statements of the logbook bind them.
namespace SqlValues {

// A day as a TIMESTAMP at midnight. The driver writes the date and time of
// day as given; in UTC they are had without asking the time zone database,
// which costs more than the row itself when thousands are bound.
inline QDateTime midnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0), Qt::UTC);
}

// A question mark for each value of an IN list of positional parameters.
inline QString placeholders(size_t count) {
    QStringList marks;
    for (size_t i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// Where a column of the query's rows is, by its name (or its alias): rows
// are read by name, found once per statement run.
inline int column(const QSqlQuery& query, QLatin1String name) {
    const int index = query.record().indexOf(name);
    if (index < 0)
        throw DatabaseError(QStringLiteral("no column %1 in: %2").arg(name, query.lastQuery()));
    return index;
}

// The driver sends a null text as NULL; the text columns are NOT NULL.
inline QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace SqlValues
