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
    // Appends a display line per type word among the spans of the header row.
    static void collectDisplayLines(QByteArrayView rowText, std::vector<DisplayLine>& displays,
                                    MarkupSearch& search);
    // Cuts address, contract number and meter number out of the cell texts;
    // the agreement cell's references are decoded once it is cut.
    static void refineMeterBlock(MeterBlock& block);
};
