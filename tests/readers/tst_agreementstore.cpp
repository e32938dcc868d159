// The agreement page stored into a real database file: one consumption point
// per contract, found again by its address digest.
#include "ReaderTestSupport.h"
#include "RecordingHost.h"
#include "TempHome.h"
#include "readers/AgreementReader.h"
#include "readers/RecordKeys.h"
#include "store/DatabaseError.h"
#include "store/Tdmodule.h"

#include <QLocale>
#include <QtTest>
#include <memory>

using namespace ReaderTestSupport;

// Tests AgreementReader storing an account table into the cp table through a Tdmodule, with a
// RecordingHost in place of the main window. Each test gets a fresh temporary home and a prepared
// database. A test feeds markup to ProcessAgreementPage, then reads the cp rows back with
// ReaderTestSupport's helpers. It also checks the host's reload count, which rises by one for each
// contract stored in every test here. Pages are assembled by page and row, so each case shows only
// the cells it varies.
class TestAgreementStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storesTheFixturePage();
    void secondVisitRewritesTheSameRows();
    void addressesFoundWithoutRegardToLetterCase();
    void sameAddressTwiceInOnePage();
    void pageWithoutAccountTableStoresNothing();
    void pageTextReachesTheDatabaseOnlyAsValues();
    void regionalDecimalSeparator();
    void failureInTheSecondOfThreeContracts();
    void failingViewReloadKeepsTheContract();

private:
    // Reads every column the reader writes, in id order, so the expected lists follow the order of
    // the page's rows.
    QStringList cpRows();

    std::unique_ptr<TempHome> fHome;
    std::unique_ptr<Tdmodule> fDm;
    std::unique_ptr<RecordingHost> fHost;
    std::unique_ptr<AgreementReader> fReader;
};

namespace {

// Wraps rows in the lower-case account_table class with a tbody, which is the form the reader
// takes as an account table.
QString page(const QString& rows) {
    return QStringLiteral("<div><table class=\"account_table\"><tbody>") + rows +
           QStringLiteral("</tbody></table></div>");
}

// Makes the four cells of one contract: address, contract, fuse, and a combined phases-and-voltage
// text such as 1x0,4 kV.
QString row(const QString& address, const QString& contract, const QString& fuse = QString(),
            const QString& phasesAndVoltage = QString()) {
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
        .arg(address, contract, fuse, phasesAndVoltage);
}

} // namespace

// The reader is given references to the module and the host, so cleanup releases it first and the
// temporary home last.
void TestAgreementStore::init() {
    fHome = std::make_unique<TempHome>();
    fDm = std::make_unique<Tdmodule>();
    fDm->PrepareDatabase();
    fHost = std::make_unique<RecordingHost>();
    fReader = std::make_unique<AgreementReader>(*fDm, *fHost);
}

void TestAgreementStore::cleanup() {
    fReader.reset();
    fHost.reset();
    fDm.reset();
    fHome.reset();
}

QStringList TestAgreementStore::cpRows() {
    return databaseRows(fDm->fbConnection,
                        QStringLiteral("select ADDR,CPSHASH,CPSHASH2,CONTRACTNR,CONTACT,OWNER,"
                                       "CP_FUSE,VOLTAGE,PHASES,REFNR,ENPACKAGE,NEXTRDATE "
                                       "from cp order by id"));
}

void TestAgreementStore::storesTheFixturePage() {
    fReader->ProcessAgreementPage(fixture(QStringLiteral("agreement.html")));
    // Digests computed with md5sum over the best-fit ASCII text.
    const QStringList expected{
        QStringLiteral("Pärnu mnt 12-3, Tallinn|F6FB3BEE819F07AA2BFF17288EB4F02C|"
                       "12E83F7A0348DE0D921F422326696027|EL-100234|||25|230|3||Kindel Pluss|"
                       "01.05.2024"),
        QStringLiteral("Õismäe tee 7-15, Tallinn|1881E3359CE49A374EF70AB0E25902CE|"
                       "44684CCF20989B793EEDD1C90A8D8419|EL-100877|||16|230|1||Börsipakett|"
                       "15.05.2024"),
        QStringLiteral("Süda tänav 1, Võru|5C0F08078A915435EC159ED8ADA62833|"
                       "5C214D4F36DDA934182F6A6AFE9791DD|EL-200015|||32|400|3||Universaal|"
                       "&nbsp;"),
    };
    // The third contract's next reading date is stored as the page gave it, with the reference
    // left undecoded, and the empty fields stay empty.
    QCOMPARE(cpRows(), expected);
    // Three contracts give three reloads, and cpQry holds all three rows with no change left
    // unsent.
    QCOMPARE(fHost->reloads, 3);
    QCOMPARE(fDm->cpQry.recordCount(), 3);
    QCOMPARE(fDm->cpQry.pendingChanges(), 0);
}

