#pragma once

#include <QStringList>

class DatabaseConnection;

// Runs single statements, each given as lines joined by CR LF.
class WorkQuery {
public:
    explicit WorkQuery(DatabaseConnection& connection) : fConnection(connection) {}

    void clear() { fSql.clear(); }
    void add(const QString& line) { fSql.append(line); }
    void ExecSQL();
    // Clears the statement, adds the lines and executes them.
    void run(const QStringList& lines);
    QString text() const { return fSql.join(QStringLiteral("\r\n")); }

private:
    DatabaseConnection& fConnection;
    QStringList fSql;
};
