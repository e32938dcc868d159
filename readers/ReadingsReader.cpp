/*
 * Turns the markup of the meter-reading page into meter blocks and stores them through the data
 * module's datasets. ReadMeterBlocks walks the page's tables, and ReadMeterTable makes one block
 * per readings table. CollectMeterSpans takes the block's display lines from the header row, and
 * readCell fills the block and those lines from the other rows' cells; RefineMeterBlock then cuts
 * the final texts out. Storing runs each block in its own transaction and finds or adds a
 * consumption point, a meter, each display and each reading, each keyed by the id the step before
 * returned. One StoreProgress, shared by all blocks of a call, decides when views are reloaded and
 * the readings dataset reopened.
 */
#include "ReadingsReader.h"

#include "MarkupText.h"
#include "MarkupWalker.h"
#include "PageText.h"
#include "ReaderHost.h"
#include "ReadingDate.h"
#include "RecordKeys.h"
#include "store/DatabaseError.h"
#include "store/Tdmodule.h"

#include <array>
#include <optional>

namespace {

bool isDisplayType(const QString& text) {
    // The comparison is exact and case-sensitive, so CollectMeterSpans lowers and trims the span
    // text first; a span holding anything besides the type word is not taken as a type.
    constexpr std::array<QStringView, 5> displayTypes{u"24h", u"öö", u"päev", u"üld", u"contr"};
    return std::ranges::find(displayTypes, QStringView(text)) != displayTypes.end();
}

// Reading cells are counted over the whole table, not per row, and a reading
// cell without a display line of its own is dropped.
struct TableCursor {
    int readingPosition = -1;
};

void readCell(QByteArrayView cell, TMeterData& block, TableCursor& cursor) {
    // Only the first test that matches, in this order, sets a field; a later cell with the same
    // marker overwrites that field.
    if (ContainsAsciiCaseless(cell, "dpppp")) {
        // Kept as the cell's whole markup, tags included, unlike the other fields, which are
        // stripped.
        block.FAsscPerson = QString::fromUtf8(cell);
    } else if (ContainsAsciiCaseless(cell, "meters-meter_address")) {
        block.FMeterAddr = StripTags(cell);
    } else if (ContainsAsciiCaseless(cell, "meters-meter_agreementnumber")) {
        block.FMeterNr = StripTags(cell);
    } else if (ContainsAsciiCaseless(cell, "meters-historydatetime")) {
        block.FLastReadingDate = StripTags(cell);
    } else if (ContainsAsciiCaseless(cell, "meters-historyread")) {
        // The position advances for every reading cell, kept or not, so readings pair with display
        // lines by order: with two display lines, a third reading cell gets position 2 and fails
        // the bound check.
        ++cursor.readingPosition;
        if (cursor.readingPosition < static_cast<int>(block.FMeters.size()))
            block.FMeters[static_cast<size_t>(cursor.readingPosition)].FMeterReading =
                StripTags(cell);
    }
}

void removeFirst(QString& text, const QString& part) {
    const qsizetype at = text.indexOf(part);
    if (at >= 0)
        text.remove(at, part.size());
}

} // namespace

// ---------------------------------------------------------------- reading

std::vector<TMeterData> ReadingsReader::ReadMeterBlocks(const QString& markup, SearchBound bound) {
    std::vector<TMeterData> blocks;
    const MarkupText page(markup);
    MarkupSearch search(bound);
    // The one MarkupSearch carries the bound and is handed down to every row, cell and span walker
    // of the page.
    MarkupWalker tableWalk(MarkupPattern::table(), page.bytes(), search);
    while (const std::optional<QByteArrayView> table = tableWalk.next()) {
        // Tables without the readings marker give no block.
        if (ContainsAsciiCaseless(*table, "readingstable"))
            ReadMeterTable(*table, blocks, search);
    }
    // Refined only after every table is read, so each block is refined once, over the last texts
    // its cells left.
    for (TMeterData& block : blocks)
        RefineMeterBlock(block);
    return blocks;
}

