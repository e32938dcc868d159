#pragma once

#include "MarkupSearch.h"
#include "TContract.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

class ReaderHost;
class Tdmodule;

// Reads the account table of the agreement page into consumption points.
class AgreementReader {
public:
    AgreementReader(Tdmodule& dmodule, ReaderHost& host) : fDmodule(dmodule), fHost(host) {}

    // Stores every contract of the page, one transaction each; raises when
    // storing a contract failed, after rolling that contract back.
    void ProcessAgreementPage(const QString& markup);

    // The contracts of every account table of the page, in page order.
    static std::vector<TContract> ReadAccountTables(const QString& markup,
                                                    SearchBound bound = SearchBound::SubjectLength);
    // Appends the contracts of one account table (its whole match, as UTF-8).
    static void ReadAccountTable(QByteArrayView tableText, std::vector<TContract>& contracts,
                                 MarkupSearch& search);

private:
    void StoreContract(const TContract& contract);
    void WriteContractRow(const TContract& contract);

    Tdmodule& fDmodule;
    ReaderHost& fHost;
};
