#pragma once

#include "DatabaseConnection.h"
#include "Settings.h"
#include "SqlTrace.h"
#include "StatementRunner.h"

#include <QString>
#include <functional>

// The database for the whole run: its connection. Nothing is held in
// memory: storing looks rows up in the database through its indexes. The
// database is the file in the documents folder, or one on a server when the
// settings name its location; then several copies of the program may write
// to it at once.
class Database {
public:
    explicit Database(const Settings& settings);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // What prepare() does where the server holds no database at the location.
    // A database that was there and is not now (a disk not mounted on the
    // server) must not be replaced by an empty one, which would split the
    // history in two: only the user's word creates one.
    enum class MissingOnServer { Refuse, Create };

    // Finds the database, or creates the local file with its whole schema;
    // connects and upgrades the schema. With a server location the local file
    // is never touched and the embedded engine never started; a database the
    // server does not hold is created only when `missing` says so, and
    // otherwise raises DatabaseError of the kind Missing.
    // Raises DatabaseError.
    void prepare(MissingOnServer missing = MissingOnServer::Refuse);
    // Connects to the existing file, or to the server location when one is
    // set, and does nothing else: no folder or file is made, the schema is
    // neither created nor completed. For work that must leave the file as it
    // is. Raises DatabaseError, also when the file does not exist.
    void openExisting();
    // Closes the connection and opens it again, for a database that was lost
    // (a server that went away and came back). Raises DatabaseError.
    void reconnect();
    QString dataFolder() const;
    QString databasePath() const;
    // Where a new file is built until its schema is complete.
    QString partialDatabasePath() const;

    // Runs one write (a transaction of its own, all or nothing) and runs it
    // again when it fails with a conflict: another copy of the program wrote
    // the same rows first. Raises the last error after kConflictAttempts
    // tries, and any other error at once.
    static constexpr int kConflictAttempts = 5;
    void writeRetryingConflicts(const std::function<void()>& write);

    DatabaseConnection& connection() { return m_connection; }
    SqlTrace& trace() { return m_trace; }

private:
    void findOrCreateFile();
    // The trace file and the user the connection logs in as.
    void setCredentials();
    bool findOrCreateOnServer(const QString& location, MissingOnServer missing);
    void useServer(const QString& location);
    void buildNewDatabase(const QString& path);
    void createSchema();
    void createIdGenerator(const QString& table, const QString& column);

    const Settings& m_settings;
    SqlTrace m_trace;
    DatabaseConnection m_connection;
    StatementRunner m_statements;
};
