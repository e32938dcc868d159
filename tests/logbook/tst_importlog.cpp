// The household's mistakes mended in a real database file: an import taken
// back, a point or meter of its own readings removed, a meter's readings
// moved to another. Each is compared with a history that never had the
// mistake: the readings, the reckonings and the points' consumption.
#include "ReaderTestSupport.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/CsvImport.h"
#include "logbook/HandReadingLog.h"
#include "logbook/ImportLog.h"
#include "logbook/OwnRowsLog.h"
#include "logbook/ReckoningLog.h"
#include "readers/RecordKeys.h"
#include "store/Database.h"
#include "store/TransactionGuard.h"

#include <QtTest>
#include <memory>

using namespace ReaderTestSupport;

namespace {

// Readings are listed with their meter, display number and type, so a reading that lands on
// another display shows as a change. RESERVED1 is compared too; it carries the 'import' mark that
// the test further down deletes by.
const QString kReadings = "select d.METER_ID, d.DISPLAYNR, d.MRTYPE, r.RDDATE, r.READING, "
                          "r.RESERVED1 from READINGS r join MDISPLAY d on d.ID = r.MDISPLAY_ID "
                          "order by 1, 2, 3, 4";
// Only valid reckonings count. RESERVED1 here holds the display id, as the later check with
// RESERVED1 = 100 shows. For example, five readings on display 100 make four consecutive pairs, so
// four valid rows.
const QString kReckonings = "select CP_ID, METER_ID, DISPLAYNR, RESERVED1, PRVDATE, PRVREADING, "
                            "NEWDATE, NEWREADING, AMOUNT, TOTALSUM from SIMRECKONING where "
                            "VALID = 1 order by RESERVED1, PRVDATE";
const QString kConsumption = "select CP_ID, CM_24, CM_DAY, CM_NIGHT from CP_CONSUMPTION "
                             "order by CP_ID";
// Counts of points, meters and displays come back as one row, such as "1|1|1", from the one-row
// RDB$DATABASE table.
const QString kRows = "select (select count(*) from CP), (select count(*) from CP_METERS), "
                      "(select count(*) from MDISPLAY) from RDB$DATABASE";

// Point 1 "Aia 1", meter 10 "M-10", display 100 (1.8.0, 24h): portal
// readings on 05.03 and 05.07.2024, one typed in on 05.05.2024.
constexpr int kMeter = 10;
// The same display id is written as the literal 100 in the queries further down, so both must
// change together.
constexpr int kDisplay = 100;

// Into meter M-10 between its readings, and into a meter and point the file
// is the first to name: these the import makes.
const QByteArray kSheet = "tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit\n"
                          "Aia 1;M-10;1.8.0;24h;05.04.2024;012445\n"
                          "Aia 1;M-10;1.8.0;24h;05.06.2024;012645\n"
                          "Kase 2;M-20;1.8.0;24h;01.04.2024;000100\n"
                          "Kase 2;M-20;1.8.0;24h;01.05.2024;000180\n";

// A snapshot of the database as comparable text. The defaulted equality compares all four lists,
// so a single changed row anywhere makes two snapshots unequal.
struct History {
    QStringList readings;
    QStringList reckonings;
    QStringList consumption;
    QStringList rows;

    bool operator==(const History&) const = default;
};

} // namespace

// Every test starts from the state init builds: point 1, meter 10, display 100, two portal
// readings and one typed reading.
class ImportLogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void takingAnImportBackLeavesAHistoryThatNeverHadIt();
    void aReadingChangedSinceTheImportStays();
    void removalIsRefusedWhilePortalReadingsAreThere_data();
    void removalIsRefusedWhilePortalReadingsAreThere();
    void aMeterOfTheHouseholdsOwnReadingsIsRemovedWhole();
    void readingsMoveToTheRightMeterWithTheirReckonings();
    void aDayTakenOnTheTargetMovesNothing();

private:
    // Each row comes back as one string with its columns joined by '|', as the expected values
    // further down show.
    QStringList rows(const QString& sql) { return databaseRows(m_database->connection(), sql); }
    void execute(const QString& sql) { m_database->connection().execute(sql); }
    History history() {
        return {rows(kReadings), rows(kReckonings), rows(kConsumption), rows(kRows)};
    }
    // Returns the id of the stored import, or 0 when nothing was stored.
    int import(const QByteArray& sheet);
    // Returns 0 when no meter has that number, because value(0) of an empty list is an empty
    // string.
    int meterId(const QString& number);
    // Whether reckoning everything again would change nothing.
    bool reckoningsInStep();

    // Declared before the database, so on destruction the database goes first, as cleanup also
    // does explicitly.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
};

void ImportLogTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
    // The address hash is stored with the point, and the file's "Aia 1" is then taken as this
    // point: taking the import back removes only one point, the file's "Kase 2".
    execute("insert into cp (id, addr, cpshash2) values (1, 'Aia 1', '" + addressHash("Aia 1") +
            "')");
    execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    // The unique value is computed from the display number and type run together.
    execute("insert into mdisplay (id, meter_id, displaynr, mrtype, uniqv) values (100, 10, "
            "'1.8.0', '24h', " +
            QString::number(uniqueValueOf("1.8.024h")) + ")");
    // These two readings, on 05.03 and 05.07.2024, are the portal readings that removal refuses to
    // touch.
    TestSupport::addReading(m_database->connection(), kDisplay, QDate(2024, 3, 5), "012345");
    TestSupport::addReading(m_database->connection(), kDisplay, QDate(2024, 7, 5), "012745");
    // The generators follow the rows given their ids here.
    execute("set generator CP_ID_GEN to 1");
    execute("set generator CP_METERS_ID_GEN to 10");
    execute("set generator MDISPLAY_ID_GEN to 100");
    // The portal readings are reckoned before the typed reading is added, so the starting history
    // is already in step.
    TransactionGuard transaction(m_database->connection());
    ReckoningLog(m_database->connection()).refreshAll();
    transaction.commit();
    // The typed reading on 05.05.2024 lies between the two portal readings and is the household's
    // own.
    HandReading typed;
    typed.pointId = 1;
    typed.meterId = kMeter;
    typed.displayId = kDisplay;
    typed.day = QDate(2024, 5, 5);
    typed.reading = "012545";
    QCOMPARE(HandReadingLog(*m_database).add(typed).problem, HandReadingLog::Problem::None);
}

void ImportLogTest::cleanup() {
    m_database.reset();
    m_home.reset();
}

// Consent is given, so the file is stored. With one import per test, the front of the list is that
// import.
int ImportLogTest::import(const QByteArray& sheet) {
    const CsvImport::Outcome outcome =
        CsvImport(*m_database, CsvImport::Consent::Given).importBytes(sheet);
    if (!outcome.stored())
        return 0;
    const std::vector<ImportLog::Import> kept = ImportLog::imports(m_database->connection());
    return kept.empty() ? 0 : kept.front().id;
}

int ImportLogTest::meterId(const QString& number) {
    return rows("select ID from CP_METERS where METERNR = '" + number + "'").value(0).toInt();
}

// Any added, updated or retired reckoning means the stored ones lagged behind the readings. For
// example, one updated row gives 1, so the result is false.
bool ImportLogTest::reckoningsInStep() {
    TransactionGuard transaction(m_database->connection());
    const ReckoningLog::Written again = ReckoningLog(m_database->connection()).refreshAll();
    return again.added + again.updated + again.retired == 0;
}

// The sheet adds two readings to M-10 and two to a new M-20 at "Kase 2", four in all. Its new
// pairs change the reckonings.
void ImportLogTest::takingAnImportBackLeavesAHistoryThatNeverHadIt() {
    const History before = history();
    const int id = import(kSheet);
    QVERIFY(id > 0);
    std::vector<ImportLog::Import> kept = ImportLog::imports(m_database->connection());
    QCOMPARE(kept.size(), size_t(1));
    QCOMPARE(kept.front().readings, 4);
    QVERIFY(kept.front().imported.isValid());
    QVERIFY(!kept.front().takenBack.isValid());
    QVERIFY(history().reckonings != before.reckonings);

    // Taking back removes the four readings and the display, meter and point that the file
    // created.
    const ImportLog::TakenBack taken = ImportLog(m_database->connection()).takeBack(id);
    QCOMPARE(taken.problem, ImportLog::Problem::None);
    QCOMPARE(taken.removedReadings, 4);
    // The point, meter and display the file was the first to name go; meter
    // M-10 and its display stood before.
    QCOMPARE(taken.removedDisplays, 1);
    QCOMPARE(taken.removedMeters, 1);
    QCOMPARE(taken.removedPoints, 1);
    const History after = history();
    QCOMPARE(after.readings, before.readings);
    QCOMPARE(after.reckonings, before.reckonings);
    QCOMPARE(after.consumption, before.consumption);
    QCOMPARE(after.rows, before.rows);
    QVERIFY(reckoningsInStep());

    // The import stays listed with its taken-back date. A second take-back reports TakenBack, and
    // an unknown id reports Gone.
    kept = ImportLog::imports(m_database->connection());
    QCOMPARE(kept.size(), size_t(1));
    QVERIFY(kept.front().takenBack.isValid());
    QCOMPARE(ImportLog(m_database->connection()).takeBack(id).problem,
             ImportLog::Problem::TakenBack);
    QCOMPARE(ImportLog(m_database->connection()).takeBack(id + 1).problem,
             ImportLog::Problem::Gone);
}

