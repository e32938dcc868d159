// The real program ended from outside (a logout, a shutdown, kill) at
// different moments: while a page loads, while pages are stored, while idle.
// It must end cleanly, with exit code 0, every time.
#include "FixtureServer.h"
#include "TempHome.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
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

private:
    FixtureServer m_portal;
};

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
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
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

QTEST_GUILESS_MAIN(TerminationTest)
#include "tst_termination.moc"
