// Backups through the engine's service manager, and restores, on real
// database files in temporary homes: a backup restored holds the rows of its
// database; a damaged one is refused and the database left as it was; a
// database held by another running copy is not replaced; the folder's
// schedule and the number of backups kept, judged by what the files hold;
// the backup made before a change; files kept to the user while written.
#include "Answer.h"
#include "SmallDisk.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "Umask.h"
#include "files/BackupError.h"
#include "files/BackupFolder.h"
#include "files/BackupHeader.h"
#include "files/BackupRestore.h"
#include "files/BackupWriter.h"
#include "logbook/Logbook.h"
#include "logbook/MeterPlace.h"
#include "store/ContentDigest.h"
#include "store/Database.h"
#include "store/DatabaseBackup.h"
#include "store/DatabaseError.h"
#include "store/Schema.h"
#include "store/TableRowCounts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace {

// What a database holds. Opening a file makes the engine write its header,
// so the bytes of a file that was only looked at change; its rows do not.
QString stateOf(const Settings& settings) {
    // Each call opens the database afresh and closes it when `database` leaves scope, so callers
    // can compare two states across a restore without holding the file open.
    Database database(settings);
    database.openExisting();
    QStringList state;
    // The counts come from a QMap, so their lines are ordered by table name and two states of the
    // same rows always join to the same text.
    const QMap<QString, qint64> counts = TableRowCounts::of(database.connection());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        state << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    QSqlQuery rows = database.connection().execute(
        QStringLiteral("select mdisplay_id, rddate, reading from readings order by 1, 2"));
    // Rows are ordered by display and then date, so equal databases give equal lines in the same
    // order. Any change in a row count or a reading makes the joined text differ.
    while (rows.next())
        state << QStringLiteral("%1 %2 %3")
                     .arg(rows.value(0).toString(), rows.value(1).toString(),
                          rows.value(2).toString());
    return state.join(QLatin1Char('\n'));
}

// A point, a meter with a day and a night display and their readings.
void fill(DatabaseConnection& connection, int readings) {
    // The ids 1, 10, 100 and 101 are fixed, and the readings below name displays 100 and 101 by
    // id. Each call inserts these same rows again, so each test fills its home only once.
    connection.execute(QStringLiteral("insert into cp (id, addr) values (1, 'Kuuse 3, Tartu')"));
    connection.execute(
        QStringLiteral("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')"));
    connection.execute(QStringLiteral("insert into mdisplay (id, meter_id, displaynr, mrtype) "
                                      "values (100, 10, '1.8.1', 'päev')"));
    connection.execute(QStringLiteral("insert into mdisplay (id, meter_id, displaynr, mrtype) "
                                      "values (101, 10, '1.8.2', 'öö')"));
    // Readings alternate between the two displays (day % 2), and the date moves on every second
    // reading (day / 2). With 4 readings this gives 100/2024-01-01/1000, 101/2024-01-01/1001,
    // 100/2024-01-02/1002 and 101/2024-01-02/1003.
    for (int day = 0; day < readings; ++day) {
        TestSupport::addReading(connection, 100 + day % 2, QDate(2024, 1, 1).addDays(day / 2),
                                QString::number(1000 + day));
    }
}

// Same query and line format as stateOf, but returned as a list, so tests can check both the count
// and the order of readings on any open connection.
QStringList readingsOf(DatabaseConnection& connection) {
    QSqlQuery rows = connection.execute(
        QStringLiteral("select mdisplay_id, rddate, reading from readings order by 1, 2"));
    QStringList said;
    while (rows.next())
        said << QStringLiteral("%1 %2 %3")
                    .arg(rows.value(0).toString(), rows.value(1).toString(),
                         rows.value(2).toString());
    return said;
}

