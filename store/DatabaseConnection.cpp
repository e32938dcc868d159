#include "DatabaseConnection.h"

#include "DatabaseError.h"
#include "RecordDataset.h"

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
    : fTrace(trace), fConnectionName(QStringLiteral("voltiva-") +
                                     QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

DatabaseConnection::~DatabaseConnection() {
    close();
    QSqlDatabase::removeDatabase(fConnectionName);
}

void DatabaseConnection::createDatabase(const QString& creationStatement) {
    ensurePrivateLockFolder();
    fTrace.record(SqlTrace::Category::Other, withoutPassword(creationStatement));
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
    QSqlDatabase db = QSqlDatabase::contains(fConnectionName)
                          ? QSqlDatabase::database(fConnectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), fConnectionName);
    db.setDatabaseName(fDatabase);
    db.setUserName(fUser);
    db.setPassword(fPassword);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    const QString message =
        QStringLiteral("connect to \"%1\" as user \"%2\"").arg(fDatabase, fUser);
    if (!db.open())
        fail(SqlTrace::Category::Connect, message, db.lastError().text());
    fTrace.record(SqlTrace::Category::Connect, message);
}

void DatabaseConnection::close() {
    if (!QSqlDatabase::contains(fConnectionName))
        return;
    QSqlDatabase db = QSqlDatabase::database(fConnectionName, false);
    if (!db.isOpen())
        return;
    db.close();
    fTrace.record(SqlTrace::Category::Disconnect,
                  QStringLiteral("disconnect from \"%1\"").arg(fDatabase));
}

bool DatabaseConnection::isOpen() const {
    return QSqlDatabase::contains(fConnectionName) &&
           QSqlDatabase::database(fConnectionName, false).isOpen();
}

void DatabaseConnection::StartTransaction() {
    QSqlDatabase db = QSqlDatabase::database(fConnectionName, false);
    if (fInTransaction)
        fail(SqlTrace::Category::Transaction, QStringLiteral("start transaction"),
             QStringLiteral("A transaction is already running"));
    if (!db.transaction())
        fail(SqlTrace::Category::Transaction, QStringLiteral("start transaction"),
             db.lastError().text());
    fInTransaction = true;
    fChangedInTransaction.clear();
    fTrace.record(SqlTrace::Category::Transaction, QStringLiteral("start transaction"));
}

void DatabaseConnection::Commit() {
    QSqlDatabase db = QSqlDatabase::database(fConnectionName, false);
    if (!db.commit())
        fail(SqlTrace::Category::Transaction, QStringLiteral("commit"), db.lastError().text());
    fInTransaction = false;
    fChangedInTransaction.clear();
    fTrace.record(SqlTrace::Category::Transaction, QStringLiteral("commit"));
}

void DatabaseConnection::Rollback() {
    QSqlDatabase db = QSqlDatabase::database(fConnectionName, false);
    const bool rolledBack = db.rollback();
    const QString error = db.lastError().text();
    fInTransaction = false;
    reopenChangedDatasets();
    if (!rolledBack)
        fail(SqlTrace::Category::Transaction, QStringLiteral("rollback"), error);
    fTrace.record(SqlTrace::Category::Transaction, QStringLiteral("rollback"));
}

void DatabaseConnection::RollbackQuietly() noexcept {
    try {
        Rollback();
    } catch (...) {
    }
}

// Rows appended inside a rolled-back transaction, and changes that never
// reached the database, must not be found by a later lookup nor be sent
// again: the datasets that changed are read afresh from what is committed.
void DatabaseConnection::reopenChangedDatasets() {
    const std::vector<RecordDataset*> changed = std::exchange(fChangedInTransaction, {});
    for (RecordDataset* dataset : changed) {
        try {
            dataset->close();
            dataset->open();
        } catch (const DatabaseError&) {
            // Closed is still better than holding rows that are not stored.
            dataset->close();
        }
    }
}

QSqlQuery DatabaseConnection::execute(const QString& sql, const QVariantMap& parameters) {
    QSqlQuery query(QSqlDatabase::database(fConnectionName, false));
    query.setForwardOnly(true);
    fTrace.record(SqlTrace::Category::Prepare, sql);
    if (!query.prepare(sql))
        fail(SqlTrace::Category::Prepare, sql, query.lastError().text());
    if (!parameters.isEmpty()) {
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        fTrace.record(SqlTrace::Category::BindPrepared, describeBindings(parameters));
    }
    if (!query.exec())
        fail(SqlTrace::Category::ExecutePrepared, sql, query.lastError().text());
    fTrace.record(SqlTrace::Category::ExecutePrepared, sql);
    return query;
}

void DatabaseConnection::executeDirect(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(fConnectionName, false));
    if (!query.exec(sql))
        fail(SqlTrace::Category::Execute, sql, query.lastError().text());
    fTrace.record(SqlTrace::Category::Execute, sql);
}

void DatabaseConnection::forget(RecordDataset& dataset) {
    std::erase(fChangedInTransaction, &dataset);
}

void DatabaseConnection::noteChanged(RecordDataset& dataset) {
    if (fInTransaction &&
        std::ranges::find(fChangedInTransaction, &dataset) == fChangedInTransaction.end())
        fChangedInTransaction.push_back(&dataset);
}

void DatabaseConnection::fail(SqlTrace::Category category, const QString& message,
                              const QString& error, int code) {
    fTrace.recordError(category, message, code, error);
    throw DatabaseError(error);
}
