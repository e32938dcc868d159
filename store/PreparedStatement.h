#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <optional>

class DatabaseConnection;

// A statement with positional parameters ("?") that is prepared when it is
// first run, and only then: one that a call may not need costs nothing.
// Raises DatabaseError.
class PreparedStatement {
public:
    PreparedStatement(DatabaseConnection& connection, QString sql);

    // Runs the statement with these values; its rows are read from the result.
    QSqlQuery& run(const QVariantList& values);

private:
    DatabaseConnection& m_connection;
    QString m_sql;
    std::optional<QSqlQuery> m_query;
};
