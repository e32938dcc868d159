// The database file: its creation with the whole schema, later starts, files
// it must refuse without harming them, the SQL trace, and the modes of the
// folders and files the database work makes or finds.
#include "TempHome.h"
#include "TestSupport.h"
#include "Umask.h"
#include "logbook/StoredRows.h"
#include "store/BatchStatement.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/PreparedStatement.h"
#include "store/TransactionGuard.h"
#include "store/UniqueKeys.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <thread>

namespace {

// Counts objects in the system tables through a connection of the test's own.
int countOf(const QString& databasePath, const QString& sql) {
    // Opens a named QIBASE connection of its own, apart from the Database under test, and returns
    // the first column of the first row as an int. It returns -1 when opening fails or the query
    // yields no row. The QSqlDatabase handle lives in an inner block so that it is destroyed
    // before removeDatabase drops the connection name.
    const QString name = QStringLiteral("inspect");
    int result = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(databasePath);
        db.setUserName(QStringLiteral("SYSDBA"));
        if (!db.open())
            return -1;
        QSqlQuery query(db);
        if (query.exec(sql) && query.next())
            result = query.value(0).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// The mode of a path as chmod writes it, sticky bit included.
QString modeOf(const QString& path) {
    // Keeps the permission bits plus setuid, setgid and sticky, printed in octal without a leading
    // zero: 01777 gives "1777" and 0600 gives "600". Returns "missing" if stat fails.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    return QString::number(status.st_mode & 07777, 8);
}

// Gives a folder its starting mode exactly, whatever the process umask is.
void setMode(const QString& path, mode_t mode) {
    ::chmod(QFile::encodeName(path).constData(), mode);
}

} // namespace

class DatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartCreatesTheWholeSchema();
    void laterStartRunsNoSchemaStatementAndSeesTheRows();
    void writingConnectionReadsNoView();
    void fileOfAnEarlierVersionGetsTheReadingsIndex();
    void documentsPathWithAQuote();
    void refusesABadFileAndLeavesItAlone_data();
    void refusesABadFileAndLeavesItAlone();
    void refusesAFileOpenedByAnotherRunningCopy();
    void failsWhenTheDataFolderCannotBeMade();
    void traceIsWrittenOnlyWhenItsFolderExists();
    void traceNeverHoldsThePassword();
    void traceShowsTheValuesBound();
    void dataFolderIsPrivateOnlyWhenMadeHere_data();
    void dataFolderIsPrivateOnlyWhenMadeHere();
    void traceInASharedFolderLeavesTheFolderAsItWas();
    void lockFolderIsPrivateOnlyWhenMadeHere_data();
    void lockFolderIsPrivateOnlyWhenMadeHere();
    void conflictIsWrittenAgainAfterReadingWhatIsStored();
    void writeGivesUp_data();
    void writeGivesUp();
    void conflictOfEveryStatementFormIsAConflict_data();
    void conflictOfEveryStatementFormIsAConflict();
    void stopRefusesTheNextStatementAndRollsBack();
    void statementsAreKeptForTheirTransactionAlone();
};

