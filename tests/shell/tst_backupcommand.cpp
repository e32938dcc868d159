// `voltiva --backup FILE` and `voltiva --restore FILE` run as the user would
// run them, in a home of the test's own: the exit codes and what each leaves
// on the disk.
#include "TempHome.h"
#include "TestSupport.h"
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = TestSupport::CommandRun;

// Runs the built binary with no display and returns its exit code, standard output and standard
// error.
Run voltiva(const QStringList& arguments) {
    return TestSupport::runWithoutDisplay(VOLTIVA_PATH, arguments);
}

// Counts every reading row, valid or not. Returns -1 if the count query gives no row. The home
// must already hold a database.
int readingsIn(const TempHome& home) {
    Database database(home.settings());
    database.openExisting();
    QSqlQuery rows = database.connection().execute("select count(*) from readings");
    return rows.next() ? rows.value(0).toInt() : -1;
}

// Makes one consumption point, one meter and one display with the fixed ids 1, 10 and 100, so
// every reading hangs on display 100. The readings fall on consecutive days, with values 100 plus
// the day's index: for a count of 3 they are 100, 101 and 102. Because the ids are fixed, a
// database can take this only once.
void addReadings(const TempHome& home, int count) {
    Database database(home.settings());
    database.openExisting();
    DatabaseConnection& connection = database.connection();
    connection.execute("insert into cp (id, addr) values (1, 'Aia 1')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    connection.execute(
        "insert into mdisplay (id, meter_id, displaynr, mrtype) values (100, 10, '1.8.0', '24h')");
    for (int day = 0; day < count; ++day)
        TestSupport::addReading(connection, 100, QDate(2024, 1, 1).addDays(day),
                                QString::number(100 + day));
}

} // namespace

class BackupCommandTest : public QObject {
    Q_OBJECT
private slots:
    void backupIsWrittenAndRestoredFromTheCommandLine();
    void restoreWithoutDatabaseMakesIt();
    void backupWithoutDatabaseEndsWithOne();
    void backupThatCannotBeWrittenEndsWithThree();
    void damagedBackupEndsWithFourAndTouchesNothing();
    void backupOverAFileEndsWithTwoAndTouchesNothing_data();
    void backupOverAFileEndsWithTwoAndTouchesNothing();
    void restoreThatCannotBeWrittenEndsWithThree();
    void restoreOfAMissingFileSaysItIsMissing_data();
    void restoreOfAMissingFileSaysItIsMissing();
};

