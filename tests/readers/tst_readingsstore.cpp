// Meter blocks stored into a real database file: consumption point, meter,
// displays and readings, each added only once, one transaction per block.
#include "ReaderTestSupport.h"
#include "RecordingHost.h"
#include "TempHome.h"
#include "readers/AgreementReader.h"
#include "readers/ReadingsReader.h"
#include "readers/RecordKeys.h"
#include "store/Tdmodule.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace ReaderTestSupport;

// Tests of ReadingsReader writing meter blocks into a database prepared fresh for each test.
// RecordingHost keeps the messages and counts the reloads, and the tests read rows back with SQL
// through the module's connection.
class TestReadingsStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storesTheFixturePage();
    void secondVisitStoresAndReloadsNothing();
    void firstBlockInsertsSecondFindsEverything();
    void firstBlockFindsEverythingSecondInsertsAReading();
    void newDisplayAloneDoesNotReloadTheViews();
    void failureInTheSecondOfThreeBlocks();
    void letterCaseDuplicatesAreTheSame();
    void anotherReadingOfTheSameDayIsStored();
    void displayNamedTwiceInOneHeaderIsStoredOnce();
    void twoDigitYearIsFoundAgain();
    void emptyAddress();
    void readingDateNotStored_data();
    void readingDateNotStored();
    void blockWithoutDisplays();
    void agreementPageFindsTheConsumptionPoints();

private:
    QStringList readingRows();

    // Created first in init and dropped last in cleanup; the data module and its database are made
    // after it.
    std::unique_ptr<TempHome> fHome;
    // Data module whose connection fbConnection and record datasets the tests inspect after each
    // store.
    std::unique_ptr<Tdmodule> fDm;
    // Keeps the reader's messages and counts its reloads. Tests reset these fields directly
    // between calls so that only the next call counts.
    std::unique_ptr<RecordingHost> fHost;
    // The reader under test, built on the module and the host.
    std::unique_ptr<ReadingsReader> fReader;
};

namespace {

// Every block gets the same agreement number, with the leading blank that page text keeps after
// its label is cut.
TMeterData block(const QString& address, const QString& meter, const QString& date,
                 const std::vector<TMeters>& displays) {
    TMeterData data;
    data.FMeterAddr = address;
    data.FMeterNr = meter;
    data.FContrNr = QStringLiteral(" EL-1");
    data.FLastReadingDate = date;
    data.FMeters = displays;
    return data;
}

// Arguments come as type, number, reading, while TMeters is filled as number, type, reading; keep
// that mapping if fields change.
TMeters display(const QString& type, const QString& number, const QString& reading) {
    return TMeters{number, type, reading};
}

// Type words as the page reader gives them, lowercased.
const QString kDay = QStringLiteral("päev");
const QString kNight = QStringLiteral("öö");

} // namespace

// Each test starts from a new home, a freshly prepared database and an empty host.
void TestReadingsStore::init() {
    fHome = std::make_unique<TempHome>();
    fDm = std::make_unique<Tdmodule>();
    fDm->PrepareDatabase();
    fHost = std::make_unique<RecordingHost>();
    fReader = std::make_unique<ReadingsReader>(*fDm, *fHost);
}

// Torn down in reverse order of init: the reader first, then host and module, and the home last.
void TestReadingsStore::cleanup() {
    fReader.reset();
    fHost.reset();
    fDm.reset();
    fHome.reset();
}

// Every stored reading with its display, meter and consumption point.
QStringList TestReadingsStore::readingRows() {
    // Ordered by reading id, so rows follow the order in which the readings were added.
    return databaseRows(
        fDm->fbConnection,
        QStringLiteral("select c.ADDR, m.METERNR, d.DISPLAYNR, d.MRTYPE, r.RDDATE, r.RDTYPE, "
                       "r.READING from readings r "
                       "join mdisplay d on d.id = r.mdisplay_id "
                       "join cp_meters m on m.id = d.meter_id "
                       "join cp c on c.id = m.cp_id order by r.id"));
}

