#pragma once

#include "BatchStatement.h"
#include "TableColumn.h"
#include "TableIndex.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <vector>

// A stored table described once: its columns with their types, lengths,
// defaults and null flags, and its indexes. The table's CREATE statement, the
// INSERT and UPDATE statements that storing runs and the lengths that storing
// checks all come from here, so that they cannot disagree.
//
// Every row gets its ID from the table's generator (<TABLE>_ID_GEN), through
// a trigger when the statement gives none.
class TableDescription {
public:
    // A column a statement writes and the value it takes: the parameter named
    // after the column, unless an SQL expression is given.
    struct Assignment {
        Assignment(QLatin1String column) : column(column) {}
        Assignment(QLatin1String column, QString value) : column(column), value(std::move(value)) {}
        Assignment(const QString& column) : column(column) {}

        QString column;
        QString value; // the parameter :COLUMN when empty
    };

    // Each column given its parameter.
    static std::vector<Assignment> assignments(const QStringList& columns);

    // A table added later is missing from files of earlier versions:
    // SchemaUpgrade makes it, in them and in every new file.
    TableDescription(QLatin1String name, std::vector<TableColumn> columns,
                     std::vector<TableIndex> indexes, bool addedLater = false);

    QLatin1String name() const { return m_name; }
    const std::vector<TableColumn>& columns() const { return m_columns; }
    const std::vector<TableIndex>& indexes() const { return m_indexes; }
    bool addedLater() const { return m_addedLater; }
    QString generator() const;

    // Raises DatabaseError for a name the table does not have.
    const TableColumn& column(const QString& name) const;
    // How many characters a VARCHAR column holds; raises DatabaseError for
    // any other column.
    int textLength(const QString& column) const;

    // The statement as its lines, without the columns added later.
    QStringList createStatement() const;
    QString addColumnStatement(const QString& column) const;
    QString insertStatement(const std::vector<Assignment>& values) const;
    QString updateStatement(const std::vector<Assignment>& values, const QString& key) const;
    // The parameters named after these columns, typed as the columns are.
    std::vector<BatchStatement::Parameter> parameters(const QStringList& columns) const;

private:
    QString valueOf(const Assignment& assignment) const;

    QLatin1String m_name;
    std::vector<TableColumn> m_columns;
    std::vector<TableIndex> m_indexes;
    bool m_addedLater = false;
};
