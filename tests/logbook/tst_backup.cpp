// Backups through the engine's service manager, and restores, on real
// database files in temporary homes: a backup restored holds the rows of its
// database; a damaged one is refused and the database left as it was; a
// database held by another running copy is not replaced; the folder's
// schedule and the number of backups kept.
#include "SmallDisk.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/BackupError.h"
#include "logbook/BackupFolder.h"
#include "logbook/BackupRestore.h"
#include "logbook/BackupWriter.h"
#include "logbook/Logbook.h"
#include "store/ContentDigest.h"
#include "store/Database.h"
#include "store/DatabaseBackup.h"
#include "store/DatabaseError.h"
#include "store/Schema.h"
#include "store/TableRowCounts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <thread>

namespace {

// What a database holds. Opening a file makes the engine write its header,
// so the bytes of a file that was only looked at change; its rows do not.
QString stateOf(const Settings& settings) {
    // Builds one text of every table's row count, as NAME=count, followed by each reading as
    // "display date value", sorted by display then date; two states are equal only when both the
    // counts and the readings match, whatever the engine rewrote in the file's header.
    Database database(settings);
    database.openExisting();
    QStringList state;
    // QMap iterates in key order, so the counts come out in the same order for equal databases.
    const QMap<QString, qint64> counts = TableRowCounts::of(database.connection());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        state << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    QSqlQuery rows = database.connection().execute(
        QStringLiteral("select mdisplay_id, rddate, reading from readings order by 1, 2"));
    while (rows.next())
        state << QStringLiteral("%1 %2 %3")
                     .arg(rows.value(0).toString(), rows.value(1).toString(),
                          rows.value(2).toString());
    return state.join(QLatin1Char('\n'));
}

// A point, a meter with a day and a night display and their readings.
void fill(DatabaseConnection& connection, int readings) {
    // The ids are fixed: the meter 10 hangs on point 1, and displays 100 and 101 on meter 10; the
    // readings below refer to those two displays.
    connection.execute(QStringLiteral("insert into cp (id, addr) values (1, 'Kuuse 3, Tartu')"));
    connection.execute(
        QStringLiteral("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')"));
    connection.execute(QStringLiteral("insert into mdisplay (id, meter_id, displaynr, mrtype) "
                                      "values (100, 10, '1.8.1', 'päev')"));
    connection.execute(QStringLiteral("insert into mdisplay (id, meter_id, displaynr, mrtype) "
                                      "values (101, 10, '1.8.2', 'öö')"));
    // Readings alternate between the two displays and share a date in pairs: day 0 gives display
    // 100, 2024-01-01, "1000"; day 1 gives display 101, 2024-01-01, "1001"; day 2 gives display
    // 100, 2024-01-02, "1002". With 6 readings, "1003" is display 101 on 2024-01-02.
    for (int day = 0; day < readings; ++day) {
        TestSupport::addReading(connection, 100 + day % 2, QDate(2024, 1, 1).addDays(day / 2),
                                QString::number(1000 + day));
    }
}

// The same rows stateOf lists, kept as a list so that its size is the number of readings.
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

// Plain files only, by name, so the comparisons below do not depend on the order the file system
// gives.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The page address given with each page the logbook tests store.
const QString kCountAddress = QStringLiteral("https://portal.example/et/electricity/count");

// A readings page of one meter with one 24h display and one history row.
QString readingsPage(const QDate& day, int reading) {
    // %1 is the day as dd.MM.yyyy (2025-05-01 becomes "01.05.2025") and %2 the reading; each page
    // stores one point, one meter and one reading.
    return QStringLiteral(
               "<table class=\"readingsTable\"><tr><td class=\"meters-meter_address\">Kask "
               "1, Tartu</td><td class=\"meters-meter_agreementNumber\">Leping: L1&nbsp;"
               "Arvesti: M1</td></tr><tr class=\"ba header\"><th><span>24h</span><span>"
               "1.8.0</span></th></tr><tr><td class=\"meters-historyDateTime\">%1</td><td "
               "class=\"meters-historyRead\">%2</td></tr></table>")
        .arg(day.toString(QStringLiteral("dd.MM.yyyy")))
        .arg(reading);
}

// Empty backups of those days, as earlier sessions left them.
void placeBackups(const QString& folder, const QList<int>& daysAgo) {
    // Files are named through BackupFolder::fileFor, so the folder takes them for backups of those
    // days counted back from today; they are left empty.
    const BackupFolder backups(folder);
    for (const int days : daysAgo) {
        QFile file(backups.fileFor(QDate::currentDate().addDays(-days)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

} // namespace

// Each test gets a fresh home holding the prepared database and an empty backup folder, both
// dropped again in cleanup.
class BackupTest : public QObject {
    Q_OBJECT
public:
    // QTest calls initMain before it constructs the application object, so this runs once, ahead
    // of every test.
    static void initMain() { SmallDisk::allowMounting(); }

private slots:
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
    void sessionThatStoredMakesABackupWhenDue_data();
    void logbookRestoresWithItsConnectionsClosedAndOpensAgain_data();
    void logbookRestoresWithItsConnectionsClosedAndOpensAgain();
    void sessionThatStoredMakesABackupWhenDue();

private:
    // A backup of the home's database, with that many readings, in m_folder.
    QString backupWith(int readings);
    // Stores fill's rows in the home's database in one committed transaction.
    void fillHome(int readings) const;
    ContentDigest digestOfHome() const;
    QString backupBeforeOneMoreReading();

    // Recreated in init for each test and removed in cleanup, so no files carry over from one test
    // to the next.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void BackupTest::init() {
    m_home = std::make_unique<TempHome>();
    m_folder = std::make_unique<QTemporaryDir>();
    // A failure here fails the test before its body runs.
    QVERIFY(m_home->copyPreparedDatabase());
}

void BackupTest::cleanup() {
    // The home goes first, then the backup folder.
    m_home.reset();
    m_folder.reset();
}

void BackupTest::fillHome(int readings) const {
    Database database(m_home->settings());
    database.openExisting();
    database.connection().startTransaction();
    fill(database.connection(), readings);
    database.connection().commit();
}

// The backup is always dated 2026-12-17, so its file name is known to the tests; fillHome has
// closed its own Database, and this one stays open while the backup is written.
QString BackupTest::backupWith(int readings) {
    fillHome(readings);
    Database database(m_home->settings());
    database.openExisting();
    const QString file = BackupFolder(m_folder->path()).fileFor(QDate(2026, 12, 17));
    BackupWriter(m_home->settings(), database.connection(), database.databasePath()).write(file);
    return file;
}

// Digest of the home database's content; restored files are compared with it, not byte for byte.
ContentDigest BackupTest::digestOfHome() const {
    return ContentDigest::ofFile(m_home->databasePath(), m_home->settings().databaseUser(),
                                 m_home->settings().databasePassword(), {});
}

// A backup of four readings, and a reading stored in the database since.
QString BackupTest::backupBeforeOneMoreReading() {
    // The backup holds 4 readings and the database 5; the extra one, on display 100 for
    // 2025-06-01, shows which of the two a file holds.
    const QString file = backupWith(4);
    Database database(m_home->settings());
    database.openExisting();
    TestSupport::addReading(database.connection(), 100, QDate(2025, 6, 1), QStringLiteral("9999"));
    return file;
}

void BackupTest::restoredBackupHoldsTheRowsOfItsDatabase() {
    // 41 readings: 21 on display 100 and 20 on display 101.
    const QString file = backupWith(41);
    // Only the finished backup is left in the folder.
    QCOMPARE(filesIn(m_folder->path()), QStringList{QStringLiteral("voltiva-2026-12-17.fbk")});
    QStringList readings;
    QMap<QString, qint64> counts;
    {
        // Scoped so that this Database is closed before the restore runs.
        Database database(m_home->settings());
        database.openExisting();
        readings = readingsOf(database.connection());
        counts = TableRowCounts::of(database.connection());
    }
    QCOMPARE(readings.size(), 41);

    // A home without a database gets it from the backup.
    TempHome other;
    QVERIFY(!QFile::exists(other.databasePath()));
    // The restore returns an empty string because there was no database to keep aside.
    QCOMPARE(BackupRestore(other.settings(), other.databasePath()).restore(file), QString());
    Database restored(other.settings());
    restored.openExisting();
    QCOMPARE(readingsOf(restored.connection()), readings);
    QCOMPARE(TableRowCounts::of(restored.connection()), counts);
    // The table names come back in capitals.
    QVERIFY(counts.contains(QStringLiteral("READINGS")));
}

void BackupTest::restoreKeepsTheDatabaseItReplaces() {
    const QString file = backupBeforeOneMoreReading();
    // Taken while the database holds all 5 readings.
    const QString before = stateOf(m_home->settings());

    // The replaced file is kept beside the database as "<database>.before-restore-<today as ISO
    // date>", and its path is returned.
    const QString kept = BackupRestore(m_home->settings(), m_home->databasePath()).restore(file);
    QCOMPARE(kept, m_home->databasePath() + QStringLiteral(".before-restore-") +
                       QDate::currentDate().toString(Qt::ISODate));
    // The file kept is the database as it was.
    const QString restoredFile = m_home->databasePath() + QStringLiteral(".restored");
    // The restored file is moved aside, the kept one copied into place so its state can be read,
    // then the restored file is put back.
    QVERIFY(QFile::rename(m_home->databasePath(), restoredFile));
    QVERIFY(QFile::copy(kept, m_home->databasePath()));
    QCOMPARE(stateOf(m_home->settings()), before);
    QVERIFY(QFile::remove(m_home->databasePath()));
    QVERIFY(QFile::rename(restoredFile, m_home->databasePath()));
    // The working file of the restore is gone once the restore has finished.
    QVERIFY(!QFile::exists(m_home->databasePath() + QStringLiteral(".restoring")));
    Database database(m_home->settings());
    database.openExisting();
    // 4 is the backup's count; the fifth reading stored after it is gone.
    QCOMPARE(readingsOf(database.connection()).size(), 4);
}

void BackupTest::damagedBackupIsRefusedAndTheDatabaseUntouched_data() {
    // How the backup is spoiled before the restore: halved, cut to 1024 bytes, emptied, replaced
    // by one line of text, or deleted.
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut in half") << "half";
    QTest::newRow("only its first page") << "head";
    QTest::newRow("empty") << "empty";
    QTest::newRow("no backup at all") << "text";
    QTest::newRow("missing") << "missing";
}

void BackupTest::damagedBackupIsRefusedAndTheDatabaseUntouched() {
    QFETCH(QString, damage);
    // 400 readings make the file big enough that half of it and its first 1024 bytes are different
    // cuts.
    const QString file = backupWith(400);
    QFile backup(file);
    QVERIFY(backup.open(QIODevice::ReadWrite));
    const qint64 size = backup.size();
    if (damage == QLatin1String("half"))
        QVERIFY(backup.resize(size / 2));
    else if (damage == QLatin1String("head"))
        QVERIFY(backup.resize(1024));
    else if (damage == QLatin1String("empty"))
        QVERIFY(backup.resize(0));
    else if (damage == QLatin1String("text"))
        QVERIFY(backup.resize(0) && backup.write("readings,2024-01-01,1000\n") > 0);
    backup.close();
    // Removed only after close, so the open handle above is not left on a deleted file.
    if (damage == QLatin1String("missing"))
        QVERIFY(QFile::remove(file));
    // Taken after the damage and before the restore, from the untouched database.
    const QString before = stateOf(m_home->settings());

    // Reaching QFAIL means restore returned instead of throwing.
    try {
        BackupRestore(m_home->settings(), m_home->databasePath()).restore(file);
        QFAIL("a damaged backup was restored");
    } catch (const BackupError& error) {
        QCOMPARE(error.kind(), BackupError::Kind::Damaged);
        QVERIFY(!error.details().isEmpty());
    }
    QCOMPARE(stateOf(m_home->settings()), before);
    // Neither a kept copy nor a working file is left beside the database.
    QCOMPARE(filesIn(m_home->dataFolder()), QStringList{QStringLiteral("voltiva.fdb")});
}

void BackupTest::restoreIsRefusedWhileAnotherCopyHoldsTheDatabase() {
    const QString file = backupBeforeOneMoreReading();
    const QString before = stateOf(m_home->settings());
    QProcess other;
    // A separate program named by HOLD_DATABASE_PATH, started without arguments.
    other.start(QStringLiteral(HOLD_DATABASE_PATH), {});
    QVERIFY(other.waitForStarted(TestSupport::kHangGuardMs));
    QVERIFY(other.waitForReadyRead(TestSupport::kHangGuardMs));
    // The restore is tried only after the helper has printed "ready", so it runs while the helper
    // holds the database.
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));

    try {
        BackupRestore(m_home->settings(), m_home->databasePath()).restore(file);
        QFAIL("a database held by another copy was replaced");
    } catch (const BackupError& error) {
        QCOMPARE(error.kind(), BackupError::Kind::InUse);
    }
    // After its input is closed the test waits for the helper to finish before reading the
    // database again.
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
    // A 256 KiB disk; problem() says why it could not be made.
    SmallDisk disk(256 * 1024);
    QVERIFY2(disk.problem().isEmpty(), qPrintable(disk.problem()));
    Database database(m_home->settings());
    database.openExisting();
    // 600 readings are written straight into the home's database, so that the restored check copy
    // is too big for the small disk.
    fill(database.connection(), 600);
    const QString file = BackupFolder(m_folder->path()).fileFor(QDate(2026, 12, 17));
    // TMPDIR points the check at the small disk and is set back right after the write, before any
    // check that could end the test.
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk.path()));
    std::optional<BackupError> failure;
    try {
        BackupWriter(m_home->settings(), database.connection(), database.databasePath())
            .write(file);
    } catch (const BackupError& error) {
        failure = error;
    }
    qputenv("TMPDIR", savedTemp);
    QVERIFY2(failure, "a backup that could not be checked was kept as a backup");
    // A check that could not be finished is reported as not written, not as damaged.
    QCOMPARE(failure->kind(), BackupError::Kind::NotWritten);
    QVERIFY(BackupFolder(m_folder->path()).backups().isEmpty());
    // The file stays under its .partial name: not renamed to a backup and not marked .failed.
    QCOMPARE(filesIn(m_folder->path()),
             QStringList{QStringLiteral("voltiva-2026-12-17.fbk.partial")});
}

