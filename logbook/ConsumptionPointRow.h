#pragma once

#include <QString>
#include <QVariantMap>

struct AccountRow;
struct MeterBlock;

// The values of one consumption point row as both pages store them: the
// agreement page knows the whole contract, the meter-reading page only the
// address and the contract number, and leaves the rest empty.
struct ConsumptionPointRow {
    QString address;
    QString contractHash;
    QString addressHash;
    QString contractNumber;
    QString referenceNumber;
    QString energyPackage;
    QString nextReadingDate;
    double mainFuse = 0;
    double voltage = 0;
    int phases = 0;

    static ConsumptionPointRow fromAccountRow(const AccountRow& row);
    static ConsumptionPointRow fromMeterBlock(const MeterBlock& block);

    // Every column the statements write, by name; owner and contact are
    // always emptied.
    QVariantMap columns() const;
    // Whether a stored row (its columns by name) already holds these values.
    bool isStoredIn(const QVariantMap& stored) const;
};
