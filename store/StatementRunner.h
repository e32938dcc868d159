#pragma once

#include <QStringList>

class DatabaseConnection;

// Runs single statements, each given as lines joined by CR LF.
class StatementRunner {
public:
    explicit StatementRunner(DatabaseConnection& connection) : m_connection(connection) {}

    void clear() { m_sql.clear(); }
    void add(const QString& line) { m_sql.append(line); }
    void execute();
    // Clears the statement, adds the lines and executes them.
    void run(const QStringList& lines);
    QString text() const { return m_sql.join(QStringLiteral("\r\n")); }

private:
    DatabaseConnection& m_connection;
    QStringList m_sql;
};