void DatabaseTest::firstStartCreatesTheWholeSchema() {
    TempHome home;
    Database database(home.settings());
    database.prepare();

    QVERIFY(QFile::exists(home.databasePath()));
    QCOMPARE(database.databasePath(), home.databasePath());
    database.connection().close();
    const QString path = home.databasePath();
    // The seven tables of the first schema and IMPORTS, each with its
    // generator and trigger.
    QCOMPARE(countOf(path, "select count(*) from rdb$relations where rdb$system_flag = 0 "
                           "and rdb$view_blr is null"),
             8);
    QCOMPARE(countOf(path, "select count(*) from rdb$generators where rdb$system_flag = 0 and "
                           "rdb$generator_name in ('CP_ID_GEN','CP_CONSUMPTION_ID_GEN',"
                           "'CP_METERS_ID_GEN','MDISPLAY_ID_GEN','READINGS_ID_GEN',"
                           "'SIMRECKONING_ID_GEN','TARIFFS_ID_GEN','IMPORTS_ID_GEN')"),
             8);
    // trim drops the blanks that pad system-table names. The underscores are escaped because _
    // matches any single character in LIKE.
    QCOMPARE(countOf(path, "select count(*) from rdb$triggers where rdb$system_flag = 0 and "
                           "trim(rdb$trigger_name) like '%\\_ID\\_TRIG' escape '\\'"),
             8);
    // Primary keys bring indexes of their own; these are the ones made by name:
    // 16 of the first schema, the one by which readings are looked up, the
    // one that finds the newest stored reading, the one along which
    // reckonings are kept in step, the one that finds an import's readings,
    // and the unique keys of the lookups.
    QCOMPARE(countOf(path, "select count(*) from rdb$indices where rdb$system_flag = 0 and "
                           "rdb$unique_flag = 0 and rdb$index_name not starting with 'RDB$'"),
             20);
    QCOMPARE(countOf(path, "select count(*) from rdb$indices where "
                           "rdb$index_name = 'READINGS_DISPLAY_DAY_IDX'"),
             1);
    // One unique expression index per entry of UniqueKeys::keys(), so adding a key needs no change
    // here.
    QCOMPARE(countOf(path, "select count(*) from rdb$indices where rdb$system_flag = 0 and "
                           "rdb$unique_flag = 1 and rdb$expression_source is not null"),
             static_cast<int>(UniqueKeys::keys().size()));
    QCOMPARE(countOf(path, "select count(*) from rdb$database where "
                           "rdb$character_set_name = 'UTF8'"),
             1);
    // Reads the page size from the monitoring table through the test's own connection.
    QCOMPARE(countOf(path, "select mon$page_size from mon$database"), 16384);
}

void DatabaseTest::laterStartRunsNoSchemaStatementAndSeesTheRows() {
    TempHome home;
    {
        Database first(home.settings());
        first.prepare();
        // The first Database is destroyed at the end of this block, so the second one meets a file
        // that already exists, holding one row.
        first.connection().execute(
            "insert into cp (addr, cp_fuse, voltage, phases) values (:A, 25, 0.4, 3)",
            {{"A", "Pärnu mnt 5, Tallinn"}});
    }
    Database second(home.settings());
    second.prepare();
    for (const QString& entry : second.trace().entries()) {
        // The check is case-insensitive and matches any "CREATE ", so a CREATE TABLE, INDEX,
        // GENERATOR or TRIGGER in the second start's trace would each fail the test.
        QVERIFY2(!entry.contains("CREATE ", Qt::CaseInsensitive), qPrintable(entry));
    }
    QSqlQuery points = second.connection().execute("select addr, voltage from cp");
    QVERIFY(points.next());
    QCOMPARE(points.value(0).toString(), QString("Pärnu mnt 5, Tallinn"));
    // QCOMPARE compares doubles fuzzily, so 0.4 read back from the column compares equal.
    QCOMPARE(points.value(1).toDouble(), 0.4);
    QVERIFY(!points.next());
}

// Preparing a file reads nothing of what the grids show: the grids read
// through a connection of their own.
void DatabaseTest::writingConnectionReadsNoView() {
    TempHome home;
    Database writer(home.settings());
    writer.prepare();
    QVERIFY(writer.connection().isOpen());
    // The trace of preparation is searched for a filtered select on cp. Any entry containing one
    // fails the test.
    for (const QString& entry : writer.trace().entries())
        QVERIFY2(!entry.contains("from cp where", Qt::CaseInsensitive), qPrintable(entry));
}

void DatabaseTest::fileOfAnEarlierVersionGetsTheReadingsIndex() {
    TempHome home;
    {
        Database first(home.settings());
        first.prepare();
        // Dropping the index makes a file that has everything but this index, like one made before
        // it existed. The count below confirms it is gone before the second start.
        first.connection().executeDirect("drop index READINGS_DISPLAY_DAY_IDX");
    }
    const QString count = "select count(*) from rdb$indices where "
                          "rdb$index_name = 'READINGS_DISPLAY_DAY_IDX'";
    QCOMPARE(countOf(home.databasePath(), count), 0);
    {
        Database second(home.settings());
        second.prepare();
    }
    QCOMPARE(countOf(home.databasePath(), count), 1);
}

