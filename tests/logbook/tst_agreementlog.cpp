// The agreement page stored into a real database file: one consumption point
// per contract, found again by its address digest.
#include "ReaderTestSupport.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/AgreementLog.h"
#include "readers/AgreementPageReader.h"
#include "readers/RecordKeys.h"
#include "store/Database.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QtTest>
#include <memory>

using namespace ReaderTestSupport;

// Each test gets its own temporary home, which holds a copy of the prepared database. The database
// and the log are built fresh in init and torn down in cleanup, so no row carries over from one
// test to the next.
class AgreementLogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storesTheFixturePage();
    void rowOfAnEarlierVersionWithReferencesIsFoundAndDecoded();
    void secondVisitWritesNothing();
    void addressesFoundWithoutRegardToLetterCaseBlanksOrTown();
    void sameAddressTwiceInOnePage();
    void pageWithoutAccountTableStoresNothing();
    void pageTextReachesTheDatabaseOnlyAsValues();
    void pageNumbersAreReadThePortalsWay();
    void failureInTheSecondOfThreeContracts();

private:
    QStringList cpRows();
    StoreResult storePage(const QString& markup);

    // These are held by pointer so that init can rebuild them for each test. The log works on the
    // database, and the database's file lives in the home.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<AgreementLog> m_log;
};

namespace {

// The class is written in lower case, the form that the reader finds. The test of a page with no
// account table shows that "ACCOUNT_TABLE" is not found.
QString page(const QString& rows) {
    return QStringLiteral("<div><table class=\"account_table\"><tbody>") + rows +
           QStringLiteral("</tbody></table></div>");
}

// A row has four cells: address, contract, fuse, and phases with voltage. Cells left to their
// defaults are empty.
QString row(const QString& address, const QString& contract, const QString& fuse = QString(),
            const QString& phasesAndVoltage = QString()) {
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
        .arg(address, contract, fuse, phasesAndVoltage);
}

} // namespace

// The prepared database is copied in before Database is opened from the home's settings, so its
// file sits under the temporary home. prepare() runs before the log is made over it.
void AgreementLogTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
    m_log = std::make_unique<AgreementLog>(*m_database);
}

// The objects are released in the reverse of the order init built them: the log first, then the
// database, then the home that holds its file.
void AgreementLogTest::cleanup() {
    m_log.reset();
    m_database.reset();
    m_home.reset();
}

// The markup goes through the page reader and then the log, the same two steps that a page the
// program is shown goes through.
StoreResult AgreementLogTest::storePage(const QString& markup) {
    return m_log->store(AgreementPageReader::readAccountTables(markup));
}

// Each row comes back as its columns joined by "|", in the order selected. Rows are ordered by id,
// which is the order they were added.
QStringList AgreementLogTest::cpRows() {
    return databaseRows(m_database->connection(),
                        QStringLiteral("select ADDR,CPSHASH,CPSHASH2,CONTRACTNR,CONTACT,OWNER,"
                                       "CP_FUSE,VOLTAGE,PHASES,REFNR,ENPACKAGE,NEXTRDATE "
                                       "from cp order by id"));
}

void AgreementLogTest::storesTheFixturePage() {
    const StoreResult result = storePage(fixture(QStringLiteral("agreement.html")));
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
                       "\u00A0"),
    };
    // CONTACT, OWNER and REFNR stay empty. The third contract has no next reading date, and a
    // no-break space is stored in its place.
    QCOMPARE(cpRows(), expected);
    // committedItems counts the contracts handled, and addedRows counts the cp rows newly
    // inserted.
    QCOMPARE(result.committedItems, 3);
    QCOMPARE(result.addedRows, 3);
    QVERIFY(!result.failed());
}

