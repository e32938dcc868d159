// A backup of a database on a server (the tests' own Firebird server): made
// by the server, streamed to this computer, and checked here like a local
// one; a restore is the server keeper's and is refused.
#include "PrivateFirebirdServer.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "files/BackupError.h"
#include "files/BackupRestore.h"
#include "files/BackupWriter.h"
#include "store/Database.h"
#include "store/DatabaseBackup.h"
#include "store/SqlTrace.h"
#include "store/TableRowCounts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs both tests against one private Firebird server started in initTestCase; each test makes its
// own TempHome, so only the server is shared between them.
class ServerBackupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void backupIsStreamedFromTheServerAndHoldsItsRows();
    void restoreOntoTheServerIsRefused();

private:
    void useServer(const TempHome& home) const;

    PrivateFirebirdServer m_server;
};

void ServerBackupTest::initTestCase() {
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
}

// Points the home's settings at the server's alias with the household login, so that Database,
// BackupWriter and BackupRestore built from these settings all go to the server and not to the
// local data folder.
void ServerBackupTest::useServer(const TempHome& home) const {
    const PrivateFirebirdServer::Login login = PrivateFirebirdServer::household();
    TestSupport::writeSetting(home, QStringLiteral("database/location"),
                              m_server.location(PrivateFirebirdServer::alias()));
    TestSupport::writeSetting(home, QStringLiteral("database/user"), login.user);
    TestSupport::writeSetting(home, QStringLiteral("database/password"), login.password);
}

void ServerBackupTest::backupIsStreamedFromTheServerAndHoldsItsRows() {
    TempHome home;
    useServer(home);
    Database database(home.settings());
    database.prepare(Database::MissingOnServer::Create);
    DatabaseConnection& connection = database.connection();
    // The rows chain through their ids: meter 10 belongs to point 1, display 100 to meter 10, and
    // every reading below to display 100, so the backup has to keep rows that refer to one
    // another.
    connection.execute(QStringLiteral("insert into cp (id, addr) values (1, 'Aia 1')"));
    connection.execute(
        QStringLiteral("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')"));
    connection.execute(QStringLiteral("insert into mdisplay (id, meter_id, displaynr, mrtype) "
                                      "values (100, 10, '1.8.0', '24h')"));
    // Three hundred days from 2024-01-01, with values 100 to 399, one reading per day.
    for (int day = 0; day < 300; ++day)
        TestSupport::addReading(connection, 100, QDate(2024, 1, 1).addDays(day),
                                QString::number(100 + day));
    // Taken before the backup, so the restored copy is compared with what the server held.
    const QMap<QString, qint64> counts = TableRowCounts::of(connection);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voltiva-2026-12-17.fbk"));
    BackupWriter(home.settings(), connection, database.databasePath()).write(file);
    // Exactly one file, the named backup, lands in the folder; no temporary or side file stays
    // behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("voltiva-2026-12-17.fbk")});
    // The local file is never made for a server's database.
    QVERIFY(!QFile::exists(home.databasePath()));

    const QString restored = folder.filePath(QStringLiteral("restored.fdb"));
    // Restores into a plain local file with the household credentials, then opens it through its
    // own connection with a quiet trace, apart from the Database object.
    DatabaseBackup(home.settings().databaseUser(), home.settings().databasePassword())
        .restoreFile(file, restored);
    SqlTrace quiet;
    DatabaseConnection copy(quiet);
    copy.setUser(home.settings().databaseUser());
    copy.setPassword(home.settings().databasePassword());
    copy.setDatabase(restored);
    copy.open();
    QCOMPARE(TableRowCounts::of(copy), counts);
    // Keeps the comparison above from passing on two empty databases.
    QCOMPARE(counts.value(QStringLiteral("READINGS")), 300);
}

void ServerBackupTest::restoreOntoTheServerIsRefused() {
    TempHome home;
    useServer(home);
    try {
        // The file given is an HTML fixture, not a backup; the expected kind is OnServer, so the
        // refusal comes from the database being on a server.
        BackupRestore(home.settings(), home.databasePath())
            .restore(TestSupport::fixturePath(QStringLiteral("agreement.html")));
        QFAIL("a restore onto a server was tried");
    } catch (const BackupError& error) {
        QCOMPARE(error.kind(), BackupError::Kind::OnServer);
    }
    QVERIFY(!QFile::exists(home.databasePath()));
}

QTEST_GUILESS_MAIN(ServerBackupTest)
#include "tst_serverbackup.moc"
