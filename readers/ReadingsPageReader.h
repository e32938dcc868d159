#pragma once

#include "MarkupSearch.h"
#include "MeterBlock.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

// Reads the readings tables of the meter-reading page into meter blocks.
class ReadingsPageReader {
public:
    // The refined meter blocks of every readings table of the page, in page order.
    static std::vector<MeterBlock> readMeterBlocks(const QString& markup,
                                                   SearchBound bound = SearchBound::SubjectLength);
    // Appends one block for one readings table (its whole match, as UTF-8),
    // whatever the table holds.
    static void readMeterTable(QByteArrayView tableText, std::vector<MeterBlock>& blocks,
                               MarkupSearch& search);
    // Appends the display lines of a header row, cell by cell, each span's
    // text trimmed and lower-cased. In a cell, each type word starts a line
    // and any other text names the number of the line last started (a text
    // before the first line, as in the date column's cell, is passed over). A
    // cell with no type word and two texts or more is a register of a kind
    // the program does not know: its first text is the line's type, its last
    // the number; so every column of readings keeps a line of its own. A row
    // without cells is read as one cell.
    static void collectDisplayLines(QByteArrayView rowText, std::vector<DisplayLine>& displays,
                                    MarkupSearch& search);
    // Cuts address, contract number and meter number out of the cell texts;
    // the agreement cell's references are decoded once it is cut.
    static void refineMeterBlock(MeterBlock& block);
};