// The imported reading of 05.06 is moved to 06.06 with a new value. The take-back then removes
// only the other three, and the changed reading is left as it now stands.
void ImportLogTest::aReadingChangedSinceTheImportStays() {
    const int id = import(kSheet);
    QVERIFY(id > 0);
    const int changed =
        rows("select ID from READINGS where RDDATE = '2024-06-05'").value(0).toInt();
    QCOMPARE(HandReadingLog(*m_database).change(changed, QDate(2024, 6, 6), "012650").problem,
             HandReadingLog::Problem::None);

    const ImportLog::TakenBack taken = ImportLog(m_database->connection()).takeBack(id);
    QCOMPARE(taken.removedReadings, 3);
    QCOMPARE(rows("select RDDATE, READING from READINGS where MDISPLAY_ID = 100 order by RDDATE"),
             QStringList({"2024-03-05 00:00:00|012345", "2024-05-05 00:00:00|012545",
                          "2024-06-06 00:00:00|012650", "2024-07-05 00:00:00|012745"}));
    QVERIFY(reckoningsInStep());
}

// The same refusal is checked for the meter and for the point that holds it.
void ImportLogTest::removalIsRefusedWhilePortalReadingsAreThere_data() {
    QTest::addColumn<bool>("point");
    QTest::newRow("the meter") << false;
    QTest::newRow("its point") << true;
}

// Meter 10 holds the portal readings, so removing it or point 1 is refused and the history is left
// unchanged. A meter id that is not there is reported as Gone.
void ImportLogTest::removalIsRefusedWhilePortalReadingsAreThere() {
    QFETCH(bool, point);
    QVERIFY(import(kSheet) > 0);
    const History before = history();
    OwnRowsLog log(m_database->connection());
    const OwnRowsLog::Outcome outcome = point ? log.removePoint(1) : log.removeMeter(kMeter);
    QCOMPARE(outcome.problem, OwnRowsLog::Problem::PortalReadings);
    QVERIFY(history() == before);
    QCOMPARE(log.removeMeter(999).problem, OwnRowsLog::Problem::Gone);
}

// Typed in and imported: the household's own, all of it.
void ImportLogTest::aMeterOfTheHouseholdsOwnReadingsIsRemovedWhole() {
    // The snapshot is taken before the import, so the end of the test is compared with a history
    // that never had the file.
    const History before = history();
    QVERIFY(import(kSheet) > 0);
    const int mistaken = meterId("M-20");
    HandReading typed;
    typed.meterId = mistaken;
    typed.displayId = rows("select ID from MDISPLAY where METER_ID = " + QString::number(mistaken))
                          .value(0)
                          .toInt();
    typed.day = QDate(2024, 6, 1);
    typed.reading = "000250";
    QCOMPARE(HandReadingLog(*m_database).add(typed).problem, HandReadingLog::Problem::None);
    const QString point =
        rows("select CP_ID from CP_METERS where ID = " + QString::number(mistaken)).value(0);

    // M-20 holds two imported readings and the one typed on 01.06, so three readings go with the
    // meter.
    OwnRowsLog log(m_database->connection());
    const OwnRowsLog::Outcome meter = log.removeMeter(mistaken);
    QCOMPARE(meter.problem, OwnRowsLog::Problem::None);
    QCOMPARE(meter.readings, 3);
    QCOMPARE(rows("select count(*) from CP_METERS where CP_ID = " + point), QStringList{"0"});
    QCOMPARE(
        rows("select count(*) from SIMRECKONING where METER_ID = " + QString::number(mistaken)),
        QStringList{"0"});
    QVERIFY(reckoningsInStep());

    // The point, empty now, goes too; what is left is what stood before the
    // import but for its two readings of meter M-10.
    QCOMPARE(log.removePoint(point.toInt()).problem, OwnRowsLog::Problem::None);
    // The two imported readings of M-10 are deleted directly. The reckonings must then be
    // refreshed by hand, or they would still hold pairs built on those readings.
    execute("delete from READINGS where RESERVED1 = 'import'");
    TransactionGuard transaction(m_database->connection());
    ReckoningLog(m_database->connection()).refreshAll();
    transaction.commit();
    const History after = history();
    QCOMPARE(after.readings, before.readings);
    QCOMPARE(after.reckonings, before.reckonings);
    QCOMPARE(after.consumption, before.consumption);
    QCOMPARE(after.rows, before.rows);
}

