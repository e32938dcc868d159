// Reckonings and consumption kept in a real database file: by the readings
// page as it stores new readings, at start for a file an earlier version
// filled, and when the user's prices change.
#include "ReaderTestSupport.h"
#include "TempHome.h"
#include "figures/PricedDays.h"
#include "figures/ReckoningRemarks.h"
#include "logbook/CsvExport.h"
#include "logbook/ReadingsLog.h"
#include "logbook/ReckoningLog.h"
#include "logbook/ReckoningSteps.h"
#include "logbook/StoredReckonings.h"
#include "logbook/TariffLog.h"
#include "readers/ReadingsPageReader.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/TransactionGuard.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace ReaderTestSupport;

namespace {

const QString kReckoningRows =
    "select DISPLAYNR, PRVDATE, PRVREADING, NEWDATE, NEWREADING, AMOUNT, TARIFF, TOTALSUM, "
    "COMMENTS from SIMRECKONING where VALID = 1 order by RESERVED1, PRVDATE";

// The one-meter fixture page with another reading on another day.
QString countPage(const QString& date, const QString& reading) {
    return fixture("count-one-meter.html")
        .replace("05.03.2024", date)
        .replace(">012345<", ">" + reading + "<");
}

// Meter 66600022 of the solar fixture page with only the registers given
// ("Üld 1.8.0") and a history row a day ("01.04.2024 004000").
QString solarMeterPage(const QStringList& registers, const QStringList& days) {
    QString page = "<table class=\"readingsTable\"><tr><td class=\"meters-meter_address\">"
                   "Tarbimiskoht nr 6200, Päikese 4, Tartu</td><td class=\"meters-meter_"
                   "agreementNumber\">Leping: EL-300042&nbsp;Arvesti: 66600022</td></tr>"
                   "<tr class=\"ba header\"><th><span>Kuupäev</span></th>";
    for (const QString& shown : registers) {
        const QStringList parts = shown.split(' ');
        page += "<th><span>" + parts[0] + "</span><span>" + parts[1] + "</span></th>";
    }
    page += "</tr>";
    for (const QString& day : days) {
        const QStringList parts = day.split(' ');
        page += "<tr><td class=\"meters-historyDateTime\">" + parts[0] + "</td>";
        for (const QString& reading : parts.mid(1))
            page += "<td class=\"meters-historyRead\">" + reading + "</td>";
        page += "</tr>";
    }
    return page + "</table>";
}

QString isoDaysAgo(int days) {
    return QDate::currentDate().addDays(-days).toString(Qt::ISODate);
}

TariffPeriod tariff(const QString& package, const QString& type, const QDate& from,
                    const QDate& until, double price) {
    return {0, package, QStringLiteral("hind"), type, from, until, price};
}

} // namespace

class ReckoningLogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readingsPageKeepsReckoningsInStep();
    void aLongBlockReckonsItsOwnDisplaysOnly();
    void displaysSharingANumberStayApart();
    void keepingInStepAgreesWithReckoningEverything();
    void consumptionOfTheLast365DaysByKind();
    void totalRegisterOfADayNightMeterIsACheck();
    void aDisplayMoreChangesWhatTheOthersCountAs();
    void startCompletesAFileOfAnEarlierVersion();
    void startFindsReadingsByWhatIsStoredNotByClocks();
    void startRecalculatesOnlyConsumptionOfNewPointsAndOnANewDay();
    void priceChangesRepriceEveryReckoning();
    void workEndedHalfWayIsFinishedAtTheNextStart_data();
    void workEndedHalfWayIsFinishedAtTheNextStart();
    void aStepThatGaveWayIsDoneAgainWhole();
    void refusedPriceWritesNothing();
    void newPriceFromADayEndsOnlyTheCurrentPriceOfItsPackage();
    void changeFromARowThatWasWrittenSinceWritesNothing();
    void priceOfZeroOrBelowIsNoPriceAnywhere();
    void aReadingFarOutsideItsRangeIsRemarked_data();
    void aReadingFarOutsideItsRangeIsRemarked();
    void aTotalWithOnePartCountsOnce_data();
    void aTotalWithOnePartCountsOnce();
    void readingsDatedAfterTodayAreStoredAndMarked();
    void marksLeftByAnEarlierDayAreBroughtUpToToday();
    void reckoningsOfAnEarlierVersionGetTheirMarksAtStart();

private:
    StoreResult storePage(const QString& markup);
    QStringList rows(const QString& sql) { return databaseRows(m_database->connection(), sql); }
    void execute(const QString& sql) { m_database->connection().execute(sql); }
    // A point with one meter and displays 1.. of these types, ids 1, 10, 100...
    void addMeter(const QString& package, const QStringList& types,
                  const QStringList& numbers = {});
    void addReading(int displayId, const QString& isoDay, const QString& reading);
    // As an earlier version stores them: a reading a day from 2020 on for
    // each display, without reckonings.
    void addDailyReadings(const QList<int>& displayIds, int days);
    ReckoningLog::Written refreshAll();

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
};

void ReckoningLogTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
}

void ReckoningLogTest::cleanup() {
    m_database.reset();
    m_home.reset();
}

StoreResult ReckoningLogTest::storePage(const QString& markup) {
    return ReadingsLog(*m_database).store(ReadingsPageReader::readMeterBlocks(markup));
}

void ReckoningLogTest::addMeter(const QString& package, const QStringList& types,
                                const QStringList& numbers) {
    m_database->connection().execute("insert into cp (id, addr, enpackage) values (1, 'Aia 1', :P)",
                                     {{"P", package}});
    execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    for (int i = 0; i < types.size(); ++i) {
        m_database->connection().execute(
            "insert into mdisplay (id, meter_id, displaynr, mrtype) values (:ID, 10, :NR, :T)",
            {{"ID", 100 + i}, {"NR", numbers.value(i, QString::number(i + 1))}, {"T", types[i]}});
    }
}

void ReckoningLogTest::addReading(int displayId, const QString& isoDay, const QString& reading) {
    TestSupport::addReading(m_database->connection(), displayId,
                            QDate::fromString(isoDay, Qt::ISODate), reading);
}