QStringList filesIn(const QString& folder) {
    // Regular files only, no folders, sorted by name. Tests therefore compare against lists of
    // plain names in that order.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Handed to storePage with every readings page below; the tests only pass it along.
const QString kCountAddress = QStringLiteral("https://portal.example/et/electricity/count");

// A readings page of one meter with one 24h display and one history row.
QString readingsPage(const QDate& day, int reading) {
    // %1 is the day as dd.MM.yyyy and %2 the reading. For example, QDate(2025, 5, 1) and 77 give
    // "01.05.2025" and "77". The address cell differs from fill's point, so storing this page adds
    // a second point.
    return QStringLiteral(
               "<table class=\"readingsTable\"><tr><td class=\"meters-meter_address\">Kask "
               "1, Tartu</td><td class=\"meters-meter_agreementNumber\">Leping: L1&nbsp;"
               "Arvesti: M1</td></tr><tr class=\"ba header\"><th><span>24h</span><span>"
               "1.8.0</span></th></tr><tr><td class=\"meters-historyDateTime\">%1</td><td "
               "class=\"meters-historyRead\">%2</td></tr></table>")
        .arg(day.toString(QStringLiteral("dd.MM.yyyy")))
        .arg(reading);
}

// The backup with the moment the engine wrote in it changed, as if made then.
QByteArray madeAt(QByteArray backup, const QDateTime& moment) {
    // Matches a date of the form "Mon Jan  5 08:00:00 2026": a day padded with a space to two
    // places, and a four-digit year.
    static const QRegularExpression engineDate(
        QStringLiteral("[A-Z][a-z]{2} [A-Z][a-z]{2} [ \\d]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}"));
    const QRegularExpressionMatch found =
        engineDate.match(QString::fromLatin1(backup.left(BackupHeader::kHeadSize)));
    // The C locale gives English day and month names whatever the system locale is, so the text
    // has the form the pattern above expects.
    const QLocale c = QLocale::c();
    // The replacement is always 24 characters (8 + 2 + 14), because a one-digit day is padded to "
    // 5". That is the length of any match, so no byte after it moves.
    const QString text = c.toString(moment, QStringLiteral("ddd MMM ")) +
                         QString::number(moment.date().day()).rightJustified(2, QLatin1Char(' ')) +
                         c.toString(moment, QStringLiteral(" HH:mm:ss yyyy"));
    // Without a match the bytes come back unchanged, and the file keeps the moment the engine
    // wrote.
    if (found.hasMatch())
        backup.replace(found.capturedStart(), found.capturedLength(), text.toLatin1());
    return backup;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // WriteOnly truncates an existing file. The result is true only when the file opened and every
    // byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Backups made that many days ago, named as the program names them.
void placeBackups(const QByteArray& backup, const QString& folder, const QList<int>& daysAgo) {
    // freeNameFor picks a name for each moment that no file in the folder holds yet, so two
    // moments never land on one name.
    const BackupFolder backups(folder);
    for (const int days : daysAgo) {
        // Each moment counts back from the current time at the moment of writing. With daysAgo {3,
        // 2, 1}, the placed files hold moments three, two and one days before now.
        const QDateTime moment = QDateTime::currentDateTime().addDays(-days);
        // QVERIFY inside this void helper only returns from it; the caller's test goes on unless
        // the failure is checked there.
        QVERIFY(writeFile(backups.freeNameFor(moment), madeAt(backup, moment)));
    }
}

// A backup, 13 bytes of text, a folder, or a link to a backup kept at
// `target`, under the file's name.
bool place(const QString& kind, const QString& file, const QByteArray& backup,
           const QString& target) {
    // Kinds other than "backup", "short" and "folder" fall through to the link case.
    if (kind == QLatin1String("backup"))
        return writeFile(file, backup);
    if (kind == QLatin1String("short"))
        return writeFile(file, "not a backup\n");
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(file);
    // First the backup bytes are written at `target`, then `file` is made a symbolic link to them.
    // The result is false if either step fails.
    return writeFile(target, backup) && QFile::link(target, file);
}

QStringList backupsIn(const QString& folder) {
    QStringList files;
    // Only what the survey counts as backups. Strangers, .partial and .failed files are left out,
    // and the order is the survey's: newest first, as onlyTheNewestBackupsAreKept checks.
    for (const BackupFolder::Backup& backup :
         BackupFolder(folder).survey(QDateTime::currentDateTime()).backups)
        files << backup.file;
    return files;
}

// The file modes seen while the file exists, with the file's size then.
class ModeWatch {
public:
    // m_watch is declared last, so the thread starts only after m_file, m_done and m_seen are
    // built.
    explicit ModeWatch(QString file)
        : m_file(std::move(file)), m_watch([this] {
              while (!m_done) {
                  // lstat reads a link's own mode and does not follow it. A failed call, such as
                  // before the file exists or after it is renamed, records nothing.
                  struct stat status {};
                  if (::lstat(QFile::encodeName(m_file).constData(), &status) == 0)
                      m_seen.emplace_back(status.st_mode & 0777, status.st_size);
                  // The file is sampled about every 200 µs. A file that lives shorter than that
                  // can leave m_seen empty, so callers check that something was seen.
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          }) {}
    // Joins the thread before the members it reads are destroyed, even when a failing check
    // returns before stop.
    ~ModeWatch() { stop(); }
    // Only the watch thread appends to m_seen, and it is returned only after the join, so the copy
    // holds every sample. A second call finds the thread joined and returns the same samples.
    std::vector<std::pair<unsigned, qint64>> stop() {
        m_done = true;
        if (m_watch.joinable())
            m_watch.join();
        return m_seen;
    }

private:
    QString m_file;
    // Atomic because the watch thread reads it while stop writes it from the test's thread.
    std::atomic<bool> m_done{false};
    std::vector<std::pair<unsigned, qint64>> m_seen;
    std::thread m_watch;
};

} // namespace

// Every test gets its own home holding a prepared database and an empty folder for backups.
// Backups of other moments are made from the bytes of one engine backup, taken once for the whole
// test case.
class BackupTest : public QObject {
    Q_OBJECT
public:
    // QTest calls this before the application object exists, so SmallDisk is set up before any
    // test runs.
    static void initMain() { SmallDisk::allowMounting(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restoredBackupHoldsTheRowsOfItsDatabase();
    void restoreKeepsTheDatabaseItReplaces();
    void damagedBackupIsRefusedAndTheDatabaseUntouched_data();
    void damagedBackupIsRefusedAndTheDatabaseUntouched();
    void restoreIsRefusedWhileAnotherCopyHoldsTheDatabase();
    void backupThatCannotBeCheckedIsNeitherBackupNorFailed();
    void everyChangedValueOfABackupIsRefused();
    void backupOfAnotherProgramIsRefused_data();
    void backupOfAnotherProgramIsRefused();
    void backupWithoutADigestIsRestored();
    void restoreIntoAFolderThatCannotBeWrittenSaysSo();
    void stopEndsTheWork_data();
    void stopEndsTheWork();
    void backupIsDueWhenTheNewestIsOldEnough_data();
    void backupIsDueWhenTheNewestIsOldEnough();
    void onlyTheNewestBackupsAreKept();
    void rotationRemovesOnlyBackups_data();
    void rotationRemovesOnlyBackups();
    void backupsNeverReplaceOneAnother();
    void backupMadeInTheFutureIsSaidOnce();
    void backupIsNeverWrittenOverAFile_data();
    void backupIsNeverWrittenOverAFile();
    void everyChangeMakesABackupDue_data();
    void everyChangeMakesABackupDue();
    void changesAreMadeOnlyAfterABackup_data();
    void changesAreMadeOnlyAfterABackup();
    void backupAndRestoreAreKeptToTheUserWhileWritten();
    void sessionThatStoredMakesABackupWhenDue_data();
    void logbookRestoresWithItsConnectionsClosedAndOpensAgain_data();
    void logbookRestoresWithItsConnectionsClosedAndOpensAgain();
    void sessionThatStoredMakesABackupWhenDue();

private:
    // A backup of the home's database, with that many readings, in m_folder.
    QString backupWith(int readings);
    // Adds fill's rows to the home's database in one transaction and closes it again.
    void fillHome(int readings) const;
    // Digest of the home's database file, used to compare it with a restored copy.
    ContentDigest digestOfHome() const;
    QString backupBeforeOneMoreReading();

    // Replaced by init for each test and dropped by cleanup, so no test sees another's database.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    // A backup the engine wrote, for files made as backups of other moments.
    QByteArray m_backup;
};

void BackupTest::initTestCase() {
    const TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("template.fbk"));
    // A plain engine backup made outside BackupWriter. It is a template whose bytes later tests
    // copy and re-date.
    DatabaseBackup(home.settings().databaseUser(), home.settings().databasePassword())
        .backUpFile(home.databasePath(), file);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    m_backup = written.readAll();
    // madeAt and every placed backup depend on the header carrying a moment; without one the whole
    // case stops here.
    QVERIFY(BackupHeader::madeAt(m_backup));
}

void BackupTest::init() {
    // A fresh home and backup folder for every test.
    m_home = std::make_unique<TempHome>();
    m_folder = std::make_unique<QTemporaryDir>();
    // The prepared database is copied in; tests that need a home without one make their own
    // TempHome.
    QVERIFY(m_home->copyPreparedDatabase());
}

void BackupTest::cleanup() {
    // The home goes first, so its database is closed before the folder its backups sit in is
    // removed.
    m_home.reset();
    m_folder.reset();
}

void BackupTest::fillHome(int readings) const {
    Database database(m_home->settings());
    database.openExisting();
    // In a transaction, so every row of fill is committed at once before any backup reads the
    // file.
    database.connection().startTransaction();
    fill(database.connection(), readings);
    database.connection().commit();
}

QString BackupTest::backupWith(int readings) {
    // The filling connection is closed before the backup opens its own, so the backup reads
    // committed rows only.
    fillHome(readings);
    Database database(m_home->settings());
    database.openExisting();
    // A fixed name of the form the program gives its backups, so tests can look for its .partial
    // and the finished file by name.
    const QString file =
        QDir(m_folder->path()).filePath(QStringLiteral("voltiva-2026-12-17-2051.fbk"));
    // BackupWriter, unlike DatabaseBackup, makes the program's own backup, which other tests show
    // is written as .partial and checked before it takes its name.
    BackupWriter(m_home->settings(), database.connection(), database.databasePath()).write(file);
    return file;
}

ContentDigest BackupTest::digestOfHome() const {
    // The empty last argument is passed the same way wherever a digest is taken.
    return ContentDigest::ofFile(m_home->databasePath(), m_home->settings().databaseUser(),
                                 m_home->settings().databasePassword(), {});
}

// A backup of four readings, and a reading stored in the database since.
QString BackupTest::backupBeforeOneMoreReading() {
    // Four readings go into the backup: 1000 to 1003 on displays 100 and 101.
    const QString file = backupWith(4);
    Database database(m_home->settings());
    database.openExisting();
    // A fifth reading dated 2025-06-01, outside the 2024 days fill uses. The database then holds 5
    // readings and the backup 4.
    TestSupport::addReading(database.connection(), 100, QDate(2025, 6, 1), QStringLiteral("9999"));
    return file;
}

void BackupTest::restoredBackupHoldsTheRowsOfItsDatabase() {
    // 41 readings: 21 on display 100 and 20 on display 101, over 21 days.
    const QString file = backupWith(41);
    // Only the finished backup is left in the folder.
    QCOMPARE(filesIn(m_folder->path()), QStringList{QStringLiteral("voltiva-2026-12-17-2051.fbk")});
    QStringList readings;
    QMap<QString, qint64> counts;
    {
        Database database(m_home->settings());
        database.openExisting();
        readings = readingsOf(database.connection());
        counts = TableRowCounts::of(database.connection());
    }
    QCOMPARE(readings.size(), 41);

    // A home without a database gets it from the backup.
    TempHome other;
    QVERIFY(!QFile::exists(other.databasePath()));
    // Restoring into a path where no database exists returns an empty string: no copy of an old
    // database is kept.
    QCOMPARE(BackupRestore(other.settings(), other.databasePath()).restore(file), QString());
    Database restored(other.settings());
    restored.openExisting();
    QCOMPARE(readingsOf(restored.connection()), readings);
    QCOMPARE(TableRowCounts::of(restored.connection()), counts);
    // Table names come back in capitals. This check makes sure the count comparison above covered
    // the readings table and not an empty map.
    QVERIFY(counts.contains(QStringLiteral("READINGS")));
}

void BackupTest::restoreKeepsTheDatabaseItReplaces() {
    const QString file = backupBeforeOneMoreReading();
    const QString before = stateOf(m_home->settings());

    // With a database in place, restore returns where it kept the old one: its path plus
    // ".before-restore-" and today's ISO date.
    const QString kept = BackupRestore(m_home->settings(), m_home->databasePath()).restore(file);
    QCOMPARE(kept, m_home->databasePath() + QStringLiteral(".before-restore-") +
                       QDate::currentDate().toString(Qt::ISODate));
    // The file kept is the database as it was.
    const QString restoredFile = m_home->databasePath() + QStringLiteral(".restored");
    // The restored file is moved aside and the kept copy put in its place, so stateOf reads the
    // kept copy through the home's usual path.
    QVERIFY(QFile::rename(m_home->databasePath(), restoredFile));
    QVERIFY(QFile::copy(kept, m_home->databasePath()));
    QCOMPARE(stateOf(m_home->settings()), before);
    // The restored file is put back before the last checks read the home's database.
    QVERIFY(QFile::remove(m_home->databasePath()));
    QVERIFY(QFile::rename(restoredFile, m_home->databasePath()));
    QVERIFY(!QFile::exists(m_home->databasePath() + QStringLiteral(".restoring")));
    Database database(m_home->settings());
    database.openExisting();
    // 4 readings: the backup's rows, without the fifth stored after it.
    QCOMPARE(readingsOf(database.connection()).size(), 4);
}

void BackupTest::damagedBackupIsRefusedAndTheDatabaseUntouched_data() {
    QTest::addColumn<QString>("damage");
    // Each row damages the same 400-reading backup in one way before the restore.
    QTest::newRow("cut in half") << "half";
    QTest::newRow("only its first page") << "head";
    QTest::newRow("empty") << "empty";
    QTest::newRow("no backup at all") << "text";
    QTest::newRow("missing") << "missing";
}

void BackupTest::damagedBackupIsRefusedAndTheDatabaseUntouched() {
    QFETCH(QString, damage);
    // With 400 readings the file is large enough that half of it and its first 1024 bytes are both
    // far from whole.
    const QString file = backupWith(400);
    QFile backup(file);
    QVERIFY(backup.open(QIODevice::ReadWrite));
    const qint64 size = backup.size();
    // No branch matches "missing", so the file stays whole until it is removed below.
    if (damage == QLatin1String("half"))
        QVERIFY(backup.resize(size / 2));
    else if (damage == QLatin1String("head"))
        QVERIFY(backup.resize(1024));
    else if (damage == QLatin1String("empty"))
        QVERIFY(backup.resize(0));
    else if (damage == QLatin1String("text"))
        QVERIFY(backup.resize(0) && backup.write("readings,2024-01-01,1000\n") > 0);
    backup.close();
    // Removed only after close, so the QFile above no longer holds it open.
    if (damage == QLatin1String("missing"))
        QVERIFY(QFile::remove(file));
    // Taken after the damage. Damaging the backup never touches the database, so this is the state
    // to keep.
    const QString before = stateOf(m_home->settings());

    try {
        BackupRestore(m_home->settings(), m_home->databasePath()).restore(file);
        QFAIL("a damaged backup was restored");
    } catch (const BackupError& error) {
        // A file that is not there is no damaged backup: it is said to be missing.
        if (damage == QLatin1String("missing")) {
            QCOMPARE(error.kind(), BackupError::Kind::NotFound);
            QCOMPARE(error.file(), file);
        } else {
            QCOMPARE(error.kind(), BackupError::Kind::Damaged);
            QVERIFY(!error.details().isEmpty());
        }
    }
    QCOMPARE(stateOf(m_home->settings()), before);
    // Only the database is left in the data folder: a refused restore leaves no kept copy and no
    // .restoring file.
    QCOMPARE(filesIn(m_home->dataFolder()), QStringList{QStringLiteral("voltiva.fdb")});
}

void BackupTest::restoreIsRefusedWhileAnotherCopyHoldsTheDatabase() {
    const QString file = backupBeforeOneMoreReading();
    const QString before = stateOf(m_home->settings());
    QProcess other;
    // The helper comes from a path the build defines. It prints "ready" once it holds the
    // database, so the restore below is sure to meet it.
    other.start(QStringLiteral(HOLD_DATABASE_PATH), {});
    QVERIFY(other.waitForStarted(TestSupport::kHangGuardMs));
    QVERIFY(other.waitForReadyRead(TestSupport::kHangGuardMs));
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));

    try {
        BackupRestore(m_home->settings(), m_home->databasePath()).restore(file);
        QFAIL("a database held by another copy was replaced");
    } catch (const BackupError& error) {
        QCOMPARE(error.kind(), BackupError::Kind::InUse);
    }
    // Closing the helper's input comes before waiting for it to finish, and the database is
    // compared only after it is gone.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(TestSupport::kHangGuardMs));
    QCOMPARE(stateOf(m_home->settings()), before);
    QCOMPARE(filesIn(m_home->dataFolder()), QStringList{QStringLiteral("voltiva.fdb")});

    // Once the other copy has gone the restore goes through.
    QVERIFY(!BackupRestore(m_home->settings(), m_home->databasePath()).restore(file).isEmpty());
}

// The check restores into the temporary folder; a disk too small for the
// restored copy leaves the backup unjudged: it counts as none, and it is not
// called failed either.
void BackupTest::backupThatCannotBeCheckedIsNeitherBackupNorFailed() {
    // 256 KiB, far below what a restored copy of a 600-reading database needs.
    SmallDisk disk(256 * 1024);
    QVERIFY2(disk.problem().isEmpty(), qPrintable(disk.problem()));
    Database database(m_home->settings());
    database.openExisting();
    // No transaction here. The backup below reads through this same open connection.
    fill(database.connection(), 600);
    const QString file =
        QDir(m_folder->path()).filePath(QStringLiteral("voltiva-2026-12-17-2051.fbk"));
    // The check restores into the temporary folder, so pointing TMPDIR at the small disk makes
    // only the check run out of room.
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk.path()));
    std::optional<BackupError> failure;
    try {
        BackupWriter(m_home->settings(), database.connection(), database.databasePath())
            .write(file);
    } catch (const BackupError& error) {
        failure = error;
    }
    // TMPDIR is put back before any check can end the test, so later tests write their temporary
    // files as usual.
    qputenv("TMPDIR", savedTemp);
    QVERIFY2(failure, "a backup that could not be checked was kept as a backup");
    QCOMPARE(failure->kind(), BackupError::Kind::NotWritten);
    QVERIFY(backupsIn(m_folder->path()).isEmpty());
    // The written but unjudged file keeps its .partial name; it is neither counted as a backup nor
    // renamed.
    QCOMPARE(filesIn(m_folder->path()),
             QStringList{QStringLiteral("voltiva-2026-12-17-2051.fbk.partial")});
}

