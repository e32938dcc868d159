// Meter blocks stored into a real database file: consumption point, meter,
// displays and readings, each added only once, one transaction per block.
#include "ReaderTestSupport.h"
#include "TempHome.h"
#include "logbook/AgreementLog.h"
#include "logbook/ReadingsLog.h"
#include "readers/AgreementPageReader.h"
#include "readers/ReadingsPageReader.h"
#include "readers/RecordKeys.h"
#include "store/Database.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace ReaderTestSupport;

// Each test gets a fresh copy of the prepared database file, a Database over it and a ReadingsLog
// built on that Database. Counts such as table sizes and transactionsStarted therefore start from
// the same state in every test.
class ReadingsLogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storesTheFixturePage();
    void historyRowsStoreAtTheirOwnDates_data();
    void historyRowsStoreAtTheirOwnDates();
    void laterPageWithOneNewRowAddsOneReadingPerDisplay();
    void emptyTableStoresNothing();
    void secondVisitStoresNothing();
    void firstBlockInsertsSecondFindsEverything();
    void firstBlockFindsEverythingSecondInsertsAReading();
    void newDisplayAloneIsNoAddedRow();
    void failureInTheSecondOfThreeBlocks();
    void engineFailureUndoesItsBlockAlone();
    void letterCaseDuplicatesAreTheSame();
    void aMeterKeepsItsPointWhateverFormThePageGivesTheAddress();
    void blanksAroundAReadingMakeNoOtherReading();
    void displayNamedTwiceInOneHeaderIsStoredOnce();
    void implausibleDateFailsItsRowAlone_data();
    void implausibleDateFailsItsRowAlone();
    void emptyAddress();
    void readingDateNotStored_data();
    void readingDateNotStored();
    void blockWithoutDisplays();
    void meterTypeIsStoredAndKeptUpToDate();
    void agreementPageFindsTheConsumptionPoints();
    void readingOfAnEarlierPieceIsStoredOnceWhenStoringTogether();

private:
    // Returns one text row per stored reading, in insertion order, so a test can compare the whole
    // readings table in a single QCOMPARE.
    QStringList readingRows();
    // Hands the blocks straight to the log and skips the page reader, so a test can build blocks
    // that no page markup would give.
    StoreResult store(const std::vector<MeterBlock>& blocks);
    // Runs ReadingsPageReader first, so the page parsing is tested together with the storing.
    StoreResult storePage(const QString& markup);

    // Members are destroyed in reverse order of declaration: the log first, then the database it
    // was given, then the home with its file. cleanup resets them in that same order.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<ReadingsLog> m_log;
};

namespace {

// A display line with its reading in the block's one history row.
struct ShownDisplay {
    // Goes into the block's displays at the same index as its reading goes into the history row,
    // so reading and display pair up by position.
    DisplayLine line;
    QString reading;
};

// The block has exactly one history row, dated with the given text. An empty displays list gives a
// row with no readings. The contract number is the same for every block and starts with a blank.
MeterBlock block(const QString& address, const QString& meter, const QString& date,
                 const std::vector<ShownDisplay>& displays) {
    MeterBlock data;
    data.address = address;
    data.meterNumber = meter;
    data.contractNumber = QStringLiteral(" EL-1");
    // The date stays as text. Whether it is a usable day is for the log to decide, so empty,
    // malformed or impossible dates reach the log unchanged.
    HistoryRow row{date, {}};
    for (const ShownDisplay& display : displays) {
        data.displays.push_back(display.line);
        row.readings << display.reading;
    }
    data.history.push_back(row);
    return data;
}

// The type comes first here, but DisplayLine takes the number first, so the arguments are swapped
// on the way in.
ShownDisplay display(const QString& type, const QString& number, const QString& reading) {
    return {DisplayLine{number, type}, reading};
}

// Two display types as a page names them. Tests that need two displays on one meter use one of
// each.
const QString kDay = QStringLiteral("päev");
const QString kNight = QStringLiteral("öö");

} // namespace

// The database is prepared before the log is built, because the log is given the Database object.
void ReadingsLogTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
    m_log = std::make_unique<ReadingsLog>(*m_database);
}

// Teardown runs in reverse of init, so no object outlives the one it was built on.
void ReadingsLogTest::cleanup() {
    m_log.reset();
    m_database.reset();
    m_home.reset();
}

StoreResult ReadingsLogTest::store(const std::vector<MeterBlock>& blocks) {
    return m_log->store(blocks);
}

StoreResult ReadingsLogTest::storePage(const QString& markup) {
    return m_log->store(ReadingsPageReader::readMeterBlocks(markup));
}