void ReckoningLogTest::addDailyReadings(const QList<int>& displayIds, int days) {
    for (const int display : displayIds) {
        execute(QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                        "insert into readings (mdisplay_id, rddate, reading) values (%2, "
                        "dateadd(:i day to timestamp '2020-01-01 00:00'), 1000 + 3 * :i); "
                        "i = i + 1; end end")
                    .arg(days)
                    .arg(display));
    }
}

ReckoningLog::Written ReckoningLogTest::refreshAll() {
    TransactionGuard transaction(m_database->connection());
    const ReckoningLog::Written written = ReckoningLog(m_database->connection()).refreshAll();
    transaction.commit();
    return written;
}

void ReckoningLogTest::readingsPageKeepsReckoningsInStep() {
    QVERIFY(!storePage(countPage("05.03.2024", "012345")).failed());
    QCOMPARE(rows(kReckoningRows), QStringList());
    QCOMPARE(rows("select CP_ID, CM_24, CM_DAY, CM_NIGHT from CP_CONSUMPTION"),
             QStringList{"1|0|0|0"});

    QVERIFY(!storePage(countPage("05.04.2024", "012545")).failed());
    // No day of it has a price, and the pair says so.
    const QString noPrice = ReckoningRemarks::noPrice();
    QCOMPARE(rows(kReckoningRows),
             QStringList{"1.8.0|2024-03-05 00:00:00|012345|2024-04-05 00:00:00|012545|200|0|0|" +
                         noPrice});
    const QStringList ids = rows("select ID from SIMRECKONING");

    // The same page again writes nothing.
    QVERIFY(!storePage(countPage("05.04.2024", "012545")).failed());
    QCOMPARE(rows("select ID from SIMRECKONING"), ids);

    // A reading in between splits the pair; the old row stays, no longer valid.
    QVERIFY(!storePage(countPage("20.03.2024", "012400")).failed());
    QCOMPARE(
        rows(kReckoningRows),
        (QStringList{
            "1.8.0|2024-03-05 00:00:00|012345|2024-03-20 00:00:00|012400|55|0|0|" + noPrice,
            "1.8.0|2024-03-20 00:00:00|012400|2024-04-05 00:00:00|012545|145|0|0|" + noPrice}));
    QCOMPARE(rows("select VALID from SIMRECKONING where ID = " + ids.first()), QStringList{"0"});

    // A lower reading later: a correction, counted 0 and said so.
    QVERIFY(!storePage(countPage("05.05.2024", "012500")).failed());
    QCOMPARE(rows(kReckoningRows).last(),
             "1.8.0|2024-04-05 00:00:00|012545|2024-05-05 00:00:00|012500|0|0|0|" +
                 ReckoningRemarks::exchange() + ReckoningRemarks::separator() + noPrice);

    // A rollover whose leading zeros the portal dropped: 240 kWh, not 0.
    QVERIFY(!storePage(countPage("05.06.2024", "999980")).failed());
    QVERIFY(!storePage(countPage("05.07.2024", "220")).failed());
    QCOMPARE(rows(kReckoningRows).last(),
             "1.8.0|2024-06-05 00:00:00|999980|2024-07-05 00:00:00|220|240|0|0|" +
                 ReckoningRemarks::rollover(6) + ReckoningRemarks::separator() + noPrice);
    QCOMPARE(rows("select CP_ID, METER_ID, AUTOMADDED from SIMRECKONING where VALID = 1"),
             (QStringList{"1|1|1", "1|1|1", "1|1|1", "1|1|1", "1|1|1"}));
}

// A block of more readings than a page takes along from an earlier version
// is not taken for such readings: the other points are left as they are.
void ReckoningLogTest::aLongBlockReckonsItsOwnDisplaysOnly() {
    addMeter(QString(), {"24h"});
    addReading(100, isoDaysAgo(40), "100");
    addReading(100, isoDaysAgo(10), "250");
    QVERIFY(ReckoningLog(m_database->connection()).completeAtStart());
    execute("update CP_CONSUMPTION set LASTTIMECALC = timestamp '2000-01-01 00:00'");

    constexpr int kDays = 1200;
    QStringList days;
    for (int day = 0; day < kDays; ++day)
        days << QDate(2020, 1, 1).addDays(day).toString("dd.MM.yyyy") + " " +
                    QString::number(4000 + day);
    const StoreResult stored = storePage(solarMeterPage({"Üld 1.8.0"}, days));
    QCOMPARE(stored.addedReadings, kDays);
    QCOMPARE(rows("select CP_ID, cast(LASTTIMECALC as date) from CP_CONSUMPTION where CP_ID = 1"),
             QStringList{"1|2000-01-01"});
    QCOMPARE(rows("select count(*) from SIMRECKONING where VALID = 1 and CP_ID <> 1"),
             QStringList{QString::number(kDays - 1)});
}

void ReckoningLogTest::displaysSharingANumberStayApart() {
    addMeter(QString(), {"päev", "öö"}, {"", ""});
    for (const auto& [display, first, second] :
         {std::tuple(100, "000100", "000150"), std::tuple(101, "000040", "000047")}) {
        addReading(display, "2024-01-01", first);
        addReading(display, "2024-02-01", second);
    }
    const ReckoningLog::Written written = refreshAll();
    QCOMPARE(written.added, 2);
    QCOMPARE(rows("select RESERVED1, DISPLAYNR, AMOUNT from SIMRECKONING order by RESERVED1"),
             (QStringList{"100||50", "101||7"}));

    const ReckoningLog::Written again = refreshAll();
    QCOMPARE(again.added + again.updated + again.retired, 0);
    QCOMPARE(databaseCount(m_database->connection(), "SIMRECKONING"), 2);
}

