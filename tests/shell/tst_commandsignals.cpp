// The commands that run without a window, ended from outside while they work
// (Ctrl+C, SIGTERM, a closed terminal): each ends with 128 + the signal's
// number, and leaves nothing half done and nothing that looks complete. And
// a restore of a large backup holds the database alone while it runs.
#include "TempHome.h"
#include "TestSupport.h"
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

namespace {

// Readings enough that storing, exporting, backing up and restoring them
// take a while on any machine: 100 meters, a reading a day for 1000 days.
constexpr int kPoints = 100;
constexpr int kDays = 1000;

QByteArray largeSheet() {
    QByteArray sheet = "tarbimiskoht;arvesti;näidik;kuupäev;näit\n";
    const QDate first(2021, 1, 1);
    for (int point = 1; point <= kPoints; ++point) {
        for (int day = 0; day < kDays; ++day) {
            sheet += "Aia " + QByteArray::number(point) + ";M-" + QByteArray::number(point) +
                     ";24h;" + first.addDays(day).toString(Qt::ISODate).toLatin1() + ";" +
                     QByteArray::number(1000 + day * 7) + "\n";
        }
    }
    return sheet;
}

QProcessEnvironment commandEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

int readingsIn(const TempHome& home) {
    Database database(home.settings());
    database.openExisting();
    QSqlQuery rows = database.connection().execute("select count(*) from readings");
    return rows.next() ? rows.value(0).toInt() : -1;
}

// Whether the process has the file open, as /proc/PID/fd shows.
bool holdsOpen(qint64 pid, const QString& path) {
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::Files | QDir::System)) {
        if (descriptor.symLinkTarget() == path)
            return true;
    }
    return false;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class CommandSignalsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void signalEndsTheCommandAndLeavesNothingHalfDone_data();
    void signalEndsTheCommandAndLeavesNothingHalfDone();
    void commandStartedDuringARestoreIsRefused();

private:
    QTemporaryDir m_files;
    QString m_sheet;    // the large sheet
    QString m_database; // a database holding it
    QString m_backup;   // a backup of that database
    int m_readings = 0;
};

// The large database is made once, by the program itself, and copied for
// every case that needs it.
void CommandSignalsTest::initTestCase() {
    m_sheet = m_files.filePath("large.csv");
    QFile sheet(m_sheet);
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write(largeSheet());
    sheet.close();
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    const auto imported =
        TestSupport::runWithoutDisplay(VOLTIVA_PATH, {"--import-csv", m_sheet, "--yes"});
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.err));
    m_readings = readingsIn(home);
    QCOMPARE(m_readings, kPoints * kDays);
    m_backup = m_files.filePath("large.fbk");
    const auto backup = TestSupport::runWithoutDisplay(VOLTIVA_PATH, {"--backup", m_backup});
    QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
    m_database = m_files.filePath("large.fdb");
    QVERIFY(QFile::copy(home.databasePath(), m_database));
}

