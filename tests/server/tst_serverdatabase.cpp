// The database on a server: a start told to create it creates it with its
// whole schema, none creates it unasked, a later start finds it, and what the
// server refuses is said clearly. The
// local data folder's database file is never touched and the embedded engine
// never loaded (checked after every test).
#include "PrivateFirebirdServer.h"
#include "ReaderTestSupport.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/UniqueKeys.h"

#include <QFile>
#include <QTcpServer>
#include <QTest>
#include <memory>

using ReaderTestSupport::databaseRows;

class ServerDatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartCreatesTheWholeSchemaOnTheServer();
    void laterStartFindsTheDatabaseAndItsRows();
    void refusalIsSaidClearly_data();
    void refusalIsSaidClearly();
    void traceStaysLocalAndNeverHoldsThePassword();

private:
    void useServer(const QString& location, const PrivateFirebirdServer::Login& login);
    QString value(Database& database, const QString& sql);

    PrivateFirebirdServer m_server;
    // A fresh home for each test, made in init and checked and dropped in cleanup.
    std::unique_ptr<TempHome> m_home;
};

void ServerDatabaseTest::initTestCase() {
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
}

void ServerDatabaseTest::init() {
    m_home = std::make_unique<TempHome>();
}

// Runs after every test function, including each data row: the embedded engine must not have been
// loaded in this process, and the home's local database file must not exist.
void ServerDatabaseTest::cleanup() {
    QVERIFY2(!TestSupport::embeddedEngineLoaded(), "the embedded engine was loaded");
    QVERIFY(!QFileInfo::exists(m_home->databasePath()));
    m_home.reset();
}

void ServerDatabaseTest::useServer(const QString& location,
                                   const PrivateFirebirdServer::Login& login) {
    TestSupport::writeSetting(*m_home, QStringLiteral("database/location"), location);
    TestSupport::writeSetting(*m_home, QStringLiteral("database/user"), login.user);
    TestSupport::writeSetting(*m_home, QStringLiteral("database/password"), login.password);
}

// First column of the first row as text; an empty string when the query returns no rows.
QString ServerDatabaseTest::value(Database& database, const QString& sql) {
    return databaseRows(database.connection(), sql).value(0);
}

void ServerDatabaseTest::firstStartCreatesTheWholeSchemaOnTheServer() {
    useServer(m_server.location(PrivateFirebirdServer::alias()),
              PrivateFirebirdServer::household());
    Database database(m_home->settings());
    database.prepare(Database::MissingOnServer::Create);

    QVERIFY(QFileInfo::exists(m_server.dataFolder() + QStringLiteral("/voltiva.fdb")));
    QVERIFY(!QFileInfo::exists(m_home->dataFolder()));
    // TCPv4 shows the attachment reached the server over the network, not through a local engine.
    QCOMPARE(value(database, QStringLiteral("select mon$remote_protocol from mon$attachments "
                                            "where mon$attachment_id = current_connection")),
             QStringLiteral("TCPv4"));
    // The tables belong to the household user who made the database.
    QCOMPARE(value(database, QStringLiteral("select trim(rdb$owner_name) from rdb$relations "
                                            "where rdb$relation_name = 'CP'")),
             PrivateFirebirdServer::household().user);
    // Eight user tables, views left out, and below eight generators and eight triggers named
    // ..._ID_TRIG.
    QCOMPARE(value(database, QStringLiteral("select count(*) from rdb$relations where "
                                            "rdb$system_flag = 0 and rdb$view_blr is null")),
             QStringLiteral("8"));
    QCOMPARE(value(database, QStringLiteral("select count(*) from rdb$generators where "
                                            "rdb$system_flag = 0")),
             QStringLiteral("8"));
    // The backslash escapes make the underscores match literally; unescaped, each would match any
    // single character.
    QCOMPARE(value(database, QStringLiteral("select count(*) from rdb$triggers where "
                                            "rdb$system_flag = 0 and trim(rdb$trigger_name) "
                                            "like '%\\_ID\\_TRIG' escape '\\'")),
             QStringLiteral("8"));
    // Twenty plain indices made by the schema; indices named RDB$ are the engine's own for
    // constraints.
    QCOMPARE(value(database, QStringLiteral("select count(*) from rdb$indices where "
                                            "rdb$system_flag = 0 and rdb$unique_flag = 0 and "
                                            "rdb$index_name not starting with 'RDB$'")),
             QStringLiteral("20"));
    QStringList uniqueKeys;
    for (const UniqueKeys::Key& key : UniqueKeys::keys())
        uniqueKeys << key.index;
    uniqueKeys.sort();
    // The unique indices built on expressions must be exactly those UniqueKeys lists; both lists
    // are sorted by name so that the order does not matter.
    QCOMPARE(databaseRows(database.connection(),
                          QStringLiteral("select trim(rdb$index_name) from rdb$indices where "
                                         "rdb$unique_flag = 1 and rdb$expression_source is not "
                                         "null order by 1")),
             uniqueKeys);
    QCOMPARE(value(database, QStringLiteral("select trim(rdb$character_set_name) from "
                                            "rdb$database")),
             QStringLiteral("UTF8"));
    QCOMPARE(value(database, QStringLiteral("select mon$page_size from mon$database")),
             QStringLiteral("16384"));
    QCOMPARE(value(database, QStringLiteral("select mon$sql_dialect from mon$database")),
             QStringLiteral("3"));
    QCOMPARE(value(database, QStringLiteral("select count(*) from cp")), QStringLiteral("0"));
}

