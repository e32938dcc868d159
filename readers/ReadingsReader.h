#pragma once

#include "MarkupSearch.h"
#include "TMeterData.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class ReaderHost;
class Tdmodule;

// Reads the readings tables of the meter-reading page into meter blocks and
// stores them.
class ReadingsReader {
public:
    ReadingsReader(Tdmodule& dmodule, ReaderHost& host) : fDmodule(dmodule), fHost(host) {}

    // Reads and stores the page; a storing failure is shown through the host
    // and does not leave this call.
    void ProcessReadingsPage(const QString& markup);

    // The refined meter blocks of every readings table of the page, in page order.
    static std::vector<TMeterData> ReadMeterBlocks(const QString& markup,
                                                   SearchBound bound = SearchBound::SubjectLength);
    // Appends one block for one readings table (its whole match, as UTF-8),
    // whatever the table holds.
    static void ReadMeterTable(QByteArrayView tableText, std::vector<TMeterData>& blocks,
                               MarkupSearch& search);
    // Appends a display line per type word among the spans of the header row.
    static void CollectMeterSpans(QByteArrayView rowText, std::vector<TMeters>& displays,
                                  MarkupSearch& search);
    // Cuts address, contract number and meter number out of the cell texts.
    static void RefineMeterBlock(TMeterData& block);

    // Stores the blocks, one transaction each, adding only the rows that are
    // missing. At the first failure the block is rolled back, its message is
    // shown once and the blocks after it are not stored.
    void StoreMeterBlocks(const std::vector<TMeterData>& blocks);

private:
    // What one call of StoreMeterBlocks has done so far, over all its blocks.
    struct StoreProgress {
        int insertedRows = 0;
        bool readingsInserted = false;
    };

    std::optional<QString> StoreInTransaction(const TMeterData& block, StoreProgress& progress);
    void StoreMeterBlock(const TMeterData& block, StoreProgress& progress);
    int FindOrAddConsumptionPoint(const TMeterData& block, StoreProgress& progress);
    int FindOrAddMeter(int consumptionPointId, const TMeterData& block, StoreProgress& progress);
    int FindOrAddDisplay(int meterId, const TMeters& display);
    void FindOrAddReading(int displayId, const QDateTime& readingDate, const TMeters& display,
                          StoreProgress& progress);

    Tdmodule& fDmodule;
    ReaderHost& fHost;
};
