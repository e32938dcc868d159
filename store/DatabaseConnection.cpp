#include "DatabaseConnection.h"

#include "DatabaseError.h"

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

QString engineMessage(const ISC_STATUS* status) {
    QStringList parts;
    char buffer[1024];
    const ISC_STATUS* vector = status;
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        parts << QString::fromLocal8Bit(buffer);
    return parts.join(QLatin1Char(' '));
}

QString withoutPassword(const QString& creationStatement) {
    static const QRegularExpression password(QStringLiteral(" PASSWORD '(?:[^']|'')*'"));
    return QString(creationStatement).remove(password);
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

void DatabaseConnection::createDatabase(const QString& creationStatement) {
    ensurePrivateLockFolder();
    m_trace.record(SqlTrace::Category::Other, withoutPassword(creationStatement));
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle transaction = 0;
    const QByteArray statement = creationStatement.toUtf8();
    if (isc_dsql_execute_immediate(status, &db, &transaction, 0, statement.constData(),
                                   SQL_DIALECT_V6, nullptr)) {
        fail(SqlTrace::Category::Other, withoutPassword(creationStatement), engineMessage(status),
             static_cast<int>(isc_sqlcode(status)));
    }
    isc_detach_database(status, &db);
}

void DatabaseConnection::open() {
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
        fail(SqlTrace::Category::Connect, message, db.lastError().text());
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
        fail(SqlTrace::Category::Transaction, QStringLiteral("start transaction"),
             db.lastError().text());
    m_inTransaction = true;
    ++m_transactionNumber;
    m_trace.record(SqlTrace::Category::Transaction, QStringLiteral("start transaction"));
}

void DatabaseConnection::commit() {
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.commit())
        fail(SqlTrace::Category::Transaction, QStringLiteral("commit"), db.lastError().text());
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
        fail(SqlTrace::Category::Prepare, sql, query.lastError().text());
    if (!parameters.isEmpty()) {
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        m_trace.record(SqlTrace::Category::BindPrepared, describeBindings(parameters));
    }
    if (!query.exec())
        fail(SqlTrace::Category::ExecutePrepared, sql, query.lastError().text());
    m_trace.record(SqlTrace::Category::ExecutePrepared, sql);
    return query;
}

void DatabaseConnection::executeDirect(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(sql))
        fail(SqlTrace::Category::Execute, sql, query.lastError().text());
    m_trace.record(SqlTrace::Category::Execute, sql);
}

QSqlQuery DatabaseConnection::prepare(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    m_trace.record(SqlTrace::Category::Prepare, sql);
    if (!query.prepare(sql))
        fail(SqlTrace::Category::Prepare, sql, query.lastError().text());
    return query;
}

void DatabaseConnection::executePrepared(QSqlQuery& query, const QVariantList& values) {
    QStringList bound;
    for (qsizetype i = 0; i < values.size(); ++i) {
        query.bindValue(static_cast<int>(i), values[i]);
        bound << values[i].toString();
    }
    m_trace.record(SqlTrace::Category::BindPrepared, bound.join(QLatin1Char(',')));
    if (!query.exec())
        fail(SqlTrace::Category::ExecutePrepared, query.lastQuery(), query.lastError().text());
    m_trace.record(SqlTrace::Category::ExecutePrepared, query.lastQuery());
}

void DatabaseConnection::fail(SqlTrace::Category category, const QString& message,
                              const QString& error, int code) {
    m_trace.recordError(category, message, code, error);
    throw DatabaseError(error);
}
