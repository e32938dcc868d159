#pragma once

#include "SqlTrace.h"
#include "StopRequest.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <unordered_map>

class DatabaseLock;
class QSqlError;

// The one connection to the database: a local file through the embedded
// engine, or a database on a server through the client's remote provider
// alone. Outside startTransaction/commit every statement is committed at once.
// Every event goes to the SQL trace; the password never does. The connection
// knows nothing of what is built on it: it announces each rollback, and
// whoever holds rows of that transaction in memory reacts.
//
// A statement that fails because another writer got there first (a duplicate
// in a unique index, a row changed by another transaction, a deadlock) raises
// a DatabaseError of the kind Conflict.
class DatabaseConnection : public QObject {
    Q_OBJECT
public:
    explicit DatabaseConnection(SqlTrace& trace);
    ~DatabaseConnection() override;
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // A local file, opened by the embedded engine.
    void setDatabase(const QString& path);
    // A database on a server: host[/port]:path-or-alias.
    void setServerDatabase(const QString& location);
    QString database() const { return m_database; }
    void setUser(const QString& user) { m_user = user; }
    void setPassword(const QString& password) { m_password = password; }

    // What the embedded engine needs of the process before its first call (a
    // private lock folder, a fixed time zone), for calls that do not go
    // through a connection.
    static void prepareEngine();
    // Creates the database file with the given CREATE DATABASE statement; the
    // statement is traced without its password.
    void createDatabase(const QString& creationStatement);
    // Switches the engine's forced writes (a synchronous write for every page
    // written) of an existing file that nobody has open.
    void setForcedWrites(const QString& path, bool forced);
    // Makes sure the server holds the database; true when it was created.
    // Where the server cannot open it, it is created empty when `mayCreate`,
    // and otherwise DatabaseError of the kind Missing is raised, with the
    // server's words. Opens nothing.
    bool findOrCreateServerDatabase(bool mayCreate);
    // For the program's own local file: every open shares the DatabaseLock
    // beside it, and close() gives it back; an open while a restore holds the
    // lock alone raises DatabaseError.
    void shareLockBeside(const QString& databasePath) { m_lockedDatabase = databasePath; }
    void open();
    void close();
    bool isOpen() const;
    // Whether the database still answers: false when the connection is
    // closed or its server or file went away. Raises nothing.
    bool answers();

    // From any thread: every statement from now on raises a DatabaseError of
    // the kind Stopped instead of running, so that long work on this
    // connection ends at its next statement and its transaction is rolled
    // back. Rolling back still works.
    void requestStop() { m_stop.request(); }
    bool stopRequested() const { return m_stop.requested(); }
    // Makes this connection stop on that request (and share its own from now
    // on), so that work which opens its own connection can be stopped from
    // outside. Set before the work starts.
    void followStop(const StopRequest& stop) { m_stop = stop; }
    const StopRequest& stopRequest() const { return m_stop; }
    // Raises the DatabaseError of a stop once one is requested: for long work
    // between statements. What names the step that does not run.
    void refuseWhenStopped(const QString& what);
    // While set: a statement (a commit excepted) that finds `wanted` true
    // raises a DatabaseError of the kind GaveWay instead of running, so that
    // work which can be done again later ends at its next statement for
    // other work, and its transaction is rolled back. Set and asked on the
    // connection's own thread; an empty function ends it.
    void giveWayWhen(std::function<bool()> wanted) { m_giveWay = std::move(wanted); }

    void startTransaction();
    void commit();
    // Ends the transaction and announces it (rolledBack), whether or not the
    // engine's rollback succeeded: either way nothing of it is stored.
    void rollback();
    // rollback after a failure: an error of the rollback itself must not hide
    // the failure that led to it, so it is dropped.
    void rollbackQuietly() noexcept;
    bool inTransaction() const { return m_inTransaction; }
    // Numbers the transactions of this connection from 1; 0 outside one.
    quint64 transactionNumber() const { return m_inTransaction ? m_transactionNumber : 0; }
    // How many transactions this connection has started.
    quint64 transactionsStarted() const { return m_transactionNumber; }

    // Runs one statement with its parameters bound by name; returns the query
    // positioned before its first row. Raises DatabaseError.
    QSqlQuery execute(const QString& sql, const QVariantMap& parameters = {});
    // Runs one statement that returns no rows; returns how many rows it
    // changed. Raises DatabaseError.
    int executeCounting(const QString& sql, const QVariantMap& parameters = {});
    // Runs one statement without parameters (schema statements).
    void executeDirect(const QString& sql);

    // A statement with positional parameters ("?"), prepared once to be run
    // many times inside the current transaction: the engine's handle does not
    // outlive it. A statement of the same text given back in this
    // transaction is handed out again instead. Raises DatabaseError.
    QSqlQuery prepare(const QString& sql);
    void executePrepared(QSqlQuery& query, const QVariantList& values);
    // Keeps a statement from prepare() for the next user of its text, until
    // the transaction it was prepared in ends; its rows are dropped.
    void giveBack(const QString& sql, QSqlQuery&& query, quint64 transaction);

    // Inside a transaction: a point that rollbackToSavepoint returns to, so
    // that a part of the transaction can fail alone.
    void setSavepoint(const QString& name);
    void releaseSavepoint(const QString& name);
    // Undoes the transaction's work since the savepoint and announces it
    // (rolledBackToSavepoint), whether or not the engine's rollback succeeded.
    void rollbackToSavepoint(const QString& name);

    SqlTrace& trace() { return m_trace; }

signals:
    // The transaction of that number has been rolled back.
    void rolledBack(quint64 transaction);
    // Part of the transaction of that number, still open, has been undone.
    void rolledBackToSavepoint(quint64 transaction);

private:
    // Raises the DatabaseError of a stop, or of giving way.
    void refuseToRun(const QString& sql);
    // A statement given back in this transaction, or a new one.
    QSqlQuery takePrepared(const QString& sql);
    QSqlQuery run(const QString& sql, const QVariantMap& parameters);
    void dropPrepared();
    void shareLock();
    [[noreturn]] void fail(SqlTrace::Category category, const QString& message,
                           const QString& error, int code = 0);
    [[noreturn]] void fail(SqlTrace::Category category, const QString& message,
                           const QSqlError& error);

    SqlTrace& m_trace;
    QString m_connectionName;
    QString m_database;
    QString m_user;
    QString m_password;
    bool m_onServer = false;
    bool m_inTransaction = false;
    quint64 m_transactionNumber = 0;
    StopRequest m_stop;
    std::function<bool()> m_giveWay;
    QString m_lockedDatabase;
    std::unique_ptr<DatabaseLock> m_lock;
    // Statements of the current transaction not in use, by their text: a
    // page's meter blocks run the same few statements block after block.
    std::unordered_multimap<QString, QSqlQuery> m_prepared;
};