// A second visit must find each point again by its digest and update it in place, so the ids, the
// row values and the number of rows do not change.
void TestAgreementStore::secondVisitRewritesTheSameRows() {
    const QString markup = fixture(QStringLiteral("agreement.html"));
    fReader->ProcessAgreementPage(markup);
    const QStringList ids =
        databaseRows(fDm->fbConnection, QStringLiteral("select id from cp order by id"));
    const QStringList first = cpRows();
    fReader->ProcessAgreementPage(markup);
    QCOMPARE(databaseRows(fDm->fbConnection, QStringLiteral("select id from cp order by id")), ids);
    QCOMPARE(cpRows(), first);
    // Six reloads are three per visit: updating a contract reloads the views just as adding one
    // does.
    QCOMPARE(fHost->reloads, 6);
}

// The upper-case address has the same digest as the first one, so the second visit overwrites the
// address and contract of the same point.
void TestAgreementStore::addressesFoundWithoutRegardToLetterCase() {
    fReader->ProcessAgreementPage(
        page(row(QStringLiteral("Pärnu mnt 12-3, Tallinn"), QStringLiteral("EL-1"))));
    fReader->ProcessAgreementPage(
        page(row(QStringLiteral("PÄRNU MNT 12-3, TALLINN"), QStringLiteral("EL-2"))));
    QCOMPARE(databaseRows(fDm->fbConnection, QStringLiteral("select ADDR,CONTRACTNR from cp")),
             QStringList{QStringLiteral("PÄRNU MNT 12-3, TALLINN|EL-2")});

    // Blanks around the address are part of its digest: another consumption point.
    fReader->ProcessAgreementPage(
        page(row(QStringLiteral(" Pärnu mnt 12-3, Tallinn"), QStringLiteral("EL-3"))));
    // A leading blank changes the digest, so a second point is added.
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("cp")), 2);
}

// The second row finds the point that the first row of the same page just added, and its values
// replace the first row's values.
void TestAgreementStore::sameAddressTwiceInOnePage() {
    fReader->ProcessAgreementPage(
        page(row(QStringLiteral("Aia 1, Tartu"), QStringLiteral("EL-1"), QStringLiteral("16")) +
             row(QStringLiteral("AIA 1, TARTU"), QStringLiteral("EL-2"), QStringLiteral("25"))));
    QCOMPARE(
        databaseRows(fDm->fbConnection, QStringLiteral("select ADDR,CONTRACTNR,CP_FUSE from cp")),
        QStringList{QStringLiteral("AIA 1, TARTU|EL-2|25")});
    // Two reloads show that both rows were stored, one after the other.
    QCOMPARE(fHost->reloads, 2);
}

void TestAgreementStore::pageWithoutAccountTableStoresNothing() {
    // Looks through the SQL monitor's entries for a traced transaction.
    const auto transactionTraced = [this] {
        const QStringList entries = fDm->ZSQLMonitor1.entries();
        return std::ranges::any_of(entries, [](const QString& entry) {
            return entry.contains(QStringLiteral("cat: Transaction"));
        });
    };
    // A table whose class is ACCOUNT_TABLE in capitals and that has no tbody is not taken as the
    // account table: nothing is stored, nothing is reloaded, and no transaction is started.
    fReader->ProcessAgreementPage(QStringLiteral("<table class=\"ACCOUNT_TABLE\">") +
                                  row(QStringLiteral("A"), QStringLiteral("L")) +
                                  QStringLiteral("</table>"));
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("cp")), 0);
    QCOMPARE(fHost->reloads, 0);
    QVERIFY(!transactionTraced());

    // The same row inside page starts a transaction, which shows that the check above can see one.
    fReader->ProcessAgreementPage(page(row(QStringLiteral("A"), QStringLiteral("L"))));
    QVERIFY(transactionTraced());
}

