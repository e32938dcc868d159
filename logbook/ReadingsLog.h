#pragma once

#include "StoreResult.h"

#include <QDateTime>
#include <vector>

class Database;
struct DisplayLine;
struct MeterBlock;

// Stores the meter blocks of the meter-reading page, one transaction each:
// finds or adds the consumption point (by the digest of its address), the
// meter (by point and number), each display (by meter and the key of its
// number and type) and each reading (by display, day and reading text).
class ReadingsLog {
public:
    explicit ReadingsLog(Database& database) : m_database(database) {}

    StoreResult store(const std::vector<MeterBlock>& blocks);

private:
    void storeBlock(const MeterBlock& block, StoreResult& result);
    int findOrAddConsumptionPoint(const MeterBlock& block, StoreResult& result);
    int findOrAddMeter(int consumptionPointId, const MeterBlock& block, StoreResult& result);
    int findOrAddDisplay(int meterId, const DisplayLine& display);
    void findOrAddReading(int displayId, const QDateTime& readingDate, const DisplayLine& display,
                          StoreResult& result);

    Database& m_database;
};