// Each step stores readings as the readings page does and keeps the
// reckonings in step from the earliest new day on; reckoning everything
// afterwards must find nothing to change.
void ReckoningLogTest::keepingInStepAgreesWithReckoningEverything() {
    addMeter(QString(), {"päev", "öö"});
    const std::vector<std::vector<std::tuple<int, const char*, const char*>>> steps{
        {{100, "2024-01-01", "100"}, {101, "2024-01-01", "50"}},
        {{100, "2024-02-01", "150"}, {101, "2024-02-01", "70"}},
        {{100, "2024-03-01", "x"}},
        {{100, "2024-04-01", "250"}, {101, "2024-04-01", "99"}},
        {{100, "2024-04-01", "260"}},                             // same day, stored later
        {{100, "2024-05-01", "abc"}, {100, "2024-05-01", "300"}}, // a text, then a number
        {{100, "2024-06-01", "290"}},                             // a correction
        {{100, "2023-12-01", "090"}},                             // before every pair
        {{100, "2024-02-15", "170"}, {101, "2024-03-15", "80"}},  // between pairs
        {{101, "2024-06-01", "0001"}},                            // other digits
        {{101, "2024-04-01", "viga"}}, // a text after the number of a pair's end
        {{100, "2024-07-01", "9980"}}, // four digits at most so far ...
        {{100, "2024-08-01", "220"}, {101, "2024-08-01", "120"}}, // ... so this is a rollover
        {{100, "2024-09-01", "00300"}}, // five: the step before is a correction after all
        {{100, "9999-12-31", "5"}},     // no reading can have that day
    };
    for (const auto& step : steps) {
        TransactionGuard transaction(m_database->connection());
        std::vector<ReckoningLog::NewReading> added;
        for (const auto& [display, day, reading] : step) {
            addReading(display, day, reading);
            added.push_back({display, QDate::fromString(day, Qt::ISODate)});
        }
        // A reading an earlier version stored meanwhile goes along.
        if (added.front().day == QDate(2024, 8, 1))
            added.erase(added.begin());
        ReckoningLog(m_database->connection()).refreshDisplays(added);
        transaction.commit();
        const ReckoningLog::Written again = refreshAll();
        QVERIFY2(again.added + again.updated + again.retired == 0,
                 qPrintable(added.back().day.toString(Qt::ISODate)));
    }
    QCOMPARE(rows("select AMOUNT, COMMENTS from SIMRECKONING where VALID = 1 and RESERVED1 = 100 "
                  "and PRVDATE >= '2024-07-01' order by PRVDATE"),
             (QStringList{"0|" + ReckoningRemarks::exchange() + ReckoningRemarks::separator() +
                              ReckoningRemarks::noPrice(),
                          // Far below the month before it, the only recent
                          // one that measured use (9690 kWh).
                          "80|" + ReckoningRemarks::outsideExpectedRange() +
                              ReckoningRemarks::separator() + ReckoningRemarks::noPrice()}));
    QCOMPARE(
        rows("select distinct RESERVED2 from SIMRECKONING where VALID = 1 and RESERVED1 = 100"),
        QStringList{"5"});
    QCOMPARE(rows("select RESERVED1, PRVDATE, NEWDATE, AMOUNT from SIMRECKONING where VALID = 1 "
                  "order by RESERVED1, PRVDATE")
                 .size(),
             14);
}

// Days from 365 days ago up to today; each reckoning's part by its days. The
// total register beside day and night, and the control register, count in none.
void ReckoningLogTest::consumptionOfTheLast365DaysByKind() {
    addMeter(QString(), {"päev", "öö", "üld", "contr"});
    addReading(100, isoDaysAgo(465), "0");
    addReading(100, isoDaysAgo(265), "200"); // 100 of 200 days inside
    addReading(100, isoDaysAgo(65), "400");  // all inside
    addReading(101, isoDaysAgo(300), "0");
    addReading(101, isoDaysAgo(100), "50");
    addReading(102, isoDaysAgo(10), "5");
    addReading(102, isoDaysAgo(0), "15");
    addReading(103, isoDaysAgo(300), "0");
    addReading(103, isoDaysAgo(100), "999");
    refreshAll();
    QCOMPARE(rows("select CP_ID, CM_24, CM_DAY, CM_NIGHT, cast(LASTTIMECALC as date) "
                  "from CP_CONSUMPTION where VALID = 1"),
             QStringList{"1|0|300|50|" + QDate::currentDate().toString(Qt::ISODate)});

    // A meter with only a total register is counted by it.
    execute("update MDISPLAY set VALID = 0 where ID in (100, 101)");
    refreshAll();
    QCOMPARE(rows("select CM_24, CM_DAY, CM_NIGHT from CP_CONSUMPTION where VALID = 1"),
             QStringList{"10|0|0"});
}

// A month of 400 kWh by day at 0.15 and 100 kWh by night at 0.05 is 500 kWh
// and 65 euros, however the total register (500 kWh) beside them is priced.
// The return register, of a kind the program does not know, is reckoned and
// counted nowhere.
void ReckoningLogTest::totalRegisterOfADayNightMeterIsACheck() {
    TariffLog prices(m_database->connection());
    for (const auto& [type, euros] :
         {std::pair("päev", 0.15), std::pair("öö", 0.05), std::pair("24h", 0.13)})
        QCOMPARE(prices.add(tariff("", type, QDate(2024, 1, 1), QDate(), euros)),
                 TariffLog::Problem::None);
    QVERIFY(!storePage(fixture("count-solar-meter.html")).failed());
    QCOMPARE(rows("select d.MRTYPE, s.DISPLAYNR, s.AMOUNT, s.TARIFF, s.TOTALSUM, s.COMMENTS from "
                  "SIMRECKONING s join MDISPLAY d on d.ID = s.RESERVED1 order by d.ID"),
             (QStringList{"päev|1.8.1|400|0.15|60|",
                          "tagastus|2.8.0|400|0|0|" + ReckoningRemarks::unknownKind("tagastus"),
                          "öö|1.8.2|100|0.05|5|",
                          "üld|1.8.0|500|0|0|" + ReckoningRemarks::checkRegister()}));

    QTemporaryDir folder;
    CsvExport(m_database->connection(), CsvFormat(';', '.')).writeTo(folder.path());
    QFile months(folder.filePath("months.csv"));
    QVERIFY(months.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(months.readAll()).split("\r\n").value(1),
             "Päikese 4, Tartu;66600022;2024-05;0.00;400.00;100.00;500.00;65.00;0.00;;;;;31;;"
             "65.00;0.00;0.00;0.00;0.00;65.00");
}

