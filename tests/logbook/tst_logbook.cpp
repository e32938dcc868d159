// The logbook over a real database file: requests run on its worker in the
// order they were made and come back as signals; progress, price changes,
// reads for the consumption tab and the export; a logbook that goes while
// a long page is being stored; and pages stored between the steps of the
// work the logbook does on its own.
#include "Answer.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/Logbook.h"
#include "store/Database.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString kCountAddress = QStringLiteral("https://portal.example/et/electricity/count");

// A page of that many meters, one 24h display each, one history row.
QString pageOfMeters(int meters, const QString& date) {
    QString page;
    for (int meter = 0; meter < meters; ++meter) {
        page += QStringLiteral(
                    "<table class=\"readingsTable\"><tr><td class=\"meters-meter_address\">Kask "
                    "%1, Tartu</td><td class=\"meters-meter_agreementNumber\">Leping: L%1&nbsp;"
                    "Arvesti: M%1</td></tr><tr class=\"ba header\"><th><span>24h</span><span>"
                    "1.8.0</span></th></tr><tr><td class=\"meters-historyDateTime\">%2</td><td "
                    "class=\"meters-historyRead\">%3</td></tr></table>")
                    .arg(meter)
                    .arg(date)
                    .arg(1000 + meter);
    }
    return page;
}

// A file as an earlier version leaves it: points of a meter with one display
// each, a reading a day for years, and no reckonings.
void fillAsAnEarlierVersion(const TempHome& home, int displays, int days) {
    Database database(home.settings());
    database.openExisting();
    DatabaseConnection& connection = database.connection();
    for (int id = 1; id <= displays; ++id) {
        const QVariantMap values{{QStringLiteral("ID"), id}};
        connection.execute(QStringLiteral("insert into cp (id, addr) values (:ID, 'Kask')"),
                           values);
        connection.execute(
            QStringLiteral("insert into cp_meters (id, cp_id, meternr) values (:ID, :ID, 'M')"),
            values);
        connection.execute(QStringLiteral("insert into mdisplay (id, meter_id, displaynr, mrtype) "
                                          "values (:ID, :ID, '1', '24h')"),
                           values);
    }
    // The rows above were given their ids: pages stored after them get later ones.
    for (const QString& table :
         {QStringLiteral("cp"), QStringLiteral("cp_meters"), QStringLiteral("mdisplay")}) {
        connection.executeDirect(
            QStringLiteral("set generator %1_id_gen to %2").arg(table).arg(displays));
    }
    connection.executeDirect(
        QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into readings (mdisplay_id, rddate, reading) values (1 + mod(:i, "
                       "%2), dateadd(:i / %2 day to timestamp '2015-01-01 00:00'), :i); "
                       "i = i + 1; end end")
            .arg(displays * days)
            .arg(displays));
}

int countOf(const TempHome& home, const QString& table) {
    Database database(home.settings());
    database.openExisting();
    QSqlQuery rows = database.connection().execute(QStringLiteral("select count(*) from ") + table +
                                                   QStringLiteral(" where valid = 1"));
    return rows.next() ? rows.value(0).toInt() : -1;
}

} // namespace

class LogbookTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void requestsRunInOrderAndSayHowFarTheyAre();
    void priceChangeIsAnnouncedWithTheReckonings_data();
    void priceChangeIsAnnouncedWithTheReckonings();
    void reckoningsOfAMeterAreReadOnTheWorker();
    void exportIsWrittenOnTheWorker();
    void goingWhileALongPageIsStoredKeepsEveryBlockWholeOrAbsent();
    void goingWhileAFileIsCompletedKeepsTheDisplaysDoneForTheNextStart();
    void aPageIsStoredBetweenTheStepsOfBackgroundWork_data();
    void aPageIsStoredBetweenTheStepsOfBackgroundWork();

private:
    bool waitUntilIdle() const;

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Logbook> m_logbook;
};

void LogbookTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    m_logbook = std::make_unique<Logbook>(m_home->settings());
    QSignalSpy prepared(m_logbook.get(), &Logbook::prepared);
    m_logbook->prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    QVERIFY(waitUntilIdle());
}

void LogbookTest::cleanup() {
    m_logbook.reset();
    m_home.reset();
}

bool LogbookTest::waitUntilIdle() const {
    QSignalSpy idle(m_logbook.get(), &Logbook::idle);
    while (m_logbook->isWorking()) {
        if (!idle.wait(TestSupport::kHangGuardMs))
            return false;
    }
    return true;
}

// Two pages asked for at once are stored one after the other; the second,
// which only repeats the first, finds everything stored. Each stored meter
// block is counted in the progress.
void LogbookTest::requestsRunInOrderAndSayHowFarTheyAre() {
    QSignalSpy busy(m_logbook.get(), &Logbook::busy);
    QSignalSpy rowsChanged(m_logbook.get(), &Logbook::changed);
    const QString page = pageOfMeters(5, QStringLiteral("05.03.2024"));
    const QFuture<PageLog::Outcome> storingFirst = m_logbook->storePage(kCountAddress, page);
    const QFuture<PageLog::Outcome> storingSecond = m_logbook->storePage(kCountAddress, page);
    QVERIFY(m_logbook->isWorking());
    const std::optional<PageLog::Outcome> second = TestSupport::answerOf(storingSecond);
    QVERIFY(second);
    QVERIFY(storingFirst.isFinished());
    const PageLog::Outcome first = storingFirst.result();
    QVERIFY(waitUntilIdle());

    QCOMPARE(first.result.addedReadings, 5);
    QCOMPARE(first.result.committedItems, 5);
    QCOMPARE(second->result.addedReadings, 0);
    QCOMPARE(second->result.committedItems, 5);
    QCOMPARE(rowsChanged.size(), 1);
    QList<int> storedSoFar;
    for (const QList<QVariant>& report : busy) {
        if (report.at(0).value<Logbook::Work>() == Logbook::Work::Storing && report.at(2) == 5)
            storedSoFar << report.at(1).toInt();
    }
    QCOMPARE(storedSoFar, (QList<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
    QCOMPARE(countOf(*m_home, QStringLiteral("readings")), 5);
}

void LogbookTest::priceChangeIsAnnouncedWithTheReckonings_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("problem");
    QTest::newRow("a price") << 0.12 << int(TariffLog::Problem::None);
    QTest::newRow("no price at all") << 0.0 << int(TariffLog::Problem::PriceOutOfRange);
}

// A stored price brings every reckoning's cost in step, and the tabs are
// told that prices and reckonings changed; a refused one changes nothing.
void LogbookTest::priceChangeIsAnnouncedWithTheReckonings() {
    QFETCH(double, price);
    QFETCH(int, problem);
    QSignalSpy changed(m_logbook.get(), &Logbook::changed);
    const auto written = TestSupport::answerOf(
        m_logbook->addTariff({0, QString(), QStringLiteral("24h"), QStringLiteral("24h"),
                              QDate(2024, 1, 1), QDate(), price}));
    QVERIFY(written && written->succeeded());
    QCOMPARE(int(written->outcome()), problem);
    const bool stored = problem == int(TariffLog::Problem::None);
    QCOMPARE(changed.size(), stored ? 1 : 0);
    if (stored)
        QCOMPARE(changed.first().first().value<Logbook::Changes>(),
                 Logbook::Changes(Logbook::Change::Prices | Logbook::Change::Reckonings));
    QCOMPARE(m_logbook->tariffs().size(), stored ? size_t(1) : size_t(0));
}

void LogbookTest::reckoningsOfAMeterAreReadOnTheWorker() {
    m_logbook->storePage(kCountAddress, pageOfMeters(1, QStringLiteral("05.03.2024")));
    m_logbook->storePage(kCountAddress, pageOfMeters(1, QStringLiteral("05.04.2024")));
    QVERIFY(waitUntilIdle());
    m_logbook->reloadViews();
    const int meterId = m_logbook->metersView()
                            .valueAt(0, m_logbook->metersView().fieldIndex(QStringLiteral("ID")))
                            .toInt();
    const auto read = TestSupport::answerOf(m_logbook->readConsumption(meterId));
    QVERIFY(read && read->succeeded());
    QCOMPARE(read->outcome().meterId, meterId);
    const SharedReckonings reckonings = read->outcome().reckonings;
    QVERIFY(reckonings);
    QCOMPARE(reckonings->size(), size_t(1));
    QCOMPARE(reckonings->front().pair.previousDate, QDate(2024, 3, 5));
    QCOMPARE(reckonings->front().pair.newDate, QDate(2024, 4, 5));
}

void LogbookTest::exportIsWrittenOnTheWorker() {
    m_logbook->storePage(kCountAddress, pageOfMeters(2, QStringLiteral("05.03.2024")));
    QTemporaryDir folder;
    const auto exported = TestSupport::answerOf(
        m_logbook->exportTo(folder.path(), CsvFormat(QLatin1Char(';'), QLatin1Char(','))));
    const auto failed = TestSupport::answerOf(
        m_logbook->exportTo(folder.filePath(QStringLiteral("readings.csv")) + QStringLiteral("/x"),
                            CsvFormat(QLatin1Char(';'), QLatin1Char(','))));
    QVERIFY(exported && exported->succeeded());
    const auto* written = std::get_if<CsvExport::Written>(&exported->outcome());
    QVERIFY(written);
    QCOMPARE(written->readings, 2);
    QVERIFY(failed && failed->succeeded());
    QVERIFY(std::holds_alternative<ExportError>(failed->outcome()));
}

// Ending the program stops the page in flight at its next statement: the
// logbook goes at once, and the page's one transaction is rolled back, so no
// meter block is left half stored; the next visit stores the page whole.
void LogbookTest::goingWhileALongPageIsStoredKeepsEveryBlockWholeOrAbsent() {
    constexpr int kMeters = 400;
    m_logbook->storePage(kCountAddress, pageOfMeters(kMeters, QStringLiteral("05.03.2024")));
    QSignalSpy busy(m_logbook.get(), &Logbook::busy);
    while (busy.isEmpty() || busy.last().at(1).toInt() < 2)
        QVERIFY(busy.wait(TestSupport::kHangGuardMs));
    m_logbook.reset();

    const int meters = countOf(*m_home, QStringLiteral("cp_meters"));
    const int readings = countOf(*m_home, QStringLiteral("readings"));
    QCOMPARE(meters, 0);
    QCOMPARE(readings, 0);
}

// The reckonings of a file an earlier version filled are made a display per
// transaction, and the progress counts them. Ending the program half way
// keeps every display reckoned whole or not at all, and the next start
// finishes the rest.
void LogbookTest::goingWhileAFileIsCompletedKeepsTheDisplaysDoneForTheNextStart() {
    constexpr int kDisplays = 60;
    constexpr int kDays = 400;
    m_logbook.reset();
    fillAsAnEarlierVersion(*m_home, kDisplays, kDays);
    const QString pairsByDisplay = QStringLiteral(
        "select count(*), min(PAIRS), max(PAIRS) from (select RESERVED1, count(*) as PAIRS from "
        "SIMRECKONING where VALID = 1 group by RESERVED1)");

    m_logbook = std::make_unique<Logbook>(m_home->settings());
    QSignalSpy busy(m_logbook.get(), &Logbook::busy);
    m_logbook->prepare();
    while (busy.isEmpty() || busy.last().at(1).toInt() < 2)
        QVERIFY(busy.wait(TestSupport::kHangGuardMs));
    QCOMPARE(busy.last().at(0).value<Logbook::Work>(), Logbook::Work::Completing);
    QCOMPARE(busy.last().at(2).toInt(), kDisplays);
    m_logbook.reset();

    {
        Database database(m_home->settings());
        database.openExisting();
        QSqlQuery done = database.connection().execute(pairsByDisplay);
        QVERIFY(done.next());
        const int displaysDone = done.value(0).toInt();
        QVERIFY2(displaysDone >= 2 && displaysDone < kDisplays,
                 qPrintable(QString::number(displaysDone)));
        // Every display done holds all its pairs.
        QCOMPARE(done.value(1).toInt(), kDays - 1);
        QCOMPARE(done.value(2).toInt(), kDays - 1);
    }
    QCOMPARE(countOf(*m_home, QStringLiteral("cp_consumption")), 0);

    m_logbook = std::make_unique<Logbook>(m_home->settings());
    busy.clear();
    QSignalSpy changed(m_logbook.get(), &Logbook::changed);
    QSignalSpy prepared(m_logbook.get(), &Logbook::prepared);
    m_logbook->prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    QVERIFY(waitUntilIdle());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(countOf(*m_home, QStringLiteral("simreckoning")), kDisplays * (kDays - 1));
    QCOMPARE(countOf(*m_home, QStringLiteral("cp_consumption")), kDisplays);
}

void LogbookTest::aPageIsStoredBetweenTheStepsOfBackgroundWork_data() {
    QTest::addColumn<Logbook::Work>("work");
    QTest::newRow("completing what an earlier version left") << Logbook::Work::Completing;
    QTest::newRow("pricing every reckoning anew") << Logbook::Work::Pricing;
}

// Background work gives way to the household: a page visited while a
// display is being reckoned is stored before that display's step ends (the
// step is rolled back and done again after the page), the work goes on
// after it, and every display ends up with all its pairs, each step counted
// once. The displays hold long histories, so that each step takes a while.
void LogbookTest::aPageIsStoredBetweenTheStepsOfBackgroundWork() {
    QFETCH(Logbook::Work, work);
    constexpr int kDisplays = 4;
    constexpr int kDays = 4000; // up to the end of 2025: none after today
    m_logbook.reset();
    fillAsAnEarlierVersion(*m_home, kDisplays, kDays);
    m_logbook = std::make_unique<Logbook>(m_home->settings());
    QStringList events;
    connect(m_logbook.get(), &Logbook::busy, this,
            [&](Logbook::Work busyWith, int done, int total) {
                if (busyWith == work && done > 0)
                    events << QStringLiteral("step %1 of %2").arg(done).arg(total);
            });
    connect(m_logbook.get(), &Logbook::changed, this, [&](Logbook::Changes what) {
        if (what.testFlag(Logbook::Change::Reckonings))
            events << QStringLiteral("reckonings changed");
    });
    m_logbook->prepare();
    if (work == Logbook::Work::Pricing) {
        QVERIFY(waitUntilIdle());
        events.clear();
        m_logbook->addTariff({0, QString(), QStringLiteral("24h"), QStringLiteral("24h"),
                              QDate(2015, 1, 1), QDate(), 0.12});
    }
    QSignalSpy busy(m_logbook.get(), &Logbook::busy);
    while (events.isEmpty())
        QVERIFY(busy.wait(TestSupport::kHangGuardMs));
    // The worker has gone on to the second display.
    m_logbook->storePage(kCountAddress, pageOfMeters(3, QStringLiteral("05.03.2024")))
        .then(this, [&](const PageLog::Outcome&) { events << QStringLiteral("page"); });
    QVERIFY(waitUntilIdle());

    const QString steps = QStringLiteral("step %1 of %2");
    QStringList expected{steps.arg(1).arg(kDisplays), QStringLiteral("reckonings changed"),
                         QStringLiteral("page")};
    for (int done = 2; done <= kDisplays; ++done)
        expected << steps.arg(done).arg(kDisplays);
    expected << QStringLiteral("reckonings changed");
    QCOMPARE(events, expected);
    QCOMPARE(countOf(*m_home, QStringLiteral("simreckoning")), kDisplays * (kDays - 1));
    QCOMPARE(countOf(*m_home, QStringLiteral("readings")), kDisplays * kDays + 3);
}

QTEST_GUILESS_MAIN(LogbookTest)
#include "tst_logbook.moc"
