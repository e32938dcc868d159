#include "Savepoint.h"

#include "DatabaseConnection.h"

Savepoint::Savepoint(DatabaseConnection& connection, QString name)
    : m_connection(connection), m_name(std::move(name)) {
    m_connection.setSavepoint(m_name);
}

// A failure to undo must not hide the failure that led to it; the
// transaction as a whole is then rolled back by its owner.
Savepoint::~Savepoint() {
    if (!m_open)
        return;
    try {
        m_connection.rollbackToSavepoint(m_name);
    } catch (...) {
    }
}

void Savepoint::release() {
    m_connection.releaseSavepoint(m_name);
    m_open = false;
}
