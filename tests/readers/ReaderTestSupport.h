#pragma once

#include "TestSupport.h"
#include "readers/AccountRow.h"
#include "readers/MeterBlock.h"
#include "store/DatabaseConnection.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <vector>

// Fixture pages and readable forms of what the readers make of them, so that
// a failing comparison shows which field differs.
namespace ReaderTestSupport {

inline QString fixture(const QString& name) {
    return TestSupport::fixtureText(name);
}

inline QString describe(const AccountRow& c) {
    return QStringList{c.address,         c.contractNumber, c.mainFuse,      c.voltage,
                       c.referenceNumber, c.phases,         c.energyPackage, c.nextReadingDate,
                       c.eInvoice,        c.directDebit}
        .join(QLatin1Char('|'));
}

inline QStringList describe(const std::vector<AccountRow>& contracts) {
    QStringList lines;
    for (const AccountRow& contract : contracts)
        lines << describe(contract);
    return lines;
}

// A block without its person cell, which nothing stores: address, contract,
// meter, the dates of its history rows (joined by ";"), then a display line
// each as "type/number/readings" (its reading of every row, joined by ";").
inline QString describe(const MeterBlock& block) {
    QStringList dates;
    for (const HistoryRow& row : block.history)
        dates << row.date;
    QStringList parts{block.address, block.contractNumber, block.meterNumber,
                      dates.join(QLatin1Char(';'))};
    for (size_t display = 0; display < block.displays.size(); ++display) {
        QStringList readings;
        for (const HistoryRow& row : block.history)
            readings << row.readings.value(static_cast<qsizetype>(display));
        const DisplayLine& line = block.displays[display];
        parts << line.displayType + QLatin1Char('/') + line.displayNumber + QLatin1Char('/') +
                     readings.join(QLatin1Char(';'));
    }
    return parts.join(QLatin1Char('|'));
}

inline QStringList describe(const std::vector<MeterBlock>& blocks) {
    QStringList lines;
    for (const MeterBlock& block : blocks)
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
