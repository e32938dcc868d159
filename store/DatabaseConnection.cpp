/*
 * Wraps one named Qt SQL connection to the engine and adds three things: a trace of every
 * statement, failures raised as DatabaseError, and a cache of prepared statements kept within one
 * transaction. Before any local use of the engine, prepareProcess gives the process a lock folder
 * of the user's own and a fixed time zone. For a local database, open takes a shared DatabaseLock,
 * and close or a failed open gives it back. Statements pass through refuseToRun, which checks the
 * stop request and the give-way callback. Queries are then reused through takePrepared and
 * giveBack until commit, rollback or close clears m_prepared.
 */
#include "DatabaseConnection.h"

#include "DatabaseError.h"
#include "DatabaseLock.h"
#include "EngineStatus.h"
#include "PrivateFiles.h"
#include "ServerDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <ibase.h>
#ifndef Q_OS_WIN
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// The engine keeps its lock files in one folder shared by every user of the
// machine unless told otherwise; the first user to run would own it and lock
// everyone else out. It gets a folder that only this user can have made: in
// the user's runtime folder, else in the user's own cache folder (a name in
// /tmp could be taken first by someone else). A folder that is not the
// user's, or that others may write to, is refused.
QString lockFolder() {
    // A FIREBIRD_LOCK that is already set is used as given; prepareProcess still checks it but
    // never creates it.
    const QString configured = qEnvironmentVariable("FIREBIRD_LOCK");
    if (!configured.isEmpty())
        return configured;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/voltiva-firebird");
    // Without a runtime folder, the lock folder goes in the user's cache, e.g.
    // ~/.cache/voltiva/firebird-lock on a usual Linux setup.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/voltiva/firebird-lock");
}

void checkLockFolder(const QString& folder) {
    // lstat does not follow a symbolic link, so a link fails S_ISDIR and is refused, even one that
    // points at a suitable folder.
    struct stat status {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        throw DatabaseError(QStringLiteral("The lock folder %1 cannot be made.").arg(folder));
    if (status.st_uid != ::getuid())
        throw DatabaseError(
            QStringLiteral("The lock folder %1 belongs to another user; remove it or set "
                           "FIREBIRD_LOCK to a folder of your own.")
                .arg(folder));
    // Any group or other write bit refuses the folder: mode 0775 has S_IWGRP set and fails, while
    // 0700 and 0755 pass.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        throw DatabaseError(
            QStringLiteral("Other users may write to the lock folder %1; allow only yourself "
                           "(chmod 700) or set FIREBIRD_LOCK to a folder of your own.")
                .arg(folder));
}
#endif

// What the engine needs of the process before its first call: a lock folder
// of the user's own, and a fixed time zone. While TZ is unset, every time
// stamp the database layer converts looks the zone file up on the disk again;
// naming the same zone file once keeps every value as it was.
void prepareProcess() {
#ifndef Q_OS_WIN
    // The folder is made only when this function chose it, but it is checked either way. It is
    // then exported so the engine, which reads the variable, uses the same folder; all of this has
    // to happen before the engine's first call.
    const QString folder = lockFolder();
    if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        PrivateFiles::makeFolder(folder);
    checkLockFolder(folder);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
    // A TZ the user has already set is left alone; tzset makes the C library read the new value at
    // once rather than on its next conversion.
    if (!qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", ":/etc/localtime");
        ::tzset();
    }
#endif
}

QString withoutPassword(const QString& creationStatement) {
    // A doubled quote counts as part of the password, so "CREATE DATABASE 'a.fdb' USER 'u'
    // PASSWORD 'it''s'" becomes "CREATE DATABASE 'a.fdb' USER 'u'".
    static const QRegularExpression password(QStringLiteral(" PASSWORD '(?:[^']|'')*'"));
    return QString(creationStatement).remove(password);
}