// One bit flipped at a time, all over a small backup: every restore either
// refuses the backup or gives the very rows, schema and generators of the
// database it was made of. The flips inside a reading's digits change a value
// and must all be refused.
void BackupTest::everyChangedValueOfABackupIsRefused() {
    // With 6 readings the value "1003" appears once, on display 101 for 2024-01-02.
    const QString file = backupWith(6);
    const ContentDigest original = digestOfHome();
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    source.close();
    // The reading's digits are looked up as ASCII text among the backup's bytes.
    const qsizetype reading = whole.indexOf("1003");
    QVERIFY(reading > 0);
    // The first four positions are the digits of "1003"; then 150 spread evenly, i * size / 150,
    // for example 0, 200, 400 and so on for a 30000-byte file.
    QList<qsizetype> positions{reading, reading + 1, reading + 2, reading + 3};
    constexpr int kSpread = 150;
    for (int i = 0; i < kSpread; ++i)
        positions << whole.size() * i / kSpread;

    int refused = 0;
    for (int i = 0; i < positions.size(); ++i) {
        const qsizetype at = positions[i];
        QByteArray flipped = whole;
        // Flips bit i % 8: the four digits get bits 0 to 3, and the spread positions cycle through
        // all eight bits.
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (i % 8)));
        // The same file is overwritten each round; Truncate keeps no bytes from the round before.
        const QString damaged = m_folder->filePath(QStringLiteral("flipped.fbk"));
        QFile out(damaged);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(out.write(flipped) == flipped.size());
        out.close();
        // Each round restores into its own folder restored-<i>, so one round's result never stands
        // in the way of the next.
        const QString target = m_folder->filePath(QStringLiteral("restored-%1/voltiva.fdb").arg(i));
        const QString where =
            QStringLiteral("bit %1 of byte %2 of %3").arg(i % 8).arg(at).arg(whole.size());
        try {
            BackupRestore(m_home->settings(), target).restore(damaged);
        } catch (const BackupError& error) {
            QVERIFY2(error.kind() == BackupError::Kind::Damaged,
                     qPrintable(where + error.details()));
            // A refused restore leaves no file at its target.
            QVERIFY2(!QFile::exists(target), qPrintable(where));
            ++refused;
            continue;
        }
        // Only a flip outside the reading's digits (i >= 4) may be restored.
        QVERIFY2(i >= 4, qPrintable(where + QStringLiteral(": a changed reading was restored")));
        const ContentDigest restored = ContentDigest::ofFile(
            target, m_home->settings().databaseUser(), m_home->settings().databasePassword(), {});
        // Whatever was accepted must hold exactly the content of the database the backup was made
        // of.
        QVERIFY2(restored == original,
                 qPrintable(where + QStringLiteral(": ") +
                            restored.differencesFrom(original).join(QStringLiteral(", "))));
    }
    // At least the four digit flips must have been refused.
    QVERIFY(refused >= 4);
}

