#include "PreparedStatement.h"

#include "DatabaseConnection.h"

PreparedStatement::PreparedStatement(DatabaseConnection& connection, QString sql)
    : m_connection(connection), m_sql(std::move(sql)) {}

QSqlQuery& PreparedStatement::run(const QVariantList& values) {
    if (!m_query)
        m_query = m_connection.prepare(m_sql);
    m_connection.executePrepared(*m_query, values);
    return *m_query;
}