void BackupCommandTest::backupIsWrittenAndRestoredFromTheCommandLine() {
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    addReadings(home, 30);
    // The test never makes the saved folder, so the backup command must create it itself.
    const QString file = home.home() + "/saved/voltiva-2026-12-17-2051.fbk";

    const Run backup = voltiva({"--backup", file});
    QCOMPARE(backup.exitCode, 0);
    QVERIFY2(backup.out.contains(file), qPrintable(backup.out));
    QCOMPARE(QDir(home.home() + "/saved").entryList(QDir::Files),
             QStringList{"voltiva-2026-12-17-2051.fbk"});
    // Masks the group and other read bits. Comparing with empty permissions means neither bit may
    // be set on the backup.
    QCOMPARE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());

    {
        // The block closes this connection before readingsIn() and the restore open their own.
        Database database(home.settings());
        database.openExisting();
        TestSupport::addReading(database.connection(), 100, QDate(2025, 1, 1), "999");
    }
    // The 30 readings that were backed up, plus the one added just above.
    QCOMPARE(readingsIn(home), 31);
    const Run restore = voltiva({"--restore", file});
    QCOMPARE(restore.exitCode, 0);
    // Back to the backed-up 30: the reading added after the backup is gone.
    QCOMPARE(readingsIn(home), 30);
    // The database as it was went into a backup first.
    const QStringList before =
        QDir(home.dataFolder() + "/backups").entryList({"voltiva-*.fbk"}, QDir::Files);
    // The restore first wrote the database as it stood into the backups folder, exactly once, and
    // names that file in its output.
    QCOMPARE(before.size(), 1);
    QVERIFY2(restore.out.contains(before.front()), qPrintable(restore.out));
    // The replaced database file is also kept beside the new one, and the output names it too.
    const QStringList kept =
        QDir(home.dataFolder()).entryList({"voltiva.fdb.before-restore-*"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY2(restore.out.contains(kept.front()), qPrintable(restore.out));
}

void BackupCommandTest::restoreWithoutDatabaseMakesIt() {
    TempHome source;
    QVERIFY(source.copyPreparedDatabase());
    addReadings(source, 5);
    QTemporaryDir folder;
    const QString file = folder.filePath("voltiva-2026-12-17.fbk");
    QCOMPARE(voltiva({"--backup", file}).exitCode, 0);

    TempHome fresh;
    QVERIFY(!QFile::exists(fresh.databasePath()));
    const Run restore = voltiva({"--restore", file});
    QCOMPARE(restore.exitCode, 0);
    QCOMPARE(readingsIn(fresh), 5);
    // Only files are listed. With no database to replace, the restore leaves no before-restore
    // copy beside the new voltiva.fdb.
    QCOMPARE(QDir(fresh.dataFolder()).entryList(QDir::Files), QStringList{"voltiva.fdb"});
}

void BackupCommandTest::backupWithoutDatabaseEndsWithOne() {
    TempHome home;
    QTemporaryDir folder;
    const Run run = voltiva({"--backup", folder.filePath("voltiva-2026-12-17.fbk")});
    QCOMPARE(run.exitCode, 1);
    // The target folder stays empty and no database is created: exit code 1 alone tells the user
    // the database is missing.
    QVERIFY(QDir(folder.path()).isEmpty());
    // Nothing is made where there was nothing.
    QVERIFY(!QFile::exists(home.databasePath()));
}

void BackupCommandTest::backupThatCannotBeWrittenEndsWithThree() {
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    // A plain file where the backup's folder should be.
    const QString blocker = home.home() + "/not-a-folder";
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const Run run = voltiva({"--backup", blocker + "/voltiva-2026-12-17.fbk"});
    QCOMPARE(run.exitCode, 3);
    QVERIFY(!run.err.isEmpty());
}

void BackupCommandTest::damagedBackupEndsWithFourAndTouchesNothing() {
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    addReadings(home, 3);
    QTemporaryDir folder;
    const QString file = folder.filePath("voltiva-2026-12-17.fbk");
    QCOMPARE(voltiva({"--backup", file}).exitCode, 0);
    QFile backup(file);
    QVERIFY(backup.open(QIODevice::ReadWrite));
    // Cuts the backup to a third of its size, for example from 3000 bytes to 1000, so the restore
    // must find it damaged.
    QVERIFY(backup.resize(backup.size() / 3));
    backup.close();

    const Run run = voltiva({"--restore", file});
    QCOMPARE(run.exitCode, 4);
    QVERIFY(!run.err.isEmpty());
    QCOMPARE(readingsIn(home), 3);
    // Exit code 4 leaves the three readings and no extra file: neither a before-restore copy nor
    // any half-written database.
    QCOMPARE(QDir(home.dataFolder()).entryList(QDir::Files), QStringList{"voltiva.fdb"});
}

// The database, named in any way, one of its companions, or any file there
// already: the backup is refused, said plainly, and nothing is written.
void BackupCommandTest::backupOverAFileEndsWithTwoAndTouchesNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("said");
    // The text each row expects to find in standard error. The first four rows share the message
    // for writing over the database.
    const QString own = "See fail on andmebaas";
    QTest::newRow("the database") << "database" << own;
    QTest::newRow("the database through a linked folder") << "linked" << own;
    QTest::newRow("the database through ..") << "dotdot" << own;
    QTest::newRow("the copy kept before a restore") << "kept" << own;
    QTest::newRow("a file there already") << "other"
                                          << "Selle nimega fail on juba olemas";
}