void ServerDatabaseTest::laterStartFindsTheDatabaseAndItsRows() {
    // A file of its own with a space in its name, so the location must carry the space through to
    // the server.
    useServer(m_server.location(m_server.dataFolder() + QStringLiteral("/later start.fdb")),
              PrivateFirebirdServer::household());
    {
        // The first Database lives in this scope and is destroyed, closing its connection, before
        // the later one opens the same file.
        Database first(m_home->settings());
        first.prepare(Database::MissingOnServer::Create);
        // Named parameters and a non-ASCII address, read back below, show that the text survives
        // the UTF8 database unchanged.
        first.connection().execute(
            QStringLiteral("insert into cp (addr, cpshash2) values (:addr, :hash)"),
            {{QStringLiteral("addr"), QStringLiteral("Pärnu mnt 5, Tallinn")},
             {QStringLiteral("hash"), QStringLiteral("A1")}});
    }
    Database later(m_home->settings());
    // Without an argument to prepare; the trace must then show no create statement, so the
    // existing database was found and not rebuilt.
    later.prepare();
    for (const QString& entry : later.trace().entries())
        QVERIFY2(!entry.contains(QLatin1String("create "), Qt::CaseInsensitive), qPrintable(entry));
    QCOMPARE(value(later, QStringLiteral("select count(*) from cp")), QStringLiteral("1"));
    QCOMPARE(value(later, QStringLiteral("select addr from cp")),
             QStringLiteral("Pärnu mnt 5, Tallinn"));
}

// Each row gives where to connect, as whom, the parts the error message must contain, and whether
// a missing database may be created.
void ServerDatabaseTest::refusalIsSaidClearly_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("said");
    // Whether a database the server does not hold may be created.
    QTest::addColumn<bool>("create");

    const QString household = PrivateFirebirdServer::household().user;
    const QString visitor = PrivateFirebirdServer::visitor().user;
    // The message names the user as the server knows it, in upper case, together with the server's
    // own reason.
    QTest::newRow("wrong password")
        << "alias" << household << "not-the-password"
        << QStringList{"refused the login of user \"HOUSEHOLD\"", "wrong user name or password"}
        << true;
    QTest::newRow("unknown user") << "alias"
                                  << "NOBODY"
                                  << "x" << QStringList{"refused the login of user \"NOBODY\""}
                                  << true;
    QTest::newRow("nothing listens")
        << "closed port" << household << PrivateFirebirdServer::household().password
        << QStringList{"Cannot reach the database server of \"127.0.0.1/",
                       "Unable to complete network request"}
        << true;
    // The visitor may log in but not create databases, so the new file is neither opened nor made.
    QTest::newRow("no right to create")
        << "new file" << visitor << PrivateFirebirdServer::visitor().password
        << QStringList{"neither opened", "nor created it for user \"VISITOR\"",
                       "no permission for CREATE access to DATABASE"}
        << true;
    // A disk not mounted on the server looks the same: an empty database in
    // its place would split the history in two.
    QTest::newRow("a database the server does not hold, not to be created")
        << "new file" << household << PrivateFirebirdServer::household().password
        << QStringList{"holds no database", "none was created"} << false;
    // A location with no host part is refused with the setting's name and the form it takes.
    QTest::newRow("not a location")
        << "no host" << household << "x"
        << QStringList{"database/location", "host[/port]:path-or-alias"} << true;
}