// One bit flipped at a time, all over a small backup: every restore either
// refuses the backup or gives the very rows, schema and generators of the
// database it was made of. The flips inside a reading's digits change a value
// and must all be refused.
void BackupTest::everyChangedValueOfABackupIsRefused() {
    // 6 readings, 1000 to 1005. "1003" is then the fourth reading, on display 101 dated
    // 2024-01-02, and appears once as a value.
    const QString file = backupWith(6);
    const ContentDigest original = digestOfHome();
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    source.close();
    // The first place the four digits appear in the backup's bytes. It must lie past the very
    // first byte.
    const qsizetype reading = whole.indexOf("1003");
    QVERIFY(reading > 0);
    // The four digit bytes come first, so indices 0 to 3 of the loop are exactly the flips that
    // change a stored value.
    QList<qsizetype> positions{reading, reading + 1, reading + 2, reading + 3};
    constexpr int kSpread = 150;
    // 150 positions spread evenly over the file: for a 30 000-byte backup, bytes 0, 200, 400 and
    // so on up to 29 800.
    for (int i = 0; i < kSpread; ++i)
        positions << whole.size() * i / kSpread;

    int refused = 0;
    for (int i = 0; i < positions.size(); ++i) {
        const qsizetype at = positions[i];
        QByteArray flipped = whole;
        // The bit flipped cycles with i, so the four digit bytes get bits 0, 1, 2 and 3. Each
        // damaged file differs from the whole one in a single bit.
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (i % 8)));
        const QString damaged = m_folder->filePath(QStringLiteral("flipped.fbk"));
        QFile out(damaged);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(out.write(flipped) == flipped.size());
        out.close();
        // A separate target for each flip, so a file restored from one flip never stands where a
        // later refusal must leave nothing.
        const QString target = m_folder->filePath(QStringLiteral("restored-%1/voltiva.fdb").arg(i));
        const QString where =
            QStringLiteral("bit %1 of byte %2 of %3").arg(i % 8).arg(at).arg(whole.size());
        try {
            BackupRestore(m_home->settings(), target).restore(damaged);
        } catch (const BackupError& error) {
            QVERIFY2(error.kind() == BackupError::Kind::Damaged,
                     qPrintable(where + error.details()));
            QVERIFY2(!QFile::exists(target), qPrintable(where));
            ++refused;
            continue;
        }
        // Any restore of flips 0 to 3 fails here. Later flips may be restored, but only if they
        // give the original content.
        QVERIFY2(i >= 4, qPrintable(where + QStringLiteral(": a changed reading was restored")));
        const ContentDigest restored = ContentDigest::ofFile(
            target, m_home->settings().databaseUser(), m_home->settings().databasePassword(), {});
        QVERIFY2(restored == original,
                 qPrintable(where + QStringLiteral(": ") +
                            restored.differencesFrom(original).join(QStringLiteral(", "))));
    }
    // At least the four digit flips are refused. How many of the spread flips are refused is left
    // open.
    QVERIFY(refused >= 4);
}

