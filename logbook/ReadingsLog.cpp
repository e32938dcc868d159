#include "ReadingsLog.h"

#include "Columns.h"
#include "ConsumptionPointRow.h"
#include "StoreFailure.h"
#include "readers/MeterBlock.h"
#include "readers/PageText.h"
#include "readers/ReadingDate.h"
#include "readers/RecordKeys.h"
#include "store/Database.h"
#include "store/TransactionGuard.h"

StoreResult ReadingsLog::store(const std::vector<MeterBlock>& blocks) {
    StoreResult result;
    for (const MeterBlock& block : blocks) {
        // A failed block adds nothing: its counts are taken only once committed.
        StoreResult blockResult = result;
        result.failure = StoreFailure::messageOf([&] {
            m_database.writeRetryingConflicts([&] {
                blockResult = result;
                TransactionGuard transaction(m_database.connection());
                storeBlock(block, blockResult);
                transaction.commit();
            });
        });
        if (result.failed())
            break;
        result = blockResult;
        ++result.committedItems;
    }
    return result;
}

void ReadingsLog::storeBlock(const MeterBlock& block, StoreResult& result) {
    const int consumptionPointId = findOrAddConsumptionPoint(block, result);
    const int meterId = findOrAddMeter(consumptionPointId, block, result);

    // Without a date that parses (an empty one included) the displays are
    // stored but no reading: that is no failure.
    QDateTime readingDate;
    const bool hasReadingDate = parseReadingDate(block.readingDate, readingDate);
    for (const DisplayLine& display : block.displays) {
        const int displayId = findOrAddDisplay(meterId, display);
        if (hasReadingDate)
            findOrAddReading(displayId, readingDate, display, result);
    }
    // Counted over the page so far, as the readings were read at start.
    if (result.addedReadings > 0) {
        m_database.readings().setActive(false);
        m_database.readings().setActive(true);
    }
}

int ReadingsLog::findOrAddConsumptionPoint(const MeterBlock& block, StoreResult& result) {
    RecordDataset& points = m_database.consumptionPoints();
    const ConsumptionPointRow values = ConsumptionPointRow::fromMeterBlock(block);
    if (!points.locate({Columns::ConsumptionPoint::addressHash}, {values.addressHash})) {
        points.append();
        values.writeTo(points);
        points.post();
        ++result.addedRows;
    }
    points.applyUpdates();
    points.commitUpdates();
    return points.field(Columns::ConsumptionPoint::id).asInteger();
}

int ReadingsLog::findOrAddMeter(int consumptionPointId, const MeterBlock& block,
                                StoreResult& result) {
    namespace Column = Columns::Meter;
    RecordDataset& meters = m_database.meters();
    const QString meterNumber = trimBlanks(block.meterNumber);
    if (!meters.locate({Column::consumptionPointId, Column::meterNumber},
                       {consumptionPointId, meterNumber})) {
        meters.append();
        meters.field(Column::consumptionPointId).setAsInteger(consumptionPointId);
        meters.field(Column::meterNumber).setAsString(meterNumber);
        meters.field(Column::meterType).setAsString(QString());
        meters.field(Column::digits).setAsInteger(0);
        meters.field(Column::transformerFactor).setAsInteger(0);
        meters.field(Column::barcode).setAsString(QString());
        meters.post();
        meters.applyUpdates();
        meters.commitUpdates();
        ++result.addedRows;
    }
    return meters.field(Column::id).asInteger();
}

// A new display alone is not counted as an added row: it shows in no grid
// until a reading of it is stored.
int ReadingsLog::findOrAddDisplay(int meterId, const DisplayLine& display) {
    namespace Column = Columns::Display;
    RecordDataset& displays = m_database.displays();
    displays.first();
    const QString displayNumber = trimBlanks(display.displayNumber);
    const QString displayType = trimBlanks(display.displayType);
    const qint32 displayKey = uniqueValueOf(displayNumber + displayType);
    if (!displays.locate({Column::meterId, Column::uniqueValue}, {meterId, displayKey})) {
        displays.append();
        displays.field(Column::meterId).setAsInteger(meterId);
        displays.field(Column::displayNumber).setAsString(displayNumber);
        displays.field(Column::displayType).setAsString(displayType);
        displays.field(Column::uniqueValue).setAsInteger(displayKey);
        displays.post();
        displays.applyUpdates();
        displays.commitUpdates();
    }
    return displays.field(Column::id).asInteger();
}

void ReadingsLog::findOrAddReading(int displayId, const QDateTime& readingDate,
                                   const DisplayLine& display, StoreResult& result) {
    namespace Column = Columns::Reading;
    RecordDataset& readings = m_database.readings();
    readings.first();
    const QString dateKey = readingDateKey(readingDate.date());
    if (!readings.locate({Column::displayId, Column::dateText, Column::reading},
                         {displayId, dateKey, display.reading})) {
        readings.append();
        readings.field(Column::displayId).setAsInteger(displayId);
        readings.field(Column::date).setAsDateTime(readingDate);
        readings.field(Column::readingType).setAsString(trimBlanks(display.displayType));
        readings.field(Column::reading).setAsString(display.reading);
        // The database computes this column only when the dataset is read
        // again; giving the new row the same text now lets a header that
        // names a display twice find the reading it has just added.
        readings.field(Column::dateText).setAsString(dateKey);
        readings.post();
        ++result.addedReadings;
        ++result.addedRows;
    }
    readings.applyUpdates();
    readings.commitUpdates();
}
