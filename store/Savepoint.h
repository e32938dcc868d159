#pragma once

#include <QString>

class DatabaseConnection;

// A part of the current transaction that fails alone: set by the
// constructor, undone by the destructor unless release() was reached, while
// the transaction goes on.
class Savepoint {
public:
    Savepoint(DatabaseConnection& connection, QString name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    // Keeps the work done since the savepoint in the transaction.
    void release();

private:
    DatabaseConnection& m_connection;
    QString m_name;
    bool m_open = true;
};