// A meter made by a slip in its number, at the point that has the right
// one: its readings go to the meter that was there.
void ImportLogTest::readingsMoveToTheRightMeterWithTheirReckonings() {
    // "M-01" at the existing point "Aia 1" creates a second meter beside M-10.
    QVERIFY(import("tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit\n"
                   "Aia 1;M-01;1.8.0;24h;05.04.2024;012445\n"
                   "Aia 1;M-01;1.8.0;24h;05.06.2024;012645\n") > 0);
    // The import creates only one meter, and it is the only one whose id is not 10.
    const int mistaken = rows("select ID from CP_METERS where ID <> 10").value(0).toInt();
    QVERIFY(mistaken > 0);

    const OwnRowsLog::Outcome moved =
        OwnRowsLog(m_database->connection()).moveReadings(mistaken, kMeter);
    QCOMPARE(moved.problem, OwnRowsLog::Problem::None);
    QCOMPARE(moved.readings, 2);
    // After the move, display 100 holds five readings in date order: the two portal readings, the
    // typed one and the two moved ones.
    QCOMPARE(rows("select RDDATE, READING from READINGS where MDISPLAY_ID = 100 order by RDDATE"),
             QStringList({"2024-03-05 00:00:00|012345", "2024-04-05 00:00:00|012445",
                          "2024-05-05 00:00:00|012545", "2024-06-05 00:00:00|012645",
                          "2024-07-05 00:00:00|012745"}));
    QCOMPARE(rows("select count(*) from SIMRECKONING where VALID = 1 and METER_ID = " +
                  QString::number(mistaken)),
             QStringList{"0"});
    // Five readings on display 100 make four pairs, and none are left on the meter the readings
    // came from.
    QCOMPARE(rows("select count(*) from SIMRECKONING where VALID = 1 and RESERVED1 = 100"),
             QStringList{"4"});
    QVERIFY(reckoningsInStep());
    // Portal readings are the record: their meter is never emptied.
    QCOMPARE(OwnRowsLog(m_database->connection()).moveReadings(kMeter, mistaken).problem,
             OwnRowsLog::Problem::PortalReadings);

    // Moved, they are the household's own: taking the import back leaves
    // them. The meter they left is the household's to remove.
    const int id = ImportLog::imports(m_database->connection()).front().id;
    // The moved readings no longer count as the import's, so nothing is removed.
    QCOMPARE(ImportLog(m_database->connection()).takeBack(id).removedReadings, 0);
    QCOMPARE(rows("select count(*) from READINGS"), QStringList{"5"});
    QCOMPARE(OwnRowsLog(m_database->connection()).removeMeter(mistaken).problem,
             OwnRowsLog::Problem::None);
    // The point was not created by the file, so removing the mistaken meter leaves one point, one
    // meter and one display.
    QCOMPARE(rows(kRows), QStringList{"1|1|1"});
    QVERIFY(reckoningsInStep());
}

// The 05.07 reading falls on the day of a portal reading on meter 10, so the move is refused. The
// reading of 05.04, which would fit, is not moved either, and the history stays exactly as it was.
void ImportLogTest::aDayTakenOnTheTargetMovesNothing() {
    QVERIFY(import("tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit\n"
                   "Aia 1;M-01;1.8.0;24h;05.04.2024;012445\n"
                   "Aia 1;M-01;1.8.0;24h;05.07.2024;012745\n") > 0);
    const int mistaken = rows("select ID from CP_METERS where ID <> 10").value(0).toInt();
    const History before = history();

    const OwnRowsLog::Outcome moved =
        OwnRowsLog(m_database->connection()).moveReadings(mistaken, kMeter);
    QCOMPARE(moved.problem, OwnRowsLog::Problem::DayTaken);
    QCOMPARE(moved.day, QDate(2024, 7, 5));
    // The taken display is named by its number and type joined with a space.
    QCOMPARE(moved.display, QString("1.8.0 24h"));
    QVERIFY(history() == before);
}

// The tests run without a GUI application object.
QTEST_GUILESS_MAIN(ImportLogTest)
#include "tst_importlog.moc"