void BackupTest::backupOfAnotherProgramIsRefused_data() {
    // Statements run on the file to be backed up: a first one starting with "create" builds a new
    // database, and anything else alters a copy of the home's database.
    QTest::addColumn<QStringList>("schema");
    QTest::newRow("tables CP and READINGS of other columns")
        << QStringList{"create table cp (name varchar(40))",
                       "create table readings (id integer, amount double precision)"};
    // Same tables, but READINGS.RESERVED1 becomes an integer column.
    QTest::newRow("a column of another type") << QStringList{
        "alter table readings drop reserved1", "alter table readings add reserved1 integer"};
    QTest::newRow("a table missing") << QStringList{"drop table tariffs"};
}

// A file whose tables bear the program's names, but not its schema, never
// replaces the database.
void BackupTest::backupOfAnotherProgramIsRefused() {
    QFETCH(QStringList, schema);
    const QString foreign = m_folder->filePath(QStringLiteral("foreign.fdb"));
    {
        SqlTrace quiet;
        DatabaseConnection connection(quiet);
        const Settings& settings = m_home->settings();
        // A new database with only the given tables, or a copy of the home's database to be
        // altered.
        if (schema.front().startsWith(QLatin1String("create"))) {
            connection.createDatabase(Schema::createDatabaseStatement(
                foreign, settings.databaseUser(), settings.databasePassword()));
        } else {
            QVERIFY(QFile::copy(m_home->databasePath(), foreign));
        }
        connection.setUser(settings.databaseUser());
        connection.setPassword(settings.databasePassword());
        connection.setDatabase(foreign);
        connection.open();
        for (const QString& statement : schema)
            connection.executeDirect(statement);
        connection.close();
    }
    const QString file = m_folder->filePath(QStringLiteral("foreign.fbk"));
    // A plain backup made through DatabaseBackup, not BackupWriter, of a file holding the altered
    // schema.
    DatabaseBackup(m_home->settings().databaseUser(), m_home->settings().databasePassword())
        .backUpFile(foreign, file);
    const QString before = stateOf(m_home->settings());
    try {
        BackupRestore(m_home->settings(), m_home->databasePath()).restore(file);
        QFAIL("another program's backup replaced the database");
    } catch (const BackupError& error) {
        QCOMPARE(error.kind(), BackupError::Kind::Damaged);
        // The details must name the cause, not only the kind.
        QVERIFY2(error.details().contains(QLatin1String("another program")),
                 qPrintable(error.details()));
    }
    QCOMPARE(stateOf(m_home->settings()), before);
    QCOMPARE(filesIn(m_home->dataFolder()), QStringList{QStringLiteral("voltiva.fdb")});
}

