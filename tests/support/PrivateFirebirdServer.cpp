/*
 * Builds and runs a throwaway Firebird server for tests. start() takes the temporary folder as its
 * root, picks a free local port, links the installed engine's files into the root and writes its
 * configuration. It then creates a security database with three logins through isql-fb, and only
 * after that launches the server process. Both isql-fb and the server get FIREBIRD and
 * FIREBIRD_LOCK pointing into the root, so both read the root's configuration and use its lock
 * folder. start() and resume() share startProcess(), which returns only once a TCP connection to
 * the port succeeds, and every failure goes through fail(), which keeps the reason for error().
 */
#include "PrivateFirebirdServer.h"

#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

const QString kServerProgram = QStringLiteral("/usr/sbin/firebird");
const QString kPackagedSecurityDatabase =
    QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");

// The engine's own files (plugins, character sets, messages), wherever the
// architecture's library folder is.
QString engineFolder() {
    // Each subfolder of /usr/lib is tried in turn, and the first one whose firebird/3.0/plugins
    // holds the engine library wins; an empty result tells makeRoot() that none was found.
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString& triplet : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = lib.filePath(triplet + QStringLiteral("/firebird/3.0"));
        if (QFileInfo::exists(candidate + QStringLiteral("/plugins/libEngine12.so")))
            return candidate;
    }
    return {};
}

// Listening on port 0 lets the system choose an unused port, which is read back and released when
// the probe goes out of scope, so the server can bind it next; 0 means listening failed.
quint16 freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Creates or truncates the file and writes the text as UTF-8; false when opening or writing fails.
bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// Makes an SQL string literal by doubling each single quote: it's becomes 'it''s'.
QString quotedSql(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

} // namespace

PrivateFirebirdServer::Login PrivateFirebirdServer::administrator() {
    return {QStringLiteral("SYSDBA"), QStringLiteral("Admin-3050")};
}

PrivateFirebirdServer::Login PrivateFirebirdServer::household() {
    return {QStringLiteral("HOUSEHOLD"), QStringLiteral("Home's key 7")};
}

PrivateFirebirdServer::Login PrivateFirebirdServer::visitor() {
    return {QStringLiteral("VISITOR"), QStringLiteral("visitor-1")};
}

// stop() runs before any member is destroyed, and m_temp, declared first, is destroyed last, so
// the root folder is removed only after the server process has been dealt with.
PrivateFirebirdServer::~PrivateFirebirdServer() {
    stop();
}

QString PrivateFirebirdServer::location(const QString& pathOrAlias) const {
    return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(pathOrAlias);
}

bool PrivateFirebirdServer::start() {
    if (!QFileInfo(kServerProgram).isExecutable())
        return fail(QStringLiteral("%1 is missing: install firebird3.0-server (./tools/bootstrap "
                                   "does)")
                        .arg(kServerProgram));
    // QTemporaryDir makes its folder when the object is built, so a failure shows here as an
    // invalid directory.
    if (!m_temp.isValid())
        return fail(QStringLiteral("no temporary folder: %1").arg(m_temp.errorString()));
    m_root = m_temp.path();
    // The port is chosen before makeRoot() because the firebird.conf written there carries it.
    m_port = freePort();
    if (m_port == 0)
        return fail(QStringLiteral("no free port on 127.0.0.1"));
    if (!makeRoot() || !makeSecurityDatabase())
        return false;
    return startProcess();
}

// m_root is set only by start(), so an empty root means setup never got that far; the root, port,
// configuration and databases are reused, and only the process starts again.
bool PrivateFirebirdServer::resume() {
    if (m_root.isEmpty())
        return fail(QStringLiteral("it was never started"));
    return startProcess();
}

bool PrivateFirebirdServer::startProcess() {
    // Merged channels let waitUntilListening() report everything the server printed in one read
    // when it exits early.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.setProcessEnvironment(serverEnvironment());
    // Without -p the server listens where its configuration says: 127.0.0.1 only.
    m_server.start(kServerProgram, {QStringLiteral("-e"), m_root, QStringLiteral("-el"),
                                    m_root + QStringLiteral("/lock")});
    // waitForStarted only confirms the launch; readiness is the port check that follows.
    if (!m_server.waitForStarted(TestSupport::kHangGuardMs))
        return fail(
            QStringLiteral("%1 did not start: %2").arg(kServerProgram, m_server.errorString()));
    return waitUntilListening();
}