// What the engine says when another writer got there first: a duplicate in a
// unique index (-803), an update conflict or a deadlock (-913).
DatabaseError::Kind kindOf(const QSqlError& error) {
    bool isNumber = false;
    // The driver gives the code as text; one that does not parse as a number counts as a plain
    // Failure.
    const int sqlCode = error.nativeErrorCode().toInt(&isNumber);
    if (isNumber && (sqlCode == -803 || sqlCode == -913))
        return DatabaseError::Kind::Conflict;
    return DatabaseError::Kind::Failure;
}

QString describeBindings(const QVariantMap& parameters) {
    // Gives the trace "id=7,name=x". QVariantMap walks its keys in sorted order, so the same
    // bindings always read the same way.
    QStringList parts;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString();
    return parts.join(QLatin1Char(','));
}

} // namespace

// A random UUID in the name keeps each object's registration apart in QSqlDatabase's global list,
// so several connections can live side by side.
DatabaseConnection::DatabaseConnection(SqlTrace& trace)
    : m_trace(trace), m_connectionName(QStringLiteral("voltiva-") +
                                       QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

DatabaseConnection::~DatabaseConnection() {
    // close drops the kept queries that refer to the connection before its name is removed from
    // the registry.
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// The entry point for code that drives the engine without opening a connection, such as the
// service calls in DatabaseBackup.
void DatabaseConnection::prepareEngine() {
    prepareProcess();
}

void DatabaseConnection::setDatabase(const QString& path) {
    m_database = path;
    // m_onServer decides whether open prepares the process and takes the local lock.
    m_onServer = false;
}

void DatabaseConnection::setServerDatabase(const QString& location) {
    m_database = location;
    m_onServer = true;
}

// The statement goes straight to the engine with empty database and transaction handles, because a
// database that does not exist yet cannot be opened through Qt. The detach runs only on success,
// since fail throws.
void DatabaseConnection::createDatabase(const QString& creationStatement) {
    prepareProcess();
    m_trace.record(SqlTrace::Category::Other, withoutPassword(creationStatement));
    EngineStatus status;
    isc_db_handle db = 0;
    isc_tr_handle transaction = 0;
    const QByteArray statement = creationStatement.toUtf8();
    if (isc_dsql_execute_immediate(status.vector(), &db, &transaction, 0, statement.constData(),
                                   SQL_DIALECT_V6, nullptr)) {
        fail(SqlTrace::Category::Other, withoutPassword(creationStatement), status.message(),
             status.sqlCode());
    }
    isc_detach_database(status.vector(), &db);
}

// Returns true when the database was created here and false when it could already be opened. Any
// DatabaseError is traced with code 0 under the step reached, find or create, and then rethrown
// unchanged.
bool DatabaseConnection::findOrCreateServerDatabase(bool mayCreate) {
    const ServerDatabase server(m_database, m_user, m_password);
    QString message = QStringLiteral("find \"%1\" as user \"%2\"").arg(m_database, m_user);
    try {
        const std::optional<QString> openFailure = server.openFailure();
        if (!openFailure) {
            m_trace.record(SqlTrace::Category::Other, message);
            return false;
        }
        if (!mayCreate) {
            throw DatabaseError(
                QStringLiteral("The server holds no database \"%1\" that it can open (%2); "
                               "none was created")
                    .arg(m_database, *openFailure),
                DatabaseError::Kind::Missing);
        }
        message = QStringLiteral("create database \"%1\" as user \"%2\"").arg(m_database, m_user);
        m_trace.record(SqlTrace::Category::Other, message);
        server.create(*openFailure);
        return true;
    } catch (const DatabaseError& error) {
        m_trace.recordError(SqlTrace::Category::Other, message, 0, error.message());
        throw;
    }
}

void DatabaseConnection::setForcedWrites(const QString& path, bool forced) {
    prepareProcess();
    // The parameter block is a version byte followed by items, each a tag, a one-byte length and
    // the bytes. The force-write item carries the single byte 1 or 0.
    QByteArray parameters(1, static_cast<char>(isc_dpb_version1));
    const auto add = [&parameters](char item, const QByteArray& value) {
        parameters.append(item);
        parameters.append(static_cast<char>(value.size()));
        parameters.append(value);
    };
    add(isc_dpb_user_name, m_user.toUtf8());
    add(isc_dpb_password, m_password.toUtf8());
    add(isc_dpb_force_write, QByteArray(1, forced ? '\1' : '\0'));
    const QString message = QStringLiteral("forced writes %1 on \"%2\"")
                                .arg(forced ? QStringLiteral("on") : QStringLiteral("off"), path);
    m_trace.record(SqlTrace::Category::Other, message);
    EngineStatus status;
    isc_db_handle db = 0;
    const QByteArray file = QFile::encodeName(path);
    // Attaching with these parameters is what stores the setting; the connection is detached at
    // once.
    if (isc_attach_database(status.vector(), 0, file.constData(), &db,
                            static_cast<short>(parameters.size()), parameters.constData())) {
        fail(SqlTrace::Category::Other, message, status.message(), status.sqlCode());
    }
    isc_detach_database(status.vector(), &db);
}

void DatabaseConnection::open() {
    if (!m_onServer)
        prepareProcess();
    shareLock();
    // An existing registration is fetched without opening it, so reopening reuses the same name.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    db.setDatabaseName(m_database);
    db.setUserName(m_user);
    db.setPassword(m_password);
    // Asks the engine to exchange all text as UTF-8.
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    const QString message =
        QStringLiteral("connect to \"%1\" as user \"%2\"").arg(m_database, m_user);
    if (!db.open()) {
        // The lock taken by shareLock is given back when the open fails, so a failed open holds
        // nothing.
        m_lock.reset();
        fail(SqlTrace::Category::Connect, message, db.lastError());
    }
    m_trace.record(SqlTrace::Category::Connect, message);
}

void DatabaseConnection::shareLock() {
    // Nothing is locked when no locked database is set, for a server database, or when this
    // connection already holds the lock.
    if (m_lockedDatabase.isEmpty() || m_onServer || m_lock)
        return;
    auto lock = std::make_unique<DatabaseLock>(m_lockedDatabase, DatabaseLock::Mode::Shared);
    // isTaken means another process holds the lock in a way a shared lock cannot join; the message
    // given is that of a restore in progress.
    if (lock->isTaken())
        fail(SqlTrace::Category::Connect,
             QStringLiteral("lock ") + DatabaseLock::lockPath(m_lockedDatabase),
             QStringLiteral("Another Voltiva is restoring %1 from a backup; it can be opened "
                            "when the restore is done.")
                 .arg(m_lockedDatabase));
    // m_lock is set only after the check, so a refused lock leaves the connection without one.
    m_lock = std::move(lock);
}

void DatabaseConnection::close() {
    dropPrepared();
    // The lock moves into a local and is released when the function returns, on each path
    // including the early ones.
    const std::unique_ptr<DatabaseLock> givenBack = std::move(m_lock);
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen())
        return;
    db.close();
    m_trace.record(SqlTrace::Category::Disconnect,
                   QStringLiteral("disconnect from \"%1\"").arg(m_database));
}

bool DatabaseConnection::answers() {
    if (!isOpen())
        return false;
    QSqlQuery probe(QSqlDatabase::database(m_connectionName, false));
    // Any failure of the probe shows as false rather than as a thrown error.
    return probe.exec(QStringLiteral("select 1 from rdb$database")) && probe.next();
}

bool DatabaseConnection::isOpen() const {
    return QSqlDatabase::contains(m_connectionName) &&
           QSqlDatabase::database(m_connectionName, false).isOpen();
}

void DatabaseConnection::startTransaction() {
    refuseToRun(QStringLiteral("start transaction"));
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // Transactions do not nest; a second start is refused and traced.
    if (m_inTransaction)
        fail(SqlTrace::Category::Transaction, QStringLiteral("start transaction"),
             QStringLiteral("A transaction is already running"));
    if (!db.transaction())
        fail(SqlTrace::Category::Transaction, QStringLiteral("start transaction"), db.lastError());
    m_inTransaction = true;
    // Each start gets a new number, so queries kept under an earlier transaction are never handed
    // back in a later one.
    ++m_transactionNumber;
    m_trace.record(SqlTrace::Category::Transaction, QStringLiteral("start transaction"));
}

void DatabaseConnection::commit() {
    // Only the stop request is checked here, not the give-way callback. The kept queries belong to
    // the ending transaction and are dropped before it commits.
    refuseWhenStopped(QStringLiteral("commit"));
    dropPrepared();
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.commit())
        fail(SqlTrace::Category::Transaction, QStringLiteral("commit"), db.lastError());
    m_inTransaction = false;
    m_trace.record(SqlTrace::Category::Transaction, QStringLiteral("commit"));
}