// An earlier version stored the address as the markup wrote it, and took its
// digest over that: the row is found by the same digest, written once with
// the decoded address, and not again.
void AgreementLogTest::rowOfAnEarlierVersionWithReferencesIsFoundAndDecoded() {
    // The digest is taken the way the earlier version took it: the raw markup text, with its
    // character references, in lower case, as Latin-1, hashed with MD5 and written in upper-case
    // hex.
    const QString address = "Kuuse &amp; Ko &lt;3&gt;";
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(address.toLower().toLatin1(), QCryptographicHash::Md5)
            .toHex()
            .toUpper());
    m_database->connection().execute(
        "insert into cp (id, addr, cpshash2, contractnr) values (5, :A, :H, 'L&amp;1')",
        {{"A", address}, {"H", digest}});
    const QString markup = page(row(address, "L&amp;1", "25", "3x230V"));

    const StoreResult first = storePage(markup);
    // The row keeps id 5 and its digest, while the address and the contract number are written
    // decoded. The second store then finds the row equal to the page, so it changes nothing.
    QCOMPARE(first.addedRows, 0);
    QCOMPARE(first.updatedRows, 1);
    const QStringList rows = databaseRows(m_database->connection(),
                                          "select ID,ADDR,CPSHASH2,CONTRACTNR from cp order by id");
    QCOMPARE(rows, QStringList{"5|Kuuse & Ko <3>|" + digest + "|L&1"});
    const StoreResult again = storePage(markup);
    QCOMPARE(again.addedRows + again.updatedRows, 0);
    QCOMPARE(cpRows().size(), 1);
}

// The transaction counter is used to prove that a page equal to what is stored does not even open
// a transaction. All 3 contracts still count as committed.
void AgreementLogTest::secondVisitWritesNothing() {
    const QString markup = fixture(QStringLiteral("agreement.html"));
    storePage(markup);
    const QStringList ids =
        databaseRows(m_database->connection(), QStringLiteral("select id from cp order by id"));
    const QStringList first = cpRows();
    const quint64 transactionsBefore = m_database->connection().transactionsStarted();
    const StoreResult again = storePage(markup);
    QCOMPARE(
        databaseRows(m_database->connection(), QStringLiteral("select id from cp order by id")),
        ids);
    QCOMPARE(cpRows(), first);
    QCOMPARE(again.committedItems, 3);
    QCOMPARE(again.addedRows, 0);
    QCOMPARE(again.updatedRows, 0);
    QCOMPARE(m_database->connection().transactionsStarted(), transactionsBefore);
}

void AgreementLogTest::addressesFoundWithoutRegardToLetterCaseBlanksOrTown() {
    storePage(page(row(QStringLiteral("Pärnu mnt 12-3, Tallinn"), QStringLiteral("EL-1"))));
    const StoreResult changed =
        storePage(page(row(QStringLiteral("PÄRNU MNT 12-3, TALLINN"), QStringLiteral("EL-2"))));
    QCOMPARE(changed.updatedRows, 1);
    QCOMPARE(changed.addedRows, 0);
    QCOMPARE(
        databaseRows(m_database->connection(), QStringLiteral("select ADDR,CONTRACTNR from cp")),
        QStringList{QStringLiteral("PÄRNU MNT 12-3, TALLINN|EL-2")});

    // Blanks around it, or a town before it, leave the same point, under the
    // address it was stored with.
    storePage(page(row(QStringLiteral(" Pärnu mnt 12-3, Tallinn"), QStringLiteral("EL-3"))));
    // Unlike the change of case above, these two forms change only CONTRACTNR. A double blank and
    // a missing blank after the comma also lead to the same point.
    storePage(
        page(row(QStringLiteral("Harjumaa, Pärnu mnt  12-3,Tallinn"), QStringLiteral("EL-4"))));
    QCOMPARE(
        databaseRows(m_database->connection(), QStringLiteral("select ADDR,CONTRACTNR from cp")),
        QStringList{QStringLiteral("PÄRNU MNT 12-3, TALLINN|EL-4")});
}

// Both rows match the same point once letter case is ignored, so one row is stored and the later
// row's values win. Both rows are committed, but only the first adds a row.
void AgreementLogTest::sameAddressTwiceInOnePage() {
    const StoreResult result = storePage(
        page(row(QStringLiteral("Aia 1, Tartu"), QStringLiteral("EL-1"), QStringLiteral("16")) +
             row(QStringLiteral("AIA 1, TARTU"), QStringLiteral("EL-2"), QStringLiteral("25"))));
    QCOMPARE(databaseRows(m_database->connection(),
                          QStringLiteral("select ADDR,CONTRACTNR,CP_FUSE from cp")),
             QStringList{QStringLiteral("AIA 1, TARTU|EL-2|25")});
    QCOMPARE(result.committedItems, 2);
    QCOMPARE(result.addedRows, 1);
}