void ReadingsReader::ReadMeterTable(QByteArrayView tableText, std::vector<TMeterData>& blocks,
                                    MarkupSearch& search) {
    // Appended before any row is read, so a table with no usable rows still gives an empty block.
    // The reference stays valid because nothing else appends to blocks during this call.
    TMeterData& block = blocks.emplace_back();
    TableCursor cursor;
    MarkupWalker rowWalk(MarkupPattern::row(), tableText, search);
    while (const std::optional<QByteArrayView> row = rowWalk.next()) {
        // The header row is not read as cells; its spans give the display lines that the reading
        // cells are later matched to by position.
        if (ContainsExactly(*row, "ba header")) {
            CollectMeterSpans(*row, block.FMeters, search);
            continue;
        }
        // The cursor lives across rows, so reading cells are numbered over the whole table.
        MarkupWalker cellWalk(MarkupPattern::cell(), *row, search);
        while (const std::optional<QByteArrayView> cell = cellWalk.next())
            readCell(*cell, block, cursor);
    }
}

void ReadingsReader::CollectMeterSpans(QByteArrayView rowText, std::vector<TMeters>& displays,
                                       MarkupSearch& search) {
    // Index of the last display line this call added; while it is empty, number text before the
    // first type word is dropped.
    std::optional<size_t> current;
    MarkupWalker spanWalk(MarkupPattern::span(), rowText, search);
    while (const std::optional<QByteArrayView> span = spanWalk.next()) {
        // The lower-casing applies to the stored display numbers as well as to the type test.
        const QString text = TrimBlanks(StripTags(*span)).toLower();
        if (text.isEmpty())
            continue;
        if (isDisplayType(text)) {
            displays.push_back(TMeters{QString(), text, QString()});
            // An index, not a pointer, because a later push_back may move the elements; a second
            // number span after the same type word overwrites the first.
            current = displays.size() - 1;
        } else if (current) {
            displays[*current].FMeterNr = text;
        }
    }
}

void ReadingsReader::RefineMeterBlock(TMeterData& block) {
    // The address cell reads "<label>, <address>".
    const qsizetype comma = block.FMeterAddr.indexOf(QLatin1Char(','));
    // Everything up to and including the first comma goes: "Home, Main St 1" leaves " Main St 1",
    // whose leading blank is trimmed when stored; without a comma the address stays whole.
    if (comma >= 0)
        block.FMeterAddr.remove(0, comma + 1);

    // The agreement cell reads "Leping: <contract>&nbsp;... Arvesti: <meter>";
    // the contract number is cut out first, while the cell is still whole.
    const qsizetype space = block.FMeterNr.indexOf(QStringLiteral("&nbsp"));
    // Without "&nbsp" the contract number is empty. For "Leping: 123&nbsp;... Arvesti: 456" the
    // contract becomes " 123" here and the meter number " 456" below; both are trimmed when
    // stored.
    QString contract = space >= 0 ? block.FMeterNr.first(space) : QString();
    removeFirst(contract, QStringLiteral("Leping:"));
    block.FContrNr = contract;

    // When "Arvesti:" is absent, the meter number keeps the whole cell text, contract part
    // included.
    const qsizetype meter = block.FMeterNr.indexOf(QStringLiteral("Arvesti:"));
    if (meter >= 0)
        block.FMeterNr.remove(0, meter);
    removeFirst(block.FMeterNr, QStringLiteral("Arvesti:"));
}

void ReadingsReader::ProcessReadingsPage(const QString& markup) {
    StoreMeterBlocks(ReadMeterBlocks(markup));
}

// ---------------------------------------------------------------- storing

void ReadingsReader::StoreMeterBlocks(const std::vector<TMeterData>& blocks) {
    // Counts accumulate over all blocks of the call, so once one block has inserted a row, every
    // later committed block reloads the views too.
    StoreProgress progress;
    for (const TMeterData& block : blocks) {
        // Blocks committed before the failing one stay stored.
        if (const std::optional<QString> failure = StoreInTransaction(block, progress)) {
            fHost.ShowMessage(*failure);
            return;
        }
    }
}