void TestReadingsStore::storesTheFixturePage() {
    fReader->ProcessReadingsPage(fixture(QStringLiteral("count-three-meters.html")));
    // No message means every block was stored without error.
    QVERIFY(fHost->messages.isEmpty());
    // Leading blanks are trimmed from address and agreement. CPSHASH stays empty while CPSHASH2 is
    // filled, and the numeric columns read 0 with the other text columns empty, as the readings
    // page fills none of them.
    QCOMPARE(databaseRows(fDm->fbConnection,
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
    // Only the trimmed meter number is filled; the other columns keep 0 or stay empty.
    QCOMPARE(databaseRows(fDm->fbConnection,
                          QStringLiteral("select METERNR,METERTYPE,DIGITS,TFACTOR,BARCODE "
                                         "from cp_meters order by id")),
             (QStringList{QStringLiteral("12345678||0|0|"), QStringLiteral("87654321||0|0|"),
                          QStringLiteral("55500011||0|0|")}));
    // Display values computed with Python's zlib.crc32 over the best-fit text.
    QCOMPARE(
        databaseRows(fDm->fbConnection,
                     QStringLiteral("select DISPLAYNR,MRTYPE,UNIQV from mdisplay order by id")),
        (QStringList{
            QStringLiteral("1.8.1|päev|-1978473346"),
            QStringLiteral("1.8.2|öö|1743062219"),
            QStringLiteral("1.8.0|24h|177735980"),
            QStringLiteral("1.8.1|päev|-1978473346"),
            QStringLiteral("1.8.2|öö|1743062219"),
            QStringLiteral("1.8.0|üld|77138206"),
        }));
    // RDDATE holds the page's day at midnight, and RDTYPE repeats the display type. Displays are
    // kept per meter, so the same number and type under two meters make two rows sharing one
    // UNIQV.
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
    // One reload per block, as each of the three added a consumption point, meter, displays and
    // readings.
    QCOMPARE(fHost->reloads, 3);
    // Nothing is left waiting to be sent in any of the four datasets.
    for (RecordDataset* dataset :
         {&fDm->cpQry, &fDm->cpMeters, &fDm->qrymDisplay, &fDm->qryReadings})
        QCOMPARE(dataset->pendingChanges(), 0);
}

void TestReadingsStore::secondVisitStoresAndReloadsNothing() {
    const QString markup = fixture(QStringLiteral("count-three-meters.html"));
    fReader->ProcessReadingsPage(markup);
    const QStringList stored = readingRows();
    const int reloads = fHost->reloads;

    // Catches any reset of the reading dataset during the second visit.
    QSignalSpy readingsReset(&fDm->qryReadings, &RecordDataset::rowsReset);
    fReader->ProcessReadingsPage(markup);
    // The second visit adds nothing, reloads nothing and does not read the reading dataset again.
    QCOMPARE(readingRows(), stored);
    QCOMPARE(fHost->reloads, reloads);
    QCOMPARE(readingsReset.count(), 0);
    // Six displays from three meters, and three rows in each of the other tables.
    for (const char* table : {"cp", "cp_meters", "mdisplay"})
        QCOMPARE(databaseCount(fDm->fbConnection, QLatin1String(table)),
                 QLatin1String(table) == QLatin1String("mdisplay") ? 6 : 3);
}

void TestReadingsStore::firstBlockInsertsSecondFindsEverything() {
    const TMeterData known = block(QStringLiteral("Aia 2"), QStringLiteral("M2"),
                                   QStringLiteral("01.03.2024"), {display(kDay, "1", "10")});
    // A new point, meter, display and reading: one reload.
    fReader->StoreMeterBlocks({known});
    QCOMPARE(fHost->reloads, 1);

    // Reset so that only reloads of the next call count.
    fHost->reloads = 0;
    fReader->StoreMeterBlocks({block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                                     QStringLiteral("01.03.2024"), {display(kDay, "1", "10")}),
                               known});
    // The counter is kept over the call: the second block reloads as well.
    QCOMPARE(fHost->reloads, 2);
    // One reading per point; the known block added none.
    QCOMPARE(readingRows().size(), 2);
}

void TestReadingsStore::firstBlockFindsEverythingSecondInsertsAReading() {
    const TMeterData known = block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                                   QStringLiteral("01.03.2024"), {display(kDay, "1", "10")});
    fReader->StoreMeterBlocks({known});
    fHost->reloads = 0;

    fReader->StoreMeterBlocks(
        {known, block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("02.03.2024"),
                      {display(kDay, "1", "11")})});
    // Only the second block added anything, a reading of a new day, and only that block reloads.
    QCOMPARE(fHost->reloads, 1);
    // The reading dataset was read again after the new reading: its row now
    // carries what only the database fills in.
    RecordDataset& readings = fDm->qryReadings;
    QVERIFY(readings.Locate({QStringLiteral("READING")}, {QStringLiteral("11")}));
    QVERIFY(!readings.FieldByName(QStringLiteral("CREATED")).isNull());
    // RDDATE2 gives the stored day back in the page's day.month.year form.
    QCOMPARE(readings.FieldByName(QStringLiteral("RDDATE2")).asString(),
             QStringLiteral("02.03.2024"));
}

