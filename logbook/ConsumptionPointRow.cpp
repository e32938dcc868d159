/*
 * Builds one consumption point row's values from either page's data and turns them into the column
 * map the statements write; isStoredIn compares that same map with a stored row. Texts are trimmed
 * of blanks, except the agreement page's address, and numbers that don't parse fall back to zero.
 */
#include "ConsumptionPointRow.h"

#include "Columns.h"
#include "readers/AccountRow.h"
#include "readers/MeterBlock.h"
#include "readers/NumberText.h"
#include "readers/PageText.h"
#include "readers/RecordKeys.h"

ConsumptionPointRow ConsumptionPointRow::fromAccountRow(const AccountRow& row) {
    ConsumptionPointRow values;
    values.address = row.address;
    // The leading :: calls the free functions, not the members of the same name.
    values.contractHash = ::contractHash(row);
    values.addressHash = ::addressHash(row.address);
    values.contractNumber = trimBlanks(row.contractNumber);
    values.referenceNumber = trimBlanks(row.referenceNumber);
    values.energyPackage = trimBlanks(row.energyPackage);
    values.nextReadingDate = trimBlanks(row.nextReadingDate);
    // A fuse, voltage or phase count whose portal text gives no number is stored as 0, as for an
    // empty field.
    values.mainFuse = portalTextToFloat(row.mainFuse).value_or(0.0);
    values.voltage = portalTextToFloat(row.voltage).value_or(0.0);
    values.phases = strictTextToInt(row.phases).value_or(0);
    return values;
}

// The readings page gives the address trimmed, and no contract digest.
ConsumptionPointRow ConsumptionPointRow::fromMeterBlock(const MeterBlock& block) {
    ConsumptionPointRow values;
    values.address = trimBlanks(block.address);
    // The digest is of the trimmed address, the form in which the readings page has it.
    values.addressHash = ::addressHash(values.address);
    values.contractNumber = trimBlanks(block.contractNumber);
    return values;
}

QVariantMap ConsumptionPointRow::columns() const {
    namespace Column = Columns::ConsumptionPoint;
    return {
        {Column::address, address},
        {Column::contractHash, contractHash},
        {Column::addressHash, addressHash},
        {Column::contractNumber, contractNumber},
        {Column::contact, QString()},
        {Column::owner, QString()},
        {Column::mainFuse, mainFuse},
        {Column::voltage, voltage},
        {Column::phases, phases},
        {Column::referenceNumber, referenceNumber},
        {Column::energyPackage, energyPackage},
        {Column::nextReadingDate, nextReadingDate},
    };
}

// Numbers are stored with four decimals; texts exactly as written.
bool ConsumptionPointRow::isStoredIn(const QVariantMap& stored) const {
    const QVariantMap written = columns();
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        const QVariant value = stored.value(it.key());
        // The case is chosen by the written value's type: double for fuse and voltage, int for
        // phases, and text for the rest.
        if (it.value().typeId() == QMetaType::Double) {
            // For example, 16.00004 and 16.0 both round to 160000 and count as equal; a null
            // stored value reads as 0 here and so matches a written 0.
            if (qRound64(value.toDouble() * 10000) != qRound64(it.value().toDouble() * 10000))
                return false;
        } else if (it.value().typeId() == QMetaType::Int) {
            if (value.isNull() || value.toLongLong() != it.value().toLongLong())
                return false;
        } else if (value.isNull() || value.toString() != it.value().toString()) {
            return false;
        }
    }
    return true;
}