void AgreementLogTest::pageWithoutAccountTableStoresNothing() {
    const quint64 before = m_database->connection().transactionsStarted();
    const auto transactionTraced = [&] {
        return m_database->connection().transactionsStarted() != before;
    };
    // With the class in upper case, the page gives no contracts, and no transaction is begun. The
    // correct page that follows does begin one, which shows the counter moves.
    const StoreResult result =
        storePage(QStringLiteral("<table class=\"ACCOUNT_TABLE\">") +
                  row(QStringLiteral("A"), QStringLiteral("L")) + QStringLiteral("</table>"));
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("cp")), 0);
    QCOMPARE(result.committedItems, 0);
    QVERIFY(!transactionTraced());

    storePage(page(row(QStringLiteral("A"), QStringLiteral("L"))));
    QVERIFY(transactionTraced());
}

// The SQL-like text is stored exactly as written, and the table is still there to read it back.
// This shows the page text goes in only as bound values.
void AgreementLogTest::pageTextReachesTheDatabaseOnlyAsValues() {
    const QString address = QStringLiteral("x'); DROP TABLE cp;--");
    storePage(page(row(address, QStringLiteral("EL-1\"; --"))));
    QCOMPARE(databaseRows(m_database->connection(),
                          QStringLiteral("select ADDR,CPSHASH2,CONTRACTNR from cp")),
             QStringList{address + QStringLiteral("|5A867DD1C0E2E67ADFE04640C656545A|EL-1\"; --")});
}

// The page's numbers are read the portal's way, whatever this process's
// locale: a decimal comma (or point), blanks between thousands; a fuse with
// its unit is no number.
void AgreementLogTest::pageNumbersAreReadThePortalsWay() {
    storePage(page(row(QStringLiteral("A"), QStringLiteral("L1"), QStringLiteral("2,5"),
                       QStringLiteral("1x0,4 kV")) +
                   row(QStringLiteral("B"), QStringLiteral("L2"), QStringLiteral("2.5"),
                       QStringLiteral("3x0.4 kV")) +
                   row(QStringLiteral("C"), QStringLiteral("L3"), QStringLiteral("16 A"),
                       QStringLiteral("3x6\u00A0000 V"))));
    QCOMPARE(databaseRows(m_database->connection(),
                          QStringLiteral("select ADDR,CP_FUSE,VOLTAGE,PHASES from cp order by id")),
             (QStringList{QStringLiteral("A|2.5|0.4|1"), QStringLiteral("B|2.5|0.4|3"),
                          QStringLiteral("C|0|6000|3")}));
}

// Each contract is committed on its own. The address that is too long fails only its own contract:
// the message names the field and both lengths, and no transaction is left open.
void AgreementLogTest::failureInTheSecondOfThreeContracts() {
    const QString tooLong = QString(300, QLatin1Char('a')); // ADDR holds 255 characters
    const QString markup = page(row(QStringLiteral("Aia 1"), QStringLiteral("L1")) +
                                row(tooLong, QStringLiteral("L2")) +
                                row(QStringLiteral("Aia 3"), QStringLiteral("L3")));
    const StoreResult result = storePage(markup);
    QVERIFY(result.failed());
    QVERIFY(!result.failure->isEmpty());
    QCOMPARE(*result.failure,
             QStringLiteral("väli „aadress“ on liiga pikk: 300 märki, lubatud 255"));
    // The contracts after the failing one are stored all the same.
    QCOMPARE(
        databaseRows(m_database->connection(), QStringLiteral("select ADDR from cp order by id")),
        (QStringList{QStringLiteral("Aia 1"), QStringLiteral("Aia 3")}));
    QCOMPARE(result.committedItems, 2);
    QCOMPARE(result.failedItems, 1);
    QVERIFY(!m_database->connection().inTransaction());

    // Nothing of the failed contract is left behind, nothing is stored twice.
    storePage(page(row(QStringLiteral("Aia 3"), QStringLiteral("L3"))));
    QCOMPARE(
        databaseRows(m_database->connection(), QStringLiteral("select ADDR from cp order by id")),
        (QStringList{QStringLiteral("Aia 1"), QStringLiteral("Aia 3")}));
}

// The test builds a core application object with no GUI, and the database code runs under it.
QTEST_GUILESS_MAIN(AgreementLogTest)
#include "tst_agreementlog.moc"