void TestReadingsStore::newDisplayAloneDoesNotReloadTheViews() {
    // With an empty date and an empty reading, only point, meter and display are written.
    fReader->StoreMeterBlocks({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QString(),
                                     {display(kDay, "1", "")})});
    fHost->reloads = 0;
    // The second call adds only the night display.
    fReader->StoreMeterBlocks({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QString(),
                                     {display(kDay, "1", ""), display(kNight, "2", "")})});
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("mdisplay")), 2);
    // A display added on its own triggers no reload, unlike a new point, meter or reading.
    QCOMPARE(fHost->reloads, 0);
}

void TestReadingsStore::failureInTheSecondOfThreeBlocks() {
    const TMeterData first = block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                                   QStringLiteral("01.03.2024"), {display(kDay, "1", "10")});
    // READING holds 20 characters: the block fails after its consumption
    // point, meter and display were written inside its transaction.
    TMeterData second = block(QStringLiteral("Aia 2"), QStringLiteral("M2"),
                              QStringLiteral("01.03.2024"), {display(kDay, "1", QString(25, '9'))});
    const TMeterData third = block(QStringLiteral("Aia 3"), QStringLiteral("M3"),
                                   QStringLiteral("01.03.2024"), {display(kDay, "1", "30")});

    fReader->StoreMeterBlocks({first, second, third});
    // Exactly one message, for the failed block, and it carries text.
    QCOMPARE(fHost->messages.size(), 1);
    QVERIFY(!fHost->messages.first().isEmpty());
    // Only the first block reloads. Storing stops at the failure, so the third block is never
    // tried.
    QCOMPARE(fHost->reloads, 1);
    // The failed block's transaction is closed, not left open.
    QVERIFY(!fDm->fbConnection.inTransaction());
    // The second block's point, meter and display went with its transaction, and nothing of the
    // third was written.
    QCOMPARE(databaseRows(fDm->fbConnection, QStringLiteral("select ADDR from cp")),
             QStringList{QStringLiteral("Aia 1")});
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("cp_meters")), 1);
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("mdisplay")), 1);
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("readings")), 1);

    // Nothing of the failed block is found in the datasets or waits to be sent.
    QVERIFY(
        !fDm->cpQry.Locate({QStringLiteral("CPSHASH2")}, {AddressHash(QStringLiteral("Aia 2"))}));
    QVERIFY(!fDm->cpMeters.Locate({QStringLiteral("METERNR")}, {QStringLiteral("M2")}));
    // The display dataset holds only the first block's display.
    QCOMPARE(fDm->qrymDisplay.recordCount(), 1);
    for (RecordDataset* dataset :
         {&fDm->cpQry, &fDm->cpMeters, &fDm->qrymDisplay, &fDm->qryReadings})
        QCOMPARE(dataset->pendingChanges(), 0);

    // Stored again once mended, the blocks go in exactly once.
    second.FMeters[0].FMeterReading = QStringLiteral("20");
    // Cleared so the check below sees only messages from the second run.
    fHost->messages.clear();
    // The first block is found and not stored again, while the second and third are added.
    fReader->StoreMeterBlocks({first, second, third});
    QVERIFY(fHost->messages.isEmpty());
    QCOMPARE(
        databaseRows(fDm->fbConnection, QStringLiteral("select ADDR from cp order by id")),
        (QStringList{QStringLiteral("Aia 1"), QStringLiteral("Aia 2"), QStringLiteral("Aia 3")}));
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("cp_meters")), 3);
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("mdisplay")), 3);
    // Three rows in each table: nothing doubled, nothing missing.
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("readings")), 3);
}