void DatabaseTest::documentsPathWithAQuote() {
    // The documents folder name holds an apostrophe, which must survive wherever the path is
    // written into SQL text. The test shows the file is still created, opened and readable.
    TempHome home(QStringLiteral("O'Neil"));
    Database database(home.settings());
    database.prepare();
    QVERIFY(home.databasePath().contains('\''));
    QVERIFY(QFile::exists(home.databasePath()));
    QVERIFY(database.connection().isOpen());
    QSqlQuery points = database.connection().execute("select count(*) from cp");
    QVERIFY(points.next());
    QCOMPARE(points.value(0).toInt(), 0);
}

void DatabaseTest::refusesABadFileAndLeavesItAlone_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty file") << QByteArray() << "File size is less than expected";
    QByteArray noise;
    // 40000 bytes made by a fixed formula rather than at random, so every run writes the same
    // content.
    for (int i = 0; i < 40000; ++i)
        noise.append(static_cast<char>((i * 7919 + 13) % 251));
    QTest::newRow("damaged file") << noise << "is not a valid database";
}

void DatabaseTest::refusesABadFileAndLeavesItAlone() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    TempHome home;
    // The data folder is made first so that the bad file can sit exactly where the database would
    // go.
    QDir().mkpath(home.dataFolder());
    {
        // The QFile closes at the end of the block, before prepare() opens the path.
        QFile file(home.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    Database database(home.settings());
    try {
        database.prepare();
        // Reached only if prepare() returned without throwing.
        QFAIL("a bad file was opened");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
    QFile file(home.databasePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must be byte-for-byte unchanged: refusing it must not have overwritten or
    // initialised it.
    QCOMPARE(file.readAll(), content);
}

void DatabaseTest::refusesAFileOpenedByAnotherRunningCopy() {
    TempHome home;
    // The helper holds the database until its standard input closes. Waiting for its "ready" line
    // makes sure the file is held before this copy tries to open it.
    QVERIFY(home.copyPreparedDatabase());
    QProcess other;
    other.start(HOLD_DATABASE_PATH, {});
    QVERIFY(other.waitForStarted(TestSupport::kHangGuardMs));
    QVERIFY(other.waitForReadyRead(TestSupport::kHangGuardMs));
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));
    // The size is recorded so that the refused attempt can be shown to have left the file as it
    // was.
    const qint64 size = QFileInfo(home.databasePath()).size();

    Database database(home.settings());
    try {
        database.prepare();
        QFAIL("a file held by another copy was opened");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.message().contains("lock"), qPrintable(error.message()));
    }
    // Closing the helper's standard input ends its read loop, so it exits with 0 and lets go of
    // the file.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(TestSupport::kHangGuardMs));
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(QFileInfo(home.databasePath()).size(), size);

    // Once the other copy has gone the file opens as before.
    Database later(home.settings());
    later.prepare();
    QVERIFY(later.connection().isOpen());
}

void DatabaseTest::failsWhenTheDataFolderCannotBeMade() {
    TempHome home;
    // A plain file where the documents folder should be.
    QFile blocker(home.documents());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();

    Database database(home.settings());
    QVERIFY_THROWS_EXCEPTION(DatabaseError, database.prepare());
    // After the failure the blocking file must still be a file, with its text untouched.
    QVERIFY(QFileInfo(home.documents()).isFile());
    QFile after(home.documents());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), QByteArray("not a folder"));
}