void CommandSignalsTest::signalEndsTheCommandAndLeavesNothingHalfDone_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("signalNumber");
    const std::pair<const char*, int> signalsSent[] = {
        {"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
    for (const char* command : {"--import-csv", "--export-csv", "--backup", "--restore"}) {
        for (const auto& [name, number] : signalsSent)
            QTest::addRow("%s %s", command, name) << QString(command) << number;
    }
}

void CommandSignalsTest::signalEndsTheCommandAndLeavesNothingHalfDone() {
    QFETCH(QString, command);
    QFETCH(int, signalNumber);
    TempHome home;
    QTemporaryDir target;
    // The database the command starts from: empty for an import and a
    // restore, the large one to export or back up.
    const bool startsEmpty = command == "--import-csv" || command == "--restore";
    if (startsEmpty) {
        QVERIFY(home.copyPreparedDatabase());
    } else {
        QVERIFY(QDir().mkpath(home.dataFolder()));
        QVERIFY(QFile::copy(m_database, home.databasePath()));
    }
    const int readingsBefore = startsEmpty ? 0 : m_readings;
    const QString backupFile = target.filePath("voltiva-2026-12-17.fbk");
    QString argument = m_sheet;
    // What shows the command at work: it is never a fixed wait.
    std::function<bool(qint64)> atWork;
    const qint64 emptySize = QFileInfo(home.databasePath()).size();
    if (command == "--import-csv") {
        atWork = [&home, emptySize](qint64) {
            return QFileInfo(home.databasePath()).size() > emptySize;
        };
    } else if (command == "--export-csv") {
        argument = target.path();
        atWork = [&home](qint64 pid) { return holdsOpen(pid, home.databasePath()); };
    } else if (command == "--backup") {
        argument = backupFile;
        atWork = [&backupFile](qint64) { return QFile::exists(backupFile + ".partial"); };
    } else {
        argument = m_backup;
        atWork = [&home](qint64) { return QFile::exists(home.databasePath() + ".restoring"); };
    }

    QProcess program;
    program.setProcessEnvironment(commandEnvironment());
    QStringList arguments{command, argument};
    // The sheet's points and meters are new: the user's word is given.
    if (command == "--import-csv")
        arguments << "--yes";
    program.start(VOLTIVA_PATH, arguments);
    QVERIFY(program.waitForStarted(TestSupport::kHangGuardMs));
    QDeadlineTimer guard(TestSupport::kHangGuardMs);
    while (!atWork(program.processId())) {
        QVERIFY2(!program.waitForFinished(1), "the command ended before it was signalled");
        QVERIFY(!guard.hasExpired());
    }
    QVERIFY(::kill(static_cast<pid_t>(program.processId()), signalNumber) == 0);
    QVERIFY(program.waitForFinished(TestSupport::kHangGuardMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signalNumber);

    // Nothing half done: the database as it was, whole.
    QCOMPARE(readingsIn(home), readingsBefore);
    const QStringList left = filesIn(home.dataFolder());
    QVERIFY2(left.filter("restoring").isEmpty() && left.filter("before-restore").isEmpty(),
             qPrintable(left.join(", ")));
    // Nothing that looks complete: no export, and no backup or failed one.
    const QStringList written = filesIn(target.path());
    if (command == "--export-csv")
        QVERIFY2(written.isEmpty(), qPrintable(written.join(", ")));
    QVERIFY2(written.filter(QRegularExpression("\\.fbk$|\\.failed$")).isEmpty(),
             qPrintable(written.join(", ")));
}

// The database is closed while it is restored; a copy of the program that
// starts meanwhile must not open it, or what it stores would go into the file
// that is then kept aside.
void CommandSignalsTest::commandStartedDuringARestoreIsRefused() {
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    QProcess restore;
    restore.setProcessEnvironment(commandEnvironment());
    restore.start(VOLTIVA_PATH, {"--restore", m_backup});
    QVERIFY(restore.waitForStarted(TestSupport::kHangGuardMs));
    QDeadlineTimer guard(TestSupport::kHangGuardMs);
    while (!QFile::exists(home.databasePath() + ".restoring")) {
        QVERIFY2(!restore.waitForFinished(1), "the restore ended before the second copy started");
        QVERIFY(!guard.hasExpired());
    }
    QTemporaryDir folder;
    const QString sheet = folder.filePath("one.csv");
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("tarbimiskoht;arvesti;näidik;kuupäev;näit\nKask 9;K-9;24h;2024-01-01;5\n");
    file.close();
    const auto imported =
        TestSupport::runWithoutDisplay(VOLTIVA_PATH, {"--import-csv", sheet, "--yes"});
    const bool restoreStillRan = restore.state() == QProcess::Running;
    QVERIFY(restore.waitForFinished(TestSupport::kHangGuardMs));
    QCOMPARE(restore.exitCode(), 0);
    QVERIFY2(restoreStillRan, "the restore ended before the second copy was refused");
    QCOMPARE(imported.exitCode, 1);
    QVERIFY2(imported.err.contains("restoring"), qPrintable(imported.err));
    QCOMPARE(readingsIn(home), m_readings);
}

QTEST_GUILESS_MAIN(CommandSignalsTest)
#include "tst_commandsignals.moc"
