// Readings the household types in, changes and removes, in a real database
// file: what is refused, what is written, and the reckonings following in
// the same transaction.
#include "ReaderTestSupport.h"
#include "TempHome.h"
#include "figures/ReckoningRemarks.h"
#include "logbook/HandReadingLog.h"
#include "logbook/MeterRows.h"
#include "logbook/ReckoningLog.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/TransactionGuard.h"

#include <QThread>
#include <QtTest>
#include <memory>

using namespace ReaderTestSupport;
using Problem = HandReadingLog::Problem;

namespace {

const QString kPairs = "select PRVDATE, PRVREADING, NEWDATE, NEWREADING, AMOUNT from "
                       "SIMRECKONING where VALID = 1 order by RESERVED1, PRVDATE";
const QString kReadings =
    "select MDISPLAY_ID, RDDATE, READING, RESERVED1 from READINGS order by MDISPLAY_ID, RDDATE";

// Point 1, meter 10 with display 100 (24h); portal readings on 05.03 and
// 05.05.2024.
constexpr int kPoint = 1;
constexpr int kMeter = 10;
constexpr int kDisplay = 100;

HandReading handReading(const QDate& day, const QString& value) {
    HandReading reading;
    reading.pointId = kPoint;
    reading.meterId = kMeter;
    reading.displayId = kDisplay;
    reading.day = day;
    reading.reading = value;
    return reading;
}

QString pair(const QString& from, const QString& was, const QString& to, const QString& is,
             int amount) {
    return QStringLiteral("%1 00:00:00|%2|%3 00:00:00|%4|%5").arg(from, was, to, is).arg(amount);
}

} // namespace

Q_DECLARE_METATYPE(HandReading)

class HandReadingLogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aReadingTypedInIsTheHouseholdsOwnAndReckonedAtOnce();
    void refusedReadingsWriteNothing_data();
    void refusedReadingsWriteNothing();
    void aLowerReadingIsAskedAbout_data();
    void aLowerReadingIsAskedAbout();
    void aTypingErrorIsAskedAbout_data();
    void aTypingErrorIsAskedAbout();
    void aCorrectedTypingErrorIsNotMeasuredAgainstItself();
    void aStepOverZeroIsJudgedByTheUseItMeans();
    void aNewMeterTakesTheReadingAfterAnExchange();
    void aTypedMeterNumberIsTheStoredMeterWhereverItIs();
    void aMeterAnotherCopyAddsMeanwhileTakesTheReading();
    void changingAndRemovingKeepReckoningsInStep();
    void portalReadingsStayAsStored_data();
    void portalReadingsStayAsStored();
    void aFailureMidwayLeavesNothing_data();
    void aFailureMidwayLeavesNothing();

private:
    QStringList rows(const QString& sql) { return databaseRows(m_database->connection(), sql); }
    void execute(const QString& sql) { m_database->connection().execute(sql); }
    int readingId(const QString& isoDay);
    // Display 101 of meter 10, with the readings given and reckoned.
    void addSecondDisplay(const QList<QPair<QDate, QString>>& readings);
    // Whether reckoning everything again would change nothing.
    bool reckoningsInStep();

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<HandReadingLog> m_log;
};

void HandReadingLogTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
    execute("insert into cp (id, addr) values (1, 'Aia 1')");
    execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values (100, 10, '1.8.0', "
            "'24h')");
    TestSupport::addReading(m_database->connection(), kDisplay, QDate(2024, 3, 5), "012345");
    TestSupport::addReading(m_database->connection(), kDisplay, QDate(2024, 5, 5), "012545");
    TransactionGuard transaction(m_database->connection());
    ReckoningLog(m_database->connection()).refreshAll();
    transaction.commit();
    m_log = std::make_unique<HandReadingLog>(*m_database);
}

void HandReadingLogTest::cleanup() {
    m_log.reset();
    m_database.reset();
    m_home.reset();
}

int HandReadingLogTest::readingId(const QString& isoDay) {
    return rows("select ID from READINGS where RDDATE = '" + isoDay + "'").value(0).toInt();
}

void HandReadingLogTest::addSecondDisplay(const QList<QPair<QDate, QString>>& readings) {
    execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values (101, 10, '1.8.1', "
            "'päev')");
    for (const auto& [day, value] : readings)
        TestSupport::addReading(m_database->connection(), 101, day, value);
    TransactionGuard refresh(m_database->connection());
    ReckoningLog(m_database->connection()).refreshAll();
    refresh.commit();
}