// A backup of gbak's own, or of an earlier version, carries no digest: the
// schema is checked, and it is restored.
void BackupTest::backupWithoutADigestIsRestored() {
    // 8 readings, then a plain backup made through DatabaseBackup, which carries no digest.
    fillHome(8);
    const ContentDigest original = digestOfHome();
    const QString file = m_folder->filePath(QStringLiteral("plain.fbk"));
    DatabaseBackup(m_home->settings().databaseUser(), m_home->settings().databasePassword())
        .backUpFile(m_home->databasePath(), file);
    TempHome other;
    // No try: a throw here ends the test as a failure.
    BackupRestore(other.settings(), other.databasePath()).restore(file);
    QCOMPARE(ContentDigest::ofFile(other.databasePath(), other.settings().databaseUser(),
                                   other.settings().databasePassword(), {}),
             original);
}

// No room for the restored file: the reason, and the database as it was.
void BackupTest::restoreIntoAFolderThatCannotBeWrittenSaysSo() {
    // 3000 readings make a restored file bigger than the free room left below.
    const QString file = backupWith(3000);
    SmallDisk disk(32 * 1024 * 1024);
    QVERIFY2(disk.problem().isEmpty(), qPrintable(disk.problem()));
    const QString database = disk.filePath(QStringLiteral("voltiva.fdb"));
    QVERIFY(QFile::copy(m_home->databasePath(), database));
    // The copied database fills the 32 MiB disk up to 64 KiB of free room.
    QVERIFY(disk.leaveRoom(64 * 1024));
    try {
        BackupRestore(m_home->settings(), database).restore(file);
        QFAIL("a restore without room succeeded");
    } catch (const BackupError& error) {
        QVERIFY2(error.kind() == BackupError::Kind::RestoredNotWritten,
                 qPrintable(error.details()));
    }
    // Only names with "voltiva" count; the original database is the only one left, with no working
    // file and no kept copy.
    QCOMPARE(filesIn(disk.path()).filter(QStringLiteral("voltiva")),
             QStringList{QStringLiteral("voltiva.fdb")});
}