void DatabaseConnection::rollback() {
    dropPrepared();
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // The error text and the transaction number are read before m_inTransaction is cleared.
    // rolledBack is emitted even when the rollback failed, and only for a nonzero number.
    const bool succeeded = db.rollback();
    const QString error = db.lastError().text();
    const quint64 transaction = transactionNumber();
    m_inTransaction = false;
    if (transaction != 0)
        emit rolledBack(transaction);
    if (!succeeded)
        fail(SqlTrace::Category::Transaction, QStringLiteral("rollback"), error);
    m_trace.record(SqlTrace::Category::Transaction, QStringLiteral("rollback"));
}

void DatabaseConnection::rollbackQuietly() noexcept {
    // For cleanup paths that must not throw; any failure of rollback is swallowed.
    try {
        rollback();
    } catch (...) {
    }
}

// A statement that returns no rows is kept for its next run in the same
// transaction, and the caller gets one that was never run; one that returns
// rows is the caller's to read.
QSqlQuery DatabaseConnection::execute(const QString& sql, const QVariantMap& parameters) {
    QSqlQuery query = run(sql, parameters);
    // A select is handed to the caller still holding its rows; any other query is kept, and the
    // caller gets a fresh, unrun one.
    if (query.isSelect())
        return query;
    giveBack(sql, std::move(query), transactionNumber());
    return QSqlQuery(QSqlDatabase::database(m_connectionName, false));
}

