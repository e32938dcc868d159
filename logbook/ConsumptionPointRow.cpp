#include "ConsumptionPointRow.h"

#include "Columns.h"
#include "readers/AccountRow.h"
#include "readers/MeterBlock.h"
#include "readers/NumberText.h"
#include "readers/PageText.h"
#include "readers/RecordKeys.h"
#include "store/RecordDataset.h"

ConsumptionPointRow ConsumptionPointRow::fromAccountRow(const AccountRow& row) {
    ConsumptionPointRow values;
    values.address = row.address;
    values.contractHash = ::contractHash(row);
    values.addressHash = ::addressHash(row.address);
    values.contractNumber = trimBlanks(row.contractNumber);
    values.referenceNumber = trimBlanks(row.referenceNumber);
    values.energyPackage = trimBlanks(row.energyPackage);
    values.nextReadingDate = trimBlanks(row.nextReadingDate);
    values.mainFuse = regionalTextToFloat(row.mainFuse).value_or(0.0);
    values.voltage = regionalTextToFloat(row.voltage).value_or(0.0);
    values.phases = strictTextToInt(row.phases).value_or(0);
    return values;
}

// The readings page gives the address trimmed, and no contract digest.
ConsumptionPointRow ConsumptionPointRow::fromMeterBlock(const MeterBlock& block) {
    ConsumptionPointRow values;
    values.address = trimBlanks(block.address);
    values.addressHash = ::addressHash(values.address);
    values.contractNumber = trimBlanks(block.contractNumber);
    return values;
}

void ConsumptionPointRow::writeTo(RecordDataset& points) const {
    namespace Column = Columns::ConsumptionPoint;
    points.field(Column::address).setAsString(address);
    points.field(Column::contractHash).setAsString(contractHash);
    points.field(Column::addressHash).setAsString(addressHash);
    points.field(Column::contractNumber).setAsString(contractNumber);
    points.field(Column::contact).setAsString(QString());
    points.field(Column::owner).setAsString(QString());
    points.field(Column::mainFuse).setAsFloat(mainFuse);
    points.field(Column::voltage).setAsFloat(voltage);
    points.field(Column::phases).setAsInteger(phases);
    points.field(Column::referenceNumber).setAsString(referenceNumber);
    points.field(Column::energyPackage).setAsString(energyPackage);
    points.field(Column::nextReadingDate).setAsString(nextReadingDate);
}