void ServerDatabaseTest::refusalIsSaidClearly() {
    QFETCH(QString, target);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QStringList, said);
    QFETCH(bool, create);

    QString location = m_server.location(PrivateFirebirdServer::alias());
    // The target names the location to use; any other target keeps the server's alias.
    if (target == QLatin1String("closed port")) {
        // A port that was free a moment ago, and is closed again.
        QTcpServer probe;
        // Port 0 lets the system pick a free port; after close nothing listens there, so the
        // connection is refused at once.
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        location = QStringLiteral("127.0.0.1/%1:%2/x.fdb")
                       .arg(probe.serverPort())
                       .arg(m_server.dataFolder());
        probe.close();
    } else if (target == QLatin1String("new file")) {
        // Both new-file rows share visitor.fdb, which the check at the end requires to be absent
        // every time.
        location = m_server.location(m_server.dataFolder() + QStringLiteral("/visitor.fdb"));
    } else if (target == QLatin1String("no host")) {
        location = QStringLiteral("voltiva.fdb");
    }
    // User and password build a Login, written with the location into the home's settings.
    useServer(location, {user, password});

    Database database(m_home->settings());
    try {
        database.prepare(create ? Database::MissingOnServer::Create
                                : Database::MissingOnServer::Refuse);
        QFAIL("the database was opened");
    } catch (const DatabaseError& error) {
        for (const QString& part : said)
            QVERIFY2(error.message().contains(part), qPrintable(error.message()));
        // The message must not echo the password given in the settings, whether right or wrong.
        QVERIFY(!error.message().contains(password));
        // None of these failures may be taken for a conflict with another writer.
        QVERIFY(!error.isConflict());
    }
    // A failed prepare leaves the connection closed.
    QVERIFY(!database.connection().isOpen());
    QVERIFY(!QFileInfo::exists(m_server.dataFolder() + QStringLiteral("/visitor.fdb")));
}

// One start with the right password creates traced.fdb; a second with a wrong one is refused. The
// trace must show both while holding neither password.
void ServerDatabaseTest::traceStaysLocalAndNeverHoldsThePassword() {
    const QString traceFile = m_home->dataFolder() + QStringLiteral("/debug/voltrace.txt");
    // The debug folder is made before either start, since the trace file is looked for inside it.
    QVERIFY(QDir().mkpath(m_home->dataFolder() + QStringLiteral("/debug")));
    const PrivateFirebirdServer::Login household = PrivateFirebirdServer::household();
    useServer(m_server.location(m_server.dataFolder() + QStringLiteral("/traced.fdb")), household);
    Database(m_home->settings()).prepare(Database::MissingOnServer::Create);
    useServer(m_server.location(m_server.dataFolder() + QStringLiteral("/traced.fdb")),
              {household.user, QStringLiteral("Wrong-Secret-9")});
    // A temporary Database, destroyed after its prepare throws.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, Database(m_home->settings()).prepare());

    QFile file(traceFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    // The create and connect lines show the trace records server statements and attachments in
    // this local file.
    QVERIFY(written.contains(QLatin1String("proto: firebird-3.0, msg: create database \"")));
    QVERIFY(written.contains(QLatin1String("cat: Connect, proto: firebird-3.0, msg: connect to")));
    QVERIFY(written.contains(QLatin1String("refused the login of user \"HOUSEHOLD\"")));
    QVERIFY(!written.contains(household.password));
    QVERIFY(!written.contains(QLatin1String("Wrong-Secret-9")));
}

QTEST_GUILESS_MAIN(ServerDatabaseTest)
#include "tst_serverdatabase.moc"