void BackupCommandTest::backupOverAFileEndsWithTwoAndTouchesNothing() {
    QFETCH(QString, target);
    QFETCH(QString, said);
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    addReadings(home, 3);
    QString file = home.databasePath();
    // Each target reaches the database, or an existing file, by a different path: through a
    // symbolic link to the data folder, through a ".." step, as the copy kept before a restore, or
    // as an unrelated file. The default keeps the plain database path.
    if (target == "linked") {
        file = home.home() + "/data";
        // The linked path differs from the data folder's path as text but leads to the same
        // database file.
        QVERIFY(QFile::link(home.dataFolder(), file));
        file += "/voltiva.fdb";
    } else if (target == "dotdot") {
        file = home.dataFolder() + "/backups/../voltiva.fdb";
    } else if (target == "kept" || target == "other") {
        file = target == "kept" ? home.databasePath() + ".before-restore-2026-12-17"
                                : home.home() + "/voltiva-2026-12-17-2051.fbk";
        QFile made(file);
        // Writes 5 bytes, so the size check below would catch any byte written over them.
        QVERIFY(made.open(QIODevice::WriteOnly) && made.write("kept\n") == 5);
    }
    const qint64 size = QFileInfo(file).size();

    const Run run = voltiva({"--backup", file});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    // The target keeps its size and the database its three readings, and no file with .partial
    // appended is left behind.
    QCOMPARE(QFileInfo(file).size(), size);
    QCOMPARE(readingsIn(home), 3);
    QVERIFY(!QFile::exists(file + ".partial"));
}

// No folder for the restored file: the reason and exit code 3, never the
// words that would have the user throw a good backup away.
void BackupCommandTest::restoreThatCannotBeWrittenEndsWithThree() {
    TempHome source;
    QVERIFY(source.copyPreparedDatabase());
    addReadings(source, 2);
    QTemporaryDir folder;
    const QString file = folder.filePath("voltiva-2026-12-17.fbk");
    QCOMPARE(voltiva({"--backup", file}).exitCode, 0);

    TempHome home;
    // Makes home.documents(), then puts a plain file at the data folder's path, so no folder can
    // exist where the restored database should go.
    QVERIFY(QDir().mkpath(home.documents()));
    QFile blocker(home.dataFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Run run = voltiva({"--restore", file});
    QCOMPARE(run.exitCode, 3);
    // The message names the data folder and does not contain the damaged-backup wording, because
    // the backup itself is sound.
    QVERIFY2(run.err.contains(home.dataFolder()), qPrintable(run.err));
    QVERIFY2(!run.err.contains("ei ole terve"), qPrintable(run.err));
}

// A file that is not there is said to be missing, not damaged, and in the
// user's words alone.
void BackupCommandTest::restoreOfAMissingFileSaysItIsMissing_data() {
    // One row per language. The %1 in each text is replaced with the missing file's path before it
    // is compared.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("said");
    QTest::newRow("et") << "et"
                        << "Faili %1 ei ole või see pole fail. Andmebaasi ei muudetud.";
    QTest::newRow("en") << "en"
                        << "There is no file %1, or it is no file. The database was not changed.";
    QTest::newRow("ru") << "ru"
                        << "Файла %1 нет, или это не файл. База данных не изменена.";
}

void BackupCommandTest::restoreOfAMissingFileSaysItIsMissing() {
    QFETCH(QString, language);
    QFETCH(QString, said);
    TempHome home;
    // The language is chosen through the ui/language setting, not through the region.
    TestSupport::writeSetting(home, "ui/language", language);
    const QString file = home.home() + "/missing.fbk";
    const Run run = voltiva({"--restore", file});
    // A missing file ends with 4, the same code as a damaged one. Standard error must hold exactly
    // this one sentence, with nothing else around it.
    QCOMPARE(run.exitCode, 4);
    QCOMPARE(run.err.trimmed(), said.arg(file));
}

QTEST_GUILESS_MAIN(BackupCommandTest)
#include "tst_backupcommand.moc"