// A meter known with its total register alone gets day and night registers:
// the total register's pairs become checks, its older ones too.
void ReckoningLogTest::aDisplayMoreChangesWhatTheOthersCountAs() {
    TariffLog(m_database->connection()).add(tariff("", "24h", QDate(2024, 1, 1), QDate(), 0.1));
    QVERIFY(!storePage(solarMeterPage({"Üld 1.8.0"}, {"01.05.2024 004500", "01.04.2024 004000"}))
                 .failed());
    const QString totals = "select s.AMOUNT, s.TARIFF, s.TOTALSUM, s.COMMENTS from SIMRECKONING s "
                           "join MDISPLAY d on d.ID = s.RESERVED1 where s.VALID = 1 and "
                           "d.MRTYPE = 'üld' order by s.PRVDATE";
    QCOMPARE(rows(totals), QStringList{"500|0.1|50|"});

    QVERIFY(!storePage(fixture("count-solar-meter.html")).failed());
    const QString check = ReckoningRemarks::checkRegister();
    QCOMPARE(rows(totals), (QStringList{"500|0|0|" + check, "500|0|0|" + check}));

    // A page that lists the total register alone again does not make it count.
    QVERIFY(!storePage(solarMeterPage({"Üld 1.8.0"}, {"01.07.2024 005600"})).failed());
    QCOMPARE(rows(totals).last(), "600|0|0|" + check);
    const ReckoningLog::Written again = refreshAll();
    QCOMPARE(again.added + again.updated + again.retired, 0);
}

void ReckoningLogTest::startCompletesAFileOfAnEarlierVersion() {
    // What an earlier version left: readings, no reckonings, no consumption.
    addMeter(QString(), {"24h"});
    addReading(100, "2024-01-01", "100");
    addReading(100, "2024-02-01", "250");
    ReckoningLog log(m_database->connection());
    QVERIFY(log.completeAtStart());
    QCOMPARE(rows("select AMOUNT from SIMRECKONING"), QStringList{"150"});
    QCOMPARE(databaseCount(m_database->connection(), "CP_CONSUMPTION"), 1);
    QVERIFY(!log.completeAtStart());

    // A later reading stored by an earlier version again.
    addReading(100, "2024-03-01", "300");
    QVERIFY(log.completeAtStart());
    QCOMPARE(rows("select AMOUNT from SIMRECKONING order by PRVDATE"), (QStringList{"150", "50"}));
    QVERIFY(!log.completeAtStart());
    QVERIFY(!m_database->connection().inTransaction());
}

// A clock set back, or a reading without a time: the readings not reckoned
// yet are found by what is stored, their ids above the mark.
void ReckoningLogTest::startFindsReadingsByWhatIsStoredNotByClocks() {
    addMeter(QString(), {"24h"});
    addReading(100, "2024-01-01", "100");
    addReading(100, "2024-02-01", "250");
    ReckoningLog log(m_database->connection());
    QVERIFY(log.completeAtStart());
    addReading(100, "2024-03-01", "300");
    addReading(100, "2024-04-01", "380");
    execute("update READINGS set CREATED = timestamp '2000-01-01 00:00' "
            "where RDDATE = timestamp '2024-03-01 00:00'");
    execute("update READINGS set CREATED = null where RDDATE = timestamp '2024-04-01 00:00'");
    QVERIFY(log.completeAtStart());
    QCOMPARE(rows("select AMOUNT from SIMRECKONING where VALID = 1 order by PRVDATE"),
             (QStringList{"150", "50", "80"}));
    QVERIFY(!log.completeAtStart());

    // Reckonings an earlier version kept leave no mark: all are made again.
    execute("update CP_CONSUMPTION set FLAGS = 0");
    execute("update SIMRECKONING set COMMENTS = 'vana'");
    QVERIFY(log.completeAtStart());
    QCOMPARE(rows("select distinct COMMENTS from SIMRECKONING where VALID = 1"),
             QStringList{ReckoningRemarks::noPrice()});
    QVERIFY(!log.completeAtStart());
}

void ReckoningLogTest::startRecalculatesOnlyConsumptionOfNewPointsAndOnANewDay() {
    addMeter(QString(), {"24h"});
    addReading(100, isoDaysAgo(40), "100");
    addReading(100, isoDaysAgo(10), "250");
    refreshAll();
    const QStringList reckonings = rows("select ID, AMOUNT, VALID from SIMRECKONING");
    execute("update CP_CONSUMPTION set LASTTIMECALC = dateadd(-1 day to current_timestamp), "
            "CM_24 = 0");

    ReckoningLog log(m_database->connection());
    QVERIFY(log.completeAtStart());
    QCOMPARE(rows("select CM_24, cast(LASTTIMECALC as date) from CP_CONSUMPTION"),
             QStringList{"150|" + QDate::currentDate().toString(Qt::ISODate)});
    QCOMPARE(rows("select ID, AMOUNT, VALID from SIMRECKONING"), reckonings);
    QVERIFY(!log.completeAtStart());

    // A point the agreement page added gets its row; nothing else is reckoned.
    execute("insert into cp (id, addr) values (2, 'Aia 2')");
    QVERIFY(log.completeAtStart());
    QCOMPARE(rows("select CP_ID, CM_24 from CP_CONSUMPTION order by CP_ID"),
             (QStringList{"1|150", "2|0"}));
    QCOMPARE(rows("select ID, AMOUNT, VALID from SIMRECKONING"), reckonings);
    QVERIFY(!log.completeAtStart());
}

