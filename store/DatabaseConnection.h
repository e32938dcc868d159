#pragma once

#include "SqlTrace.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

class RecordDataset;

// The one connection to the local database file, through the embedded engine.
// Outside StartTransaction/Commit every statement is committed at once. Every
// event goes to the SQL trace.
class DatabaseConnection {
public:
    explicit DatabaseConnection(SqlTrace& trace);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    void setDatabase(const QString& path) { fDatabase = path; }
    QString database() const { return fDatabase; }
    void setUser(const QString& user) { fUser = user; }
    void setPassword(const QString& password) { fPassword = password; }

    // Creates the database file with the given CREATE DATABASE statement; the
    // statement is traced without its password.
    void createDatabase(const QString& creationStatement);
    void open();
    void close();
    bool isOpen() const;

    void StartTransaction();
    void Commit();
    // Ends the transaction and brings every record dataset that changed inside
    // it back in line with the database.
    void Rollback();
    // Rollback after a failure: an error of the rollback itself must not hide
    // the failure that led to it, so it is dropped.
    void RollbackQuietly() noexcept;
    bool inTransaction() const { return fInTransaction; }

    // Runs one statement with its parameters bound by name; returns the query
    // positioned before its first row. Raises DatabaseError.
    QSqlQuery execute(const QString& sql, const QVariantMap& parameters = {});
    // Runs one statement without parameters (schema statements).
    void executeDirect(const QString& sql);

    // A record dataset reports each change it makes; those made inside a
    // transaction are undone in memory when the transaction is rolled back.
    void noteChanged(RecordDataset& dataset);
    void forget(RecordDataset& dataset);

    SqlTrace& trace() { return fTrace; }

private:
    [[noreturn]] void fail(SqlTrace::Category category, const QString& message,
                           const QString& error, int code = 0);
    void reopenChangedDatasets();

    SqlTrace& fTrace;
    QString fConnectionName;
    QString fDatabase;
    QString fUser;
    QString fPassword;
    bool fInTransaction = false;
    std::vector<RecordDataset*> fChangedInTransaction;
};
