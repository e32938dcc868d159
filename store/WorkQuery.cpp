/*
 * Executes the buffered lines, joined with CR LF, as one direct statement; run replaces any
 * earlier text first.
 */
#include "WorkQuery.h"

#include "DatabaseConnection.h"

void WorkQuery::ExecSQL() {
    fConnection.executeDirect(text());
}

void WorkQuery::run(const QStringList& lines) {
    clear();
    for (const QString& line : lines)
        add(line);
    ExecSQL();
}