// Every stored reading with its display, meter and consumption point.
QStringList ReadingsLogTest::readingRows() {
    // databaseRows joins a row's columns with '|', as the expected strings show. Ordering by the
    // reading id makes the list follow the order in which readings were written.
    return databaseRows(
        m_database->connection(),
        QStringLiteral("select c.ADDR, m.METERNR, d.DISPLAYNR, d.MRTYPE, r.RDDATE, r.RDTYPE, "
                       "r.READING from readings r "
                       "join mdisplay d on d.id = r.mdisplay_id "
                       "join cp_meters m on m.id = d.meter_id "
                       "join cp c on c.id = m.cp_id order by r.id"));
}

// One fixture page with three meters at three points, two of them with a day and a night display
// and one with three displays: 3 points, 3 meters, 6 displays and 6 readings in all.
void ReadingsLogTest::storesTheFixturePage() {
    // Read before storing, so the page can be shown to take exactly one transaction.
    const quint64 transactions = m_database->connection().transactionsStarted();
    const StoreResult result = storePage(fixture(QStringLiteral("count-three-meters.html")));
    QVERIFY(!result.failed());
    // The readings page fills only the address, one of the address digests and the contract
    // number. Every other column is stored empty or zero until the agreement page fills it.
    QCOMPARE(databaseRows(m_database->connection(),
                          QStringLiteral("select ADDR,CPSHASH,CPSHASH2,CONTRACTNR,CONTACT,OWNER,"
                                         "CP_FUSE,VOLTAGE,PHASES,REFNR,ENPACKAGE,NEXTRDATE "
                                         "from cp order by id")),
             (QStringList{
                 QStringLiteral("Pärnu mnt 12-3, Tallinn||12E83F7A0348DE0D921F422326696027|"
                                "EL-100234|||0|0|0|||"),
                 QStringLiteral("Õismäe tee 7-15, Tallinn||44684CCF20989B793EEDD1C90A8D8419|"
                                "EL-100877|||0|0|0|||"),
                 QStringLiteral("Süda tänav 1, Võru||5C214D4F36DDA934182F6A6AFE9791DD|"
                                "EL-200015|||0|0|0|||"),
             }));
    // Only the meter number comes from this page. The type, digit count, factor and barcode stay
    // empty or zero.
    QCOMPARE(databaseRows(m_database->connection(),
                          QStringLiteral("select METERNR,METERTYPE,DIGITS,TFACTOR,BARCODE "
                                         "from cp_meters order by id")),
             (QStringList{QStringLiteral("12345678||0|0|"), QStringLiteral("87654321||0|0|"),
                          QStringLiteral("55500011||0|0|")}));
    // Display values computed with Python's zlib.crc32 over the best-fit text.
    QCOMPARE(
        databaseRows(m_database->connection(),
                     QStringLiteral("select DISPLAYNR,MRTYPE,UNIQV from mdisplay order by id")),
        (QStringList{
            QStringLiteral("1.8.1|päev|-1978473346"),
            QStringLiteral("1.8.2|öö|1743062219"),
            QStringLiteral("1.8.0|24h|177735980"),
            QStringLiteral("1.8.1|päev|-1978473346"),
            QStringLiteral("1.8.2|öö|1743062219"),
            QStringLiteral("1.8.0|üld|77138206"),
        }));
    // Each reading's RDTYPE repeats its display's type. The readings keep their leading zeros
    // because they are stored as text.
    QCOMPARE(readingRows(),
             (QStringList{
                 QStringLiteral("Pärnu mnt 12-3, Tallinn|12345678|1.8.1|päev|2024-03-05 00:00:00|"
                                "päev|004512"),
                 QStringLiteral("Pärnu mnt 12-3, Tallinn|12345678|1.8.2|öö|2024-03-05 00:00:00|"
                                "öö|002210"),
                 QStringLiteral("Õismäe tee 7-15, Tallinn|87654321|1.8.0|24h|2024-03-04 00:00:00|"
                                "24h|031877"),
                 QStringLiteral("Süda tänav 1, Võru|55500011|1.8.1|päev|2024-03-01 00:00:00|"
                                "päev|000871"),
                 QStringLiteral("Süda tänav 1, Võru|55500011|1.8.2|öö|2024-03-01 00:00:00|"
                                "öö|000402"),
                 QStringLiteral("Süda tänav 1, Võru|55500011|1.8.0|üld|2024-03-01 00:00:00|"
                                "üld|001273"),
             }));
    // committedItems counts the blocks: one per meter.
    QCOMPARE(result.committedItems, 3);
    QCOMPARE(result.addedReadings, 6);
    // 3 points + 3 meters + 6 readings = 12. Displays are not counted, as
    // newDisplayAloneIsNoAddedRow shows.
    QCOMPARE(result.addedRows, 3 + 3 + 6);
    QCOMPARE(m_database->connection().transactionsStarted(), transactions + 1); // one a page
}