void ReckoningLogTest::priceChangesRepriceEveryReckoning() {
    addMeter("Börsipakett", {"24h"});
    addReading(100, "2024-03-05", "100");
    addReading(100, "2024-04-05", "300"); // 31 days, 200 kWh
    refreshAll();
    TariffLog tariffs(m_database->connection());
    // As the engine writes the stored decimals.
    const QString sums = "select cast(TARIFF as varchar(24)), cast(TOTALSUM as varchar(24)), "
                         "COMMENTS from SIMRECKONING";

    QCOMPARE(tariffs.add(tariff("", "24h", QDate(2024, 1, 1), QDate(), 0.2)),
             TariffLog::Problem::None);
    QCOMPARE(rows(sums), QStringList{"0.2000|40.0000|"});

    const int id = TariffLog::load(m_database->connection()).front().id;
    QCOMPARE(rows("select PACKAGE, TARIFF_CODE, TARIFF_TYPE, VALID_FROM, VALID_UNTIL from TARIFFS"),
             QStringList{"|hind|24h|2024-01-01 00:00:00|"});
    QCOMPARE(TariffLog::load(m_database->connection()).front().price, 0.2);
    TariffPeriod changed = tariff("", "24h", QDate(2024, 1, 1), QDate(), 0.25);
    changed.id = id;
    QCOMPARE(tariffs.change(changed), TariffLog::Problem::None);
    QCOMPARE(rows(sums), QStringList{"0.2500|50.0000|"});

    // Ended within the reckoning: 15 of its 31 days keep a price.
    QCOMPARE(tariffs.end(id, QDate(2024, 3, 19)), TariffLog::Problem::None);
    QCOMPARE(rows(sums), QStringList{"0.1210|24.1935|" + ReckoningRemarks::unpricedDays(16)});

    // The point's own package goes first.
    QCOMPARE(tariffs.add(tariff("börsipakett", "24h", QDate(2024, 3, 1), QDate(), 0.1)),
             TariffLog::Problem::None);
    QCOMPARE(rows(sums), QStringList{"0.1000|20.0000|"});
    QCOMPARE(tariffs.end(12345, QDate(2024, 3, 19)), TariffLog::Problem::NotFound);
    QVERIFY(!m_database->connection().inTransaction());
}

void ReckoningLogTest::workEndedHalfWayIsFinishedAtTheNextStart_data() {
    QTest::addColumn<bool>("priceChange");
    QTest::newRow("a file of an earlier version") << false;
    QTest::newRow("a price change") << true;
}

// Long work goes a display per transaction: ended after the first display
// (the program closed), that display is stored whole, the other not at all,
// and the next start finds the work unfinished and finishes it.
void ReckoningLogTest::workEndedHalfWayIsFinishedAtTheNextStart() {
    QFETCH(bool, priceChange);
    // More readings than a page takes along, so that the start goes display
    // by display.
    constexpr int kDays = 700;
    addMeter(QString(), {"päev", "öö"});
    addDailyReadings({100, 101}, kDays);
    if (priceChange)
        QVERIFY(ReckoningLog(m_database->connection()).completeAtStart());
    const QString pricesOf =
        "select RESERVED1, count(*), sum(TOTALSUM) from SIMRECKONING where VALID = 1 group by 1";
    const QStringList before = rows(pricesOf);

    QList<int> progress;
    const auto stopAfterFirst = [&](int done, int total) {
        progress << done << total;
        if (done == 1)
            m_database->connection().requestStop();
    };
    try {
        if (priceChange) {
            TariffLog(m_database->connection(), stopAfterFirst)
                .add(tariff("", "päev", QDate(2019, 1, 1), QDate(), 0.5));
        } else {
            ReckoningLog(m_database->connection()).completeAtStart(stopAfterFirst);
        }
        QFAIL("the work went on after it was asked to stop");
    } catch (const DatabaseError& error) {
        QVERIFY(error.isStop());
    }
    QCOMPARE(progress, (QList<int>{1, 2}));
    QVERIFY(!m_database->connection().inTransaction());

    // The next start.
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
    const QString pairs = QString::number(kDays - 1);
    if (priceChange) {
        // The day register is priced anew, the night register as it was.
        QCOMPARE(rows(pricesOf),
                 (QStringList{"100|" + pairs + "|" + QString::number(3 * (kDays - 1) * 0.5),
                              before.value(1)}));
    } else {
        QCOMPARE(rows(pricesOf), QStringList{"100|" + pairs + "|0"});
    }
    progress.clear();
    ReckoningLog log(m_database->connection());
    QVERIFY(log.completeAtStart([&](int done, int total) { progress << done << total; }));
    QCOMPARE(progress, (QList<int>{1, 2, 2, 2}));
    QCOMPARE(rows("select RESERVED1, count(*), count(distinct PRVDATE) from SIMRECKONING "
                  "group by 1"),
             (QStringList{"100|" + pairs + "|" + pairs, "101|" + pairs + "|" + pairs}));
    const ReckoningLog::Written again = refreshAll();
    QCOMPARE(again.added + again.updated + again.retired, 0);
    QVERIFY(!log.completeAtStart());
}

// Each step of the completion gives way at its third statement, as for a
// request of the household, and is then done again: what it wrote is rolled
// back, no display is lost or counted twice, and the history ends as an
// uninterrupted completion leaves it.
void ReckoningLogTest::aStepThatGaveWayIsDoneAgainWhole() {
    constexpr int kDays = 700;
    addMeter(QString(), {"päev", "öö"});
    addDailyReadings({100, 101}, kDays);
    DatabaseConnection& connection = m_database->connection();
    QList<int> progress;
    ReckoningSteps steps(connection, ReckoningSteps::Scope::OutOfStepAtStart,
                         [&](int done, int total) { progress << done << total; });
    int stepsThatGaveWay = 0;
    bool more = true;
    while (more) {
        int statements = 0;
        connection.giveWayWhen([&statements] { return ++statements == 3; });
        try {
            more = steps.next();
        } catch (const DatabaseError& error) {
            QVERIFY(error.gaveWay());
            QVERIFY(!connection.inTransaction());
            ++stepsThatGaveWay;
            connection.giveWayWhen({});
            more = steps.next();
        }
    }
    connection.giveWayWhen({});
    QVERIFY(stepsThatGaveWay >= 4);
    QCOMPARE(progress, (QList<int>{1, 2, 2, 2}));
    const QString pairs = QString::number(kDays - 1);
    QCOMPARE(rows("select RESERVED1, count(*), count(distinct PRVDATE) from SIMRECKONING "
                  "group by 1"),
             (QStringList{"100|" + pairs + "|" + pairs, "101|" + pairs + "|" + pairs}));
    const ReckoningLog::Written again = refreshAll();
    QCOMPARE(again.added + again.updated + again.retired, 0);
    QVERIFY(!ReckoningLog(connection).completeAtStart());
}

