#include "ReadingsLog.h"

#include "ColumnCheck.h"
#include "Columns.h"
#include "ConsumptionPointRow.h"
#include "MeterRows.h"
#include "ReckoningLog.h"
#include "StoreFailure.h"
#include "figures/ReadingDays.h"
#include "readers/MeterBlock.h"
#include "readers/PageText.h"
#include "readers/ReadingDate.h"
#include "readers/RecordKeys.h"
#include "store/BatchStatement.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/Savepoint.h"
#include "store/Schema.h"
#include "store/Sequence.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <utility>

namespace {

// Only a type other than the stored one is written, so that a visit that
// brings nothing new writes nothing.
QString meterTypeUpdate() {
    return Schema::meters().updateStatement({Columns::Meter::meterType}, Columns::Meter::id) +
           QStringLiteral(" AND METERTYPE <> :METERTYPE");
}

// Readings stored together are reckoned so many at a time.
constexpr size_t kReadingsPerReckoning = 10'000;

// Like a value too long for its column: the field, the value, what is allowed.
QString implausibleDate(const QString& written, const QDate& today) {
    return QCoreApplication::translate("ReadingsLog",
                                       "väli „näidu kuupäev“ on ebausutav: %1, lubatud %2 kuni %3")
        .arg(trimBlanks(written), readingDayText(ReadingDays::earliest()),
             readingDayText(ReadingDays::latest(today)));
}

} // namespace

ReadingsLog::ReadingsLog(Database& database, QLatin1String origin)
    : m_database(database), m_rows(database.connection()), m_origin(origin) {}

StoreResult ReadingsLog::store(const std::vector<MeterBlock>& blocks) {
    StoreResult result;
    for (const MeterBlock& block : blocks)
        storeOne(block, result);
    finishPage(result);
    return result;
}

bool ReadingsLog::storeOne(const MeterBlock& block, StoreResult& result) {
    const int readingsBefore = result.addedReadings;
    m_blockWrote = false;
    if (!StoreFailure::storeItem(m_database, result, [&](StoreResult& counted) {
            storeBlockOfPage(block, counted, result);
        }))
        return false;
    if (m_blockWrote)
        ++m_blocksInPage;
    if (result.addedReadings > readingsBefore)
        ++result.metersWithNewReadings;
    return true;
}

void ReadingsLog::finishPage(StoreResult& result) {
    if (!m_page)
        return;
    try {
        commitPage(result);
    } catch (...) {
        // Counted in the result by commitPage.
    }
}

void ReadingsLog::abandonPage() {
    m_page.reset();
    m_blocksInPage = 0;
}

// Another writer that got there first made its rows visible only to a
// transaction started after its commit: the blocks stored so far are
// committed, and the block is tried again in a new transaction.
void ReadingsLog::storeBlockOfPage(const MeterBlock& block, StoreResult& counted,
                                   StoreResult& page) {
    try {
        storeBlock(block, counted);
    } catch (const DatabaseError& error) {
        if (error.isConflict() && m_page)
            commitPage(page);
        throw;
    }
}

void ReadingsLog::commitPage(StoreResult& result) {
    const int blocks = std::exchange(m_blocksInPage, 0);
    try {
        m_page->commit();
        m_page.reset();
    } catch (...) {
        m_page.reset();
        const StoreFailure::Failure failure = StoreFailure::ofCurrentException();
        result.addedRows = m_beforePage.addedRows;
        result.addedReadings = m_beforePage.addedReadings;
        result.updatedRows = m_beforePage.updatedRows;
        result.metersWithNewReadings = m_beforePage.metersWithNewReadings;
        result.committedItems -= blocks;
        for (int block = 0; block < std::max(blocks, 1); ++block)
            result.noteFailure(failure.message, failure.details);
        throw;
    }
}

