/*
 * Stores the consumption points described by account rows. Each row goes through
 * StoreFailure::storeItem on its own, with the run's StoreResult. storeRow maps the row,
 * reconciles its address with a point already stored, and checks the column lengths. It then
 * leaves an unchanged point alone, or updates or inserts it inside a transaction. m_rows is kept
 * in step with every write, so later rows of the same run see it.
 */
#include "AgreementLog.h"

#include "ColumnCheck.h"
#include "Columns.h"
#include "ConsumptionPointRow.h"
#include "StoreFailure.h"
#include "readers/AccountRow.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "store/Sequence.h"
#include "store/TransactionGuard.h"

AgreementLog::AgreementLog(Database& database)
    : m_database(database), m_rows(database.connection()) {}

StoreResult AgreementLog::store(const std::vector<AccountRow>& rows) {
    StoreResult result;
    for (const AccountRow& row : rows)
        storeOne(row, result);
    return result;
}

bool AgreementLog::storeOne(const AccountRow& row, StoreResult& result) {
    return StoreFailure::storeItem(m_database, result,
                                   [&](StoreResult& counted) { storeRow(row, counted); });
}

// A point stored under another form of the address ("Pärnu mnt 5" for
// "Tallinn, Pärnu mnt 5") is the same point: it keeps the address, and so the
// digest, it is found by.
void AgreementLog::keepStoredAddress(ConsumptionPointRow& values) {
    // A digest already stored needs no reconciling.
    if (m_rows.findPointValues(values.addressHash))
        return;
    const std::optional<PointDirectory::Point> named = m_rows.findPointNamed(values.address);
    // No point goes by this address form, so the row stays a new point, as given.
    if (!named)
        return;
    // As last written, which a page of this run may have changed.
    const std::optional<QVariantMap> stored = m_rows.findPointValues(named->addressHash);
    values.address =
        stored ? stored->value(Columns::ConsumptionPoint::address).toString() : named->address;
    values.addressHash = named->addressHash;
}

void AgreementLog::storeRow(const AccountRow& row, StoreResult& result) {
    ConsumptionPointRow values = ConsumptionPointRow::fromAccountRow(row);
    keepStoredAddress(values);
    // Every length is checked before the transaction opens, so an overlong value writes nothing.
    ColumnCheck::requireFits(values.address, Columns::Length::address);
    ColumnCheck::requireFits(values.contractNumber, Columns::Length::contractNumber);
    ColumnCheck::requireFits(values.energyPackage, Columns::Length::energyPackage);
    ColumnCheck::requireFits(values.nextReadingDate, Columns::Length::nextReadingDate);
    std::optional<QVariantMap> stored = m_rows.findPointValues(values.addressHash);
    // An unchanged point opens no transaction and counts in neither total.
    if (stored && values.isStoredIn(*stored))
        return;

    DatabaseConnection& connection = m_database.connection();
    TransactionGuard transaction(connection);
    // Another copy of the program may have added the point since it was looked for.
    if (!stored)
        stored = m_rows.findPointValues(values.addressHash);
    QVariantMap columns = values.columns();
    const TableDescription& points = Schema::consumptionPoints();
    if (stored) {
        const QString update = points.updateStatement(TableDescription::assignments(columns.keys()),
                                                      Columns::ConsumptionPoint::id);
        // The stored id keys the update.
        columns.insert(Columns::ConsumptionPoint::id, stored->value(Columns::ConsumptionPoint::id));
        connection.execute(update, columns);
    } else {
        const int id = Sequence(connection, points.generator()).nextValue();
        columns.insert(Columns::ConsumptionPoint::id, id);
        connection.execute(points.insertStatement(TableDescription::assignments(columns.keys())),
                           columns);
        // A later row naming this address finds the new id without a query.
        m_rows.addedPoint(values.address, values.addressHash, id);
    }
    // The cache gets the values just written, so isStoredIn skips a repeat of this row in the same
    // run.
    m_rows.wrotePointValues(values.addressHash, columns);
    transaction.commit();
    // Counted only after the commit; a throw before it leaves both totals unchanged.
    ++(stored ? result.updatedRows : result.addedRows);
}