void ReckoningLogTest::refusedPriceWritesNothing() {
    addMeter(QString(), {"24h"});
    addReading(100, "2024-03-05", "100");
    addReading(100, "2024-04-05", "300");
    refreshAll();
    TariffLog tariffs(m_database->connection());
    QCOMPARE(tariffs.add(tariff("", "24h", QDate(2024, 1, 1), QDate(2024, 6, 30), 0.15)),
             TariffLog::Problem::None);
    const QString stored = "select ID, TARIFF_TYPE, VALID_FROM, VALID_UNTIL, PRICE from TARIFFS";
    const QStringList before = rows(stored);
    const QStringList sums = rows("select TARIFF, TOTALSUM from SIMRECKONING");

    QCOMPARE(tariffs.add(tariff("", "24h", QDate(2024, 6, 1), QDate(), 0.3)),
             TariffLog::Problem::Overlaps);
    TariffPeriod changed = TariffLog::load(m_database->connection()).front();
    changed.price = -1;
    QCOMPARE(tariffs.change(changed), TariffLog::Problem::PriceOutOfRange);
    QCOMPARE(tariffs.end(changed.id, QDate(2023, 12, 31)), TariffLog::Problem::EndsBeforeStart);
    QCOMPARE(rows(stored), before);
    QCOMPARE(rows("select TARIFF, TOTALSUM from SIMRECKONING"), sums);
    QVERIFY(!m_database->connection().inTransaction());
}

// The price of another package, or of another type, goes on; without a
// current price the new one is only added.
void ReckoningLogTest::newPriceFromADayEndsOnlyTheCurrentPriceOfItsPackage() {
    addMeter("Börsipakett", {"24h"});
    TariffLog tariffs(m_database->connection());
    QCOMPARE(tariffs.add(tariff("", "24h", QDate(2024, 1, 1), QDate(), 0.2)),
             TariffLog::Problem::None);
    QCOMPARE(tariffs.add(tariff("Börsipakett", "24h", QDate(2024, 1, 1), QDate(), 0.1)),
             TariffLog::Problem::None);
    QCOMPARE(tariffs.add(tariff("Börsipakett", "päev", QDate(2024, 1, 1), QDate(), 0.1)),
             TariffLog::Problem::None);
    QCOMPARE(tariffs.startFrom(tariff("börsipakett", "24h", QDate(2024, 3, 20), QDate(), 0.3)),
             TariffLog::Problem::None);
    QCOMPARE(tariffs.startFrom(tariff("", "öö", QDate(2024, 2, 1), QDate(), 0.05)),
             TariffLog::Problem::None);
    const QString stored = "select PACKAGE, TARIFF_TYPE, cast(VALID_FROM as date), "
                           "cast(VALID_UNTIL as date), cast(PRICE as varchar(24)) from TARIFFS "
                           "order by ID";
    QCOMPARE(
        rows(stored),
        (QStringList{"|24h|2024-01-01||0.200000", "Börsipakett|24h|2024-01-01|2024-03-19|0.100000",
                     "Börsipakett|päev|2024-01-01||0.100000",
                     "börsipakett|24h|2024-03-20||0.300000", "|öö|2024-02-01||0.050000"}));

    // A new price from the current one's first day would end it before it began.
    const QStringList before = rows(stored);
    QCOMPARE(tariffs.startFrom(tariff("", "24h", QDate(2024, 1, 1), QDate(), 0.4)),
             TariffLog::Problem::EndsBeforeStart);
    QCOMPARE(rows(stored), before);
    QVERIFY(!m_database->connection().inTransaction());
}

void ReckoningLogTest::changeFromARowThatWasWrittenSinceWritesNothing() {
    addMeter(QString(), {"24h"});
    TariffLog tariffs(m_database->connection());
    QCOMPARE(tariffs.add(tariff("", "24h", QDate(2024, 1, 1), QDate(), 0.2)),
             TariffLog::Problem::None);
    const TariffPeriod loaded = TariffLog::load(m_database->connection()).front();
    TariffPeriod elsewhere = loaded;
    elsewhere.validUntil = QDate(2024, 6, 30);
    QCOMPARE(tariffs.change(elsewhere), TariffLog::Problem::None);

    TariffPeriod edited = loaded;
    edited.price = 0.3;
    QCOMPARE(tariffs.change(loaded, edited), TariffLog::Problem::ChangedMeanwhile);
    QCOMPARE(TariffLog::load(m_database->connection()).front().price, 0.2);
    QCOMPARE(TariffLog::load(m_database->connection()).front().validUntil, QDate(2024, 6, 30));
    QVERIFY(!m_database->connection().inTransaction());

    QCOMPARE(tariffs.change(elsewhere, edited), TariffLog::Problem::None);
    QCOMPARE(TariffLog::load(m_database->connection()).front().price, 0.3);
}

// The editor refuses such a price; one stored by other means prices nothing:
// not the reckoning, not its months, not the export.
void ReckoningLogTest::priceOfZeroOrBelowIsNoPriceAnywhere() {
    addMeter(QString(), {"24h"});
    addReading(100, "2024-03-05", "100");
    addReading(100, "2024-04-05", "300");
    execute("insert into TARIFFS (PACKAGE, TARIFF_CODE, TARIFF_TYPE, VALID_FROM, PRICE) values "
            "('', 'vale', '24h', timestamp '2024-01-01 00:00', -0.1)");
    execute("insert into TARIFFS (PACKAGE, TARIFF_CODE, TARIFF_TYPE, VALID_FROM, PRICE) values "
            "('', 'null', '24h', timestamp '2024-03-20 00:00', 0)");
    refreshAll();
    const QString noPrice = ReckoningRemarks::noPrice();
    QCOMPARE(rows("select TARIFF, TOTALSUM, COMMENTS from SIMRECKONING"),
             QStringList{"0|0|" + noPrice});

    QTemporaryDir folder;
    CsvExport(m_database->connection(), CsvFormat(';', '.')).writeTo(folder.path());
    const auto lines = [&](const char* file) {
        QFile csv(folder.filePath(file));
        return csv.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts)
                   : QStringList();
    };
    QCOMPARE(lines("reckonings.csv").value(1).section(';', 11), ";;" + noPrice);
    const QStringList months = lines("months.csv");
    QCOMPARE(months.size(), 3);
    QCOMPARE(months[1].section(';', 7, 7), QString("0.00"));
    QCOMPARE(months[2].section(';', 7, 7), QString("0.00"));
}

