/*
 * Hands out ids from a Firebird generator; reserve advances it by count in one statement and
 * returns the first id of that block.
 */
#include "Sequence.h"

#include "DatabaseConnection.h"
#include "DatabaseError.h"
#include "NamedColumns.h"

int Sequence::nextValue() {
    return reserve(1);
}

int Sequence::reserve(int count) {
    // Generator names come from the program, never from a page.
    QSqlQuery query =
        m_connection.execute(QStringLiteral("SELECT GEN_ID(%1, %2) AS LAST_ID FROM RDB$DATABASE")
                                 .arg(m_generator)
                                 .arg(count));
    if (!query.next())
        throw DatabaseError(QStringLiteral("Generator %1 gave no value").arg(m_generator));
    // GEN_ID returns the new value: a generator at 10 with reserve(5) gives 15, returning 11 for
    // ids 11 to 15.
    return query.value(NamedColumns(query)["LAST_ID"]).toInt() - count + 1;
}
