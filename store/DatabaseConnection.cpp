#include "DatabaseConnection.h"

#include "DatabaseError.h"
#include "EngineStatus.h"
#include "ServerDatabase.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <ibase.h>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// The engine keeps its lock files in one folder shared by every user of the
// machine unless told otherwise; the first user to run would own it and lock
// everyone else out. Give it a folder of this user's own before the first call.
void ensurePrivateLockFolder() {
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder =
        base.isEmpty()
            ? QDir::tempPath() + QStringLiteral("/voltiva-firebird-") + QString::number(getuid())
            : base + QStringLiteral("/voltiva-firebird");
    QDir().mkpath(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
#endif
}

QString withoutPassword(const QString& creationStatement) {
    static const QRegularExpression password(QStringLiteral(" PASSWORD '(?:[^']|'')*'"));
    return QString(creationStatement).remove(password);
}

// What the engine says when another writer got there first: a duplicate in a
// unique index (-803), an update conflict or a deadlock (-913).
DatabaseError::Kind kindOf(const QSqlError& error) {
    bool isNumber = false;
    const int sqlCode = error.nativeErrorCode().toInt(&isNumber);
    if (isNumber && (sqlCode == -803 || sqlCode == -913))
        return DatabaseError::Kind::Conflict;
    return DatabaseError::Kind::Failure;
}

QString describeBindings(const QVariantMap& parameters) {
    QStringList parts;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString();
    return parts.join(QLatin1Char(','));
}

} // namespace

DatabaseConnection::DatabaseConnection(SqlTrace& trace)
    : m_trace(trace), m_connectionName(QStringLiteral("voltiva-") +
                                       QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

DatabaseConnection::~DatabaseConnection() {
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void DatabaseConnection::setDatabase(const QString& path) {
    m_database = path;
    m_onServer = false;
}

void DatabaseConnection::setServerDatabase(const QString& location) {
    m_database = location;
    m_onServer = true;
}

void DatabaseConnection::createDatabase(const QString& creationStatement) {
    ensurePrivateLockFolder();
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

bool DatabaseConnection::findOrCreateServerDatabase() {
    const ServerDatabase server(m_database, m_user, m_password);
    QString message = QStringLiteral("find \"%1\" as user \"%2\"").arg(m_database, m_user);
    try {
        const std::optional<QString> openFailure = server.openFailure();
        if (!openFailure) {
            m_trace.record(SqlTrace::Category::Other, message);
            return false;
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

void DatabaseConnection::open() {
    if (!m_onServer)
        ensurePrivateLockFolder();
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    db.setDatabaseName(m_database);
    db.setUserName(m_user);
    db.setPassword(m_password);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    const QString message =
        QStringLiteral("connect to \"%1\" as user \"%2\"").arg(m_database, m_user);
    if (!db.open())
        fail(SqlTrace::Category::Connect, message, db.lastError());
    m_trace.record(SqlTrace::Category::Connect, message);
}

void DatabaseConnection::close() {
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen())
        return;
    db.close();
    m_trace.record(SqlTrace::Category::Disconnect,
                   QStringLiteral("disconnect from \"%1\"").arg(m_database));
}

bool DatabaseConnection::isOpen() const {
    return QSqlDatabase::contains(m_connectionName) &&
           QSqlDatabase::database(m_connectionName, false).isOpen();
}

void DatabaseConnection::startTransaction() {
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (m_inTransaction)
        fail(SqlTrace::Category::Transaction, QStringLiteral("start transaction"),
             QStringLiteral("A transaction is already running"));
    if (!db.transaction())
        fail(SqlTrace::Category::Transaction, QStringLiteral("start transaction"), db.lastError());
    m_inTransaction = true;
    ++m_transactionNumber;
    m_trace.record(SqlTrace::Category::Transaction, QStringLiteral("start transaction"));
}

void DatabaseConnection::commit() {
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.commit())
        fail(SqlTrace::Category::Transaction, QStringLiteral("commit"), db.lastError());
    m_inTransaction = false;
    m_trace.record(SqlTrace::Category::Transaction, QStringLiteral("commit"));
}

void DatabaseConnection::rollback() {
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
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
    try {
        rollback();
    } catch (...) {
    }
}

QSqlQuery DatabaseConnection::execute(const QString& sql, const QVariantMap& parameters) {
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    m_trace.record(SqlTrace::Category::Prepare, sql);
    if (!query.prepare(sql))
        fail(SqlTrace::Category::Prepare, sql, query.lastError());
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
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(sql))
        fail(SqlTrace::Category::Execute, sql, query.lastError());
    m_trace.record(SqlTrace::Category::Execute, sql);
}

void DatabaseConnection::fail(SqlTrace::Category category, const QString& message,
                              const QString& error, int code) {
    m_trace.recordError(category, message, code, error);
    throw DatabaseError(error);
}

void DatabaseConnection::fail(SqlTrace::Category category, const QString& message,
                              const QSqlError& error) {
    m_trace.recordError(category, message, error.nativeErrorCode().toInt(), error.text());
    throw DatabaseError(error.text(), kindOf(error));
}
