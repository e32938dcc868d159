#pragma once

#include "DatabaseError.h"

#include <QLatin1String>
#include <QSqlQuery>
#include <QSqlRecord>

// Where each column of a query's rows is, by its name or alias, so that rows
// are read by name and never by position. The record is asked for once per
// run: the driver builds it anew on every call, and for a DECIMAL column it
// asks the system tables besides (statements here select money as DOUBLE
// PRECISION for that reason).
class NamedColumns {
public:
    explicit NamedColumns(const QSqlQuery& query)
        : m_record(query.record()), m_statement(query.lastQuery()) {}

    // Raises DatabaseError when the statement has no such column.
    int operator[](QLatin1String name) const {
        const int index = m_record.indexOf(name);
        if (index < 0)
            throw DatabaseError(QStringLiteral("no column %1 in: %2").arg(name, m_statement));
        return index;
    }
    int operator[](const char* name) const { return (*this)[QLatin1String(name)]; }

private:
    QSqlRecord m_record;
    QString m_statement;
};