// A terminate request gets 10 s, which the linger of 0 set in makeSecurityDatabase() keeps from
// being used up; only then is the process killed, with 5 s more to end.
void PrivateFirebirdServer::stop() {
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

// Always false, so callers can write return fail(...); a later reason replaces an earlier one.
bool PrivateFirebirdServer::fail(const QString& reason) {
    m_error = QStringLiteral("The private Firebird server cannot start: ") + reason;
    return false;
}

// The root folder the server runs from: links to the installed engine's
// files, and a configuration, lock folder and data folder of its own.
bool PrivateFirebirdServer::makeRoot() {
    const QString engine = engineFolder();
    if (engine.isEmpty())
        return fail(QStringLiteral("the engine's files (firebird3.0-server-core) are missing"));
    // A link fails when the name already exists, so this needs the fresh root that start() gives
    // it.
    for (const char* name : {"plugins", "intl", "UDF", "lib", "firebird.msg", "plugins.conf"}) {
        const QString entry = QString::fromLatin1(name);
        if (!QFile::link(engine + QLatin1Char('/') + entry, m_root + QLatin1Char('/') + entry))
            return fail(QStringLiteral("cannot link %1 into %2").arg(entry, m_root));
    }
    if (!QDir(m_root).mkpath(QStringLiteral("lock")) ||
        !QDir(m_root).mkpath(QStringLiteral("data")))
        return fail(QStringLiteral("cannot make the lock and data folders in %1").arg(m_root));
    const QString configuration = QStringLiteral("RemoteBindAddress = 127.0.0.1\n"
                                                 "RemoteServicePort = %1\n"
                                                 "SecurityDatabase = %2/security3.fdb\n"
                                                 "AuthServer = Srp\n"
                                                 "UserManager = Srp\n"
                                                 "ServerMode = Super\n")
                                      .arg(m_port)
                                      .arg(m_root);
    // Maps the alias to voltiva.fdb in the data folder, so location(alias()) reaches that file
    // without a path; the file itself is not made here.
    const QString aliases = QStringLiteral("%1 = %2/voltiva.fdb\n").arg(alias(), dataFolder());
    if (!writeFile(m_root + QStringLiteral("/firebird.conf"), configuration) ||
        !writeFile(m_root + QStringLiteral("/databases.conf"), aliases))
        return fail(QStringLiteral("cannot write the configuration into %1").arg(m_root));
    return true;
}

// A copy of the packaged security database where this user may read it
// (root may), else a new empty database: the Srp user manager adds its table
// to either when the first user is made. The users are made through the
// embedded engine, before the server holds the file.
bool PrivateFirebirdServer::makeSecurityDatabase() {
    const QString security = m_root + QStringLiteral("/security3.fdb");
    // QFile::copy fails when the source cannot be read or the target exists; only then does
    // isql-fb create an empty file.
    if (!QFile::copy(kPackagedSecurityDatabase, security) &&
        !runIsql({QStringLiteral("-q")},
                 QStringLiteral("create database %1;\n").arg(quotedSql(security))))
        return false;
    // Owner read and write, whatever the source's mode, so isql-fb and the server, both run as
    // this user, can change the file.
    QFile::setPermissions(security, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString users;
    // create or alter succeeds whether or not the copied file already has the user.
    for (const Login& login : {administrator(), household(), visitor()})
        users += QStringLiteral("create or alter user %1 password %2 using plugin Srp;\n")
                     .arg(login.user, quotedSql(login.password));
    users += QStringLiteral("grant create database to user %1;\ncommit;\n").arg(household().user);
    // The packaged file keeps itself open for a minute after its last use,
    // which would hold the server's shutdown up for its full 10 seconds.
    users += QStringLiteral("alter database set linger to 0;\ncommit;\n");
    // The security file is named directly as the database, so the users are made without a running
    // server.
    return runIsql({QStringLiteral("-q"), QStringLiteral("-user"), administrator().user, security},
                   users);
}

bool PrivateFirebirdServer::runIsql(const QStringList& arguments, const QString& input) {
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        return fail(QStringLiteral("isql-fb is missing: install firebird3.0-utils"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The root's environment makes isql-fb's engine read the root's configuration and plugins.
    process.setProcessEnvironment(serverEnvironment());
    // Every run starts with -bail and the UTF8 character set, matching the UTF-8 input written
    // below.
    process.start(
        isql, QStringList{QStringLiteral("-bail"), QStringLiteral("-ch"), QStringLiteral("UTF8")} +
                  arguments);
    if (!process.waitForStarted(TestSupport::kHangGuardMs))
        return fail(QStringLiteral("isql-fb did not start: %1").arg(process.errorString()));
    process.write(input.toUtf8());
    // Closing the write channel gives isql-fb the end of its input, so it finishes after the last
    // statement instead of waiting for more.
    process.closeWriteChannel();
    if (!process.waitForFinished(TestSupport::kHangGuardMs)) {
        process.kill();
        process.waitForFinished();
        return fail(QStringLiteral("isql-fb did not finish"));
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // Failure is a crash, a non-zero exit or a Statement failed message in the output, and the
    // trimmed output becomes the reason.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        output.contains(QLatin1String("Statement failed")))
        return fail(
            QStringLiteral("isql-fb %1 failed: %2").arg(arguments.join(QLatin1Char(' ')), output));
    return true;
}

// Polls until the server accepts a connection. Each round first checks whether the process has
// ended, then tries to connect for up to 200 ms and pauses 50 ms, all within kHangGuardMs.
bool PrivateFirebirdServer::waitUntilListening() {
    const QDeadlineTimer deadline(TestSupport::kHangGuardMs);
    while (!deadline.hasExpired()) {
        if (m_server.state() == QProcess::NotRunning) {
            QFile log(m_root + QStringLiteral("/firebird.log"));
            // An early exit is reported with the process output and the last 2000 bytes of the
            // root's firebird.log.
            const QString logText = log.open(QIODevice::ReadOnly)
                                        ? QString::fromLocal8Bit(log.readAll().right(2000))
                                        : QString();
            return fail(QStringLiteral("the server ended at once (exit code %1): %2 %3")
                            .arg(m_server.exitCode())
                            .arg(QString::fromLocal8Bit(m_server.readAll()), logText));
        }
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    // On timeout the process is stopped so it does not outlive a failed start; the message gives
    // the guard in seconds, 300000 / 1000 = 300.
    stop();
    return fail(QStringLiteral("nothing listened on 127.0.0.1:%1 after %2 s")
                    .arg(m_port)
                    .arg(TestSupport::kHangGuardMs / 1000));
}

// Starts from the whole system environment and replaces FIREBIRD and FIREBIRD_LOCK, so the server
// and isql-fb share the root's configuration and lock folder.
QProcessEnvironment PrivateFirebirdServer::serverEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD"), m_root);
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), m_root + QStringLiteral("/lock"));
    return environment;
}