void BackupTest::backupOfAnotherProgramIsRefused_data() {
    QTest::addColumn<QStringList>("schema");
    // Tables named like the program's, but with other columns.
    QTest::newRow("tables CP and READINGS of other columns")
        << QStringList{"create table cp (name varchar(40))",
                       "create table readings (id integer, amount double precision)"};
    QTest::newRow("a column of another type") << QStringList{
        "alter table readings drop reserved1", "alter table readings add reserved1 integer"};
    QTest::newRow("a table missing") << QStringList{"drop table tariffs"};
}

// A file whose tables bear the program's names, but not its schema, never
// replaces the database.
void BackupTest::backupOfAnotherProgramIsRefused() {
    // A list starting with "create" builds a new empty database. Otherwise the home's database is
    // copied and changed by the statements.
    QFETCH(QStringList, schema);
    const QString foreign = m_folder->filePath(QStringLiteral("foreign.fdb"));
    {
        SqlTrace quiet;
        DatabaseConnection connection(quiet);
        const Settings& settings = m_home->settings();
        if (schema.front().startsWith(QLatin1String("create"))) {
            connection.createDatabase(Schema::createDatabaseStatement(
                foreign, settings.databaseUser(), settings.databasePassword()));
        } else {
            QVERIFY(QFile::copy(m_home->databasePath(), foreign));
        }
        connection.setUser(settings.databaseUser());
        connection.setPassword(settings.databasePassword());
        // The connection opens the foreign file with the home's user and password, so only its
        // schema differs.
        connection.setDatabase(foreign);
        connection.open();
        for (const QString& statement : schema)
            connection.executeDirect(statement);
        connection.close();
    }
    const QString file = m_folder->filePath(QStringLiteral("foreign.fbk"));
    // A plain engine backup of the foreign file. Only the check of the schema can tell it apart
    // from the program's own.
    DatabaseBackup(m_home->settings().databaseUser(), m_home->settings().databasePassword())
        .backUpFile(foreign, file);
    const QString before = stateOf(m_home->settings());
    try {
        BackupRestore(m_home->settings(), m_home->databasePath()).restore(file);
        QFAIL("another program's backup replaced the database");
    } catch (const BackupError& error) {
        QCOMPARE(error.kind(), BackupError::Kind::Damaged);
        // The details must hold this phrase; the assertion prints the whole details text when they
        // do not.
        QVERIFY2(error.details().contains(QLatin1String("teise programmi")),
                 qPrintable(error.details()));
    }
    QCOMPARE(stateOf(m_home->settings()), before);
    QCOMPARE(filesIn(m_home->dataFolder()), QStringList{QStringLiteral("voltiva.fdb")});
}

// A backup of gbak's own, or of an earlier version, carries no digest: the
// schema is checked, and it is restored.
void BackupTest::backupWithoutADigestIsRestored() {
    // 8 readings, so the digest compared below covers real rows.
    fillHome(8);
    const ContentDigest original = digestOfHome();
    const QString file = m_folder->filePath(QStringLiteral("plain.fbk"));
    // DatabaseBackup writes no digest of the program's own, which is the case this test covers.
    DatabaseBackup(m_home->settings().databaseUser(), m_home->settings().databasePassword())
        .backUpFile(m_home->databasePath(), file);
    TempHome other;
    BackupRestore(other.settings(), other.databasePath()).restore(file);
    // The restored copy's digest must equal the home's database digest, with rows, schema and
    // generators alike.
    QCOMPARE(ContentDigest::ofFile(other.databasePath(), other.settings().databaseUser(),
                                   other.settings().databasePassword(), {}),
             original);
}

// No room for the restored file: the reason, and the database as it was.
void BackupTest::restoreIntoAFolderThatCannotBeWrittenSaysSo() {
    // 3000 readings give a backup whose restored copy cannot fit in 64 KiB.
    const QString file = backupWith(3000);
    // The small disk only needs room for the copied database. The backup itself stays in m_folder.
    SmallDisk disk(32 * 1024 * 1024);
    QVERIFY2(disk.problem().isEmpty(), qPrintable(disk.problem()));
    const QString database = disk.filePath(QStringLiteral("voltiva.fdb"));
    QVERIFY(QFile::copy(m_home->databasePath(), database));
    // After the copy, only 64 KiB of the disk is left free, so the restore fails while it writes.
    QVERIFY(disk.leaveRoom(64 * 1024));
    try {
        BackupRestore(m_home->settings(), database).restore(file);
        QFAIL("a restore without room succeeded");
    } catch (const BackupError& error) {
        QVERIFY2(error.kind() == BackupError::Kind::RestoredNotWritten,
                 qPrintable(error.details()));
    }
    // Only names with the program's prefix are compared, so the disk's own files do not count. The
    // database is left alone, and no .restoring file or kept copy remains.
    QCOMPARE(filesIn(disk.path()).filter(QStringLiteral("voltiva")),
             QStringList{QStringLiteral("voltiva.fdb")});
}

void BackupTest::stopEndsTheWork_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("stoppedWhenThere");
    // The backup's own file appears at once; the check restores into a
    // temporary folder; a restore writes beside the database.
    QTest::newRow("while the backup is written") << "backup"
                                                 << "voltiva-2026-12-17-2051.fbk.partial";
    QTest::newRow("while the backup is checked") << "backup"
                                                 << "check.fdb";
    QTest::newRow("while a backup is restored") << "restore"
                                                << "voltiva.fdb.restoring";
}

