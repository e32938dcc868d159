#pragma once

#include "AccountRow.h"
#include "MarkupSearch.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

// Reads the account table of the agreement page into account rows, one per
// consumption point with its contract.
class AgreementPageReader {
public:
    // The rows of every account table of the page, in page order.
    static std::vector<AccountRow>
    readAccountTables(const QString& markup, SearchBound bound = SearchBound::SubjectLength);
    // Appends the rows of one account table (its whole match, as UTF-8).
    static void readAccountTable(QByteArrayView tableText, std::vector<AccountRow>& rows,
                                 MarkupSearch& search);
};