bool HandReadingLogTest::reckoningsInStep() {
    TransactionGuard transaction(m_database->connection());
    const ReckoningLog::Written again = ReckoningLog(m_database->connection()).refreshAll();
    return again.added + again.updated + again.retired == 0;
}

void HandReadingLogTest::aReadingTypedInIsTheHouseholdsOwnAndReckonedAtOnce() {
    // Blanks around the value go, as they go from a page's readings.
    const HandReadingLog::Outcome outcome = m_log->add(handReading(QDate(2024, 4, 5), " 012400 "));
    QCOMPARE(outcome.problem, Problem::None);
    QCOMPARE(outcome.meterId, kMeter);
    QCOMPARE(rows("select READING, RESERVED1, RDTYPE from READINGS where ID = " +
                  QString::number(outcome.readingId)),
             QStringList{"012400|hand|24h"});
    QCOMPARE(rows(kPairs),
             (QStringList{pair("2024-03-05", "012345", "2024-04-05", "012400", 55),
                          pair("2024-04-05", "012400", "2024-05-05", "012545", 145)}));
    QVERIFY(reckoningsInStep());

    // Today itself is a day a reading can be typed for.
    QCOMPARE(m_log->add(handReading(QDate::currentDate(), "013000")).problem, Problem::None);
    QVERIFY(reckoningsInStep());
}

void HandReadingLogTest::refusedReadingsWriteNothing_data() {
    QTest::addColumn<HandReading>("reading");
    QTest::addColumn<Problem>("problem");

    const QDate today = QDate::currentDate();
    QTest::newRow("tomorrow") << handReading(today.addDays(1), "013000") << Problem::FutureDay;
    QTest::newRow("before any reading")
        << handReading(QDate(1989, 12, 31), "000001") << Problem::ImplausibleDay;
    QTest::newRow("no day") << handReading(QDate(), "013000") << Problem::ImplausibleDay;
    QTest::newRow("letters") << handReading(QDate(2024, 4, 5), "12a45") << Problem::NotANumber;
    QTest::newRow("decimal mark without decimals")
        << handReading(QDate(2024, 4, 5), "12345,") << Problem::NotANumber;
    QTest::newRow("empty") << handReading(QDate(2024, 4, 5), "  ") << Problem::NotANumber;
    QTest::newRow("a portal reading's day")
        << handReading(QDate(2024, 5, 5), "012600") << Problem::DayTaken;
    QTest::newRow("below the previous one")
        << handReading(QDate(2024, 6, 5), "012500") << Problem::Lower;
    QTest::newRow("a digit too many")
        << handReading(QDate(2024, 6, 4), "0125450") << Problem::FarAbove;

    HandReading takenNumber = handReading(QDate(2024, 4, 5), "1");
    takenNumber.meterId = 0;
    takenNumber.meterNumber = " M-10 ";
    // A typed number the point has is that meter: the value is below its display's.
    QTest::newRow("new meter with a number the point has") << takenNumber << Problem::Lower;
    HandReading noNumber = takenNumber;
    noNumber.meterNumber.clear();
    QTest::newRow("new meter without a number") << noNumber << Problem::NoMeter;
    HandReading noDisplay = handReading(QDate(2024, 4, 5), "1");
    noDisplay.displayId = 0;
    noDisplay.displayNumber = "1.8.1";
    QTest::newRow("new display without a type") << noDisplay << Problem::NoDisplay;
    noDisplay.displayNumber = "1.8.0";
    noDisplay.displayType = "24h";
    QTest::newRow("new display the meter has") << noDisplay << Problem::NoDisplay;
}

void HandReadingLogTest::refusedReadingsWriteNothing() {
    QFETCH(HandReading, reading);
    QFETCH(Problem, problem);
    const QStringList readings = rows(kReadings);
    const QStringList pairs = rows(kPairs);
    const QStringList meters = rows("select ID from CP_METERS union all select ID from MDISPLAY");

    QCOMPARE(m_log->add(reading).problem, problem);
    QCOMPARE(rows(kReadings), readings);
    QCOMPARE(rows(kPairs), pairs);
    QCOMPARE(rows("select ID from CP_METERS union all select ID from MDISPLAY"), meters);
    QVERIFY(!m_database->connection().inTransaction());
}

