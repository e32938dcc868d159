#include "AgreementLog.h"

#include "Columns.h"
#include "ConsumptionPointRow.h"
#include "StoreFailure.h"
#include "readers/AccountRow.h"
#include "store/Database.h"
#include "store/TransactionGuard.h"

StoreResult AgreementLog::store(const std::vector<AccountRow>& rows) {
    StoreResult result;
    for (const AccountRow& row : rows) {
        result.failure = StoreFailure::messageOf(
            [&] { m_database.writeRetryingConflicts([&] { storeRow(row, result); }); });
        if (result.failed())
            break;
        ++result.committedItems;
    }
    return result;
}

void AgreementLog::storeRow(const AccountRow& row, StoreResult& result) {
    RecordDataset& points = m_database.consumptionPoints();
    const ConsumptionPointRow values = ConsumptionPointRow::fromAccountRow(row);
    points.first();
    TransactionGuard transaction(m_database.connection());
    const bool added =
        !points.locate({Columns::ConsumptionPoint::addressHash}, {values.addressHash});
    if (added)
        points.append();
    else
        points.edit();
    values.writeTo(points);
    points.post();
    points.applyUpdates();
    points.commitUpdates();
    transaction.commit();
    if (added)
        ++result.addedRows;
}