int DatabaseConnection::executeCounting(const QString& sql, const QVariantMap& parameters) {
    QSqlQuery query = run(sql, parameters);
    // The count is read before the query is given back, because giveBack may finish it.
    const int changed = query.numRowsAffected();
    giveBack(sql, std::move(query), transactionNumber());
    return changed;
}

QSqlQuery DatabaseConnection::run(const QString& sql, const QVariantMap& parameters) {
    refuseToRun(sql);
    QSqlQuery query = takePrepared(sql);
    // Parameters bind by name with a colon prefix: the key "id" fills ":id". The bindings are
    // traced only when there are any.
    if (!parameters.isEmpty()) {
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        m_trace.record(SqlTrace::Category::BindPrepared, describeBindings(parameters));
    }
    if (!query.exec())
        fail(SqlTrace::Category::ExecutePrepared, sql, query.lastError());
    m_trace.record(SqlTrace::Category::ExecutePrepared, sql);
    return query;
}

void DatabaseConnection::executeDirect(const QString& sql) {
    refuseToRun(sql);
    // Runs unprepared and is never cached; savepoint statements go this way.
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(sql))
        fail(SqlTrace::Category::Execute, sql, query.lastError());
    m_trace.record(SqlTrace::Category::Execute, sql);
}

QSqlQuery DatabaseConnection::prepare(const QString& sql) {
    refuseToRun(sql);
    return takePrepared(sql);
}

