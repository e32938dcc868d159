// Several program cores storing the same portal pages into one database on a
// server: afterwards every consumption point, meter, display and reading is
// there exactly once, the same rows one core alone stores from those pages.
#include "PrivateFirebirdServer.h"
#include "ReaderTestSupport.h"
#include "SharedPages.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/GridViews.h"
#include "store/Database.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <memory>

using ReaderTestSupport::databaseRows;

namespace {

// One copy of the program as far as storing goes: its database, with a
// connection of its own, and its page log.
struct Core {
    explicit Core(const Settings& settings) : database(settings), log(database) {}
    Database database;
    PageLog log;
};

const QString kRetried = QStringLiteral("another writer stored the same rows first");

} // namespace

class SharedStoringTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoCoresInterleavingTheSamePagesStoreEveryRowOnce();
    void twoProcessesStoringAtOnceStoreEveryRowOnce();

private:
    void useDatabase(const QString& file);
    QStringList storedRows(const QString& file);
    QStringList rowsOfOneCore(int rounds);

    PrivateFirebirdServer m_server;
    std::unique_ptr<TempHome> m_home;
};

void SharedStoringTest::initTestCase() {
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
}

void SharedStoringTest::init() {
    m_home = std::make_unique<TempHome>();
    const PrivateFirebirdServer::Login household = PrivateFirebirdServer::household();
    TestSupport::writeSetting(*m_home, "database/user", household.user);
    TestSupport::writeSetting(*m_home, "database/password", household.password);
}

void SharedStoringTest::cleanup() {
    QVERIFY2(!TestSupport::embeddedEngineLoaded(), "the embedded engine was loaded");
    m_home.reset();
}

void SharedStoringTest::useDatabase(const QString& file) {
    TestSupport::writeSetting(*m_home, "database/location",
                              m_server.location(m_server.dataFolder() + '/' + file));
}

// Every row of the four tables with what it hangs on, without ids (those of
// two databases differ): a row stored twice shows as a repeated line.
QStringList SharedStoringTest::storedRows(const QString& file) {
    useDatabase(file);
    Database database(m_home->settings());
    database.prepare();
    QStringList rows;
    for (const char* sql : {
             "select trim('cp'), ADDR, CPSHASH, CPSHASH2, CONTRACTNR, REFNR, CP_FUSE, PHASES, "
             "VOLTAGE, ENPACKAGE, NEXTRDATE from cp",
             "select trim('meter'), c.CPSHASH2, m.METERNR from cp_meters m join cp c on c.id = "
             "m.cp_id",
             "select trim('display'), c.CPSHASH2, m.METERNR, d.DISPLAYNR, d.MRTYPE, d.UNIQV "
             "from mdisplay d join cp_meters m on m.id = d.meter_id join cp c on c.id = m.cp_id",
             "select trim('reading'), c.CPSHASH2, m.METERNR, d.DISPLAYNR, r.RDDATE, r.RDTYPE, "
             "r.READING from readings r join mdisplay d on d.id = r.mdisplay_id "
             "join cp_meters m on m.id = d.meter_id join cp c on c.id = m.cp_id",
         })
        rows += databaseRows(database.connection(), QString::fromUtf8(sql));
    rows.sort();
    return rows;
}

// What one core alone stores from the rounds, in a database of its own.
QStringList SharedStoringTest::rowsOfOneCore(int rounds) {
    const QString file = QStringLiteral("one core %1.fdb").arg(rounds);
    useDatabase(file);
    Core core(m_home->settings());
    core.database.prepare(Database::MissingOnServer::Create);
    if (const std::optional<QString> failure = SharedPages::storeRounds(core.log, rounds)) {
        qWarning() << "one core alone failed:" << *failure;
        return {};
    }
    return storedRows(file);
}

void SharedStoringTest::twoCoresInterleavingTheSamePagesStoreEveryRowOnce() {
    constexpr int kRounds = 2;
    const QStringList expected = rowsOfOneCore(kRounds);
    QVERIFY(expected.size() > 20);

    useDatabase(QStringLiteral("interleaved.fdb"));
    Core first(m_home->settings());
    Core second(m_home->settings());
    first.database.prepare(Database::MissingOnServer::Create);
    second.database.prepare();
    // Each page by both cores, the one that goes first alternating.
    bool firstLeads = true;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& page : SharedPages::round(round)) {
            for (Core* core :
                 firstLeads ? std::array{&first, &second} : std::array{&second, &first}) {
                const std::optional<QString> failure = SharedPages::store(core->log, page);
                QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
            }
            firstLeads = !firstLeads;
        }
    }

    // Each core confirms in the database every row it has not seen itself.
    QCOMPARE(storedRows(QStringLiteral("interleaved.fdb")), expected);
    // A copy shows what the other added once it reads its views again.
    GridViews views(first.database.connection());
    views.reload();
    QCOMPARE(views.points().recordCount(),
             static_cast<int>(expected.filter(QRegularExpression("^cp\\|")).size()));
}

void SharedStoringTest::twoProcessesStoringAtOnceStoreEveryRowOnce() {
    constexpr int kRounds = 30;
    const QStringList expected = rowsOfOneCore(kRounds);
    QVERIFY(expected.size() > 20);

    const QString file = QStringLiteral("two processes.fdb");
    useDatabase(file);
    // Made before the two start, which would otherwise both find no database.
    Database(m_home->settings()).prepare(Database::MissingOnServer::Create);
    QVERIFY(QDir().mkpath(m_home->dataFolder() + "/debug"));

    QProcess cores[2];
    for (QProcess& core : cores) {
        core.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        core.start(STORE_PAGES_PATH, {QString::number(kRounds)});
        QVERIFY(core.waitForStarted(TestSupport::kHangGuardMs));
    }
    for (QProcess& core : cores) {
        QVERIFY(core.waitForReadyRead(TestSupport::kHangGuardMs));
        QCOMPARE(core.readLine().trimmed(), QByteArray("ready"));
    }
    for (QProcess& core : cores) {
        core.write("go\n");
        QVERIFY(core.waitForBytesWritten(TestSupport::kHangGuardMs));
    }
    for (QProcess& core : cores) {
        QVERIFY(core.waitForFinished(TestSupport::kHangGuardMs));
        const QByteArray said = core.readAllStandardOutput().trimmed();
        QVERIFY2(core.exitCode() == 0 && said == "stored", said.constData());
    }

    QCOMPARE(storedRows(file), expected);
    QFile trace(m_home->dataFolder() + "/debug/voltrace.txt");
    QVERIFY(trace.open(QIODevice::ReadOnly));
    qInfo("blocks tried again after a conflict: %lld",
          static_cast<long long>(trace.readAll().count(kRetried.toUtf8())));
}

QTEST_GUILESS_MAIN(SharedStoringTest)
#include "tst_sharedstoring.moc"