void ReckoningLogTest::aReadingFarOutsideItsRangeIsRemarked_data() {
    QTest::addColumn<bool>("lastReadingLater");
    QTest::newRow("the page brings them together") << false;
    QTest::newRow("the last reading comes later") << true;
}

// About 10 kWh a day for four months, then 100 a day: the last reading was
// mistyped, most likely. Whether its pair is reckoned with the others or
// after them (from the stored reckonings), and when every reckoning is
// reckoned again, it is the one remarked.
void ReckoningLogTest::aReadingFarOutsideItsRangeIsRemarked() {
    QFETCH(bool, lastReadingLater);
    const QStringList earlier{"01.05.2024 001900", "01.04.2024 001590", "01.03.2024 001300",
                              "01.02.2024 001010", "01.01.2024 000700"};
    const QStringList all = QStringList{"31.05.2024 004900"} + earlier;
    if (lastReadingLater)
        QVERIFY(!storePage(TestSupport::monthlyCountPage(earlier)).failed());
    QVERIFY(!storePage(TestSupport::monthlyCountPage(all)).failed());

    const QString remarked =
        QString("select NEWREADING from SIMRECKONING where VALID = 1 and bin_and(FLAGS, %1) <> 0 "
                "and COMMENTS containing '%2' order by NEWDATE")
            .arg(static_cast<int>(ReckoningFlag::Outlier))
            .arg(ReckoningRemarks::outsideExpectedRange());
    QCOMPARE(rows(remarked), QStringList{"004900"});
    QCOMPARE(rows("select count(*) from SIMRECKONING where VALID = 1"), QStringList{"5"});
    refreshAll();
    QCOMPARE(rows(remarked), QStringList{"004900"});
}

void ReckoningLogTest::aTotalWithOnePartCountsOnce_data() {
    QTest::addColumn<QStringList>("types");    // of displays 100, 101
    QTest::addColumn<QStringList>("readings"); // "display days-ago reading", stored in turn
    QTest::addColumn<QStringList>("reckonings");
    QTest::addColumn<QString>("consumption"); // 24h, day and night of the last 365 days

    const QString check = ReckoningRemarks::checkRegister();
    const QString worked = ReckoningRemarks::workedOut();
    const int checkFlag = static_cast<int>(ReckoningFlag::CheckRegister);
    const int workedFlag = static_cast<int>(ReckoningFlag::WorkedOut);
    const auto row = [](const char* type, int kwh, const QString& euros, const QString& remark,
                        int flags) {
        return QString("%1|%2|%3|%4|%5").arg(type).arg(kwh).arg(euros, remark).arg(flags);
    };
    // Day at 0.20, night at 0.10, 24h at 0.15.
    QTest::newRow("day and a total, read on the same days")
        << QStringList{"päev", "üld"}
        << QStringList{"100 60 100", "101 60 1000", "100 10 200", "101 10 1150"}
        << QStringList{row("päev", 100, "20", "", 0), row("üld", 150, "0", check, checkFlag),
                       row("öö", 50, "5", worked, workedFlag)}
        << "0|100|50";
    QTest::newRow("night and a 24h register, the total read first")
        << QStringList{"öö", "24h"}
        << QStringList{"101 60 1000", "100 60 500", "101 10 1150", "100 10 540"}
        << QStringList{row("öö", 40, "4", "", 0), row("24h", 150, "0", check, checkFlag),
                       row("päev", 110, "22", worked, workedFlag)}
        << "0|110|40";
    // The day register's 100 kWh over 50 days, 2 a day, against the total's
    // 70 kWh over 30 days and 80 over 20.
    QTest::newRow("the part read on other days is spread over its days")
        << QStringList{"päev", "üld"}
        << QStringList{"100 60 100", "101 60 1000", "101 30 1070", "100 10 200", "101 10 1150"}
        << QStringList{row("päev", 100, "20", "", 0), row("üld", 70, "0", check, checkFlag),
                       row("öö", 10, "1", worked, workedFlag),
                       row("üld", 80, "0", check, checkFlag),
                       row("öö", 40, "4", worked, workedFlag)}
        << "0|100|50";
    QTest::newRow("a part read above its total leaves nothing to work out")
        << QStringList{"päev", "üld"}
        << QStringList{"100 60 100", "101 60 1000", "100 10 300", "101 10 1150"}
        << QStringList{row("päev", 200, "40", "", 0), row("üld", 150, "0", check, checkFlag),
                       row("öö", 0, "0", worked, workedFlag)}
        << "0|200|0";
}

