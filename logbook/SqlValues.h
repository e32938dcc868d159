#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

// Values as the statements of the logbook bind them.
namespace SqlValues {

// The text of an IN list of ids, each bound as a parameter of its own
// (":D0,:D1,..."), so that no value is ever written into a statement.
inline QString boundList(const QString& prefix, const std::vector<int>& ids,
                         QVariantMap& parameters) {
    QStringList names;
    for (size_t i = 0; i < ids.size(); ++i) {
        const QString name = prefix + QString::number(i);
        parameters.insert(name, ids[i]);
        names << QLatin1Char(':') + name;
    }
    return names.join(QLatin1Char(','));
}

// A day as a TIMESTAMP at midnight. The driver writes the date and time of
// day as given; in UTC they are had without asking the time zone database,
// which costs more than the row itself when thousands are bound.
inline QDateTime midnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0), Qt::UTC);
}

// The driver sends a null text as NULL; the text columns are NOT NULL.
inline QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace SqlValues