// A stop from another thread, as the window's closing or a signal asks it:
// the work ends with a stop, the database stays as it was, and no file is
// taken for a backup or judged failed. A backup whose check was stopped stays
// .partial.
void BackupTest::stopEndsTheWork() {
    QFETCH(QString, work);
    QFETCH(QString, stoppedWhenThere);
    // 20000 readings keep the work running long enough for the watcher to see each file before it
    // is finished.
    fillHome(20000);
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const QTemporaryDir temporary;
    // The check's temporary folder is redirected to one the watcher looks in, so "check.fdb" can
    // be found.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString before = stateOf(m_home->settings());
    const QString backup =
        QDir(m_folder->path()).filePath(QStringLiteral("voltiva-2026-12-17-2051.fbk"));
    const QString restoreFrom = m_folder->filePath(QStringLiteral("whole.fbk"));
    // The backup's source stays open while it is made; a restore needs the
    // database closed.
    auto database = std::make_unique<Database>(m_home->settings());
    database->openExisting();
    // A restore needs a whole backup first. It is written while the database is open, and the
    // database is then closed.
    if (work == QLatin1String("restore")) {
        BackupWriter(m_home->settings(), database->connection(), database->databasePath())
            .write(restoreFrom);
        database.reset();
    }
    // A backup is stopped through its connection's stop request. A restore has no connection here,
    // so a StopRequest of its own is made and handed to BackupRestore below.
    const StopRequest stop = database ? database->connection().stopRequest() : StopRequest();
    const QStringList watched{m_folder->path(), m_home->dataFolder(), temporary.path()};
    std::atomic<bool> done = false;
    // Polls the three folders and their subfolders about every millisecond. It asks for the stop
    // once, as soon as a file of the awaited name appears, and then ends.
    std::thread watcher([&] {
        while (!done) {
            for (const QString& folder : watched) {
                QDirIterator found(folder, {stoppedWhenThere}, QDir::Files,
                                   QDirIterator::Subdirectories);
                if (found.hasNext()) {
                    stop.request();
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::optional<DatabaseError> stopped;
    try {
        if (database)
            BackupWriter(m_home->settings(), database->connection(), database->databasePath())
                .write(backup);
        else
            BackupRestore(m_home->settings(), m_home->databasePath(), stop).restore(restoreFrom);
    } catch (const DatabaseError& error) {
        stopped = error;
    }
    // Lets the watcher end even when the file never appeared and the work ran to its end.
    done = true;
    watcher.join();
    // The backup's connection is closed before stateOf opens the database again.
    database.reset();
    qputenv("TMPDIR", savedTemp);
    // The work must end with the engine's stop error. Any other failure would have escaped the
    // catch, and a finished run leaves `stopped` empty.
    QVERIFY2(stopped && stopped->isStop(), "the work ran to its end");
    QCOMPARE(stateOf(m_home->settings()), before);
    QCOMPARE(filesIn(m_home->dataFolder()), QStringList{QStringLiteral("voltiva.fdb")});
    QStringList left = filesIn(m_folder->path());
    // whole.fbk is the restore's own source and is no leftover.
    left.removeAll(QStringLiteral("whole.fbk"));
    // A stop seen only once the backup was written falls in its check.
    const QString partial = QStringLiteral("voltiva-2026-12-17-2051.fbk.partial");
    // A stop seen only in the check means the backup was fully written, so its .partial must be
    // there. Earlier stops may or may not have left it.
    if (stoppedWhenThere == QLatin1String("check.fdb"))
        QVERIFY2(left == QStringList{partial}, qPrintable(left.join(QStringLiteral(", "))));
    else
        QVERIFY2(left.isEmpty() || left == QStringList{partial},
                 qPrintable(left.join(QStringLiteral(", "))));
}

// One file in the folder: a backup made some days ago (negative: in days to
// come) under a name, or another thing under a backup's name.
void BackupTest::backupIsDueWhenTheNewestIsOldEnough_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("madeDaysAgo");
    QTest::addColumn<int>("intervalDays");
    QTest::addColumn<bool>("due");
    // A name in the program's form for today at 08:00.
    const QString today =
        QStringLiteral("voltiva-%1-0800.fbk").arg(QDate::currentDate().toString(Qt::ISODate));
    // An empty name places no file at all.
    QTest::newRow("no backup yet") << QString() << "backup" << 0 << 7 << true;
    QTest::newRow("six days old") << "voltiva-2026-01-01-0800.fbk"
                                  << "backup" << 6 << 7 << false;
    QTest::newRow("a week old") << "voltiva-2026-01-01-0800.fbk"
                                << "backup" << 7 << 7 << true;
    QTest::newRow("made today, daily") << today << "backup" << 0 << 1 << false;
    QTest::newRow("yesterday, daily") << today << "backup" << 1 << 1 << true;
    // A name with a day and no minute, two days old under a 7-day interval: such names still count
    // as backups.
    QTest::newRow("named for a day of an earlier version") << "voltiva-2026-01-01.fbk"
                                                           << "backup" << 2 << 7 << false;
    // Named for today but made 30 days ago: the moment in the header decides, not the name.
    QTest::newRow("named today, made a month ago") << today << "backup" << 30 << 7 << true;
    QTest::newRow("named and made in the future") << "voltiva-2099-01-01-0800.fbk"
                                                  << "backup" << -3000 << 7 << true;
    // The rows from here on place no backup under a backup's name, so the empty folder's answer,
    // due, holds.
    QTest::newRow("13 bytes under today's name") << today << "short" << 0 << 7 << true;
    QTest::newRow("a link to a backup") << today << "link" << 0 << 7 << true;
    QTest::newRow("a folder") << today << "folder" << 0 << 7 << true;
    QTest::newRow("a partial one") << today + ".partial"
                                   << "backup" << 0 << 7 << true;
    QTest::newRow("a failed one") << today + ".failed"
                                  << "backup" << 0 << 7 << true;
}

void BackupTest::backupIsDueWhenTheNewestIsOldEnough() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, madeDaysAgo);
    QFETCH(int, intervalDays);
    QFETCH(bool, due);
    const QDateTime now = QDateTime::currentDateTime();
    // The header's moment is set madeDaysAgo before now, whatever the name says.
    const QByteArray backup = madeAt(m_backup, now.addDays(-madeDaysAgo));
    const QString file = QDir(m_folder->path()).filePath(name);
    const QTemporaryDir elsewhere;
    // `elsewhere` holds a link's target, so the link case leaves just the link in the folder.
    if (!name.isEmpty())
        QVERIFY(place(kind, file, backup, elsewhere.filePath(QStringLiteral("backup.fbk"))));
    // The answer depends only on what is in the folder at `now` and on the interval in days.
    QCOMPARE(BackupFolder(m_folder->path()).isDue(now, intervalDays), due);
}

// Eight backups kept of ten made a week apart, newest first by the moment
// the engine wrote in them; a file being written and one that failed stay.
void BackupTest::onlyTheNewestBackupsAreKept() {
    const QDir folder(m_folder->path());
    const QDateTime now = QDateTime::currentDateTime();
    QStringList made;
    for (int week = 0; week < 10; ++week) {
        // Week 0 is 70 days ago and week 9 is 7 days ago, so `made` runs from oldest to newest.
        const QDateTime moment = now.addDays(-7 * (10 - week));
        made << BackupFolder(folder.path()).freeNameFor(moment);
        QVERIFY(writeFile(made.back(), madeAt(m_backup, moment)));
    }
    // The .partial and .failed files bear backup bytes and names older than any of the ten, yet no
    // rotation may remove them.
    const QStringList others{folder.filePath(QStringLiteral("voltiva-2026-01-01.fbk.partial")),
                             folder.filePath(QStringLiteral("voltiva-2026-01-02.fbk.failed")),
                             folder.filePath(QStringLiteral("notes.txt"))};
    for (const QString& name : others)
        QVERIFY(writeFile(name, m_backup));

    const BackupFolder backups(m_folder->path());
    // With ten backups and eight kept, the two oldest go. The removed list starts with the newer
    // of them, made[1].
    QCOMPARE(backups.keepNewest(8, now), (QStringList{made[1], made[0]}));
    QStringList left;
    // The eight newest backups and the three other files remain, compared as sorted names.
    for (const QString& file : made.mid(2) + others)
        left << QFileInfo(file).fileName();
    left.sort();
    QCOMPARE(filesIn(m_folder->path()), left);
    // The survey lists the newest backup, made[9] from 7 days ago, first.
    QCOMPARE(backups.survey(now).backups.front().file, made.back());
}

// With the number kept reached, three backups and a stranger under the
// oldest (or the newest) backup's name: only the oldest backup goes.
void BackupTest::rotationRemovesOnlyBackups_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("13 bytes") << "short"
                              << "voltiva-2020-01-01.fbk";
    QTest::newRow("a link to a backup") << "link"
                                        << "voltiva-2020-01-01-0800.fbk";
    QTest::newRow("a folder") << "folder"
                              << "voltiva-2020-01-01-0800.fbk";
    QTest::newRow("a backup made in the future") << "future"
                                                 << "voltiva-2099-01-01-0800.fbk";
    QTest::newRow("a backup named in the future, made long ago") << "old"
                                                                 << "voltiva-2099-01-01-0800.fbk";
}

void BackupTest::rotationRemovesOnlyBackups() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    const QDateTime now = QDateTime::currentDateTime();
    // Three backups, newest first in `backups`, so backups.back() is the one made 3 days ago.
    placeBackups(m_backup, m_folder->path(), {3, 2, 1});
    const QStringList backups = backupsIn(m_folder->path());
    QCOMPARE(backups.size(), 3);
    const QString stranger = QDir(m_folder->path()).filePath(name);
    const QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("backup.fbk"));
    // -3000 days puts the "future" backup ahead of now. Every other stranger gets bytes dated 40
    // days ago, older than the three.
    const int days = kind == QLatin1String("future") ? -3000 : 40;
    const bool isBackup = kind == QLatin1String("future") || kind == QLatin1String("old");
    // "future" and "old" place real backup bytes under the stranger's name. The other kinds place
    // what their kind says.
    QVERIFY(place(isBackup ? QStringLiteral("backup") : kind, stranger,
                  madeAt(m_backup, now.addDays(-days)), target));

    // Keeping 2 of the three backups must remove exactly one of them.
    const QStringList removed = BackupFolder(m_folder->path()).keepNewest(2, now);
    if (kind == QLatin1String("old")) {
        // A backup all the same: it is the oldest, whatever its name says.
        QCOMPARE(removed, (QStringList{backups.back(), stranger}));
        QCOMPARE(backupsIn(m_folder->path()), backups.mid(0, 2));
        return;
    }
    QCOMPARE(removed, QStringList{backups.back()});
    // A link whose target lives elsewhere is checked as a link as well, so a dangling link also
    // counts as left.
    QVERIFY(QFileInfo(stranger).exists() || QFileInfo(stranger).isSymLink());
    QCOMPARE(backupsIn(m_folder->path()), backups.mid(0, 2));
    if (kind == QLatin1String("link"))
        QVERIFY(QFileInfo(target).isFile());
    const BackupFolder::Survey survey = BackupFolder(m_folder->path()).survey(now);
    // Only the backup with a future moment is listed as from the future. A future name with an old
    // moment is not.
    QCOMPARE(survey.fromTheFuture,
             kind == QLatin1String("future") ? QStringList{stranger} : QStringList());
}

