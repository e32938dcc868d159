/*
 * Sends the collected lines, joined by CR LF, to the connection as one direct statement.
 */
#include "StatementRunner.h"

#include "DatabaseConnection.h"

void StatementRunner::execute() {
    m_connection.executeDirect(text());
}

void StatementRunner::run(const QStringList& lines) {
    clear();
    for (const QString& line : lines)
        add(line);
    execute();
}
