// The real program ended from outside (a logout, a shutdown, kill) at
// different moments: while a page loads, while pages are stored, while idle.
// It must end cleanly, with exit code 0, every time.
#include "FixtureServer.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>
#include <csignal>

namespace {

// Whether the process holds the signal back or has a handler for it, as
// /proc/PID/status shows: SigBlk (held by its main thread), SigCgt (caught).
bool takesSignal(qint64 pid, int signalNumber) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const quint64 bit = quint64(1) << (signalNumber - 1);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigBlk:") || line.startsWith("SigCgt:")) {
            if (line.mid(7).trimmed().toULongLong(nullptr, 16) & bit)
                return true;
        }
    }
    return false;
}

} // namespace

class TerminationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void endsCleanlyOnSignal_data();
    void endsCleanlyOnSignal();
    void startFailureMessageEndsOnSignal_data();
    void startFailureMessageEndsOnSignal();
    void secondCopySaysSoAndEnds();
    void endsWhileALargePageIsStored();

private:
    static void startProgram(QProcess& program,
                             QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels);
    static bool waitForEnd(QProcess& program);
    // Waits until the program has said this on its error output.
    static bool waitForSaying(QProcess& program, const QString& text);

    FixtureServer m_portal;
};

void TerminationTest::startProgram(QProcess& program, QProcess::ProcessChannelMode channels) {
    program.setProgram(QStringLiteral(VOLTIVA_PROGRAM_PATH));
    // The program speaks Estonian, whatever the machine's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("et_EE.UTF-8"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(channels);
    program.start();
}

// Only against a hang: a busy machine never comes near it.
bool TerminationTest::waitForEnd(QProcess& program) {
    return program.state() == QProcess::NotRunning ||
           program.waitForFinished(TestSupport::kHangGuardMs);
}

bool TerminationTest::waitForSaying(QProcess& program, const QString& text) {
    program.setReadChannel(QProcess::StandardError);
    QByteArray said;
    while (!QString::fromUtf8(said).contains(text)) {
        if (!program.waitForReadyRead(TestSupport::kHangGuardMs))
            return false;
        said += program.readAllStandardError();
    }
    return true;
}

void TerminationTest::initTestCase() {
    QVERIFY(m_portal.listen());
    m_portal.setPage(QStringLiteral("/et/home/start"),
                     TestSupport::fixture(QStringLiteral("portal-start.html")));
    m_portal.setPage(QStringLiteral("/et/electricity/count"),
                     TestSupport::fixture(QStringLiteral("portal-count.html")));
    // A page that never finishes loading.
    m_portal.holdPath(QStringLiteral("/et/slow"));
}

void TerminationTest::endsCleanlyOnSignal_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("startPath");
    QTest::addColumn<int>("delayMs");
    // 0: as soon as the program holds or handles the signal, its first step.
    for (const int delay : {0, 1200, 2600, 3300, 4500}) {
        QTest::addRow("SIGTERM, readings page stored, after %d ms", delay)
            << SIGTERM << "/et/electricity/count" << delay;
    }
    for (const int delay : {3200, 4200})
        QTest::addRow("SIGTERM, page loading, %d ms", delay) << SIGTERM << "/et/slow" << delay;
    for (const int delay : {900, 3500}) {
        QTest::addRow("SIGINT, %d ms", delay) << SIGINT << "/et/electricity/count" << delay;
        QTest::addRow("SIGHUP, %d ms", delay) << SIGHUP << "/et/electricity/count" << delay;
    }
    QTest::addRow("SIGTERM, idle on the start page") << SIGTERM << "/et/home/start" << 6000;
}