// Two backups asked for in one minute, beside one an earlier version named
// for today: three backups, none written over.
void BackupTest::backupsNeverReplaceOneAnother() {
    // The logbook writes its backups where the settings point, so they land in m_folder.
    TestSupport::writeSetting(*m_home, QStringLiteral("backup/folder"), m_folder->path());
    const QString earlier =
        QDir(m_folder->path())
            .filePath(
                QStringLiteral("voltiva-%1.fbk").arg(QDate::currentDate().toString(Qt::ISODate)));
    // Dated a minute ago and named for today with no minute: a backup already there from today.
    const QByteArray earlierBytes = madeAt(m_backup, QDateTime::currentDateTime().addSecs(-60));
    QVERIFY(writeFile(earlier, earlierBytes));
    Logbook logbook(m_home->settings());
    QSignalSpy prepared(&logbook, &Logbook::prepared);
    logbook.prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    QSignalSpy made(&logbook, &Logbook::backupMade);
    QSignalSpy idle(&logbook, &Logbook::idle);
    // Two requests right after each other, likely within one minute, which forces the second name
    // to differ from the first.
    logbook.backUpNow();
    logbook.backUpNow();
    // Idle comes only once both requests are done.
    QTRY_VERIFY_WITH_TIMEOUT(idle.count() > 0, TestSupport::kHangGuardMs);
    QCOMPARE(made.count(), 2);
    const QString first = made.at(0).at(0).toString();
    const QString second = made.at(1).at(0).toString();
    QVERIFY(first != second);
    // The second backup in the same minute gets the "-2" suffix before .fbk.
    static const QRegularExpression minuteName(
        QStringLiteral("^voltiva-\\d{4}-\\d\\d-\\d\\d-\\d{4}(-2)?\\.fbk$"));
    QVERIFY2(minuteName.match(QFileInfo(first).fileName()).hasMatch(), qPrintable(first));
    QVERIFY2(minuteName.match(QFileInfo(second).fileName()).hasMatch(), qPrintable(second));
    // Three: the earlier one and the two just made.
    QCOMPARE(backupsIn(m_folder->path()).size(), 3);
    QFile kept(earlier);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The earlier backup's bytes are unchanged, so neither new backup was written over it.
    QCOMPARE(kept.readAll(), earlierBytes);
}

// A backup from 2099 stops no backup; it is named once, however often the
// folder is looked at.
void BackupTest::backupMadeInTheFutureIsSaidOnce() {
    TestSupport::writeSetting(*m_home, QStringLiteral("backup/folder"), m_folder->path());
    const QString future = m_folder->filePath(QStringLiteral("voltiva-2099-01-01-0800.fbk"));
    // The header is dated 2099-01-01 08:00, the same as its name.
    QVERIFY(writeFile(future, madeAt(m_backup, QDateTime(QDate(2099, 1, 1), QTime(8, 0)))));
    Logbook logbook(m_home->settings());
    QSignalSpy prepared(&logbook, &Logbook::prepared);
    logbook.prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    QSignalSpy said(&logbook, &Logbook::futureBackupFound);
    QSignalSpy made(&logbook, &Logbook::backupMade);
    QSignalSpy idle(&logbook, &Logbook::idle);
    // Two pages, with readings 1299 yesterday and 1298 the day before, each a change the logbook
    // stores.
    for (int day = 1; day <= 2; ++day) {
        logbook.storePage(kCountAddress,
                          readingsPage(QDate::currentDate().addDays(-day), 1300 - day));
        QVERIFY(idle.wait(TestSupport::kHangGuardMs));
    }
    // The first store makes a backup, because the future one does not count. The second finds that
    // new backup fresh and makes none.
    QCOMPARE(made.count(), 1);
    // The future backup is reported once over both visits to the folder.
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.at(0).at(0).toString(), future);
    QVERIFY(QFile::exists(future));
}

void BackupTest::backupIsNeverWrittenOverAFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<BackupError::Kind>("refusal");
    // Each row names a file that must not be written over, and the kind of refusal it gets.
    QTest::newRow("the database") << "database" << BackupError::Kind::OwnFile;
    QTest::newRow("the database through a linked folder") << "linked" << BackupError::Kind::OwnFile;
    QTest::newRow("the database through ..") << "dotdot" << BackupError::Kind::OwnFile;
    QTest::newRow("the copy kept before a restore") << "kept" << BackupError::Kind::OwnFile;
    QTest::newRow("a backup there already") << "backup" << BackupError::Kind::Taken;
}

void BackupTest::backupIsNeverWrittenOverAFile() {
    QFETCH(QString, target);
    QFETCH(BackupError::Kind, refusal);
    const QString database = m_home->databasePath();
    const QString data = m_home->dataFolder();
    // The "database" row, and any other not matched below, writes to the database path itself.
    QString file = database;
    if (target == QLatin1String("linked")) {
        file = m_folder->filePath(QStringLiteral("data"));
        // A link inside m_folder to the data folder, so the target reaches the database by another
        // path.
        QVERIFY(QFile::link(data, file));
        file += QStringLiteral("/voltiva.fdb");
    } else if (target == QLatin1String("dotdot")) {
        // A path through "..", whose text differs from the database path.
        file = data + QStringLiteral("/backups/../voltiva.fdb");
    } else if (target == QLatin1String("kept")) {
        // A copy as a restore would keep it, dated by a fixed day.
        file = database + QStringLiteral(".before-restore-2026-12-17");
        QVERIFY(writeFile(file, "kept\n"));
    } else if (target == QLatin1String("backup")) {
        // A real backup already under the name the write is asked for.
        file = m_folder->filePath(QStringLiteral("voltiva-2026-12-17-2051.fbk"));
        QVERIFY(writeFile(file, m_backup));
    }
    // The engine writes a database's header when it opens it: its size
    // tells whether a backup took its place.
    const qint64 size = QFileInfo(file).size();

    Database opened(m_home->settings());
    opened.openExisting();
    try {
        BackupWriter(m_home->settings(), opened.connection(), opened.databasePath()).write(file);
        QFAIL("a backup was written over a file");
    } catch (const BackupError& error) {
        QCOMPARE(error.kind(), refusal);
    }
    QCOMPARE(QFileInfo(file).size(), size);
    // No .partial is left for the refused target either, so the refusal comes before anything is
    // written.
    QVERIFY(!QFile::exists(BackupWriter::partialName(file)));
}

