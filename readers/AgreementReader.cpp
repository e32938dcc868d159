/*
 * Cuts out of the page the tables whose text holds "account_table", then their rows and the first
 * eight cells of each row. Each row with an address and a contract number becomes a TContract.
 * ProcessAgreementPage then stores the contracts one by one, each in its own transaction. Within
 * it, the contract's cpQry row is found by the address hash and edited, or appended when none is
 * found, and the host's views reload after each commit.
 */
#include "AgreementReader.h"

#include "MarkupText.h"
#include "MarkupWalker.h"
#include "NumberText.h"
#include "PageText.h"
#include "ReaderHost.h"
#include "RecordKeys.h"
#include "store/Tdmodule.h"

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
    // Cells past the eighth are never read; a row with fewer cells leaves the rest of the first
    // six empty.
    for (int index = 0; index < kCellsRead; ++index) {
        const std::optional<QByteArrayView> cell = cellWalk.next();
        if (!cell)
            break;
        cells[index] = StripTags(*cell);
    }
}

bool isAsciiDigit(QChar ch) {
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

// "3x230V" gives 3 phases and 230 volts; without an "x" the whole cell is the
// voltage. Trailing non-digits (the unit) are cut off.
void splitPhasesAndVoltage(const QString& cell, TContract& contract) {
    // Lower-casing lets an "X" split too. Example: "3 x 230 V" gives FAASID "3" and PINGE " 230",
    // its leading blank kept, while "400V" leaves FAASID as the fresh contract had it and gives
    // "400".
    QString voltage = cell.toLower();
    const qsizetype x = voltage.indexOf(QLatin1Char('x'));
    if (x >= 0) {
        contract.FAASID = TrimBlanks(voltage.first(x));
        voltage.remove(0, x + 1);
    }
    qsizetype end = voltage.size();
    // A cell without a digit gives an empty voltage.
    while (end > 0 && !isAsciiDigit(voltage[end - 1]))
        --end;
    voltage.truncate(end);
    contract.PINGE = voltage;
}

// VIITENUMBER is never set from a cell.
TContract contractFromCells(const CellTexts& cells) {
    TContract contract;
    contract.TARBIMISKOHT = cells[0];
    contract.LEPING = cells[1];
    contract.PEAKAITSE = cells[2];
    splitPhasesAndVoltage(cells[3], contract);
    contract.PAKETT = cells[4];
    contract.JARGMINENAIT = cells[5];
    contract.EARVE = cells[6];
    contract.OTSEKORRALDUS = cells[7];
    return contract;
}

} // namespace

std::vector<TContract> AgreementReader::ReadAccountTables(const QString& markup,
                                                          SearchBound bound) {
    std::vector<TContract> contracts;
    const MarkupText page(markup);
    MarkupSearch search(bound);
    MarkupWalker tableWalk(MarkupPattern::table(), page.bytes(), search);
    // One MarkupSearch serves every walk of the page: tables, rows and cells alike.
    while (const std::optional<QByteArrayView> table = tableWalk.next()) {
        if (ContainsExactly(*table, "account_table"))
            ReadAccountTable(*table, contracts, search);
    }
    return contracts;
}

void AgreementReader::ReadAccountTable(QByteArrayView tableText, std::vector<TContract>& contracts,
                                       MarkupSearch& search) {
    // Declared outside the row loop, so one array serves every row of the table.
    CellTexts cells;
    MarkupWalker rowWalk(MarkupPattern::row(), tableText, search);
    while (const std::optional<QByteArrayView> row = rowWalk.next()) {
        readRowCells(*row, cells, search);
        // Header rows (th cells) and rows without an address and a contract
        // number are no contracts.
        if (TrimBlanks(cells[0]).isEmpty() || TrimBlanks(cells[1]).isEmpty())
            continue;
        contracts.push_back(contractFromCells(cells));
    }
}

void AgreementReader::ProcessAgreementPage(const QString& markup) {
    const std::vector<TContract> contracts = ReadAccountTables(markup);
    for (const TContract& contract : contracts)
        StoreContract(contract);
}

void AgreementReader::StoreContract(const TContract& contract) {
    fDmodule.cpQry.First();
    fDmodule.fbConnection.StartTransaction();
    // A failure rolls back only this contract; those stored before it stay committed, and the rest
    // of the page is not stored.
    try {
        WriteContractRow(contract);
        fDmodule.fbConnection.Commit();
        fHost.ReloadViews();
    } catch (...) {
        fDmodule.fbConnection.RollbackQuietly();
        throw;
    }
}

void AgreementReader::WriteContractRow(const TContract& contract) {
    RecordDataset& cpQry = fDmodule.cpQry;
    const QString addressKey = AddressHash(contract.TARBIMISKOHT);
    // Keyed by the address hash, so the same address updates its existing row and a new address
    // appends one.
    if (cpQry.Locate({QStringLiteral("CPSHASH2")}, {addressKey}))
        cpQry.Edit();
    else
        cpQry.Append();
    cpQry.FieldByName(QStringLiteral("ADDR")).setAsString(contract.TARBIMISKOHT);
    cpQry.FieldByName(QStringLiteral("CPSHASH")).setAsString(ContractHash(contract));
    cpQry.FieldByName(QStringLiteral("CPSHASH2")).setAsString(addressKey);
    cpQry.FieldByName(QStringLiteral("CONTRACTNR")).setAsString(TrimBlanks(contract.LEPING));
    // Blanked on every write, an edited row included.
    cpQry.FieldByName(QStringLiteral("CONTACT")).setAsString(QString());
    cpQry.FieldByName(QStringLiteral("OWNER")).setAsString(QString());
    // Text that does not parse gives 0, as it does for the voltage and the phases.
    cpQry.FieldByName(QStringLiteral("CP_FUSE"))
        .setAsFloat(RegionalTextToFloat(contract.PEAKAITSE).value_or(0.0));
    cpQry.FieldByName(QStringLiteral("VOLTAGE"))
        .setAsFloat(RegionalTextToFloat(contract.PINGE).value_or(0.0));
    cpQry.FieldByName(QStringLiteral("PHASES"))
        .setAsInteger(StrictTextToInt(contract.FAASID).value_or(0));
    cpQry.FieldByName(QStringLiteral("REFNR")).setAsString(TrimBlanks(contract.VIITENUMBER));
    cpQry.FieldByName(QStringLiteral("ENPACKAGE")).setAsString(TrimBlanks(contract.PAKETT));
    cpQry.FieldByName(QStringLiteral("NEXTRDATE")).setAsString(TrimBlanks(contract.JARGMINENAIT));
    // Posted and applied inside the transaction that StoreContract commits or rolls back.
    cpQry.Post();
    cpQry.ApplyUpdates();
    cpQry.CommitUpdates();
}
