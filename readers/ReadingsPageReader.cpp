#include "ReadingsPageReader.h"

#include "CharacterReferences.h"
#include "MarkupText.h"
#include "MarkupWalker.h"
#include "PageText.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

bool isDisplayType(const QString& text) {
    constexpr std::array<QStringView, 5> displayTypes{u"24h", u"öö", u"päev", u"üld", u"contr"};
    return std::ranges::find(displayTypes, QStringView(text)) != displayTypes.end();
}

// A row's cells: the block's address, agreement and person cells wherever
// they stand; a date cell makes the row a history row of the readings in it.
// Reading cells in a row without a date cell belong to no day and are dropped.
// The agreement cell keeps its references until refineMeterBlock cuts it at
// its "&nbsp".
void readRow(QByteArrayView row, MeterBlock& block, MarkupSearch& search) {
    const auto text = [](QByteArrayView cell) {
        return decodeCharacterReferences(stripTags(cell));
    };
    std::optional<QString> date;
    QStringList readings;
    MarkupWalker cellWalk(MarkupPattern::cell(), row, search);
    while (const std::optional<QByteArrayView> cell = cellWalk.next()) {
        if (containsAsciiCaseless(*cell, "dpppp"))
            block.personMarkup = QString::fromUtf8(*cell);
        else if (containsAsciiCaseless(*cell, "meters-meter_address"))
            block.address = text(*cell);
        else if (containsAsciiCaseless(*cell, "meters-meter_agreementnumber"))
            block.meterNumber = stripTags(*cell);
        else if (containsAsciiCaseless(*cell, "meters-meter_type"))
            block.meterType = text(*cell);
        else if (containsAsciiCaseless(*cell, "meters-historydatetime"))
            date = text(*cell);
        else if (containsAsciiCaseless(*cell, "meters-historyread"))
            readings << text(*cell);
    }
    if (date)
        block.history.push_back({*date, readings});
}

// The texts of the spans in the markup, trimmed and lower-cased; empty ones left out.
QStringList spanTexts(QByteArrayView markup, MarkupSearch& search) {
    QStringList texts;
    MarkupWalker spanWalk(MarkupPattern::span(), markup, search);
    while (const std::optional<QByteArrayView> span = spanWalk.next()) {
        const QString text = trimBlanks(decodeCharacterReferences(stripTags(*span))).toLower();
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

void removeFirst(QString& text, const QString& part) {
    const qsizetype at = text.indexOf(part);
    if (at >= 0)
        text.remove(at, part.size());
}

} // namespace

std::vector<MeterBlock> ReadingsPageReader::readMeterBlocks(const QString& markup,
                                                            SearchBound bound) {
    std::vector<MeterBlock> blocks;
    const MarkupText page(markup);
    MarkupSearch search(bound);
    MarkupWalker tableWalk(MarkupPattern::table(), page.bytes(), search);
    while (const std::optional<QByteArrayView> table = tableWalk.next()) {
        if (containsAsciiCaseless(*table, "readingstable"))
            readMeterTable(*table, blocks, search);
    }
    for (MeterBlock& block : blocks)
        refineMeterBlock(block);
    return blocks;
}

void ReadingsPageReader::readMeterTable(QByteArrayView tableText, std::vector<MeterBlock>& blocks,
                                        MarkupSearch& search) {
    MeterBlock& block = blocks.emplace_back();
    MarkupWalker rowWalk(MarkupPattern::row(), tableText, search);
    while (const std::optional<QByteArrayView> row = rowWalk.next()) {
        if (containsExactly(*row, "ba header"))
            collectDisplayLines(*row, block.displays, search);
        else
            readRow(*row, block, search);
    }
}

void ReadingsPageReader::collectDisplayLines(QByteArrayView rowText,
                                             std::vector<DisplayLine>& displays,
                                             MarkupSearch& search) {
    std::vector<QStringList> cells;
    MarkupWalker cellWalk(MarkupPattern::headerCell(), rowText, search);
    while (const std::optional<QByteArrayView> cell = cellWalk.next())
        cells.push_back(spanTexts(*cell, search));
    if (cells.empty())
        cells.push_back(spanTexts(rowText, search));

    std::optional<size_t> current;
    for (const QStringList& texts : cells) {
        if (std::ranges::none_of(texts, isDisplayType) && texts.size() >= 2) {
            displays.push_back(DisplayLine{texts.last(), texts.first()});
            current = displays.size() - 1;
            continue;
        }
        for (const QString& text : texts) {
            if (isDisplayType(text)) {
                displays.push_back(DisplayLine{QString(), text});
                current = displays.size() - 1;
            } else if (current) {
                displays[*current].displayNumber = text;
            }
        }
    }
}

void ReadingsPageReader::refineMeterBlock(MeterBlock& block) {
    // The address cell reads "<label>, <address>".
    const qsizetype comma = block.address.indexOf(QLatin1Char(','));
    if (comma >= 0)
        block.address.remove(0, comma + 1);

    // The agreement cell reads "Leping: <contract>&nbsp;... Arvesti: <meter>";
    // the contract number is cut out first, while the cell is still whole.
    const qsizetype space = block.meterNumber.indexOf(QStringLiteral("&nbsp"));
    QString contract = space >= 0 ? block.meterNumber.first(space) : QString();
    removeFirst(contract, QStringLiteral("Leping:"));
    block.contractNumber = contract;

    const qsizetype meter = block.meterNumber.indexOf(QStringLiteral("Arvesti:"));
    if (meter >= 0)
        block.meterNumber.remove(0, meter);
    removeFirst(block.meterNumber, QStringLiteral("Arvesti:"));

    // The type cell reads "Tüüp: <type>"; blanks around the type, no-break
    // spaces included, are no part of it.
    removeFirst(block.meterType, QStringLiteral("Tüüp:"));
    block.meterType = block.meterType.trimmed();

    block.contractNumber = decodeCharacterReferences(block.contractNumber);
    block.meterNumber = decodeCharacterReferences(block.meterNumber);
}
