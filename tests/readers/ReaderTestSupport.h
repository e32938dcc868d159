#pragma once

#include "readers/TContract.h"
#include "readers/TMeterData.h"
#include "store/DatabaseConnection.h"

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <vector>

// Fixture pages and readable forms of what the readers make of them, so that
// a failing comparison shows which field differs.
namespace ReaderTestSupport {

inline QString fixture(const QString& name) {
    QFile file(QStringLiteral(VOLTIVA_FIXTURES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

inline QString describe(const TContract& c) {
    return QStringList{c.TARBIMISKOHT, c.LEPING, c.PEAKAITSE,    c.PINGE, c.VIITENUMBER,
                       c.FAASID,       c.PAKETT, c.JARGMINENAIT, c.EARVE, c.OTSEKORRALDUS}
        .join(QLatin1Char('|'));
}

inline QStringList describe(const std::vector<TContract>& contracts) {
    QStringList lines;
    for (const TContract& contract : contracts)
        lines << describe(contract);
    return lines;
}

// A block without its person cell, which nothing stores; its display lines
// follow as "type/number/reading".
inline QString describe(const TMeterData& block) {
    QStringList parts{block.FMeterAddr, block.FContrNr, block.FMeterNr, block.FLastReadingDate};
    for (const TMeters& display : block.FMeters)
        parts << display.FMeterType + QLatin1Char('/') + display.FMeterNr + QLatin1Char('/') +
                     display.FMeterReading;
    return parts.join(QLatin1Char('|'));
}

inline QStringList describe(const std::vector<TMeterData>& blocks) {
    QStringList lines;
    for (const TMeterData& block : blocks)
        lines << describe(block);
    return lines;
}

// The rows a query gives, each as its values joined by "|"; time stamps as
// "yyyy-MM-dd hh:mm:ss", numbers as Qt writes them.
inline QStringList databaseRows(DatabaseConnection& connection, const QString& sql) {
    QSqlQuery query = connection.execute(sql);
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i) {
            const QVariant value = query.value(i);
            values << (value.typeId() == QMetaType::QDateTime
                           ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                           : value.toString());
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

inline int databaseCount(DatabaseConnection& connection, const QString& table) {
    QSqlQuery query = connection.execute(QStringLiteral("select count(*) from ") + table);
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace ReaderTestSupport
