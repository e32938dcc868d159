/*
 * Ties one transaction to the guard's lifetime: it is started on construction and rolled back
 * quietly on destruction unless commit() completed.
 */
#include "TransactionGuard.h"

#include "DatabaseConnection.h"

TransactionGuard::TransactionGuard(DatabaseConnection& connection) : m_connection(connection) {
    m_connection.startTransaction();
}

TransactionGuard::~TransactionGuard() {
    if (m_open)
        m_connection.rollbackQuietly();
}

void TransactionGuard::commit() {
    // m_open is cleared only after commit returns, so a commit that throws is still rolled back by
    // the destructor.
    m_connection.commit();
    m_open = false;
}
