/*
 * Prepares the statement on the first run() and records the transaction number at that moment. The
 * destructor hands the query back with that number, so the connection keeps it only within the
 * transaction it was prepared in.
 */
#include "PreparedStatement.h"

#include "DatabaseConnection.h"

PreparedStatement::PreparedStatement(DatabaseConnection& connection, QString sql)
    : m_connection(connection), m_sql(std::move(sql)) {}

PreparedStatement::~PreparedStatement() {
    if (m_query)
        m_connection.giveBack(m_sql, std::move(*m_query), m_transaction);
}

QSqlQuery& PreparedStatement::run(const QVariantList& values) {
    if (!m_query) {
        m_query = m_connection.prepare(m_sql);
        m_transaction = m_connection.transactionNumber();
    }
    m_connection.executePrepared(*m_query, values);
    return *m_query;
}