namespace {

// A readings table of meter M1 with a day and a night display, and the
// given rows after its header.
QString historyTable(const QString& rows) {
    // The header pairs each type span with the number span after it, giving display 1.8.1 of type
    // Päev and 1.8.2 of type Öö for meter M1. The meter number follows a no-break space after the
    // contract number.
    return QStringLiteral("<table class=\"readingsTable\"><tr><td class=\"meters-meter_address\">"
                          "Koht, Aia 1</td><td class=\"meters-meter_agreementNumber\">Leping: L1"
                          "&nbsp;Arvesti: M1</td></tr><tr class=\"ba header\"><th><span>Päev"
                          "</span><span>1.8.1</span><span>Öö</span><span>1.8.2</span></th></tr>") +
           rows + QStringLiteral("</table>");
}

// A null date leaves the date cell out altogether, which is how a row without a date is built. An
// empty, non-null string would still write an empty cell.
QString historyRow(const QString& date, const QStringList& readings) {
    QString row = QStringLiteral("<tr>");
    if (!date.isNull())
        row += QStringLiteral("<td class=\"meters-historyDateTime\">%1</td>").arg(date);
    for (const QString& reading : readings)
        row += QStringLiteral("<td class=\"meters-historyRead\">%1</td>").arg(reading);
    return row + QStringLiteral("</tr>");
}

} // namespace

void ReadingsLogTest::historyRowsStoreAtTheirOwnDates_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("stored"); // display|day|reading, in storing order
    QTest::newRow("one row") << historyRow("05.12.2023", {"100", "50"})
                             << QStringList{"1.8.1|2023-12-05|100", "1.8.2|2023-12-05|50"};
    // Readings are stored in page order, row by row and display by display, not sorted by date.
    QTest::newRow("three rows, newest first")
        << historyRow("05.12.2023", {"300", "150"}) + historyRow("05.11.2023", {"200", "100"}) +
               historyRow("05.01.2022", {"100", "50"})
        << QStringList{"1.8.1|2023-12-05|300", "1.8.2|2023-12-05|150", "1.8.1|2023-11-05|200",
                       "1.8.2|2023-11-05|100", "1.8.1|2022-01-05|100", "1.8.2|2022-01-05|50"};
    QTest::newRow("rows in any order")
        << historyRow("05.11.2023", {"200", "100"}) + historyRow("05.12.2023", {"300", "150"})
        << QStringList{"1.8.1|2023-11-05|200", "1.8.2|2023-11-05|100", "1.8.1|2023-12-05|300",
                       "1.8.2|2023-12-05|150"};
    // A cell beyond the last display is dropped (the 99). A display without a cell gets no reading
    // (the night display on 05.12).
    QTest::newRow("fewer reading cells than displays")
        << historyRow("05.12.2023", {"300"}) + historyRow("05.11.2023", {"200", "100", "99"})
        << QStringList{"1.8.1|2023-12-05|300", "1.8.1|2023-11-05|200", "1.8.2|2023-11-05|100"};
    // Only the third row is stored: the first has readings but no date cell, the second has a date
    // but no reading cells.
    QTest::newRow("a row without a date, a date without readings")
        << historyRow(QString(), {"7", "8"}) + historyRow("05.12.2023", {}) +
               historyRow("05.11.2023", {"200", "100"})
        << QStringList{"1.8.1|2023-11-05|200", "1.8.2|2023-11-05|100"};
    // Line breaks and blanks around a cell are trimmed before the reading is stored.
    QTest::newRow("readings written over several lines")
        << historyRow("05.12.2023", {"\n                  300\n", " 150 "})
        << QStringList{"1.8.1|2023-12-05|300", "1.8.2|2023-12-05|150"};
}

void ReadingsLogTest::historyRowsStoreAtTheirOwnDates() {
    QFETCH(QString, rows);
    QFETCH(QStringList, stored);
    const QString page = historyTable(rows);
    const StoreResult first = storePage(page);
    QVERIFY(!first.failed());
    const QStringList found = databaseRows(
        m_database->connection(),
        QStringLiteral("select d.DISPLAYNR || '|' || cast(r.RDDATE as date) || '|' || r.READING "
                       "from readings r join mdisplay d on d.id = r.mdisplay_id order by r.id"));
    QCOMPARE(found, stored);
    // addedReadings counts each stored reading once, so it equals the number of expected lines.
    QCOMPARE(first.addedReadings, stored.size());

    // The same page again adds nothing.
    QCOMPARE(storePage(page).addedRows, 0);
    // The table still holds the same count, so the repeat page found every reading it brought.
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("readings")), stored.size());
}

// The older page has two rows of two readings, 4 in all. The later page repeats those rows below a
// new one, so only the new row's two readings are added: 6 in the table, all for the one meter.
void ReadingsLogTest::laterPageWithOneNewRowAddsOneReadingPerDisplay() {
    const QString older =
        historyRow("05.11.2023", {"200", "100"}) + historyRow("05.10.2023", {"150", "80"});
    storePage(historyTable(older));
    const StoreResult later =
        storePage(historyTable(historyRow("05.12.2023", {"300", "150"}) + older));
    QCOMPARE(later.addedReadings, 2);
    QCOMPARE(later.metersWithNewReadings, 1);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("readings")), 6);
}