// A meter with a total register and only one of day and night counts the
// total once: the part it has, and the other worked out as the total minus
// it, each at its own price. Kept in step reading by reading as pages store
// them, the rows are those of reckoning everything; the window and the
// export read them as that part.
void ReckoningLogTest::aTotalWithOnePartCountsOnce() {
    QFETCH(QStringList, types);
    QFETCH(QStringList, readings);
    QFETCH(QStringList, reckonings);
    QFETCH(QString, consumption);
    TariffLog prices(m_database->connection());
    for (const auto& [type, euros] :
         {std::pair("päev", 0.2), std::pair("öö", 0.1), std::pair("24h", 0.15)})
        QCOMPARE(prices.add(tariff("", type, QDate(2000, 1, 1), QDate(), euros)),
                 TariffLog::Problem::None);
    addMeter(QString(), types);
    for (const QString& line : readings) {
        const QStringList parts = line.split(' ');
        const QDate day = QDate::currentDate().addDays(-parts[1].toInt());
        TransactionGuard transaction(m_database->connection());
        addReading(parts[0].toInt(), day.toString(Qt::ISODate), parts[2]);
        ReckoningLog(m_database->connection()).refreshDisplays({{parts[0].toInt(), day}});
        transaction.commit();
    }
    const QString workedOut = QString::number(static_cast<int>(ReckoningFlag::WorkedOut));
    const QString stored =
        "select case when bin_and(s.FLAGS, " + workedOut +
        ") = 0 then d.MRTYPE else '' end, s.AMOUNT, s.TOTALSUM, s.COMMENTS, s.FLAGS from "
        "SIMRECKONING s join MDISPLAY d on d.ID = s.RESERVED1 where s.VALID = 1 "
        "order by s.PRVDATE, s.RESERVED1, s.FLAGS";
    QStringList expected;
    for (QString line : reckonings) {
        // The worked-out row is a row of the total register's display.
        if (line.endsWith("|" + workedOut))
            line = line.section('|', 1).prepend('|');
        expected << line;
    }
    QCOMPARE(rows(stored), expected);
    QCOMPARE(rows("select CM_24, CM_DAY, CM_NIGHT from CP_CONSUMPTION where VALID = 1"),
             QStringList{consumption});
    const ReckoningLog::Written again = refreshAll();
    QCOMPARE(again.added + again.updated + again.retired, 0);

    // As the consumption tab reads them: each row as the part it counts as.
    QStringList read;
    double kwh = 0;
    for (const Reckoning& reckoning : StoredReckonings::ofMeter(m_database->connection(), 10)) {
        read.prepend(QString("%1|%2|%3|%4|%5")
                         .arg(reckoning.display.displayType)
                         .arg(reckoning.pair.amount)
                         .arg(reckoning.totalSum)
                         .arg(reckoning.pair.comments)
                         .arg(reckoning.flags().toInt()));
        if (reckoning.counted())
            kwh += double(reckoning.pair.amount);
    }
    std::sort(read.begin(), read.end());
    QStringList sorted = reckonings;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(read, sorted);
    const QStringList parts = consumption.split('|');
    QCOMPARE(kwh, parts[1].toDouble() + parts[2].toDouble());
}

// A reading may be dated up to a year after today: it is stored as it is,
// and the reckoning it ends says so. Until that day comes nothing changes.
void ReckoningLogTest::readingsDatedAfterTodayAreStoredAndMarked() {
    const QDate today = QDate::currentDate();
    const QDate ahead = today.addDays(20);
    QVERIFY(!storePage(countPage(today.addDays(-10).toString("dd.MM.yyyy"), "012345")).failed());
    QVERIFY(!storePage(countPage(ahead.toString("dd.MM.yyyy"), "012545")).failed());
    QCOMPARE(rows("select cast(RDDATE as date), READING from READINGS order by RDDATE").last(),
             ahead.toString(Qt::ISODate) + "|012545");
    const int afterToday = static_cast<int>(ReckoningFlag::AfterToday);
    QCOMPARE(rows("select AMOUNT, bin_and(FLAGS, " + QString::number(afterToday) +
                  ") from SIMRECKONING where VALID = 1"),
             QStringList{"200|" + QString::number(afterToday)});
    ReckoningLog log(m_database->connection());
    log.completeAtStart();
    QVERIFY(!log.completeAtStart());
}

// A reckoning marked as dated after the day it was reckoned on, whose day
// has come since: the display's next reading, or else the next start,
// reckons it again, and its mark goes.
void ReckoningLogTest::marksLeftByAnEarlierDayAreBroughtUpToToday() {
    addMeter(QString(), {"24h"});
    addReading(100, isoDaysAgo(30), "100");
    addReading(100, isoDaysAgo(20), "150");
    refreshAll();
    const QString marked =
        "select AMOUNT, FLAGS from SIMRECKONING where VALID = 1 order by PRVDATE";
    const int stale = static_cast<int>(ReckoningFlag::AfterToday | ReckoningFlag::NoPrice);
    const int noPrice = static_cast<int>(ReckoningFlag::NoPrice);
    execute("update SIMRECKONING set FLAGS = " + QString::number(stale));

    // A later reading of the display.
    {
        TransactionGuard transaction(m_database->connection());
        addReading(100, isoDaysAgo(10), "180");
        ReckoningLog(m_database->connection())
            .refreshDisplays({{100, QDate::currentDate().addDays(-10)}});
        transaction.commit();
    }
    QCOMPARE(rows(marked),
             (QStringList{"50|" + QString::number(noPrice), "30|" + QString::number(noPrice)}));

    // No reading since: the start.
    execute("update SIMRECKONING set FLAGS = " + QString::number(stale) + " where PRVDATE = '" +
            isoDaysAgo(20) + "'");
    ReckoningLog log(m_database->connection());
    QVERIFY(log.completeAtStart());
    QCOMPARE(rows(marked),
             (QStringList{"50|" + QString::number(noPrice), "30|" + QString::number(noPrice)}));
    QVERIFY(!log.completeAtStart());
}

// Reckonings kept by a version without the column of marks: the start after
// the upgrade reckons them again and writes their marks.
void ReckoningLogTest::reckoningsOfAnEarlierVersionGetTheirMarksAtStart() {
    addMeter(QString(), {"24h"});
    addReading(100, "2024-01-01", "045123");
    addReading(100, "2024-02-01", "000012");
    addReading(100, "2024-06-01", "000512");
    QVERIFY(ReckoningLog(m_database->connection()).completeAtStart());
    const QString marks = "select AMOUNT, FLAGS from SIMRECKONING where VALID = 1 order by PRVDATE";
    const QStringList marked = rows(marks);
    using F = ReckoningFlag;
    QCOMPARE(marked, (QStringList{"0|" + QString::number((F::Exchange | F::NoPrice).toInt()),
                                  "500|" + QString::number((F::Estimate | F::NoPrice).toInt())}));

    m_database->connection().executeDirect("ALTER TABLE SIMRECKONING DROP FLAGS");
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
    QCOMPARE(rows("select distinct FLAGS from SIMRECKONING"), QStringList{"0"});
    ReckoningLog log(m_database->connection());
    QVERIFY(log.completeAtStart());
    QCOMPARE(rows(marks), marked);
    QVERIFY(!log.completeAtStart());
}

QTEST_GUILESS_MAIN(ReckoningLogTest)
#include "tst_reckoninglog.moc"