// Addresses match ignoring letter case, and meter numbers ignoring case and surrounding blanks.
// Readings of one day also match ignoring case. The first stored spelling is kept each time.
void TestReadingsStore::letterCaseDuplicatesAreTheSame() {
    fReader->StoreMeterBlocks({block(QStringLiteral("Aia 1"), QStringLiteral("ab-1"),
                                     QStringLiteral("01.03.2024"), {display(kDay, "1", "0012a")}),
                               block(QStringLiteral("AIA 1"), QStringLiteral(" AB-1 "),
                                     QStringLiteral("01.03.2024"), {display(kDay, "1", "0012A")})});
    QCOMPARE(databaseRows(fDm->fbConnection, QStringLiteral("select ADDR from cp")),
             QStringList{QStringLiteral("Aia 1")});
    QCOMPARE(databaseRows(fDm->fbConnection, QStringLiteral("select METERNR from cp_meters")),
             QStringList{QStringLiteral("ab-1")});
    QCOMPARE(databaseRows(fDm->fbConnection, QStringLiteral("select READING from readings")),
             QStringList{QStringLiteral("0012a")});
}

// A reading is known only for the same day and the same text. The second day, written without
// leading zeros, is the same day as the first, yet "10 " with its blank is stored as a new
// reading; the third call brings a new day.
void TestReadingsStore::anotherReadingOfTheSameDayIsStored() {
    fReader->StoreMeterBlocks({block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                                     QStringLiteral("01.03.2024"), {display(kDay, "1", "10")})});
    fReader->StoreMeterBlocks({block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                                     QStringLiteral("1.3.2024"), {display(kDay, "1", "10 ")})});
    fReader->StoreMeterBlocks({block(QStringLiteral("Aia 1"), QStringLiteral("M1"),
                                     QStringLiteral("02.03.2024"), {display(kDay, "1", "10")})});
    QCOMPARE(databaseRows(fDm->fbConnection,
                          QStringLiteral("select RDDATE, READING from readings order by id")),
             (QStringList{QStringLiteral("2024-03-01 00:00:00|10"),
                          QStringLiteral("2024-03-01 00:00:00|10 "),
                          QStringLiteral("2024-03-02 00:00:00|10")}));
}

// The reading added for the first line must be found by the second at once,
// before the reading dataset is read again.
void TestReadingsStore::displayNamedTwiceInOneHeaderIsStoredOnce() {
    fReader->ProcessReadingsPage(QStringLiteral(
        "<table class=\"readingsTable\">"
        "<tr><td class=\"meters-meter_address\">Koht, Aia 1</td>"
        "<td class=\"meters-meter_agreementNumber\">Leping: L&nbsp;Arvesti: M</td></tr>"
        "<tr class=\"ba header\"><th><span>Päev</span><span>1</span>"
        "<span>Päev</span><span>1</span></th></tr>"
        "<tr><td class=\"meters-historyDateTime\">01.03.2024</td>"
        "<td class=\"meters-historyRead\">100</td>"
        "<td class=\"meters-historyRead\">100</td></tr></table>"));
    // Both header lines name one display, so a single display row and a single reading row are
    // written, with no error.
    QVERIFY(fHost->messages.isEmpty());
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("mdisplay")), 1);
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("readings")), 1);
}