QSqlQuery DatabaseConnection::takePrepared(const QString& sql) {
    // A kept query is taken out of the map, so two callers can never hold the same one; a
    // statement not in the map is prepared anew.
    if (const auto kept = m_prepared.find(sql); kept != m_prepared.end()) {
        QSqlQuery query = std::move(kept->second);
        m_prepared.erase(kept);
        return query;
    }
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    // Forward-only, so rows are read once, in order.
    query.setForwardOnly(true);
    m_trace.record(SqlTrace::Category::Prepare, sql);
    if (!query.prepare(sql))
        fail(SqlTrace::Category::Prepare, sql, query.lastError());
    return query;
}

// Only inside a transaction: outside one the driver runs each statement in a
// transaction of its own, which the statement then holds.
void DatabaseConnection::giveBack(const QString& sql, QSqlQuery&& query, quint64 transaction) {
    // The query is dropped when no transaction runs or when the transaction has changed since it
    // ran.
    if (transaction == 0 || transaction != transactionNumber())
        return;
    // A select is finished first, so its open cursor is not carried into the next run.
    if (query.isSelect())
        query.finish();
    m_prepared.emplace(sql, std::move(query));
}

void DatabaseConnection::dropPrepared() {
    m_prepared.clear();
}

void DatabaseConnection::setSavepoint(const QString& name) {
    executeDirect(QStringLiteral("SAVEPOINT ") + name);
}

void DatabaseConnection::releaseSavepoint(const QString& name) {
    executeDirect(QStringLiteral("RELEASE SAVEPOINT ") + name + QStringLiteral(" ONLY"));
}

void DatabaseConnection::rollbackToSavepoint(const QString& name) {
    const QString sql = QStringLiteral("ROLLBACK TO SAVEPOINT ") + name;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    const bool succeeded = query.exec(sql);
    // As with rollback, the signal is sent before the outcome is checked, so listeners hear of it
    // even when it failed.
    emit rolledBackToSavepoint(transactionNumber());
    if (!succeeded)
        fail(SqlTrace::Category::Transaction, sql, query.lastError());
    m_trace.record(SqlTrace::Category::Transaction, sql);
}

void DatabaseConnection::executePrepared(QSqlQuery& query, const QVariantList& values) {
    refuseToRun(query.lastQuery());
    // Values bind by position: the first value fills the first placeholder.
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(static_cast<int>(i), values[i]);
    m_trace.recordBound(values);
    if (!query.exec())
        fail(SqlTrace::Category::ExecutePrepared, query.lastQuery(), query.lastError());
    m_trace.record(SqlTrace::Category::ExecutePrepared, query.lastQuery());
}

void DatabaseConnection::refuseToRun(const QString& sql) {
    // The stop request is checked first, then the give-way callback. Kind GaveWay lets the caller
    // put the work off and run it again later.
    refuseWhenStopped(sql);
    if (!m_giveWay || !m_giveWay())
        return;
    m_trace.record(SqlTrace::Category::Other, QStringLiteral("gave way before: ") + sql);
    throw DatabaseError(QStringLiteral("Other work comes first; this work is done again later."),
                        DatabaseError::Kind::GaveWay);
}

void DatabaseConnection::refuseWhenStopped(const QString& sql) {
    if (!m_stop.requested())
        return;
    m_trace.record(SqlTrace::Category::Other, QStringLiteral("stopped before: ") + sql);
    throw DatabaseError(QStringLiteral("The program is ending; the work was stopped."),
                        DatabaseError::Kind::Stopped);
}

void DatabaseConnection::fail(SqlTrace::Category category, const QString& message,
                              const QString& error, int code) {
    m_trace.recordError(category, message, code, error);
    throw DatabaseError(error);
}

void DatabaseConnection::fail(SqlTrace::Category category, const QString& message,
                              const QSqlError& error) {
    // The driver's native code goes into the trace, and kindOf turns engine codes -803 and -913
    // into a Conflict.
    m_trace.recordError(category, message, error.nativeErrorCode().toInt(), error.text());
    throw DatabaseError(error.text(), kindOf(error));
}