// The question says what the reckoning rules make of the step, and the
// answer "it went round" stores the reading as the rules reckon it.
void HandReadingLogTest::aLowerReadingIsAskedAbout_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("looksLikeRollover");
    QTest::addColumn<QString>("reckoned");

    // 999900 to 000200 over 999999 is 300 kWh; to 600000 it would be more
    // than half the register's range.
    QTest::newRow("went round") << "000200" << true << "300|" + ReckoningRemarks::rollover(6);
    QTest::newRow("far below") << "600000" << false << "0|" + ReckoningRemarks::exchange();
}

void HandReadingLogTest::aLowerReadingIsAskedAbout() {
    QFETCH(QString, value);
    QFETCH(bool, looksLikeRollover);
    QFETCH(QString, reckoned);
    execute("insert into readings (mdisplay_id, rddate, reading) values (100, '2024-05-20', "
            "'999900')");
    TransactionGuard refresh(m_database->connection());
    ReckoningLog(m_database->connection()).refreshAll();
    refresh.commit();

    const HandReadingLog::Outcome asked = m_log->add(handReading(QDate(2024, 6, 5), value));
    QCOMPARE(asked.problem, Problem::Lower);
    QCOMPARE(asked.previousReading, QString("999900"));
    QCOMPARE(asked.previousDay, QDate(2024, 5, 20));
    QCOMPARE(asked.looksLikeRollover, looksLikeRollover);

    HandReading answered = handReading(QDate(2024, 6, 5), value);
    answered.answers.drop = HandReading::Drop::Rollover;
    QCOMPARE(m_log->add(answered).problem, Problem::None);
    const QString last = rows("select AMOUNT, COMMENTS from SIMRECKONING where VALID = 1 and "
                              "NEWDATE = '2024-06-05'")
                             .value(0);
    QVERIFY2(last.startsWith(reckoned), qPrintable(last));
}

// A value far beyond the display's record (200 kWh over the 61 days before
// 05.05.2024) or its point's fuse is refused with what it would mean until
// the user says it is right; a display without reckonings is judged by the
// fuse alone.
void HandReadingLogTest::aTypingErrorIsAskedAbout_data() {
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("fuse"); // amps, phases, voltage as stored
    QTest::addColumn<QString>("value");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<qint64>("kwh");
    QTest::addColumn<qint64>("mostKwh");

    // 30 days after 012545: the record allows 5 × 200 / 61 × 30, 491.8 kWh.
    QTest::newRow("a digit too many")
        << kDisplay << "0, 0, 0"
        << "190000" << Problem::FarAbove << qint64(177455) << qint64(491);
    QTest::newRow("within five times the record")
        << kDisplay << "0, 0, 0"
        << "013036" << Problem::None << qint64(0) << qint64(0);
    // 1 A on one phase at 230 V: 5.52 kWh a day, 165.6 over 30 days.
    QTest::newRow("the fuse below the record")
        << kDisplay << "1, 1, 230"
        << "012745" << Problem::FarAbove << qint64(200) << qint64(165);
    QTest::newRow("lower") << kDisplay << "0, 0, 0"
                           << "012500" << Problem::Lower << qint64(-45) << qint64(0);
    // Display 101 has one reading, 000100 on 05.05.2024, and no reckoning.
    // 16 A × 3 × 0,4 kV: 460.8 kWh a day, 13824 over 30 days.
    QTest::newRow("no record, beyond the fuse in kilovolts")
        << 101 << "16, 3, 0.4"
        << "013925" << Problem::FarAbove << qint64(13825) << qint64(13824);
    QTest::newRow("no record, within the fuse")
        << 101 << "16, 3, 0.4"
        << "013924" << Problem::None << qint64(0) << qint64(0);
    QTest::newRow("neither record nor fuse") << 101 << "0, 0, 0"
                                             << "900000" << Problem::None << qint64(0) << qint64(0);
}