// A page that writes two-digit years gives readings of the year 11; the
// database writes their day as 05.12.11, and that is how they are looked up.
void TestReadingsStore::twoDigitYearIsFoundAgain() {
    const std::vector<TMeterData> blocks{
        block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("5.12.11"),
              {display(kDay, "1", "10"), display(kNight, "2", "5")})};
    fReader->StoreMeterBlocks(blocks);
    QCOMPARE(databaseRows(fDm->fbConnection,
                          QStringLiteral("select RDDATE, READING from readings order by id")),
             (QStringList{QStringLiteral("0011-12-05 00:00:00|10"),
                          QStringLiteral("0011-12-05 00:00:00|5")}));
    // Reset; the next two stores must find both readings.
    fHost->reloads = 0;
    QSignalSpy readingsReset(&fDm->qryReadings, &RecordDataset::rowsReset);
    // Two more stores of the same blocks add no row, reload nothing and do not reset the reading
    // dataset.
    fReader->StoreMeterBlocks(blocks);
    fReader->StoreMeterBlocks(blocks);
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("readings")), 2);
    QCOMPARE(fHost->reloads, 0);
    QCOMPARE(readingsReset.count(), 0);
}

void TestReadingsStore::emptyAddress() {
    // No date and no displays, so only point and meter are written. The blank address is stored
    // empty, and the second store finds the same point and meter instead of adding new ones.
    const std::vector<TMeterData> blocks{
        block(QStringLiteral("  "), QStringLiteral("M1"), QString(), {})};
    fReader->StoreMeterBlocks(blocks);
    fReader->StoreMeterBlocks(blocks);
    QCOMPARE(databaseRows(fDm->fbConnection, QStringLiteral("select ADDR,CPSHASH2 from cp")),
             QStringList{QStringLiteral("|D41D8CD98F00B204E9800998ECF8427E")});
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("cp_meters")), 1);
}

// Dates that give no reading day: none, blanks only, a day that does not exist, and a date
// followed by a time.
void TestReadingsStore::readingDateNotStored_data() {
    QTest::addColumn<QString>("date");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("  ");
    QTest::newRow("no such day") << QStringLiteral("31.02.2024");
    QTest::newRow("time after the date") << QStringLiteral("01.03.2024 10:00");
}

void TestReadingsStore::readingDateNotStored() {
    QFETCH(QString, date);
    // Both displays are still stored and no message is raised; only the readings are left out.
    fReader->StoreMeterBlocks({block(QStringLiteral("Aia 1"), QStringLiteral("M1"), date,
                                     {display(kDay, "1", "10"), display(kNight, "2", "5")})});
    QVERIFY(fHost->messages.isEmpty());
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("mdisplay")), 2);
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("readings")), 0);
}

void TestReadingsStore::blockWithoutDisplays() {
    // A block with no displays still stores its point and meter and reloads once.
    fReader->StoreMeterBlocks(
        {block(QStringLiteral("Aia 1"), QStringLiteral("M1"), QStringLiteral("01.03.2024"), {})});
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("cp")), 1);
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("cp_meters")), 1);
    QCOMPARE(databaseCount(fDm->fbConnection, QStringLiteral("mdisplay")), 0);
    QCOMPARE(fHost->reloads, 1);
}

// Both pages key a consumption point by the digest of its address, so the
// agreement page completes the rows that the readings page created.
void TestReadingsStore::agreementPageFindsTheConsumptionPoints() {
    // The readings page creates the three points first.
    fReader->ProcessReadingsPage(fixture(QStringLiteral("count-three-meters.html")));
    AgreementReader agreements(*fDm, *fHost);
    // AgreementReader on the same module and host then completes those rows.
    agreements.ProcessAgreementPage(fixture(QStringLiteral("agreement.html")));
    // Still three rows in the same order, now holding each contract number and the fifth account
    // cell's text in ENPACKAGE.
    QCOMPARE(databaseRows(fDm->fbConnection,
                          QStringLiteral("select ADDR,CONTRACTNR,ENPACKAGE from cp order by id")),
             (QStringList{QStringLiteral("Pärnu mnt 12-3, Tallinn|EL-100234|Kindel Pluss"),
                          QStringLiteral("Õismäe tee 7-15, Tallinn|EL-100877|Börsipakett"),
                          QStringLiteral("Süda tänav 1, Võru|EL-200015|Universaal")}));
}

QTEST_GUILESS_MAIN(TestReadingsStore)
#include "tst_readingsstore.moc"