void TestAgreementStore::pageTextReachesTheDatabaseOnlyAsValues() {
    // Quotes and SQL text in the cells must reach the columns unchanged, with the table left
    // intact.
    const QString address = QStringLiteral("x'); DROP TABLE cp;--");
    fReader->ProcessAgreementPage(page(row(address, QStringLiteral("EL-1\"; --"))));
    QCOMPARE(
        databaseRows(fDm->fbConnection, QStringLiteral("select ADDR,CPSHASH2,CONTRACTNR from cp")),
        QStringList{address + QStringLiteral("|5A867DD1C0E2E67ADFE04640C656545A|EL-1\"; --")});
}

// The separator of this process's regional settings converts; the other mark
// makes the value 0.
void TestAgreementStore::regionalDecimalSeparator() {
    // The expected values depend on the running process's locale, so both marks are worked out at
    // run time.
    const QString separator = QLocale::system().decimalPoint();
    const QString other =
        separator == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    fReader->ProcessAgreementPage(
        page(row(QStringLiteral("A"), QStringLiteral("L1"),
                 QStringLiteral("2") + separator + QStringLiteral("5"),
                 QStringLiteral("1x0") + separator + QStringLiteral("4 kV")) +
             row(QStringLiteral("B"), QStringLiteral("L2"),
                 QStringLiteral("2") + other + QStringLiteral("5"),
                 QStringLiteral("1x0") + other + QStringLiteral("4 kV"))));
    // With the locale's separator, 2,5 gives fuse 2.5 and 1x0,4 kV gives phases 1 and voltage 0.4;
    // with the other mark, fuse and voltage both become 0 while phases stays 1.
    QCOMPARE(databaseRows(fDm->fbConnection,
                          QStringLiteral("select ADDR,CP_FUSE,VOLTAGE,PHASES from cp order by id")),
             (QStringList{QStringLiteral("A|2.5|0.4|1"), QStringLiteral("B|0|0|1")}));
}

void TestAgreementStore::failureInTheSecondOfThreeContracts() {
    const QString tooLong = QString(300, QLatin1Char('a')); // ADDR holds 255 characters
    const QString markup = page(row(QStringLiteral("Aia 1"), QStringLiteral("L1")) +
                                row(tooLong, QStringLiteral("L2")) +
                                row(QStringLiteral("Aia 3"), QStringLiteral("L3")));
    // The second contract makes ProcessAgreementPage throw DatabaseError, which leaves the third
    // contract unprocessed.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, fReader->ProcessAgreementPage(markup));
    // The first contract had been committed before the failure and is kept.
    QCOMPARE(databaseRows(fDm->fbConnection, QStringLiteral("select ADDR from cp")),
             QStringList{QStringLiteral("Aia 1")});
    // Only the first contract reloaded the views, and no transaction is left open after the throw.
    QCOMPARE(fHost->reloads, 1);
    QVERIFY(!fDm->fbConnection.inTransaction());

    // Nothing of the failed contract is left to be found or sent again.
    QVERIFY(!fDm->cpQry.Locate({QStringLiteral("CPSHASH2")}, {AddressHash(tooLong)}));
    QCOMPARE(fDm->cpQry.pendingChanges(), 0);
    // The third contract, never reached before, stores normally on a new visit after Aia 1.
    fReader->ProcessAgreementPage(page(row(QStringLiteral("Aia 3"), QStringLiteral("L3"))));
    QCOMPARE(databaseRows(fDm->fbConnection, QStringLiteral("select ADDR from cp order by id")),
             (QStringList{QStringLiteral("Aia 1"), QStringLiteral("Aia 3")}));
}

void TestAgreementStore::failingViewReloadKeepsTheContract() {
    // The first reload throws, which ends the page after the first contract has been stored.
    fHost->onReload = [] { throw DatabaseError(QStringLiteral("views gone")); };
    QVERIFY_THROWS_EXCEPTION(
        DatabaseError,
        fReader->ProcessAgreementPage(page(row(QStringLiteral("Aia 1"), QStringLiteral("L1")) +
                                           row(QStringLiteral("Aia 2"), QStringLiteral("L2")))));
    // The contract whose reload threw stays stored, the second is never written, and no
    // transaction is left open.
    QCOMPARE(databaseRows(fDm->fbConnection, QStringLiteral("select ADDR from cp")),
             QStringList{QStringLiteral("Aia 1")});
    QVERIFY(!fDm->fbConnection.inTransaction());
}

QTEST_GUILESS_MAIN(TestAgreementStore)
#include "tst_agreementstore.moc"