void HandReadingLogTest::aTypingErrorIsAskedAbout() {
    QFETCH(int, display);
    QFETCH(QString, fuse);
    QFETCH(QString, value);
    QFETCH(Problem, problem);
    addSecondDisplay({{QDate(2024, 5, 5), "000100"}});
    const QStringList amps = fuse.split(", ");
    execute(QString("update cp set cp_fuse = %1, phases = %2, voltage = %3")
                .arg(amps[0], amps[1], amps[2]));
    HandReading reading = handReading(QDate(2024, 6, 4), value);
    reading.displayId = display;
    const QStringList readings = rows(kReadings);

    const HandReadingLog::Outcome asked = m_log->add(reading);
    QCOMPARE(asked.problem, problem);
    if (problem == Problem::None)
        return;
    QCOMPARE(rows(kReadings), readings);
    QTEST(asked.kwh, "kwh");
    QCOMPARE(asked.days, 30);
    QTEST(asked.mostKwh, "mostKwh");
    QCOMPARE(asked.previousDay, QDate(2024, 5, 5));
    QCOMPARE(asked.previousReading, display == kDisplay ? QString("012545") : QString("000100"));

    // Said to be right, it is stored and reckoned.
    reading.answers = {HandReading::Drop::Rollover, true};
    QCOMPARE(m_log->add(reading).problem, Problem::None);
    QVERIFY(rows("select READING from READINGS where RDDATE = '2024-06-04'").contains(value));
    QVERIFY(reckoningsInStep());
}

// A typing error stored and then corrected: its own reckonings are no record
// the corrected value is measured against.
void HandReadingLogTest::aCorrectedTypingErrorIsNotMeasuredAgainstItself() {
    HandReading typo = handReading(QDate(2024, 6, 4), "190000");
    typo.answers.farAboveMeant = true;
    const int own = m_log->add(typo).readingId;
    QVERIFY(own > 0);

    const HandReadingLog::Outcome asked = m_log->change(own, QDate(2024, 6, 4), "180000");
    QCOMPARE(asked.problem, Problem::FarAbove);
    QCOMPARE(asked.kwh, qint64(167455));
    QCOMPARE(rows("select READING from READINGS where ID = " + QString::number(own)),
             QStringList{"190000"});
    QCOMPARE(m_log->change(own, QDate(2024, 6, 4), "012645").problem, Problem::None);
    QVERIFY(reckoningsInStep());
}

// A reading below the previous one that the rules take for going round means
// the kWh of the step over zero; said to have gone round, it is judged by them.
void HandReadingLogTest::aStepOverZeroIsJudgedByTheUseItMeans() {
    // 100 kWh over 30 days: 5 × that allows 500 kWh over the next 30.
    addSecondDisplay({{QDate(2024, 4, 5), "999700"}, {QDate(2024, 5, 5), "999800"}});
    HandReading reading = handReading(QDate(2024, 6, 4), "000050");
    reading.displayId = 101;
    HandReadingLog::Outcome asked = m_log->add(reading);
    QCOMPARE(asked.problem, Problem::Lower);
    QVERIFY(asked.looksLikeRollover);
    QCOMPARE(asked.kwh, qint64(250));

    reading.reading = "400000";
    reading.answers.drop = HandReading::Drop::Rollover;
    asked = m_log->add(reading);
    QCOMPARE(asked.problem, Problem::FarAbove);
    QCOMPARE(asked.kwh, qint64(400200));
    QCOMPARE(asked.mostKwh, qint64(500));
    QVERIFY(asked.looksLikeRollover);

    reading.reading = "000050";
    QCOMPARE(m_log->add(reading).problem, Problem::None);
    QVERIFY(rows(kPairs).contains(pair("2024-05-05", "999800", "2024-06-04", "000050", 250)));
}

// A meter exchanged: the reading goes to a new meter at the same point, with
// a display the household named, and pairs with none of the old meter's.
void HandReadingLogTest::aNewMeterTakesTheReadingAfterAnExchange() {
    HandReading reading = handReading(QDate(2024, 6, 5), "000010");
    reading.meterId = 0;
    reading.meterNumber = "M-11";
    reading.displayId = 0;
    reading.displayNumber = "1.8.0";
    reading.displayType = "24h";
    const HandReadingLog::Outcome outcome = m_log->add(reading);
    QCOMPARE(outcome.problem, Problem::None);
    QVERIFY(outcome.meterId != kMeter);
    QCOMPARE(rows("select m.CP_ID, m.METERNR, d.DISPLAYNR, d.MRTYPE, d.AUTOMADDED, r.RESERVED1 "
                  "from CP_METERS m join MDISPLAY d on d.METER_ID = m.ID join READINGS r on "
                  "r.MDISPLAY_ID = d.ID where m.ID = " +
                  QString::number(outcome.meterId)),
             QStringList{"1|M-11|1.8.0|24h|0|hand"});
    QCOMPARE(rows(kPairs), QStringList{pair("2024-03-05", "012345", "2024-05-05", "012545", 200)});

    reading.meterId = outcome.meterId;
    reading.displayId =
        rows("select ID from MDISPLAY where METER_ID = " + QString::number(outcome.meterId))
            .value(0)
            .toInt();
    reading.day = QDate(2024, 7, 5);
    reading.reading = "000110";
    QCOMPARE(m_log->add(reading).problem, Problem::None);
    QVERIFY(rows(kPairs).contains(pair("2024-06-05", "000010", "2024-07-05", "000110", 100)));
    QVERIFY(reckoningsInStep());
}