void BackupTest::sessionThatStoredMakesABackupWhenDue_data() {
    QTest::addColumn<QList<int>>("daysAgo");
    QTest::addColumn<int>("keep");
    QTest::addColumn<bool>("storesSomething");
    QTest::addColumn<bool>("made");
    // No backup yet, so one is due. Nothing is removed because fewer than 8 exist.
    QTest::newRow("none yet") << QList<int>{} << 8 << true << true;
    // Eight backups and 8 kept: the new one is due, and the 56-day-old backup goes.
    QTest::newRow("newest a week old, the oldest goes")
        << QList<int>{7, 14, 21, 28, 35, 42, 49, 56} << 8 << true << true;
    // Four backups and 3 kept: the new one and the two newest stay, and those 11 and 12 days old
    // go.
    QTest::newRow("kept to three") << QList<int>{9, 10, 11, 12} << 3 << true << true;
    QTest::newRow("newest six days old") << QList<int>{6, 13} << 8 << true << false;
    // The page stores nothing new, so a month-old backup still brings none.
    QTest::newRow("nothing new stored") << QList<int>{30} << 8 << false << false;
}

// The logbook as the window has it: a page stored, then the backup follows
// on the worker once the session's work is done.
void BackupTest::sessionThatStoredMakesABackupWhenDue() {
    QFETCH(QList<int>, daysAgo);
    QFETCH(int, keep);
    QFETCH(bool, storesSomething);
    QFETCH(bool, made);
    // Folder and number kept are set before any logbook reads the settings.
    TestSupport::writeSetting(*m_home, QStringLiteral("backup/folder"), m_folder->path());
    TestSupport::writeSetting(*m_home, QStringLiteral("backup/keep"), keep);
    placeBackups(m_backup, m_folder->path(), daysAgo);
    const QString page = readingsPage(QDate::currentDate().addDays(-3), 1234);
    if (!storesSomething) {
        // The page's rows are stored already: its visit changes nothing.
        Logbook first(m_home->settings());
        QSignalSpy prepared(&first, &Logbook::prepared);
        first.prepare();
        QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
        QSignalSpy idle(&first, &Logbook::idle);
        first.storePage(kCountAddress, page);
        QVERIFY(idle.wait(TestSupport::kHangGuardMs));
        // That session's own backup is not wanted here.
        for (const QString& file : backupsIn(m_folder->path()))
            QFile::remove(file);
        // The same backups as the other rows, so the surveys before and after differ only by what
        // the session did.
        placeBackups(m_backup, m_folder->path(), daysAgo);
    }
    const QStringList before = backupsIn(m_folder->path());

    Logbook logbook(m_home->settings());
    QSignalSpy prepared(&logbook, &Logbook::prepared);
    logbook.prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    QSignalSpy backupMade(&logbook, &Logbook::backupMade);
    QSignalSpy backupFailed(&logbook, &Logbook::backupFailed);
    QSignalSpy idle(&logbook, &Logbook::idle);
    logbook.storePage(kCountAddress, page);
    QVERIFY(idle.wait(TestSupport::kHangGuardMs));
    QCOMPARE(backupFailed.count(), 0);
    QCOMPARE(backupMade.count(), made ? 1 : 0);
    const QStringList after = backupsIn(m_folder->path());
    if (!made) {
        QCOMPARE(after, before);
        return;
    }
    const QString newest = backupMade.at(0).at(0).toString();
    // The new backup leads, then the older ones newest first, cut to the number kept.
    QStringList expected = QStringList{newest} + before;
    expected = expected.mid(0, keep);
    QCOMPARE(after, expected);
    // The second argument of backupMade lists the removed backups. With keep 3 and four older
    // backups, before.mid(2) holds the two oldest, 11 and 12 days old.
    QCOMPARE(backupMade.at(0).at(1).toStringList(), before.mid(keep - 1));
}

// The old backup is a month old: any change makes a new one due, made once
// the session's work is done.
void BackupTest::everyChangeMakesABackupDue_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("a page with a new reading") << "page";
    QTest::newRow("a reading typed in") << "typed";
    QTest::newRow("a price") << "price";
}

void BackupTest::everyChangeMakesABackupDue() {
    QFETCH(QString, change);
    TestSupport::writeSetting(*m_home, QStringLiteral("backup/folder"), m_folder->path());
    {
        // The first session stores a page, so one meter place with one display exists for the
        // typed reading below.
        Logbook first(m_home->settings());
        QSignalSpy prepared(&first, &Logbook::prepared);
        first.prepare();
        QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
        QSignalSpy idle(&first, &Logbook::idle);
        first.storePage(kCountAddress, readingsPage(QDate::currentDate().addDays(-3), 1234));
        QVERIFY(idle.wait(TestSupport::kHangGuardMs));
    }
    // The first session's own backup is removed and replaced by one 30 days old, so any change
    // makes a backup due.
    for (const QString& file : backupsIn(m_folder->path()))
        QVERIFY(QFile::remove(file));
    placeBackups(m_backup, m_folder->path(), {30});

    Logbook logbook(m_home->settings());
    QSignalSpy prepared(&logbook, &Logbook::prepared);
    logbook.prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    QSignalSpy backupMade(&logbook, &Logbook::backupMade);
    QSignalSpy idle(&logbook, &Logbook::idle);
    if (change == QLatin1String("page"))
        logbook.storePage(kCountAddress, readingsPage(QDate::currentDate().addDays(-1), 1240));
    else if (change == QLatin1String("price"))
        logbook.addTariff({0, QString(), QStringLiteral("24h"), QStringLiteral("24h"),
                           QDate(2024, 1, 1), QDate(), 0.12});
    else {
        const std::vector<MeterPlace> places = logbook.meterPlaces();
        // One place and one display, both from the page stored above.
        QCOMPARE(places.size(), std::size_t(1));
        const std::vector<HandReadingLog::Display> displays =
            logbook.displaysOf(places.front().meterId);
        QCOMPARE(displays.size(), std::size_t(1));
        HandReading reading;
        reading.pointId = places.front().pointId;
        reading.meterId = places.front().meterId;
        reading.displayId = displays.front().id;
        reading.day = QDate::currentDate();
        reading.reading = QStringLiteral("1300");
        // answerOf waits for the logbook's answer; the typed reading must be stored.
        const auto written = TestSupport::answerOf(logbook.addHandReading(reading));
        QVERIFY(written && written->succeeded());
    }
    // The backup, when due, comes before the logbook falls idle.
    QTRY_VERIFY_WITH_TIMEOUT(idle.count() > 0, TestSupport::kHangGuardMs);
    QCOMPARE(backupMade.count(), 1);
    // Two: the month-old backup and the new one. None is removed under the default number kept.
    QCOMPARE(backupsIn(m_folder->path()).size(), 2);
}

// An import and a restore each make a backup of the database as it was
// first; when that backup cannot be made the change is not made.
void BackupTest::changesAreMadeOnlyAfterABackup_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("backupWorks");
    QTest::newRow("an import") << "import" << true;
    QTest::newRow("an import, no backup") << "import" << false;
    QTest::newRow("a restore") << "restore" << true;
    QTest::newRow("a restore, no backup") << "restore" << false;
}

