#pragma once

#include <QDate>
#include <QDateTime>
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

// The driver sends a null text as NULL; the text columns are NOT NULL.
inline QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace SqlValues