// The dialog lists the meters of the point chosen; a number typed that is
// stored at another point is that meter, and its history stays one.
void HandReadingLogTest::aTypedMeterNumberIsTheStoredMeterWhereverItIs() {
    execute("insert into cp (id, addr) values (2, 'Tallinn, Kase 2')");
    HandReading typed = handReading(QDate(2024, 4, 5), "012400");
    typed.pointId = 2;
    typed.meterId = 0;
    typed.meterNumber = " m-10 ";
    typed.displayId = 0;
    typed.displayNumber = "1.8.0";
    typed.displayType = "24h";
    const HandReadingLog::Outcome outcome = m_log->add(typed);
    QCOMPARE(outcome.problem, Problem::None);
    QCOMPARE(outcome.meterId, kMeter);
    QCOMPARE(rows("select ID, CP_ID from CP_METERS"), QStringList{"10|1"});
    QCOMPARE(
        rows("select MDISPLAY_ID from READINGS where ID = " + QString::number(outcome.readingId)),
        QStringList{"100"});
    QVERIFY(reckoningsInStep());

    // A number stored at two other points names no one meter.
    execute("insert into cp (id, addr) values (3, 'Kuuse 3')");
    execute("insert into cp_meters (id, cp_id, meternr) values (20, 1, 'K-1')");
    execute("insert into cp_meters (id, cp_id, meternr) values (30, 3, 'K-1')");
    typed.meterNumber = "K-1";
    QCOMPARE(m_log->add(typed).problem, Problem::NoMeter);
}

// Another copy of the program adds the typed meter while this one is adding
// it too: this one's insert waits for the other's transaction, meets its row
// as a conflict, and its second try stores the reading on that meter.
void HandReadingLogTest::aMeterAnotherCopyAddsMeanwhileTakesTheReading() {
    Database other(m_home->settings());
    other.prepare();
    TransactionGuard othersWrite(other.connection());
    const int othersMeter = MeterRows::addMeter(other.connection(), kPoint, "M-20", QString());

    HandReading typed = handReading(QDate(2024, 4, 5), "000100");
    typed.meterId = 0;
    typed.meterNumber = "M-20";
    typed.displayId = 0;
    typed.displayNumber = "1.8.0";
    typed.displayType = "24h";
    HandReadingLog::Outcome outcome;
    QString failure;
    // A connection lives on the thread that made it.
    std::unique_ptr<QThread> typist(QThread::create([&] {
        Database copy(m_home->settings());
        copy.openExisting();
        try {
            outcome = HandReadingLog(copy).add(typed);
        } catch (const DatabaseError& error) {
            failure = error.message();
        }
    }));
    typist->start();
    // The typist's insert waits for the other copy's transaction to end.
    const auto typistWaits = [&] {
        TransactionGuard look(m_database->connection());
        return !rows("select MON$STATEMENT_ID from MON$STATEMENTS where MON$STATE = 1 and "
                     "MON$ATTACHMENT_ID <> CURRENT_CONNECTION and MON$SQL_TEXT containing "
                     "'CP_METERS' and MON$SQL_TEXT containing 'insert'")
                    .isEmpty();
    };
    QVERIFY(QTest::qWaitFor([&] { return typist->isFinished() || typistWaits(); },
                            TestSupport::kHangGuardMs));
    QVERIFY2(!typist->isFinished(), qPrintable(failure));
    othersWrite.commit();
    QVERIFY(typist->wait(TestSupport::kHangGuardMs));

    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(outcome.problem, Problem::None);
    QCOMPARE(outcome.meterId, othersMeter);
    QCOMPARE(rows("select count(*) from CP_METERS where METERNR = 'M-20'"), QStringList{"1"});
    QCOMPARE(rows("select d.METER_ID from READINGS r join MDISPLAY d on d.ID = r.MDISPLAY_ID "
                  "where r.ID = " +
                  QString::number(outcome.readingId)),
             QStringList{QString::number(othersMeter)});
}