void BackupTest::changesAreMadeOnlyAfterABackup() {
    QFETCH(QString, change);
    QFETCH(bool, backupWorks);
    // Four readings in the backup, five in the database.
    const QString restoreFrom = backupBeforeOneMoreReading();
    const QTemporaryDir backups;
    QString folder = backups.path();
    // A path below a plain file cannot be made a folder, so the backup made before the change
    // fails.
    if (!backupWorks) {
        // A plain file where the backup folder should be.
        QVERIFY(writeFile(backups.filePath(QStringLiteral("file")), "a file\n"));
        folder = backups.filePath(QStringLiteral("file/voltiva"));
    }
    TestSupport::writeSetting(*m_home, QStringLiteral("backup/folder"), folder);
    const QString csv = m_folder->filePath(QStringLiteral("readings.csv"));
    // One row for meter M-10's display 1.8.1, adding a sixth reading when imported.
    QVERIFY(writeFile(csv, "arvesti;näidik;kuupäev;näit\nM-10;1.8.1;01.02.2026;5000\n"));
    const int before = 5;
    // An import brings 6 readings, and a restore brings back the backup's 4.
    const int after = change == QLatin1String("import") ? 6 : 4;

    QString made;
    {
        Logbook logbook(m_home->settings());
        QSignalSpy prepared(&logbook, &Logbook::prepared);
        logbook.prepare();
        QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
        QSignalSpy backupMade(&logbook, &Logbook::backupMade);
        std::optional<BackupError::Kind> refused;
        // Records the kind of the last refusal the logbook reports for a change.
        connect(&logbook, &Logbook::changeRefused, this,
                [&refused](Logbook::Work, const BackupError& error) { refused = error.kind(); });
        QSignalSpy idle(&logbook, &Logbook::idle);
        bool changed = false;
        if (change == QLatin1String("import")) {
            const auto imported =
                TestSupport::answerOf(logbook.importCsv(csv, CsvImport::Consent::Given));
            QVERIFY(imported);
            // The answer carries a refusal exactly when the backup before the change could not be
            // made.
            QCOMPARE(imported->refusal().has_value(), !backupWorks);
            changed = imported->succeeded();
        } else {
            const auto restored = TestSupport::answerOf(logbook.restoreFrom(restoreFrom));
            QVERIFY(restored);
            QCOMPARE(restored->refusal().has_value(), !backupWorks);
            changed = restored->succeeded();
        }
        // Idle follows the answer, maybe before the wait for it ended.
        QTRY_VERIFY_WITH_TIMEOUT(!idle.isEmpty(), TestSupport::kHangGuardMs);
        QCOMPARE(backupMade.count(), backupWorks ? 1 : 0);
        QCOMPARE(refused.has_value(), !backupWorks);
        QCOMPARE(changed, backupWorks);
        // A refused change leaves the logbook ready for more work.
        QVERIFY(logbook.isPrepared());
        if (backupWorks)
            made = backupMade.at(0).at(0).toString();
        else
            QCOMPARE(*refused, BackupError::Kind::NotWritten);
    }
    Database database(m_home->settings());
    database.openExisting();
    // Without a backup the database keeps its 5 readings; with one, the change went through.
    QCOMPARE(readingsOf(database.connection()).size(), backupWorks ? after : before);
    if (!backupWorks)
        return;
    // The backup holds the database as it was before the change.
    TempHome other;
    // The backup made before the change is restored into a home of its own, so the home's database
    // stays as the change left it.
    BackupRestore(other.settings(), other.databasePath()).restore(made);
    Database restored(other.settings());
    restored.openExisting();
    QCOMPARE(readingsOf(restored.connection()).size(), before);
}

// Whatever the umask, a backup being written and a database being restored
// are the user's alone: the backup from its first byte, the restored file
// long before the engine has finished it.
void BackupTest::backupAndRestoreAreKeptToTheUserWhileWritten() {
    // Under umask 022 new files would be readable by group and others unless the program sets
    // their mode.
    const Umask umask(022);
    const QString file = m_folder->filePath(QStringLiteral("voltiva-2026-12-17-2051.fbk"));
    {
        Database database(m_home->settings());
        database.openExisting();
        fill(database.connection(), 600);
        // The watch starts before the write, so the .partial is sampled from its first appearance.
        ModeWatch partial(BackupWriter::partialName(file));
        BackupWriter(m_home->settings(), database.connection(), database.databasePath())
            .write(file);
        const auto seen = partial.stop();
        QVERIFY(!seen.empty());
        // Every sample, from the first byte on, must be 0600.
        for (const auto& [mode, size] : seen)
            QCOMPARE(mode, 0600u);
    }
    // The finished backup is not readable by group or others either.
    QCOMPARE(QFileInfo(file).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());

    const BackupRestore restore(m_home->settings(), m_home->databasePath());
    // The watch follows the file the restore writes before it takes the database's place.
    ModeWatch restoring(restore.restoringPath());
    restore.restore(file);
    const auto seen = restoring.stop();
    QVERIFY(!seen.empty());
    // The size of the restored database. Samples under half of it are not checked, so a just-made
    // file may briefly have another mode.
    const qint64 whole = QFileInfo(m_home->databasePath()).size();
    for (const auto& [mode, size] : seen) {
        // For a 4 MiB database, every sample of 2 MiB or more must be 0600.
        if (size >= whole / 2)
            QCOMPARE(mode, 0600u);
    }
}

void BackupTest::logbookRestoresWithItsConnectionsClosedAndOpensAgain_data() {
    QTest::addColumn<bool>("damaged");
    QTest::newRow("a whole backup") << false;
    QTest::newRow("a damaged backup") << true;
}

// The window's way: the logbook holds both its connections open until the
// restore, which must close them (the engine would otherwise keep the old
// file), and works on the database in place after it.
void BackupTest::logbookRestoresWithItsConnectionsClosedAndOpensAgain() {
    QFETCH(bool, damaged);
    // 10 readings of fill's single point.
    const QString file = backupWith(10);
    if (damaged) {
        QFile backup(file);
        QVERIFY(backup.open(QIODevice::ReadWrite));
        // Half of the file is gone, so the restore must refuse it.
        QVERIFY(backup.resize(backup.size() / 2));
    }
    Logbook logbook(m_home->settings());
    QSignalSpy prepared(&logbook, &Logbook::prepared);
    logbook.prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    QSignalSpy idle(&logbook, &Logbook::idle);
    // The page's meter has another address than fill's point, so storing it makes a second point.
    logbook.storePage(kCountAddress, readingsPage(QDate(2025, 5, 1), 77));
    QVERIFY(idle.wait(TestSupport::kHangGuardMs));
    logbook.reloadViews();
    const int pointsBefore = logbook.pointsView().recordCount();
    QCOMPARE(pointsBefore, 2);

    const qsizetype idleBeforeRestore = idle.count();
    // Even a refusal is an answer that succeeded; its outcome holds the BackupError.
    const auto restored = TestSupport::answerOf(logbook.restoreFrom(file));
    QVERIFY(restored && restored->succeeded());
    QCOMPARE(std::holds_alternative<BackupError>(restored->outcome()), damaged);
    // Idle comes after the restore, whether the restore went through or was refused.
    QTRY_VERIFY_WITH_TIMEOUT(idle.count() > idleBeforeRestore, TestSupport::kHangGuardMs);
    QVERIFY(logbook.isPrepared());
    logbook.reloadViews();
    // The backup holds the first point only; a refusal keeps both.
    QCOMPARE(logbook.pointsView().recordCount(), damaged ? 2 : 1);

    // The writing connection works on the file now in place.
    const qsizetype idleBefore = idle.count();
    // The same page again, with a reading on 2025-06-01. After a restore it adds the second point
    // back; after a refusal the point is there already.
    QVERIFY(TestSupport::answerOf(
        logbook.storePage(kCountAddress, readingsPage(QDate(2025, 6, 1), 88))));
    QTRY_VERIFY_WITH_TIMEOUT(idle.count() > idleBefore, TestSupport::kHangGuardMs);
    logbook.reloadViews();
    // Two points either way, which shows the writing connection works on the file now in place.
    QCOMPARE(logbook.pointsView().recordCount(), 2);
}

// No GUI application, but an event loop, which the signal waits and the logbook's answers need.
QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
