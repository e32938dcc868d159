#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <optional>

class DatabaseConnection;

// A statement with positional parameters ("?") that is prepared when it is
// first run, and only then: one that a call may not need costs nothing.
// Inside a transaction it is given back to the connection at its end, for
// the next statement of the same text. Raises DatabaseError.
class PreparedStatement {
public:
    PreparedStatement(DatabaseConnection& connection, QString sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // Runs the statement with these values; its rows are read from the result.
    QSqlQuery& run(const QVariantList& values);

private:
    DatabaseConnection& m_connection;
    QString m_sql;
    std::optional<QSqlQuery> m_query;
    quint64 m_transaction = 0; // the one it was prepared in
};