void HandReadingLogTest::changingAndRemovingKeepReckoningsInStep() {
    const int own = m_log->add(handReading(QDate(2024, 4, 5), "012400")).readingId;
    QVERIFY(own > 0);

    // Another day for the same display is taken by the household's own: it is
    // offered as the one to change.
    const HandReadingLog::Outcome taken = m_log->add(handReading(QDate(2024, 4, 5), "012401"));
    QCOMPARE(taken.problem, Problem::OwnDayTaken);
    QCOMPARE(taken.readingId, own);

    QCOMPARE(m_log->change(own, QDate(2024, 4, 5), "012445").problem, Problem::None);
    QCOMPARE(rows(kPairs),
             (QStringList{pair("2024-03-05", "012345", "2024-04-05", "012445", 100),
                          pair("2024-04-05", "012445", "2024-05-05", "012545", 100)}));
    QVERIFY(reckoningsInStep());

    // Moved past the next portal reading, it ends the last pair instead.
    QCOMPARE(m_log->change(own, QDate(2024, 6, 5), "012645").problem, Problem::None);
    QCOMPARE(rows(kPairs),
             (QStringList{pair("2024-03-05", "012345", "2024-05-05", "012545", 200),
                          pair("2024-05-05", "012545", "2024-06-05", "012645", 100)}));
    QVERIFY(reckoningsInStep());
    QCOMPARE(m_log->change(own, QDate(2024, 5, 5), "012700").problem, Problem::DayTaken);
    QCOMPARE(m_log->change(own, QDate(2024, 6, 5), "012000").problem, Problem::Lower);

    QCOMPARE(m_log->remove(own).problem, Problem::None);
    QCOMPARE(rows(kPairs), QStringList{pair("2024-03-05", "012345", "2024-05-05", "012545", 200)});
    QVERIFY(reckoningsInStep());
    QCOMPARE(m_log->remove(own).problem, Problem::Gone);

    // An imported reading is the household's own too.
    execute("insert into readings (mdisplay_id, rddate, reading, reserved1) values (100, "
            "'2024-06-05', '012600', 'import')");
    QCOMPARE(m_log->change(readingId("2024-06-05"), QDate(2024, 6, 5), "012610").problem,
             Problem::None);
    QCOMPARE(rows("select READING from READINGS where RDDATE = '2024-06-05'"),
             QStringList{"012610"});
}

void HandReadingLogTest::portalReadingsStayAsStored_data() {
    QTest::addColumn<bool>("remove");
    QTest::newRow("change") << false;
    QTest::newRow("remove") << true;
}

void HandReadingLogTest::portalReadingsStayAsStored() {
    QFETCH(bool, remove);
    const int portal = readingId("2024-05-05");
    const QStringList readings = rows(kReadings);
    const QStringList pairs = rows(kPairs);
    const HandReadingLog::Outcome outcome =
        remove ? m_log->remove(portal) : m_log->change(portal, QDate(2024, 5, 6), "012600");
    QCOMPARE(outcome.problem, Problem::NotOwn);
    QCOMPARE(rows(kReadings), readings);
    QCOMPARE(rows(kPairs), pairs);
}

// The engine refuses every reckoning row written: the reading written before it,
// in the same transaction, is gone with it.
void HandReadingLogTest::aFailureMidwayLeavesNothing_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("add") << "add";
    QTest::newRow("change") << "change";
    QTest::newRow("remove") << "remove";
}

void HandReadingLogTest::aFailureMidwayLeavesNothing() {
    QFETCH(QString, step);
    const int own = m_log->add(handReading(QDate(2024, 4, 5), "012400")).readingId;
    QVERIFY(own > 0);
    execute("create exception NO_RECKONING 'no reckoning today'");
    execute("create trigger REFUSE_RECKONING for SIMRECKONING before insert or update as begin "
            "exception NO_RECKONING; end");
    const QStringList readings = rows(kReadings);
    const QStringList pairs = rows(kPairs);
    try {
        if (step == "add")
            m_log->add(handReading(QDate(2024, 6, 5), "012700"));
        else if (step == "change")
            m_log->change(own, QDate(2024, 6, 5), "012700");
        else
            m_log->remove(own);
        QFAIL("the engine's refusal did not reach the caller");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.message().contains("no reckoning today"), qPrintable(error.message()));
    }
    QVERIFY(!m_database->connection().inTransaction());
    QCOMPARE(rows(kReadings), readings);
    QCOMPARE(rows(kPairs), pairs);
}

QTEST_GUILESS_MAIN(HandReadingLogTest)
#include "tst_handreadinglog.moc"