void BackupTest::stopEndsTheWork_data() {
    // work is what runs; stoppedWhenThere is the file name whose appearance makes the watcher ask
    // for the stop.
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("stoppedWhenThere");
    // The backup's own file appears at once; the check restores into a
    // temporary folder; a restore writes beside the database.
    QTest::newRow("while the backup is written") << "backup"
                                                 << "voltiva-2026-12-17.fbk.partial";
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
    // 20000 readings make each step last long enough for the watcher to see its file appear.
    fillHome(20000);
    const QByteArray savedTemp = qgetenv("TMPDIR");
    // A TMPDIR of the test's own, so the check's temporary folder lies where the watcher looks.
    const QTemporaryDir temporary;
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString before = stateOf(m_home->settings());
    const QString backup = BackupFolder(m_folder->path()).fileFor(QDate(2026, 12, 17));
    const QString restoreFrom = m_folder->filePath(QStringLiteral("whole.fbk"));
    // The backup's source stays open while it is made; a restore needs the
    // database closed.
    auto database = std::make_unique<Database>(m_home->settings());
    database->openExisting();
    // A restore needs a whole backup to read from, made first; the database is then closed.
    if (work == QLatin1String("restore")) {
        BackupWriter(m_home->settings(), database->connection(), database->databasePath())
            .write(restoreFrom);
        database.reset();
    }
    // A backup is stopped through its connection's request; a restore gets a new request, passed
    // to BackupRestore below.
    const StopRequest stop = database ? database->connection().stopRequest() : StopRequest();
    const QStringList watched{m_folder->path(), m_home->dataFolder(), temporary.path()};
    // Ends the watcher when the work has ended without the file being seen.
    std::atomic<bool> done = false;
    // Polls the three folders and their subfolders every millisecond; the first match asks for the
    // stop and ends the thread.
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
    // A stop comes back as a DatabaseError whose isStop() is true.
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
    // Set and joined on every path, so the thread has ended before the checks and the TMPDIR
    // reset.
    done = true;
    watcher.join();
    // Closes the backup's source so that its state can be read.
    database.reset();
    qputenv("TMPDIR", savedTemp);
    QVERIFY2(stopped && stopped->isStop(), "the work ran to its end");
    QCOMPARE(stateOf(m_home->settings()), before);
    QCOMPARE(filesIn(m_home->dataFolder()), QStringList{QStringLiteral("voltiva.fdb")});
    QStringList left = filesIn(m_folder->path());
    // whole.fbk is the restore's source, not something the stopped work left.
    left.removeAll(QStringLiteral("whole.fbk"));
    // A stop seen only once the backup was written falls in its check.
    const QString partial = QStringLiteral("voltiva-2026-12-17.fbk.partial");
    // When the stop fell in the check, the written backup must still be there, under its .partial
    // name.
    if (stoppedWhenThere == QLatin1String("check.fdb"))
        QVERIFY2(left == QStringList{partial}, qPrintable(left.join(QStringLiteral(", "))));
    else
        QVERIFY2(left.isEmpty() || left == QStringList{partial},
                 qPrintable(left.join(QStringLiteral(", "))));
}