// Every history row gives a reading to each display line, in order, at the
// row's own date; reading cells beyond the display lines are dropped. A row
// whose date does not parse (an empty one included) gives none: that is no
// failure. A row whose date no reading can have gives none and fails.
// Readings are stored without the blanks around them.
ReadingsLog::BlockReadings ReadingsLog::readingsOf(const MeterBlock& block, const QDate& today) {
    BlockReadings found;
    // Asked once: a block may hold a hundred thousand readings.
    const int readingLength = Columns::Length::reading.length();
    for (const HistoryRow& row : block.history) {
        QDateTime date;
        if (!parseReadingDate(row.date, date))
            continue;
        if (!ReadingDays::plausible(date.date(), today)) {
            found.failures << implausibleDate(row.date, today);
            continue;
        }
        const size_t count =
            std::min(block.displays.size(), static_cast<size_t>(row.readings.size()));
        for (size_t display = 0; display < count; ++display) {
            const QString text = trimBlanks(row.readings[static_cast<qsizetype>(display)]);
            if (text.size() > readingLength)
                ColumnCheck::requireFits(text, Columns::Length::reading);
            found.readings.push_back({display, date.date(), text});
        }
    }
    return found;
}

// A table in which nothing was recognised is no meter block.
bool ReadingsLog::isEmpty(const MeterBlock& block) {
    return trimBlanks(block.address).isEmpty() && trimBlanks(block.meterNumber).isEmpty() &&
           block.displays.empty();
}

void ReadingsLog::checkLengths(const MeterBlock& block) {
    ColumnCheck::requireFits(trimBlanks(block.address), Columns::Length::address);
    ColumnCheck::requireFits(trimBlanks(block.contractNumber), Columns::Length::contractNumber);
    ColumnCheck::requireFits(trimBlanks(block.meterNumber), Columns::Length::meterNumber);
    ColumnCheck::requireFits(block.meterType, Columns::Length::meterType);
    for (const DisplayLine& display : block.displays) {
        ColumnCheck::requireFits(trimBlanks(display.displayNumber), Columns::Length::displayNumber);
        ColumnCheck::requireFits(trimBlanks(display.displayType), Columns::Length::displayType);
    }
}

// Whether every row of the block is stored already, as far as the rows seen
// before tell; what is not known is looked up (without a write transaction).
bool ReadingsLog::isStored(const MeterBlock& block, const std::vector<Reading>& readings) {
    const std::optional<int> point =
        m_rows.findPointOf(trimBlanks(block.address), trimBlanks(block.meterNumber));
    if (!point)
        return false;
    const std::optional<int> meter = m_rows.findMeter(*point, trimBlanks(block.meterNumber));
    if (!meter)
        return false;
    std::vector<int> displayIds;
    for (const DisplayLine& display : block.displays) {
        const std::optional<int> id = m_rows.findDisplay(
            *meter, MeterRows::displayKey(display.displayNumber, display.displayType));
        if (!id)
            return false;
        displayIds.push_back(*id);
    }
    readUnknownDays(displayIds, readings);
    return std::ranges::all_of(readings, [&](const Reading& reading) {
        return m_rows.findReading(displayIds[reading.display], reading.day, reading.text);
    });
}

// One statement per display instead of one per day: a page that brings a
// display's whole history back after a restart is looked up at once. A
// reading already known needs no look; a page all known reads nothing.
void ReadingsLog::readUnknownDays(const std::vector<int>& displayIds,
                                  const std::vector<Reading>& readings) {
    std::vector<std::pair<QDate, QDate>> days(displayIds.size());
    for (const Reading& reading : readings) {
        if (m_rows.knownReading(displayIds[reading.display], reading.day, reading.text))
            continue;
        auto& [first, last] = days[reading.display];
        first = first.isValid() ? std::min(first, reading.day) : reading.day;
        last = last.isValid() ? std::max(last, reading.day) : reading.day;
    }
    for (size_t display = 0; display < displayIds.size(); ++display) {
        if (days[display].first.isValid())
            m_rows.confirmReadingsBetween(displayIds[display], days[display].first,
                                          days[display].second);
    }
}

void ReadingsLog::storeBlock(const MeterBlock& block, StoreResult& result) {
    if (isEmpty(block))
        return;
    checkLengths(block);
    const BlockReadings found = readingsOf(block, QDate::currentDate());
    for (const QString& failure : found.failures)
        result.noteFailure(failure);
    const std::vector<Reading>& readings = found.readings;
    if (isStored(block, readings))
        return;

    if (!m_page) {
        m_page.emplace(m_database.connection());
        m_beforePage = result;
    }
    m_blockWrote = true;
    Savepoint savepoint(m_database.connection(), QStringLiteral("METER_BLOCK"));
    Written written;
    writeBlock(block, readings, result, written);
    ReckoningLog(m_database.connection())
        .refreshDisplays(written.readings, written.metersWithNewDisplays);
    savepoint.release();
}

