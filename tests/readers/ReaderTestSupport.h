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

// A block without its person cell, which nothing stores; its display lines
// follow as "type/number/reading".
inline QString describe(const MeterBlock& block) {
    QStringList parts{block.address, block.contractNumber, block.meterNumber, block.readingDate};
    for (const DisplayLine& display : block.displays)
        parts << display.displayType + QLatin1Char('/') + display.displayNumber + QLatin1Char('/') +
                     display.reading;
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
