#pragma once

#include "Columns.h"
#include "NewReading.h"
#include "StoreResult.h"
#include "StoredRows.h"
#include "store/TransactionGuard.h"

#include <QDate>
#include <QLatin1String>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

class Database;
class TableDescription;
struct DisplayLine;
struct MeterBlock;

// Stores the meter blocks of the meter-reading page: finds or adds the
// consumption point (the one its meter number is stored at, else the one its
// address names by digest or form: PointDirectory), the meter (by point and
// number), each display (by meter and the key of its number and type) and
// each reading (by display, day and reading text, blanks around it aside).
// A block whose rows are all stored already writes nothing; the others of a
// page are stored in one transaction, committed once at the end of the page
// (each commit waits for the disk), each block all of it or nothing. A block
// that fails is reported and undone alone, and the blocks after it are
// stored all the same. A history row dated before 01.01.1990 or more than a
// year after today fails alone: it is reported, and the rest of its block is
// stored.
//
// The readings it adds carry the origin it was made with (Columns::Origin):
// the portal's, unless told otherwise.
class ReadingsLog {
public:
    // How far storing several blocks together has come: blocks done of all.
    using Progress = std::function<void(int done, int total)>;
    // Hands every block, in order, to the function it is given; it is called
    // again from the start when storing is tried again after a conflict.
    // So blocks need not all be held at once.
    using BlockFeed = std::function<void(const std::function<void(const MeterBlock&)>& store)>;

    explicit ReadingsLog(Database& database, QLatin1String origin = Columns::Origin::portal);

    // The readings it adds from now on carry the mark of that import
    // (READINGS.IMPORT_ID), written with them rather than after.
    void markWithImport(int importId) { m_importId = importId; }

    StoreResult store(const std::vector<MeterBlock>& blocks);
    // Stores one block of a page and counts it in the result; false, with
    // the result's failure set, when it failed (and nothing of it was
    // stored). What it wrote is committed by finishPage.
    bool storeOne(const MeterBlock& block, StoreResult& result);
    // Commits the page's blocks. When the commit fails, nothing of them is
    // stored: each is counted as failed and none of its rows as added.
    void finishPage(StoreResult& result);
    // Rolls back the blocks of a page that was not finished.
    void abandonPage();
    // Inside the transaction of storeTogether, before it is committed: the
    // readings it added, a piece at a time (all of them once), for whoever
    // keeps a record of them. A try again after a conflict hands them again.
    using PieceAdded = std::function<void(const std::vector<NewReading>& added)>;
    // Stores every block in one transaction, with their reckonings: all of
    // them or, when any fails, nothing. Raises what storing raised; a row
    // whose date no reading can have is refused (DatabaseError::Kind::Refused).
    StoreResult storeTogether(const std::vector<MeterBlock>& blocks, const Progress& progress = {},
                              const PieceAdded& pieceAdded = {});
    // The same for `blocks` blocks handed over one at a time.
    StoreResult storeTogether(const BlockFeed& feed, int blocks, const Progress& progress = {},
                              const PieceAdded& pieceAdded = {});

private:
    // One reading of a block: the display line it belongs to and its day.
    struct Reading {
        size_t display;
        QDate day;
        QString text;
    };
    struct BlockReadings {
        std::vector<Reading> readings;
        QStringList failures; // of the rows whose date no reading can have
    };
    static BlockReadings readingsOf(const MeterBlock& block, const QDate& today);
    static bool isEmpty(const MeterBlock& block);
    static void checkLengths(const MeterBlock& block);

    // What a transaction wrote, for the reckonings that follow in it.
    struct Written {
        std::vector<NewReading> readings;
        std::vector<int> metersWithNewDisplays;
    };

    bool isStored(const MeterBlock& block, const std::vector<Reading>& readings);
    // Reads, a display at a time, the days of the readings not known yet.
    void readUnknownDays(const std::vector<int>& displayIds, const std::vector<Reading>& readings);
    void storeBlock(const MeterBlock& block, StoreResult& result);
    // Inside the caller's transaction: the block's rows not stored yet.
    void writeBlock(const MeterBlock& block, const std::vector<Reading>& readings,
                    StoreResult& result, Written& written);
    int findOrAddConsumptionPoint(const MeterBlock& block, StoreResult& result);
    int findOrAddMeter(int consumptionPointId, const MeterBlock& block, StoreResult& result);
    // The display's id; `added` is set when it was added.
    int findOrAddDisplay(int meterId, const DisplayLine& display, bool& added);
    // Adds the readings not stored yet, as many at a time as the engine takes.
    std::vector<NewReading> addReadings(const MeterBlock& block, const std::vector<int>& displayIds,
                                        const std::vector<Reading>& readings, StoreResult& result);
    int nextId(const TableDescription& table);
    void insertRow(const TableDescription& table, const QVariantMap& columns);

    // Stores the block counting in `counted`; the page's own result is
    // corrected when its blocks had to be committed and could not be.
    void storeBlockOfPage(const MeterBlock& block, StoreResult& counted, StoreResult& page);
    // Commits the blocks stored so far; a failure is counted in the result
    // and raised.
    void commitPage(StoreResult& result);

    Database& m_database;
    StoredRows m_rows;
    QLatin1String m_origin;
    std::optional<int> m_importId;
    // The transaction of the page's blocks, open from its first block that
    // writes; the result as it was then; the blocks that wrote in it.
    std::optional<TransactionGuard> m_page;
    StoreResult m_beforePage;
    int m_blocksInPage = 0;
    bool m_blockWrote = false;
};