StoreResult ReadingsLog::storeTogether(const std::vector<MeterBlock>& blocks,
                                       const Progress& progress, const PieceAdded& pieceAdded) {
    const BlockFeed feed = [&blocks](const std::function<void(const MeterBlock&)>& store) {
        for (const MeterBlock& block : blocks)
            store(block);
    };
    return storeTogether(feed, static_cast<int>(blocks.size()), progress, pieceAdded);
}

StoreResult ReadingsLog::storeTogether(const BlockFeed& feed, int blocks, const Progress& progress,
                                       const PieceAdded& pieceAdded) {
    StoreResult result;
    m_database.writeRetryingConflicts([&] {
        // A try that met a conflict counted rows it did not store.
        result = StoreResult();
        TransactionGuard transaction(m_database.connection());
        Written written;
        int done = 0;
        // The reckonings follow every so many readings rather than all at
        // the end, so that a million readings never have all their
        // reckonings, nor the keys of all of them, in memory at once.
        const auto reckonWritten = [&] {
            ReckoningLog(m_database.connection())
                .refreshDisplays(written.readings, written.metersWithNewDisplays);
            if (pieceAdded && !written.readings.empty())
                pieceAdded(written.readings);
            written = Written();
            m_rows.forgetReadings();
        };
        feed([&](const MeterBlock& block) {
            if (!isEmpty(block)) {
                checkLengths(block);
                const BlockReadings found = readingsOf(block, QDate::currentDate());
                if (!found.failures.isEmpty())
                    throw DatabaseError(found.failures.front(), DatabaseError::Kind::Refused);
                writeBlock(block, found.readings, result, written);
                ++result.committedItems;
                if (written.readings.size() >= kReadingsPerReckoning)
                    reckonWritten();
            }
            if (progress)
                progress(++done, blocks);
        });
        reckonWritten();
        transaction.commit();
    });
    return result;
}

// Reckonings and consumption follow the new readings in the same
// transaction; a display more on a known meter may change what the others
// count as.
void ReadingsLog::writeBlock(const MeterBlock& block, const std::vector<Reading>& readings,
                             StoreResult& result, Written& written) {
    const int consumptionPointId = findOrAddConsumptionPoint(block, result);
    const bool meterKnown =
        m_rows.findMeter(consumptionPointId, trimBlanks(block.meterNumber)).has_value();
    const int meterId = findOrAddMeter(consumptionPointId, block, result);
    std::vector<int> displayIds;
    bool displayAdded = false;
    for (const DisplayLine& display : block.displays)
        displayIds.push_back(findOrAddDisplay(meterId, display, displayAdded));
    const std::vector<NewReading> newReadings = addReadings(block, displayIds, readings, result);
    written.readings.insert(written.readings.end(), newReadings.begin(), newReadings.end());
    if (meterKnown && displayAdded &&
        std::ranges::find(written.metersWithNewDisplays, meterId) ==
            written.metersWithNewDisplays.end())
        written.metersWithNewDisplays.push_back(meterId);
}

int ReadingsLog::nextId(const TableDescription& table) {
    return Sequence(m_database.connection(), table.generator()).nextValue();
}

void ReadingsLog::insertRow(const TableDescription& table, const QVariantMap& columns) {
    m_database.connection().execute(
        table.insertStatement(TableDescription::assignments(columns.keys())), columns);
}

int ReadingsLog::findOrAddConsumptionPoint(const MeterBlock& block, StoreResult& result) {
    const ConsumptionPointRow values = ConsumptionPointRow::fromMeterBlock(block);
    if (const std::optional<int> id =
            m_rows.findPointOf(values.address, trimBlanks(block.meterNumber)))
        return *id;
    const int id = nextId(Schema::consumptionPoints());
    QVariantMap columns = values.columns();
    columns.insert(Columns::ConsumptionPoint::id, id);
    insertRow(Schema::consumptionPoints(), columns);
    m_rows.addedPoint(values.address, values.addressHash, id);
    ++result.addedRows;
    return id;
}