// A table in which nothing is recognised leaves no empty consumption point
// or meter behind.
void ReadingsLogTest::emptyTableStoresNothing() {
    const StoreResult result =
        storePage(QStringLiteral("<table class=\"readingsTable\"><tr><td>Tere</td></tr></table>"));
    // A page with nothing recognisable in it is not a failure. It only stores nothing.
    QVERIFY(!result.failed());
    QCOMPARE(result.addedRows, 0);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("cp")), 0);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("cp_meters")), 0);
}

void ReadingsLogTest::secondVisitStoresNothing() {
    const QString markup = fixture(QStringLiteral("count-three-meters.html"));
    storePage(markup);
    const QStringList stored = readingRows();

    // Both snapshots are taken before the second store, so any statement or transaction it caused
    // would show as a difference.
    const quint64 transactions = m_database->connection().transactionsStarted();
    const QStringList traced = m_database->trace().entries();
    const StoreResult again = storePage(markup);
    // Nothing new: not even a transaction is started, and no statement is
    // run, as each would start and commit one in the engine.
    QCOMPARE(m_database->trace().entries(), traced);
    QCOMPARE(m_database->connection().transactionsStarted(), transactions);
    QCOMPARE(readingRows(), stored);
    QCOMPARE(again.addedRows, 0);
    // A block counts as committed even when it finds everything and writes nothing.
    QCOMPARE(again.committedItems, 3);
    // The table counts are unchanged: 3 points and meters, and 6 displays.
    for (const char* table : {"cp", "cp_meters", "mdisplay"})
        QCOMPARE(databaseCount(m_database->connection(), QLatin1String(table)),
                 QLatin1String(table) == QLatin1String("mdisplay") ? 6 : 3);
}

// Aia 2 is stored first. The second call puts the new block Aia 1 before it, and Aia 2 finds its
// point, meter, display and reading already there.
void ReadingsLogTest::firstBlockInsertsSecondFindsEverything() {
    const MeterBlock known = block(QStringLiteral("Aia 2"), QStringLiteral("M2"),
                                   QStringLiteral("01.03.2024"), {display(kDay, "1", "10")});
    QCOMPARE(store({known}).addedRows, 3);

    const StoreResult result =
        store({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("01.03.2024"),
                     {display(kDay, "1", "10")}),
               known});
    QCOMPARE(result.committedItems, 2);
    QCOMPARE(result.addedRows, 3); // all of them by the first block
    // One reading from each call.
    QCOMPARE(readingRows().size(), 2);
}

// Here the known block comes first and adds nothing. The block after it is the same meter on a new
// day, so only one reading row is added.
void ReadingsLogTest::firstBlockFindsEverythingSecondInsertsAReading() {
    const MeterBlock known = block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                                   QStringLiteral("01.03.2024"), {display(kDay, "1", "10")});
    store({known});

    const StoreResult result =
        store({known, block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                            QStringLiteral("02.03.2024"), {display(kDay, "1", "11")})});
    QCOMPARE(result.addedRows, 1);
    QCOMPARE(result.addedReadings, 1);
    // The database fills in the time the reading was stored.
    QCOMPARE(databaseRows(m_database->connection(),
                          QStringLiteral("select RDDATE, CREATED is not null from readings "
                                         "where reading = '11'")),
             QStringList{QStringLiteral("2024-03-02 00:00:00|true")});
}

// With no date and an empty reading, only the point, meter and displays are stored. The second
// call adds the night display, and addedRows still counts nothing.
void ReadingsLogTest::newDisplayAloneIsNoAddedRow() {
    store({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QString(),
                 {display(kDay, "1", "")})});
    const StoreResult result =
        store({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QString(),
                     {display(kDay, "1", ""), display(kNight, "2", "")})});
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("mdisplay")), 2);
    QCOMPARE(result.addedRows, 0);
}

