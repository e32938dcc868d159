#pragma once

#include "StoreResult.h"
#include "StoredRows.h"

#include <vector>

class Database;
struct ConsumptionPointRow;
struct AccountRow;

// Stores the account rows of the agreement page: each row finds its
// consumption point by the digest of its address, else by its form
// (PointDirectory), or adds one, and writes the
// contract's values into it; one transaction per row that changes anything.
// A row that fails is reported, and the rows after it are stored all the same.
class AgreementLog {
public:
    explicit AgreementLog(Database& database);

    StoreResult store(const std::vector<AccountRow>& rows);
    // Stores one row and counts it in the result; false, with the result's
    // failure set, when it failed (and nothing of it was stored).
    bool storeOne(const AccountRow& row, StoreResult& result);

private:
    void storeRow(const AccountRow& row, StoreResult& result);
    void keepStoredAddress(ConsumptionPointRow& values);

    Database& m_database;
    StoredRows m_rows;
};