int ReadingsLog::findOrAddMeter(int consumptionPointId, const MeterBlock& block,
                                StoreResult& result) {
    namespace Column = Columns::Meter;
    const QString meterNumber = trimBlanks(block.meterNumber);
    if (const std::optional<int> id = m_rows.findMeter(consumptionPointId, meterNumber)) {
        // A meter stored before its page named a type gets it with its next
        // new readings; a page without a type keeps the stored one.
        if (!block.meterType.isEmpty())
            m_database.connection().execute(
                meterTypeUpdate(), {{Column::id, *id}, {Column::meterType, block.meterType}});
        return *id;
    }
    const int id = MeterRows::addMeter(m_database.connection(), consumptionPointId, meterNumber,
                                       block.meterType);
    m_rows.addedMeter(consumptionPointId, meterNumber, id);
    ++result.addedRows;
    return id;
}

// A new display alone is not counted as an added row: it shows in no grid
// until a reading of it is stored.
int ReadingsLog::findOrAddDisplay(int meterId, const DisplayLine& display, bool& added) {
    const qint32 key = MeterRows::displayKey(display.displayNumber, display.displayType);
    if (const std::optional<int> id = m_rows.findDisplay(meterId, key))
        return *id;
    added = true;
    const int id = MeterRows::addDisplay(m_database.connection(), meterId, display.displayNumber,
                                         display.displayType, MeterRows::AddedBy::Program);
    m_rows.addedDisplay(meterId, key, id);
    return id;
}

// Each display's days are read once, the ids of the new readings taken at
// once, and the rows sent several at a time: a block costs the same per
// reading whether it holds three or a hundred thousand.
std::vector<NewReading> ReadingsLog::addReadings(const MeterBlock& block,
                                                 const std::vector<int>& displayIds,
                                                 const std::vector<Reading>& readings,
                                                 StoreResult& result) {
    namespace Column = Columns::Reading;
    readUnknownDays(displayIds, readings);

    // The same reading twice on a page is stored once. Each reading's key
    // is made once: a block may hold a hundred thousand of them.
    std::vector<std::pair<const Reading*, QString>> fresh;
    QSet<QString> seen;
    for (const Reading& reading : readings) {
        const int displayId = displayIds[reading.display];
        QString key = StoredRows::readingKeyOf(displayId, reading.day, reading.text);
        if (!m_rows.findReading(key, displayId, reading.day) && !seen.contains(key)) {
            seen.insert(key);
            fresh.emplace_back(&reading, std::move(key));
        }
    }
    if (fresh.empty())
        return {};

    const TableDescription& table = Schema::readings();
    int id = Sequence(m_database.connection(), table.generator())
                 .reserve(static_cast<int>(fresh.size()));
    // New readings name the columns they set; CREATED takes its default.
    QStringList written{Column::id, Column::displayId, Column::readingType, Column::date,
                        Column::reading};
    if (!m_origin.isEmpty())
        written << Column::origin;
    if (m_importId)
        written << Column::importId;
    // Days travel as dates, which the column takes at midnight: a date is
    // bound for a fraction of what a local timestamp costs.
    std::vector<BatchStatement::Parameter> parameters = table.parameters(written);
    for (BatchStatement::Parameter& parameter : parameters) {
        if (parameter.name == Column::date)
            parameter.type = QStringLiteral("DATE");
    }
    BatchStatement insert(m_database.connection(),
                          table.insertStatement(TableDescription::assignments(written)),
                          std::move(parameters));
    QStringList types;
    for (const DisplayLine& display : block.displays)
        types << trimBlanks(display.displayType);
    const QString origin(m_origin);
    std::vector<NewReading> added;
    added.reserve(fresh.size());
    QVariantList values;
    for (const auto& [reading, key] : fresh) {
        const int displayId = displayIds[reading->display];
        values = {id, displayId, types[static_cast<qsizetype>(reading->display)], reading->day,
                  reading->text};
        if (!m_origin.isEmpty())
            values << origin;
        if (m_importId)
            values << *m_importId;
        insert.add(values);
        m_rows.addedReading(key, id);
        added.push_back({displayId, reading->day, id});
        ++id;
    }
    insert.finish();
    result.addedReadings += static_cast<int>(added.size());
    result.addedRows += static_cast<int>(added.size());
    return added;
}