void ReadingsLogTest::failureInTheSecondOfThreeBlocks() {
    const MeterBlock first = block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                                   QStringLiteral("01.03.2024"), {display(kDay, "1", "10")});
    // READING holds 20 characters: the block fails after its consumption
    // point, meter and display were written inside its transaction.
    MeterBlock second = block(QStringLiteral("Aia 2"), QStringLiteral("M2"),
                              QStringLiteral("01.03.2024"), {display(kDay, "1", QString(25, '9'))});
    const MeterBlock third = block(QStringLiteral("Aia 3"), QStringLiteral("M3"),
                                   QStringLiteral("01.03.2024"), {display(kDay, "1", "30")});

    // Blocks are reckoned one after another. The second fails, and neither its point, its meter
    // nor its display is kept.
    const StoreResult result = store({first, second, third});
    QVERIFY(result.failed());
    // The message names the field, not the engine's text.
    QCOMPARE(*result.failure, QStringLiteral("väli „näit“ on liiga pikk: 25 märki, lubatud 20"));
    QCOMPARE(result.failedItems, 1);
    QCOMPARE(result.committedItems, 2); // the block after it is stored all the same
    // 3 rows each for the first and third blocks: point, meter and reading.
    QCOMPARE(result.addedRows, 6);
    // A failed block leaves no transaction open behind it.
    QVERIFY(!m_database->connection().inTransaction());
    QCOMPARE(
        databaseRows(m_database->connection(), QStringLiteral("select ADDR from cp order by id")),
        (QStringList{QStringLiteral("Aia 1"), QStringLiteral("Aia 3")}));
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("cp_meters")), 2);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("mdisplay")), 2);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("readings")), 2);

    // Stored again once mended, the blocks go in exactly once.
    second.history[0].readings[0] = QStringLiteral("20");
    QVERIFY(!store({first, second, third}).failed());
    // Aia 2 now comes last by id because it is inserted only now. The first and third blocks add
    // nothing on the second pass.
    QCOMPARE(
        databaseRows(m_database->connection(), QStringLiteral("select ADDR from cp order by id")),
        (QStringList{QStringLiteral("Aia 1"), QStringLiteral("Aia 3"), QStringLiteral("Aia 2")}));
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("cp_meters")), 3);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("mdisplay")), 3);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("readings")), 3);
}

// The engine refuses the second block's reading after its consumption point,
// meter and display were written in the page's transaction: they are undone,
// the blocks around it are committed, and a later visit stores it whole.
void ReadingsLogTest::engineFailureUndoesItsBlockAlone() {
    DatabaseConnection& connection = m_database->connection();
    // The log's own checks pass the text BAD, but the engine refuses it, so the failure comes from
    // the engine itself.
    connection.executeDirect(
        QStringLiteral("alter table readings add constraint no_bad check (reading <> 'BAD')"));
    const MeterBlock first = block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                                   QStringLiteral("01.03.2024"), {display(kDay, "1", "10")});
    MeterBlock second = block(QStringLiteral("Aia 2"), QStringLiteral("M2"),
                              QStringLiteral("01.03.2024"), {display(kDay, "1", "BAD")});
    const MeterBlock third = block(QStringLiteral("Aia 3"), QStringLiteral("M3"),
                                   QStringLiteral("01.03.2024"), {display(kDay, "1", "30")});

    // Read before storing, to show that all three blocks share one transaction even though one of
    // them fails.
    const quint64 transactions = connection.transactionsStarted();
    const StoreResult result = store({first, second, third});
    QVERIFY(result.failed());
    // An engine refusal leaves details beside the message.
    QVERIFY(!result.failureDetails.isEmpty());
    QCOMPARE(result.failedItems, 1);
    QCOMPARE(result.committedItems, 2);
    // 3 rows for each good block, but only one reading each.
    QCOMPARE(result.addedRows, 6);
    QCOMPARE(result.addedReadings, 2);
    QVERIFY(!connection.inTransaction());
    QCOMPARE(connection.transactionsStarted(), transactions + 1);
    QCOMPARE(databaseRows(connection, QStringLiteral("select ADDR from cp order by id")),
             (QStringList{QStringLiteral("Aia 1"), QStringLiteral("Aia 3")}));
    QCOMPARE(databaseRows(connection, QStringLiteral("select METERNR from cp_meters order by id")),
             (QStringList{QStringLiteral("M1"), QStringLiteral("M3")}));
    QCOMPARE(databaseCount(connection, QStringLiteral("mdisplay")), 2);
    QCOMPARE(databaseRows(connection, QStringLiteral("select READING from readings order by id")),
             (QStringList{QStringLiteral("10"), QStringLiteral("30")}));

    // What the failed block wrote is not taken as stored: mended, it is
    // stored whole, and the others are not stored twice.
    second.history[0].readings[0] = QStringLiteral("20");
    const StoreResult again = store({first, second, third});
    QVERIFY(!again.failed());
    // The mended block's point, meter and reading: the first and third find everything.
    QCOMPARE(again.addedRows, 3);
    QCOMPARE(
        databaseRows(connection, QStringLiteral("select ADDR from cp order by id")),
        (QStringList{QStringLiteral("Aia 1"), QStringLiteral("Aia 3"), QStringLiteral("Aia 2")}));
    QCOMPARE(databaseCount(connection, QStringLiteral("mdisplay")), 3);
    QCOMPARE(databaseCount(connection, QStringLiteral("readings")), 3);
}