void BackupTest::backupIsDueWhenTheNewestIsOldEnough_data() {
    // Files placed in the folder, the interval, and whether a backup is due on 2026-12-17.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("intervalDays");
    QTest::addColumn<bool>("due");
    const QStringList none;
    QTest::newRow("no backup yet") << none << 7 << true;
    // 2026-12-11 is 6 days before, not due at 7; 2026-12-10 is 7 days before, due: a backup is due
    // once the newest is at least the interval old.
    QTest::newRow("six days old") << QStringList{"voltiva-2026-12-11.fbk"} << 7 << false;
    QTest::newRow("a week old") << QStringList{"voltiva-2026-12-10.fbk"} << 7 << true;
    QTest::newRow("the newest counts")
        << QStringList{"voltiva-2026-01-01.fbk", "voltiva-2026-12-16.fbk"} << 7 << false;
    // Made on the day itself: 0 days old, not due even with a daily interval.
    QTest::newRow("made today, daily") << QStringList{"voltiva-2026-12-17.fbk"} << 1 << false;
    QTest::newRow("yesterday, daily") << QStringList{"voltiva-2026-12-16.fbk"} << 1 << true;
    QTest::newRow("a partial one is none")
        << QStringList{"voltiva-2026-12-16.fbk.partial"} << 7 << true;
    QTest::newRow("a failed one is none")
        << QStringList{"voltiva-2026-12-16.fbk.failed"} << 7 << true;
    // Month 13 is no date, so the file counts as no backup.
    QTest::newRow("no date of the calendar") << QStringList{"voltiva-2026-13-40.fbk"} << 7 << true;
}