void TerminationTest::endsCleanlyOnSignal() {
    QFETCH(int, signalNumber);
    QFETCH(QString, startPath);
    QFETCH(int, delayMs);

    TempHome home;
    TestSupport::writeSetting(home, QStringLiteral("haslogpermission"), 1);
    TestSupport::writeSetting(home, QStringLiteral("portal/startAddress"),
                              m_portal.url(startPath).toString());
    QProcess program;
    program.setProgram(QStringLiteral(VOLTIVA_PROGRAM_PATH));
    // The program speaks Estonian, whatever the machine's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("et_EE.UTF-8"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start();
    QVERIFY(program.waitForStarted(TestSupport::kHangGuardMs));

    // The fixture server answers on this thread: keep the event loop running.
    // Before main() the process is the system's loader, which no program can
    // teach a signal: "at once" means once main() has taken the signals.
    if (delayMs == 0)
        QTRY_VERIFY_WITH_TIMEOUT(takesSignal(program.processId(), signalNumber),
                                 TestSupport::kHangGuardMs);
    else
        QTest::qWait(delayMs);
    QCOMPARE(program.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(program.processId()), signalNumber);
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, TestSupport::kHangGuardMs);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TerminationTest::startFailureMessageEndsOnSignal_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addRow("SIGTERM") << SIGTERM;
    QTest::addRow("SIGINT") << SIGINT;
    QTest::addRow("SIGHUP") << SIGHUP;
}

// The message that a start failed waits for the user, but not for ever: a
// logout or a shutdown ends it like any other moment.
void TerminationTest::startFailureMessageEndsOnSignal() {
    QFETCH(int, signalNumber);
    TempHome home;
    QVERIFY(QDir().mkpath(home.dataFolder()));
    QFile damaged(home.databasePath());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(64 * 1024, 'Z'));
    damaged.close();

    QProcess program;
    startProgram(program, QProcess::SeparateChannels);
    QVERIFY(waitForSaying(program, QStringLiteral("Andmebaasi fail ")));
    ::kill(static_cast<pid_t>(program.processId()), signalNumber);
    QVERIFY(waitForEnd(program));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

// A second copy finds the database in the first one's hands: it says so in
// the user's words and ends, with no window of its own behind the message.
void TerminationTest::secondCopySaysSoAndEnds() {
    TempHome home;
    QProcess first;
    first.setProgram(QStringLiteral(HOLD_DATABASE_PATH));
    first.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    first.start();
    QVERIFY(first.waitForReadyRead(TestSupport::kHangGuardMs));

    QProcess second;
    startProgram(second, QProcess::SeparateChannels);
    QVERIFY(waitForSaying(second, QStringLiteral("Voltiva töötab juba:")));
    ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
    QVERIFY(waitForEnd(second));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);
    first.closeWriteChannel();
    QVERIFY(waitForEnd(first));
}

// Ended while a page of one meter with a long history is being stored: the
// program ends cleanly, and the block in flight is stored whole or not at all.
void TerminationTest::endsWhileALargePageIsStored() {
    constexpr int kRows = 10000;
    QByteArray page = "<table class=\"readingsTable\"><tr>"
                      "<td class=\"meters-meter_address\">Koht, Kase 1</td>"
                      "<td class=\"meters-meter_agreementNumber\">Leping: L&nbsp;Arvesti: M1"
                      "</td></tr><tr class=\"ba header\"><th><span>24h</span><span>1.8.0"
                      "</span></th></tr>";
    for (int row = 0; row < kRows; ++row) {
        page += QStringLiteral("<tr><td class=\"meters-historyDateTime\">%1</td>"
                               "<td class=\"meters-historyRead\">%2</td></tr>")
                    .arg(QDate(1995, 1, 1).addDays(row).toString(QStringLiteral("dd.MM.yyyy")))
                    .arg(row)
                    .toUtf8();
    }
    page += "</table>";
    const QString path = QStringLiteral("/et/electricity/count/long");
    m_portal.setPage(path, page);

    TempHome home;
    TestSupport::writeSetting(home, QStringLiteral("haslogpermission"), 1);
    TestSupport::writeSetting(home, QStringLiteral("portal/startAddress"),
                              m_portal.url(path).toString());
    QProcess program;
    startProgram(program);
    QTRY_VERIFY_WITH_TIMEOUT(m_portal.hits(path) > 0, TestSupport::kHangGuardMs);
    // Storing is under way by now, or about to be.
    QTest::qWait(1500);
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(waitForEnd(program));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    Database database(home.settings());
    database.openExisting();
    QSqlQuery stored =
        database.connection().execute(QStringLiteral("select count(*) from readings"));
    QVERIFY(stored.next());
    const int readings = stored.value(0).toInt();
    QVERIFY2(readings == 0 || readings == kRows, qPrintable(QString::number(readings)));
}

QTEST_GUILESS_MAIN(TerminationTest)
#include "tst_termination.moc"