// The second block differs only in letter case and in blanks around its address, meter number and
// reading. It is taken as the first one, and the first block's texts are what is stored.
void ReadingsLogTest::letterCaseDuplicatesAreTheSame() {
    store({block(QStringLiteral("Aia 1"), QStringLiteral("ab-1"), QStringLiteral("01.03.2024"),
                 {display(kDay, "1", "0012a")}),
           block(QStringLiteral("AIA 1"), QStringLiteral(" AB-1 "), QStringLiteral("01.03.2024"),
                 {display(kDay, "1", "0012A")})});
    QCOMPARE(databaseRows(m_database->connection(), QStringLiteral("select ADDR from cp")),
             QStringList{QStringLiteral("Aia 1")});
    QCOMPARE(
        databaseRows(m_database->connection(), QStringLiteral("select METERNR from cp_meters")),
        QStringList{QStringLiteral("ab-1")});
    QCOMPARE(databaseRows(m_database->connection(), QStringLiteral("select READING from readings")),
             QStringList{QStringLiteral("0012a")});
}

// A meter's number names its point; a new meter finds its point by the
// address's form, a town before it, blanks and letter case aside.
void ReadingsLogTest::aMeterKeepsItsPointWhateverFormThePageGivesTheAddress() {
    // The first store creates the point Pärnu mnt 5 with meter 7654321.
    store({block(QStringLiteral("Pärnu mnt 5"), QStringLiteral("7654321"),
                 QStringLiteral("01.01.2025"), {display(kDay, "1.8.0", "10000")})});
    // The second store brings the same meter under the address with a town before it, a new meter
    // M-2 under that address in capitals with a doubled blank, and the same meter again under Kase
    // 9. All of them land on the one stored point.
    store({block(QStringLiteral("Tallinn, Pärnu mnt 5"), QStringLiteral("7654321"),
                 QStringLiteral("31.12.2025"), {display(kDay, "1.8.0", "14920")}),
           block(QStringLiteral("TALLINN,  PÄRNU MNT 5"), QStringLiteral("M-2"),
                 QStringLiteral("31.12.2025"), {display(kDay, "1", "5")}),
           block(QStringLiteral("Kase 9"), QStringLiteral("7654321"), QStringLiteral("01.02.2026"),
                 {display(kDay, "1.8.0", "15300")})});
    QCOMPARE(databaseRows(m_database->connection(), QStringLiteral("select ADDR from cp")),
             QStringList{QStringLiteral("Pärnu mnt 5")});
    QCOMPARE(databaseRows(m_database->connection(),
                          QStringLiteral("select METERNR from cp_meters order by id")),
             (QStringList{QStringLiteral("7654321"), QStringLiteral("M-2")}));
    // Display 1.8.0 of 7654321 and display 1 of M-2. The readings are 10000, 14920, 5 and 15300.
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("mdisplay")), 2);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("readings")), 4);
}

// The second store gives the same day without leading zeros and the reading with a trailing blank,
// which matches the stored reading. The third store has the same text on another day, so it is
// stored.
void ReadingsLogTest::blanksAroundAReadingMakeNoOtherReading() {
    store({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("01.03.2024"),
                 {display(kDay, "1", "10")})});
    store({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("1.3.2024"),
                 {display(kDay, "1", "10 ")})});
    store({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("02.03.2024"),
                 {display(kDay, "1", "10")})});
    QCOMPARE(databaseRows(m_database->connection(),
                          QStringLiteral("select RDDATE, READING from readings order by id")),
             (QStringList{QStringLiteral("2024-03-01 00:00:00|10"),
                          QStringLiteral("2024-03-02 00:00:00|10")}));
    // A reading stored with blanks by an earlier version is found again too.
    m_database->connection().execute(
        QStringLiteral("insert into readings (mdisplay_id, rddate, reading) values "
                       "((select first 1 mdisplay_id from readings), :D, :R)"),
        {{QStringLiteral("D"), QDateTime(QDate(2024, 3, 3), QTime(0, 0))},
         {QStringLiteral("R"), QStringLiteral("\n               12")}});
    // Storing 12 for that day finds the padded row and adds nothing.
    QCOMPARE(store({block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                          QStringLiteral("03.03.2024"), {display(kDay, "1", "12")})})
                 .addedReadings,
             0);
}

// The reading added for the first line must be found by the second at once,
// before the reading dataset is read again.
void ReadingsLogTest::displayNamedTwiceInOneHeaderIsStoredOnce() {
    // Both header pairs name display 1 of type Päev, and both cells of the one row read 100.
    const StoreResult result = storePage(QStringLiteral(
        "<table class=\"readingsTable\">"
        "<tr><td class=\"meters-meter_address\">Koht, Aia 1</td>"
        "<td class=\"meters-meter_agreementNumber\">Leping: L&nbsp;Arvesti: M</td></tr>"
        "<tr class=\"ba header\"><th><span>Päev</span><span>1</span>"
        "<span>Päev</span><span>1</span></th></tr>"
        "<tr><td class=\"meters-historyDateTime\">01.03.2024</td>"
        "<td class=\"meters-historyRead\">100</td>"
        "<td class=\"meters-historyRead\">100</td></tr></table>"));
    QVERIFY(!result.failed());
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("mdisplay")), 1);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("readings")), 1);
}