// The block's rows are committed together or not at all; a failure is rolled
// back and handed back as its message.
std::optional<QString> ReadingsReader::StoreInTransaction(const TMeterData& block,
                                                          StoreProgress& progress) {
    QString failure;
    try {
        fDmodule.fbConnection.StartTransaction();
        StoreMeterBlock(block, progress);
        fDmodule.fbConnection.Commit();
        // Views are reloaded only after a commit, not for a rolled-back block.
        if (progress.insertedRows > 0)
            fHost.ReloadViews();
        return std::nullopt;
    } catch (const DatabaseError& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // The message is taken inside the catch, and the rollback then runs for either caught type.
    fDmodule.fbConnection.RollbackQuietly();
    return failure;
}

void ReadingsReader::StoreMeterBlock(const TMeterData& block, StoreProgress& progress) {
    // Each id keys the next lookup, so a meter is found only under its consumption point and a
    // display only under its meter.
    const int consumptionPointId = FindOrAddConsumptionPoint(block, progress);
    const int meterId = FindOrAddMeter(consumptionPointId, block, progress);

    // Without a date that parses (an empty one included) the displays are
    // stored but no reading: that is no failure.
    QDateTime readingDate;
    const bool hasReadingDate = ParseReadingDate(block.FLastReadingDate, readingDate);
    for (const TMeters& display : block.FMeters) {
        const int displayId = FindOrAddDisplay(meterId, display);
        if (hasReadingDate)
            FindOrAddReading(displayId, readingDate, display, progress);
    }
    // Reopening reads the readings back from the database, so the columns it computes are filled
    // in; the flag is shared by all blocks, so once set, this happens for each later block as
    // well.
    if (progress.readingsInserted) {
        fDmodule.qryReadings.setActive(false);
        fDmodule.qryReadings.setActive(true);
    }
}

int ReadingsReader::FindOrAddConsumptionPoint(const TMeterData& block, StoreProgress& progress) {
    RecordDataset& cpQry = fDmodule.cpQry;
    // Trimmed before hashing, so addresses differing only in surrounding blanks share one
    // consumption point; the key is the address alone, so blocks with the same address but other
    // contract numbers share it too and keep the first contract number.
    const QString address = TrimBlanks(block.FMeterAddr);
    const QString addressKey = AddressHash(address);
    if (!cpQry.Locate({QStringLiteral("CPSHASH2")}, {addressKey})) {
        cpQry.Append();
        cpQry.FieldByName(QStringLiteral("ADDR")).setAsString(address);
        cpQry.FieldByName(QStringLiteral("CPSHASH")).setAsString(QString());
        cpQry.FieldByName(QStringLiteral("CPSHASH2")).setAsString(addressKey);
        cpQry.FieldByName(QStringLiteral("CONTRACTNR")).setAsString(TrimBlanks(block.FContrNr));
        cpQry.FieldByName(QStringLiteral("CONTACT")).setAsString(QString());
        cpQry.FieldByName(QStringLiteral("OWNER")).setAsString(QString());
        cpQry.FieldByName(QStringLiteral("CP_FUSE")).setAsFloat(0);
        cpQry.FieldByName(QStringLiteral("VOLTAGE")).setAsFloat(0);
        cpQry.FieldByName(QStringLiteral("PHASES")).setAsInteger(0);
        cpQry.FieldByName(QStringLiteral("REFNR")).setAsString(QString());
        cpQry.FieldByName(QStringLiteral("ENPACKAGE")).setAsString(QString());
        cpQry.FieldByName(QStringLiteral("NEXTRDATE")).setAsString(QString());
        cpQry.Post();
        ++progress.insertedRows;
    }
    // Applied and committed whether or not a row was appended; the meter and display lookups do so
    // only after an insert.
    cpQry.ApplyUpdates();
    cpQry.CommitUpdates();
    // The current record: the row Locate found, or the one just posted.
    return cpQry.FieldByName(QStringLiteral("ID")).asInteger();
}

int ReadingsReader::FindOrAddMeter(int consumptionPointId, const TMeterData& block,
                                   StoreProgress& progress) {
    RecordDataset& cpMeters = fDmodule.cpMeters;
    // Trimming turns a refined " 456" into "456"; the meter is keyed by it together with its
    // consumption point.
    const QString meterNr = TrimBlanks(block.FMeterNr);
    if (!cpMeters.Locate({QStringLiteral("CP_ID"), QStringLiteral("METERNR")},
                         {consumptionPointId, meterNr})) {
        cpMeters.Append();
        cpMeters.FieldByName(QStringLiteral("CP_ID")).setAsInteger(consumptionPointId);
        cpMeters.FieldByName(QStringLiteral("METERNR")).setAsString(meterNr);
        cpMeters.FieldByName(QStringLiteral("METERTYPE")).setAsString(QString());
        cpMeters.FieldByName(QStringLiteral("DIGITS")).setAsInteger(0);
        cpMeters.FieldByName(QStringLiteral("TFACTOR")).setAsInteger(0);
        cpMeters.FieldByName(QStringLiteral("BARCODE")).setAsString(QString());
        cpMeters.Post();
        cpMeters.ApplyUpdates();
        cpMeters.CommitUpdates();
        ++progress.insertedRows;
    }
    return cpMeters.FieldByName(QStringLiteral("ID")).asInteger();
}

// A new display alone is not counted as an inserted row: it shows in no grid
// until a reading of it is stored.
int ReadingsReader::FindOrAddDisplay(int meterId, const TMeters& display) {
    RecordDataset& qrymDisplay = fDmodule.qrymDisplay;
    qrymDisplay.First();
    const QString displayNr = TrimBlanks(display.FMeterNr);
    const QString displayType = TrimBlanks(display.FMeterType);
    // The key is the CRC of number and type joined: number "123" and type "24h" hash "12324h", and
    // a display without a number hashes its type alone.
    const qint32 displayKey = UniqueValueOf(displayNr + displayType);
    if (!qrymDisplay.Locate({QStringLiteral("METER_ID"), QStringLiteral("UNIQV")},
                            {meterId, displayKey})) {
        qrymDisplay.Append();
        qrymDisplay.FieldByName(QStringLiteral("METER_ID")).setAsInteger(meterId);
        qrymDisplay.FieldByName(QStringLiteral("DISPLAYNR")).setAsString(displayNr);
        qrymDisplay.FieldByName(QStringLiteral("MRTYPE")).setAsString(displayType);
        qrymDisplay.FieldByName(QStringLiteral("UNIQV")).setAsInteger(displayKey);
        qrymDisplay.Post();
        qrymDisplay.ApplyUpdates();
        qrymDisplay.CommitUpdates();
    }
    return qrymDisplay.FieldByName(QStringLiteral("ID")).asInteger();
}

void ReadingsReader::FindOrAddReading(int displayId, const QDateTime& readingDate,
                                      const TMeters& display, StoreProgress& progress) {
    RecordDataset& qryReadings = fDmodule.qryReadings;
    qryReadings.First();
    const QString dateKey = ReadingDateKey(readingDate.date());
    // A reading is matched by display, day and exact untrimmed text, so the same display and day
    // with a different reading adds another row; the time of day takes no part.
    if (!qryReadings.Locate(
            {QStringLiteral("MDISPLAY_ID"), QStringLiteral("RDDATE2"), QStringLiteral("READING")},
            {displayId, dateKey, display.FMeterReading})) {
        qryReadings.Append();
        qryReadings.FieldByName(QStringLiteral("MDISPLAY_ID")).setAsInteger(displayId);
        qryReadings.FieldByName(QStringLiteral("RDDATE")).setAsDateTime(readingDate);
        qryReadings.FieldByName(QStringLiteral("RDTYPE"))
            .setAsString(TrimBlanks(display.FMeterType));
        qryReadings.FieldByName(QStringLiteral("READING")).setAsString(display.FMeterReading);
        // The database computes this column only when the dataset is read
        // again; giving the new row the same text now lets a header that
        // names a display twice find the reading it has just added.
        qryReadings.FieldByName(QStringLiteral("RDDATE2")).setAsString(dateKey);
        qryReadings.Post();
        progress.readingsInserted = true;
        ++progress.insertedRows;
    }
    qryReadings.ApplyUpdates();
    qryReadings.CommitUpdates();
}
