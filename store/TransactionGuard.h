#pragma once

class DatabaseConnection;

// One transaction on the connection for as long as the guard lives: started
// by the constructor, rolled back by the destructor unless commit() was
// reached. A failure anywhere in between therefore never leaves a transaction
// open nor rows of it in memory.
class TransactionGuard {
public:
    explicit TransactionGuard(DatabaseConnection& connection);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void commit();

private:
    DatabaseConnection& m_connection;
    bool m_open = true;
};