void DatabaseTest::traceIsWrittenOnlyWhenItsFolderExists() {
    TempHome home;
    const QString traceFile = home.dataFolder() + "/debug/voltrace.txt";
    {
        Database database(home.settings());
        database.prepare();
        // Without a debug folder none is created, and entries are only kept in memory, at most
        // kMaxEntries of them.
        QVERIFY(!QFileInfo::exists(home.dataFolder() + "/debug"));
        QVERIFY(!database.trace().entries().isEmpty());
        QVERIFY(database.trace().entries().size() <= SqlTrace::kMaxEntries);
    }
    QVERIFY(QDir().mkpath(home.dataFolder() + "/debug"));
    {
        Database database(home.settings());
        database.prepare();
    }
    QFile file(traceFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Entries end in "\r\n", so splitting on '\n' leaves a '\r' on each line and an empty last
    // element. More than 4 elements means at least 4 complete entries.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.size() > 4);
    // Each line holds a timestamp, one of a fixed set of categories, the protocol, and then the
    // message. The first entry must be the Connect.
    const QRegularExpression layout(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d cat: (Connect|Disconnect|Transaction|Execute|"
        "Prepare|Bind prepared|Execute prepared|Other), proto: [^,]+, msg: ");
    QVERIFY2(layout.match(QString::fromUtf8(lines.first())).hasMatch(), lines.first());
    QVERIFY(lines.first().endsWith('\r'));
    QVERIFY(lines.first().contains("cat: Connect"));
}

// Bound values are written out as text only when the trace is read or goes to
// its file: both show them as they were bound, even after the list that held
// them is reused.
void DatabaseTest::traceShowsTheValuesBound() {
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    QVERIFY(QDir().mkpath(home.dataFolder() + "/debug"));
    const QString expected = "cat: Bind prepared, proto: firebird-3.0-embedded, msg: 7,seitse";
    {
        Database database(home.settings());
        database.prepare();
        PreparedStatement select(
            database.connection(),
            "select cast(? as integer), cast(? as varchar(10)) from rdb$database");
        QVariantList values{7, QStringLiteral("seitse")};
        select.run(values);
        // Changing the list after the first run must not alter what the trace shows: the entry
        // must still read 7,seitse, as bound.
        values[0] = 8;
        // The second run binds a temporary list, whose entry must also be readable later, after
        // the list is gone.
        select.run({9, QStringLiteral("üheksa")});
        const QStringList entries = database.trace().entries();
        QVERIFY(std::ranges::any_of(
            entries, [&](const QString& entry) { return entry.endsWith(expected); }));
        QVERIFY(std::ranges::any_of(
            entries, [](const QString& entry) { return entry.endsWith("msg: 9,üheksa"); }));
    }
    QFile file(home.dataFolder() + "/debug/voltrace.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is read after the Database is destroyed, and the bound values must appear there
    // with the "\r\n" ending.
    const QString written = QString::fromLocal8Bit(file.readAll());
    QVERIFY(written.contains(expected + "\r\n"));
}

void DatabaseTest::dataFolderIsPrivateOnlyWhenMadeHere_data() {
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("modeBefore"); // 0: no folder
    QTest::addColumn<QString>("modeAfter");
    // A folder made here gets 700 even under umask 000, which would otherwise leave it open to
    // all. An existing folder keeps its mode, sticky bit included.
    QTest::newRow("made here") << 022 << 0 << "700";
    QTest::newRow("made here, umask 000") << 0 << 0 << "700";
    QTest::newRow("the user's own, open to read") << 022 << 0755 << "755";
    QTest::newRow("the user's own, shared") << 022 << 01777 << "1777";
}

// The database file is the user's alone wherever it lies.
void DatabaseTest::dataFolderIsPrivateOnlyWhenMadeHere() {
    QFETCH(int, umask);
    QFETCH(int, modeBefore);
    QFETCH(QString, modeAfter);
    TempHome home;
    if (modeBefore != 0) {
        QVERIFY(QDir().mkpath(home.dataFolder()));
        setMode(home.dataFolder(), mode_t(modeBefore));
    }
    // The row's umask is put in place through mask, which stays in scope until the checks are
    // done.
    const Umask mask{mode_t(umask)};
    Database database(home.settings());
    database.prepare();
    QCOMPARE(modeOf(home.dataFolder()), modeAfter);
    // In every row the database file gets 600, whatever the folder's mode.
    QCOMPARE(modeOf(home.databasePath()), QString("600"));
}

// A trace/file setting names a folder of the user's; the trace writes its
// file there, the user's alone, and leaves the folder as it was.
void DatabaseTest::traceInASharedFolderLeavesTheFolderAsItWas() {
    TempHome home;
    QTemporaryDir shared;
    // 01777 makes the folder writable by all, with the sticky bit set. Umask 0 below means a file
    // made with default modes would be writable by others, so only an explicit 600 passes.
    setMode(shared.path(), 01777);
    const QString traceFile = shared.filePath("voltrace.txt");
    TestSupport::writeSetting(home, "trace/file", traceFile);
    const Umask mask{0};
    {
        Database database(home.settings());
        database.prepare();
    }
    QVERIFY(QFileInfo(traceFile).size() > 0);
    QCOMPARE(modeOf(traceFile), QString("600"));
    // The folder must keep 1777: writing the trace must not chmod the folder that holds it.
    QCOMPARE(modeOf(shared.path()), QString("1777"));
}

void DatabaseTest::lockFolderIsPrivateOnlyWhenMadeHere_data() {
    QTest::addColumn<int>("modeBefore"); // 0: no folder
    QTest::addColumn<QString>("modeAfter");
    QTest::addColumn<QString>("answer"); // the start of the other program's answer
    QTest::newRow("made here") << 0 << "700"
                               << "ready";
    QTest::newRow("the user's own, open to read") << 0755 << "755"
                                                  << "ready";
    // A folder others may write to is refused. The helper reports the failure on its first line
    // instead of "ready", and the folder's mode is left at 777.
    QTest::newRow("others may write: refused, not changed")
        << 0777 << "777"
        << "failed: Other users may write to the lock folder";
}

// The engine reads its lock folder once per process: a program of its own
// opens the database, with the lock folder in the runtime folder.
void DatabaseTest::lockFolderIsPrivateOnlyWhenMadeHere() {
    QFETCH(int, modeBefore);
    QFETCH(QString, modeAfter);
    QFETCH(QString, answer);
    TempHome home;
    QTemporaryDir runtime;
    const QString lockFolder = runtime.filePath("voltiva-firebird");
    if (modeBefore != 0) {
        QVERIFY(QDir().mkpath(lockFolder));
        setMode(lockFolder, mode_t(modeBefore));
    }
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // FIREBIRD_LOCK is removed from the helper's environment, so only XDG_RUNTIME_DIR, set to the
    // temporary runtime folder, decides where the lock folder goes.
    environment.remove("FIREBIRD_LOCK");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    other.setProcessEnvironment(environment);
    other.start(HOLD_DATABASE_PATH, {});
    QVERIFY(other.waitForStarted());
    QVERIFY(other.waitForReadyRead(60000));
    // The first line is read whether it says ready or reports a failure. The write channel is then
    // closed at once, so a helper that is holding the database exits.
    const QString said = QString::fromUtf8(other.readLine().trimmed());
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(30000));
    QVERIFY2(said.startsWith(answer), qPrintable(said));
    QCOMPARE(modeOf(lockFolder), modeAfter);
}

void DatabaseTest::traceNeverHoldsThePassword() {
    TempHome home;
    const QString password = QStringLiteral("Sala-sõna-42");
    TestSupport::writeSetting(home, "database/password", password);
    QVERIFY(QDir().mkpath(home.dataFolder() + "/debug"));
    QStringList entries;
    {
        Database database(home.settings());
        database.prepare();
        entries = database.trace().entries();
    }
    // The entries kept in memory are only the last ones; the file has all.
    QVERIFY(!entries.isEmpty());
    for (const QString& entry : entries)
        QVERIFY2(!entry.contains(password), qPrintable(entry));
    QFile file(home.dataFolder() + "/debug/voltrace.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The file must reach back to the database's creation, so the earliest statements of the start
    // are searched as well.
    QVERIFY(written.contains("CREATE DATABASE"));
    // The password is searched for as UTF-8 bytes, matching how its non-ASCII letter would be
    // stored in the file.
    QVERIFY(!written.contains(password.toUtf8()));
}

// Two copies on one database: the second writes as if it had not seen the
// first one's row, meets it as a conflict, and its second try finds it.
void DatabaseTest::conflictIsWrittenAgainAfterReadingWhatIsStored() {
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    Database first(home.settings());
    first.prepare();
    Database second(home.settings());
    second.prepare();
    // Run outside a transaction, this insert is committed at once, yet second's first attempt
    // writes without looking for it.
    first.connection().execute("insert into readings (mdisplay_id, rddate, reading) "
                               "values (7, '2024-03-01', '10')");
    StoredRows rows(second.connection());
    int attempts = 0;
    second.writeRetryingConflicts([&] {
        ++attempts;
        TransactionGuard transaction(second.connection());
        const QDate day(2024, 3, 1);
        // The first attempt inserts without checking and is expected to fail as a conflict. The
        // second asks StoredRows, finds the committed reading and skips the insert, so exactly one
        // row remains and one conflict notice is traced.
        if (attempts == 1 || !rows.findReading(7, day, "10")) {
            second.connection().execute(
                "insert into readings (mdisplay_id, rddate, reading) values (7, :D, '10')",
                {{"D", QDateTime(day, QTime(0, 0))}});
        }
        transaction.commit();
    });
    QCOMPARE(attempts, 2);
    QCOMPARE(countOf(home.databasePath(), "select count(*) from readings"), 1);
    QCOMPARE(second.trace().entries().filter("another writer stored the same rows first").size(),
             1);
}

void DatabaseTest::writeGivesUp_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<bool>("conflict");
    QTest::newRow("conflict every time")
        << "insert into cp (cpshash2) values ('A1')" << Database::kConflictAttempts << true;
    QTest::newRow("another failure") << "insert into no_such_table (a) values (1)" << 1 << false;
}

void DatabaseTest::writeGivesUp() {
    QFETCH(QString, statement);
    QFETCH(int, attempts);
    QFETCH(bool, conflict);
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    Database database(home.settings());
    database.prepare();
    // This row makes the first "conflict every time" statement collide.
    database.connection().execute("insert into cp (cpshash2) values ('A1')");
    int tried = 0;
    try {
        database.writeRetryingConflicts([&] {
            ++tried;
            database.connection().execute(statement);
        });
        QFAIL("the write succeeded");
    } catch (const DatabaseError& error) {
        QCOMPARE(error.isConflict(), conflict);
    }
    QCOMPARE(tried, attempts);
}

void DatabaseTest::conflictOfEveryStatementFormIsAConflict_data() {
    QTest::addColumn<QString>("form");
    for (const char* form : {"execute", "prepared", "batch"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

// Another copy changed and committed a row after this transaction began:
// changing it too fails as a conflict, to be tried again, whichever way the
// statement was run.
void DatabaseTest::conflictOfEveryStatementFormIsAConflict() {
    QFETCH(QString, form);
    TempHome home;
    Database first(home.settings());
    first.prepare();
    first.connection().execute("insert into cp (id, addr) values (1, 'Kuuse 1')");
    Database second(home.settings());
    // The file was already made by first, so second only opens it.
    second.openExisting();
    TransactionGuard transaction(second.connection());
    // The select makes second's transaction start reading before first commits its update. first's
    // statements run outside any transaction, so the update is committed at once.
    second.connection().execute("select count(*) from cp");
    first.connection().execute("update cp set addr = 'Kuuse 2' where id = 1");

    const QString update = QStringLiteral("update cp set addr = :ADDR where id = :ID");
    try {
        if (form == QStringLiteral("execute")) {
            second.connection().execute(update, {{"ADDR", "Kuuse 3"}, {"ID", 1}});
        } else if (form == QStringLiteral("prepared")) {
            PreparedStatement statement(second.connection(), "update cp set addr = ? where id = ?");
            statement.run({QStringLiteral("Kuuse 3"), 1});
        } else {
            // A batch may report the failure only at finish(), which is why finish() sits inside
            // the same try.
            BatchStatement statement(second.connection(), update,
                                     {{"ADDR", "VARCHAR(100)"}, {"ID", "INTEGER"}});
            statement.add({QStringLiteral("Kuuse 3"), 1});
            statement.finish();
        }
        QFAIL("the second writer changed the row");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.isConflict(), qPrintable(error.message()));
    }
}

// A stop asked for from another thread ends the work at its next
// statement; the transaction is rolled back, and nothing of it is stored.
void DatabaseTest::stopRefusesTheNextStatementAndRollsBack() {
    TempHome home;
    Database database(home.settings());
    database.prepare();
    try {
        TransactionGuard transaction(database.connection());
        database.connection().execute("insert into cp (id, addr) values (1, 'Kuuse 1')");
        // The thread is joined, so the stop has surely been requested before the second insert
        // runs.
        std::thread([&database] { database.connection().requestStop(); }).join();
        database.connection().execute("insert into cp (id, addr) values (2, 'Kuuse 2')");
        transaction.commit();
        QFAIL("the statement after the stop ran");
    } catch (const DatabaseError& error) {
        QVERIFY(error.isStop());
        QVERIFY(!error.isConflict());
    }
    // Unwinding past the guard without commit rolls back, so even the first insert is gone when
    // the separate connection counts rows.
    QVERIFY(!database.connection().inTransaction());
    QCOMPARE(countOf(home.databasePath(), "select count(*) from cp"), 0);
}

// A statement given back is handed out again in its transaction only: after
// the commit a statement of the same text runs in the new one and sees its
// rows. Two users of one text at once each read their own rows.
void DatabaseTest::statementsAreKeptForTheirTransactionAlone() {
    TempHome home;
    Database database(home.settings());
    database.prepare();
    DatabaseConnection& connection = database.connection();
    const QString insert = QStringLiteral("insert into cp (id, addr) values (:ID, :ADDR)");
    const QString select = QStringLiteral("select addr from cp where id = ?");
    // Runs the statement with a single id and returns the address of the first row, or an empty
    // string when there is none.
    const auto addressOf = [&](PreparedStatement& statement, int id) {
        QSqlQuery& query = statement.run({id});
        return query.next() ? query.value(0).toString() : QString();
    };
    for (int round = 1; round <= 2; ++round) {
        TransactionGuard transaction(connection);
        // Round 1 uses ids 10 and 11, and round 2 uses ids 20 and 21, so each round's select can
        // only match rows inserted in that round.
        connection.execute(insert,
                           {{"ID", round * 10}, {"ADDR", QStringLiteral("Kuuse %1").arg(round)}});
        connection.execute(
            insert, {{"ID", round * 10 + 1}, {"ADDR", QStringLiteral("Kase %1").arg(round)}});
        {
            PreparedStatement first(connection, select);
            // Two statements of the same text held at once must be separate, so each reads only
            // its own rows.
            PreparedStatement second(connection, select);
            QCOMPARE(addressOf(first, round * 10), QStringLiteral("Kuuse %1").arg(round));
            QCOMPARE(addressOf(second, round * 10 + 1), QStringLiteral("Kase %1").arg(round));
            // The first statement is reused after the second has run and must read id 11
            // correctly.
            QCOMPARE(addressOf(first, round * 10 + 1), QStringLiteral("Kase %1").arg(round));
        }
        // Asked for after the two are given back, within the same transaction. It must still see
        // this round's uncommitted rows.
        PreparedStatement again(connection, select);
        QCOMPARE(addressOf(again, round * 10), QStringLiteral("Kuuse %1").arg(round));
        transaction.commit();
    }
    // The separate connection sees all four rows, showing both rounds' commits took effect.
    QCOMPARE(countOf(home.databasePath(), "select count(*) from cp"), 4);
    // Outside a transaction every statement is committed at once.
    connection.execute(insert, {{"ID", 30}, {"ADDR", QStringLiteral("Vahtra 3")}});
    QCOMPARE(countOf(home.databasePath(), "select count(*) from cp"), 5);
}

QTEST_GUILESS_MAIN(DatabaseTest)
#include "tst_database.moc"