// Accepted dates run from 1 January 1990 to a year after today, both ends included. The rows test
// each edge and one day past it. 5.12.11 is read as the year 11, so it is refused.
void ReadingsLogTest::implausibleDateFailsItsRowAlone_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("stored");
    // Dates relative to today keep the edge rows on the edge whatever day the test runs.
    const QDate today = QDate::currentDate();
    const QString format = QStringLiteral("dd.MM.yyyy");
    QTest::newRow("the year 9999") << QStringLiteral("31.12.9999") << false;
    QTest::newRow("the year 1") << QStringLiteral("01.01.0001") << false;
    QTest::newRow("a two-digit year is the year 11") << QStringLiteral("5.12.11") << false;
    QTest::newRow("the day before 1990") << QStringLiteral("31.12.1989") << false;
    QTest::newRow("the first day of 1990") << QStringLiteral("01.01.1990") << true;
    QTest::newRow("a year after today") << today.addYears(1).toString(format) << true;
    QTest::newRow("a year and a day after today")
        << today.addYears(1).addDays(1).toString(format) << false;
}

// The row fails with a message naming the field and the value; the other
// rows of its block are stored, and so are the blocks after it.
void ReadingsLogTest::implausibleDateFailsItsRowAlone() {
    QFETCH(QString, date);
    QFETCH(bool, stored);
    // Two tables: M1 with three rows, the middle one holding the tested date, then the same markup
    // renamed to M2 at Aia 2 with one row.
    const QString page =
        historyTable(historyRow("05.12.2023", {"300", "150"}) + historyRow(date, {"7", "8"}) +
                     historyRow("05.11.2023", {"200", "100"})) +
        historyTable(historyRow("05.12.2023", {"301", "151"}))
            .replace("Aia 1", "Aia 2")
            .replace("M1", "M2");
    const StoreResult result = storePage(page);
    QCOMPARE(result.committedItems, 2);
    // Accepted: 3 rows × 2 + 2 = 8 readings. Refused: the middle row is lost, giving 2 × 2 + 2 =
    // 6.
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("readings")), stored ? 8 : 6);
    QCOMPARE(result.addedReadings, stored ? 8 : 6);
    if (stored) {
        QVERIFY(!result.failed());
        return;
    }
    // The refused row is the only failed item. Both blocks are still committed, as checked above.
    QCOMPARE(result.failedItems, 1);
    // The message names the field, the value as given and the accepted range, whose upper end is a
    // year after today.
    QCOMPARE(*result.failure,
             QStringLiteral("väli „näidu kuupäev“ on ebausutav: %1, lubatud 01.01.1990 kuni %2")
                 .arg(date, QDate::currentDate().addYears(1).toString("dd.MM.yyyy")));
    // Read again: the same failure, nothing stored twice, no transaction.
    const quint64 transactions = m_database->connection().transactionsStarted();
    QCOMPARE(*storePage(page).failure, *result.failure);
    // No transaction is started at all, even though the row fails again.
    QCOMPARE(m_database->connection().transactionsStarted(), transactions);
}

// An address of blanks only, with no date and no displays, stored twice.
void ReadingsLogTest::emptyAddress() {
    const std::vector<MeterBlock> blocks{
        block(QStringLiteral("  "), QStringLiteral("M1"), QString(), {})};
    store(blocks);
    store(blocks);
    // The address is stored as empty text, and the second store finds that same point again.
    QCOMPARE(databaseRows(m_database->connection(), QStringLiteral("select ADDR,CPSHASH2 from cp")),
             QStringList{QStringLiteral("|D41D8CD98F00B204E9800998ECF8427E")});
    // Still one meter after the second store.
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("cp_meters")), 1);
}

// Each date is unusable: empty, blanks only, a day that February 2024 does not have, or a time
// after the date.
void ReadingsLogTest::readingDateNotStored_data() {
    QTest::addColumn<QString>("date");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("  ");
    QTest::newRow("no such day") << QStringLiteral("31.02.2024");
    QTest::newRow("time after the date") << QStringLiteral("01.03.2024 10:00");
}

void ReadingsLogTest::readingDateNotStored() {
    QFETCH(QString, date);
    // Unlike an implausible date this is not a failure: the displays are stored and the readings
    // are skipped.
    QVERIFY(!store({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), date,
                          {display(kDay, "1", "10"), display(kNight, "2", "5")})})
                 .failed());
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("mdisplay")), 2);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("readings")), 0);
}

void ReadingsLogTest::blockWithoutDisplays() {
    const StoreResult result = store(
        {block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("01.03.2024"), {})});
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("cp")), 1);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("cp_meters")), 1);
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("mdisplay")), 0);
    // The point and the meter: a block without displays adds no reading.
    QCOMPARE(result.addedRows, 2);
}