void BackupTest::backupIsDueWhenTheNewestIsOldEnough() {
    QFETCH(QStringList, files);
    QFETCH(int, intervalDays);
    QFETCH(bool, due);
    // Empty files; only their names matter here.
    for (const QString& name : files) {
        QFile file(QDir(m_folder->path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(BackupFolder(m_folder->path()).isDue(QDate(2026, 12, 17), intervalDays), due);
}

void BackupTest::onlyTheNewestBackupsAreKept() {
    const QDir folder(m_folder->path());
    QStringList made;
    // Ten weekly names from 2026-10-01 to 2026-12-03 (63 days later).
    for (int week = 0; week < 10; ++week)
        made << QStringLiteral("voltiva-%1.fbk")
                    .arg(QDate(2026, 10, 1).addDays(7 * week).toString(Qt::ISODate));
    const QStringList others{QStringLiteral("voltiva-2026-01-01.fbk.partial"),
                             QStringLiteral("voltiva-2026-01-02.fbk.failed"),
                             QStringLiteral("notes.txt")};
    for (const QString& name : made + others) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const BackupFolder backups(m_folder->path());
    // Keeping 8 of 10 removes the two oldest and returns their paths, newest first: made[1] then
    // made[0].
    QCOMPARE(backups.keepNewest(8),
             (QStringList{folder.filePath(made[1]), folder.filePath(made[0])}));
    // The .partial and .failed files and notes.txt are not backups and stay.
    QStringList left = made.mid(2) + others;
    left.sort();
    QCOMPARE(filesIn(m_folder->path()), left);
    // The newest kept is week 9: 2026-10-01 plus 63 days, 2026-12-03.
    QCOMPARE(backups.newestDay(), QDate(2026, 10, 1).addDays(63));
}

void BackupTest::sessionThatStoredMakesABackupWhenDue_data() {
    // daysAgo places earlier backups; keep is the number kept; storesSomething says whether the
    // page adds rows; made says whether a backup is expected.
    QTest::addColumn<QList<int>>("daysAgo");
    QTest::addColumn<int>("keep");
    QTest::addColumn<bool>("storesSomething");
    QTest::addColumn<bool>("made");
    QTest::newRow("none yet") << QList<int>{} << 8 << true << true;
    // Eight backups with keep 8: the new one makes nine, and the one 56 days old is removed.
    QTest::newRow("newest a week old, the oldest goes")
        << QList<int>{7, 14, 21, 28, 35, 42, 49, 56} << 8 << true << true;
    // Four backups with keep 3: today's and the ones 9 and 10 days old remain.
    QTest::newRow("kept to three") << QList<int>{9, 10, 11, 12} << 3 << true << true;
    // A newest backup six days old is not old enough here, though a week-old one is.
    QTest::newRow("newest six days old") << QList<int>{6, 13} << 8 << true << false;
    // The page is stored in an earlier session, so this session changes nothing.
    QTest::newRow("nothing new stored") << QList<int>{30} << 8 << false << false;
}

// The logbook as the window has it: a page stored, then the backup follows
// on the worker once the session's work is done.
void BackupTest::sessionThatStoredMakesABackupWhenDue() {
    QFETCH(QList<int>, daysAgo);
    QFETCH(int, keep);
    QFETCH(bool, storesSomething);
    QFETCH(bool, made);
    // Written before any Logbook is built, so the sessions read them.
    TestSupport::writeSetting(*m_home, QStringLiteral("backup/folder"), m_folder->path());
    TestSupport::writeSetting(*m_home, QStringLiteral("backup/keep"), keep);
    placeBackups(m_folder->path(), daysAgo);
    // Dated three days ago, reading 1234.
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
        for (const QString& file : BackupFolder(m_folder->path()).backups())
            QFile::remove(file);
        placeBackups(m_folder->path(), daysAgo);
    }
    const QStringList before = BackupFolder(m_folder->path()).backups();

    Logbook logbook(m_home->settings());
    QSignalSpy prepared(&logbook, &Logbook::prepared);
    logbook.prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    // Spies are attached after prepare, so they count only what storePage sets off.
    QSignalSpy backupMade(&logbook, &Logbook::backupMade);
    QSignalSpy backupFailed(&logbook, &Logbook::backupFailed);
    QSignalSpy idle(&logbook, &Logbook::idle);
    logbook.storePage(kCountAddress, page);
    // idle comes once the page and any backup that follows it are done.
    QVERIFY(idle.wait(TestSupport::kHangGuardMs));
    QCOMPARE(backupFailed.count(), 0);
    QCOMPARE(backupMade.count(), made ? 1 : 0);
    const QStringList after = BackupFolder(m_folder->path()).backups();
    if (!made) {
        QCOMPARE(after, before);
        return;
    }
    const QString today = BackupFolder(m_folder->path()).fileFor(QDate::currentDate());
    // The signal's first argument is the path of today's backup.
    QCOMPARE(backupMade.at(0).at(0).toString(), today);
    // Newest first: today's backup, then the earlier ones, cut to keep.
    QStringList expected = QStringList{today} + before;
    expected = expected.mid(0, keep);
    QCOMPARE(after, expected);
    // A real backup, unlike the empty files placed before.
    QVERIFY(QFileInfo(today).size() > 0);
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
    // The backup holds 10 readings under one point.
    const QString file = backupWith(10);
    if (damaged) {
        QFile backup(file);
        QVERIFY(backup.open(QIODevice::ReadWrite));
        // Halved, as in the "cut in half" case above.
        QVERIFY(backup.resize(backup.size() / 2));
    }
    Logbook logbook(m_home->settings());
    QSignalSpy prepared(&logbook, &Logbook::prepared);
    logbook.prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    QSignalSpy idle(&logbook, &Logbook::idle);
    // A page of a second point, so the database holds two after it.
    logbook.storePage(kCountAddress, readingsPage(QDate(2025, 5, 1), 77));
    QVERIFY(idle.wait(TestSupport::kHangGuardMs));
    logbook.reloadViews();
    const int pointsBefore = logbook.pointsView().recordCount();
    QCOMPARE(pointsBefore, 2);

    QSignalSpy restored(&logbook, &Logbook::restored);
    QSignalSpy refused(&logbook, &Logbook::restoreFailed);
    // The restore runs on the worker; idle marks its end, whichever signal it gave.
    logbook.restoreFrom(file);
    QVERIFY(idle.wait(TestSupport::kHangGuardMs));
    QCOMPARE(restored.count(), damaged ? 0 : 1);
    QCOMPARE(refused.count(), damaged ? 1 : 0);
    // Prepared again after the restore, whether it went through or was refused.
    QVERIFY(logbook.isPrepared());
    logbook.reloadViews();
    // The backup holds the first point only; a refusal keeps both.
    QCOMPARE(logbook.pointsView().recordCount(), damaged ? 2 : 1);

    // The writing connection works on the file now in place.
    QSignalSpy stored(&logbook, &Logbook::pageStored);
    // Counted first, so the wait is for a new idle, not one already seen.
    const qsizetype idleBefore = idle.count();
    logbook.storePage(kCountAddress, readingsPage(QDate(2025, 6, 1), 88));
    QTRY_VERIFY_WITH_TIMEOUT(idle.count() > idleBefore, TestSupport::kHangGuardMs);
    QCOMPARE(stored.count(), 1);
    logbook.reloadViews();
    // Two either way: after a restore, the backup's point and this page's point; after a refusal,
    // the page's point was there already.
    QCOMPARE(logbook.pointsView().recordCount(), 2);
}

// A test main that builds a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
