#include "AgreementPageReader.h"

#include "CharacterReferences.h"
#include "MarkupText.h"
#include "MarkupWalker.h"
#include "PageText.h"

#include <array>

namespace {

constexpr int kCellsRead = 8;
// Cells 7 and 8 are carried over from the last earlier row of the table that
// had them, so a short row is hashed with its predecessor's e-invoice and
// direct-debit columns: digests stored by earlier database files depend on it.
constexpr int kCellsEmptiedPerRow = 6;

using CellTexts = std::array<QString, kCellsRead>;

void readRowCells(QByteArrayView rowText, CellTexts& cells, MarkupSearch& search) {
    for (int i = 0; i < kCellsEmptiedPerRow; ++i)
        cells[i].clear();
    MarkupWalker cellWalk(MarkupPattern::cell(), rowText, search);
    for (int index = 0; index < kCellsRead; ++index) {
        const std::optional<QByteArrayView> cell = cellWalk.next();
        if (!cell)
            break;
        cells[index] = decodeCharacterReferences(stripTags(*cell));
    }
}

bool isAsciiDigit(QChar ch) {
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

// "3x230V" gives 3 phases and 230 volts; without an "x" the whole cell is the
// voltage. Trailing non-digits (the unit) are cut off.
void splitPhasesAndVoltage(const QString& cell, AccountRow& contract) {
    QString voltage = cell.toLower();
    const qsizetype x = voltage.indexOf(QLatin1Char('x'));
    if (x >= 0) {
        contract.phases = trimBlanks(voltage.first(x));
        voltage.remove(0, x + 1);
    }
    qsizetype end = voltage.size();
    while (end > 0 && !isAsciiDigit(voltage[end - 1]))
        --end;
    voltage.truncate(end);
    contract.voltage = voltage;
}

AccountRow contractFromCells(const CellTexts& cells) {
    AccountRow contract;
    contract.address = cells[0];
    contract.contractNumber = cells[1];
    contract.mainFuse = cells[2];
    splitPhasesAndVoltage(cells[3], contract);
    contract.energyPackage = cells[4];
    contract.nextReadingDate = cells[5];
    contract.eInvoice = cells[6];
    contract.directDebit = cells[7];
    return contract;
}

} // namespace

std::vector<AccountRow> AgreementPageReader::readAccountTables(const QString& markup,
                                                               SearchBound bound) {
    std::vector<AccountRow> contracts;
    const MarkupText page(markup);
    MarkupSearch search(bound);
    MarkupWalker tableWalk(MarkupPattern::table(), page.bytes(), search);
    while (const std::optional<QByteArrayView> table = tableWalk.next()) {
        if (containsExactly(*table, "account_table"))
            readAccountTable(*table, contracts, search);
    }
    return contracts;
}

void AgreementPageReader::readAccountTable(QByteArrayView tableText,
                                           std::vector<AccountRow>& contracts,
                                           MarkupSearch& search) {
    CellTexts cells;
    MarkupWalker rowWalk(MarkupPattern::row(), tableText, search);
    while (const std::optional<QByteArrayView> row = rowWalk.next()) {
        readRowCells(*row, cells, search);
        // Header rows (th cells) and rows without an address and a contract
        // number are no contracts.
        if (trimBlanks(cells[0]).isEmpty() || trimBlanks(cells[1]).isEmpty())
            continue;
        contracts.push_back(contractFromCells(cells));
    }
}