// Both pages key a consumption point by the digest of its address, so the
// agreement page completes the rows that the readings page created.
void ReadingsLogTest::agreementPageFindsTheConsumptionPoints() {
    storePage(fixture(QStringLiteral("count-three-meters.html")));
    AgreementLog agreements(*m_database);
    // Stored after the readings page, so it completes rows that are already there instead of
    // creating its own.
    agreements.store(
        AgreementPageReader::readAccountTables(fixture(QStringLiteral("agreement.html"))));
    // Each address is kept as the readings page wrote it. The contract number and the package come
    // from the agreement page.
    QCOMPARE(databaseRows(m_database->connection(),
                          QStringLiteral("select ADDR,CONTRACTNR,ENPACKAGE from cp order by id")),
             (QStringList{QStringLiteral("Pärnu mnt 12-3, Tallinn|EL-100234|Kindel Pluss"),
                          QStringLiteral("Õismäe tee 7-15, Tallinn|EL-100877|Börsipakett"),
                          QStringLiteral("Süda tänav 1, Võru|EL-200015|Universaal")}));
}

void ReadingsLogTest::meterTypeIsStoredAndKeptUpToDate() {
    const auto storedType = [this] {
        return databaseRows(m_database->connection(),
                            QStringLiteral("select METERTYPE from cp_meters where METERNR = 'M1'"));
    };
    MeterBlock typed = block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                             QStringLiteral("01.03.2024"), {display(kDay, "1", "10")});
    typed.meterType = QStringLiteral("kaugloetav päev/öö");
    store({typed});
    QCOMPARE(storedType(), QStringList{QStringLiteral("kaugloetav päev/öö")});

    // A page that names no type keeps the stored one.
    store({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("02.03.2024"),
                 {display(kDay, "1", "11")})});
    QCOMPARE(storedType(), QStringList{QStringLiteral("kaugloetav päev/öö")});

    // A meter stored without its type gets it with its next new readings.
    m_database->connection().execute(QStringLiteral("update cp_meters set METERTYPE = ''"));
    MeterBlock later = block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                             QStringLiteral("03.03.2024"), {display(kDay, "1", "12")});
    later.meterType = QStringLiteral("AB-3");
    const StoreResult result = store({later});
    QVERIFY(!result.failure);
    QCOMPARE(storedType(), QStringList{QStringLiteral("AB-3")});
    // The type is updated on the existing meter row; no second meter is inserted.
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("cp_meters")), 1);

    // A type longer than its column fails its block, as any other field.
    MeterBlock tooLong = block(QStringLiteral("Aia 2"), QStringLiteral("M2"),
                               QStringLiteral("01.03.2024"), {display(kDay, "1", "10")});
    // 66 characters, more than the column holds, as the failure shows.
    tooLong.meterType = QString(66, QLatin1Char('x'));
    QVERIFY(store({tooLong}).failure);
    // The failed block's meter M2 is not kept.
    QCOMPARE(databaseCount(m_database->connection(), QStringLiteral("cp_meters")), 1);
}

// Storing together keeps the keys of a piece only until it is reckoned; a
// later block that brings one of its readings again finds it in the
// transaction, and a reading it brings for a day already stored with
// another text goes in beside it, as a page's would.
void ReadingsLogTest::readingOfAnEarlierPieceIsStoredOnceWhenStoringTogether() {
    constexpr int kDays = 10'000; // a whole piece, reckoned before the next block
    // The block's single row is replaced by kDays daily rows from 1 January 2000, each reading
    // 1000 plus the day's offset.
    MeterBlock first = block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QString(),
                             {display(kDay, "1.8.1", QString())});
    first.history.clear();
    const QDate start(2000, 1, 1);
    for (int day = 0; day < kDays; ++day)
        first.history.push_back({start.addDays(day).toString(QStringLiteral("dd.MM.yyyy")),
                                 {QString::number(1000 + day)}});
    // 5 January 2000 is day 4, already read as 1004 in the first block. The blanks do not make it
    // another reading.
    const MeterBlock again =
        block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("05.01.2000"),
              {display(kDay, "1.8.1", QStringLiteral(" 1004 "))});
    // 6 January 2000 is day 5, read as 1005 in the first block. 1006 is another text, so it goes
    // in beside it.
    const MeterBlock other =
        block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("06.01.2000"),
              {display(kDay, "1.8.1", QStringLiteral("1006"))});

    const StoreResult result = m_log->storeTogether({first, again, other});
    // Every reading of the first block plus the 1006: 10,001.
    QCOMPARE(result.addedReadings, kDays + 1);
    const QStringList days =
        databaseRows(m_database->connection(),
                     QStringLiteral("select READING from readings where cast(RDDATE as date) in "
                                    "('2000-01-05', '2000-01-06') order by READING"));
    // 5 January has only 1004. 6 January has both 1005 and 1006.
    QCOMPARE(days,
             QStringList({QStringLiteral("1004"), QStringLiteral("1005"), QStringLiteral("1006")}));
}

QTEST_GUILESS_MAIN(ReadingsLogTest)
#include "tst_readingslog.moc"
