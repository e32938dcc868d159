/*
 * Derives a table's SQL from its column list: CREATE and ALTER TABLE texts with lower-case names,
 * and INSERT and UPDATE texts with upper-case column names and :COLUMN parameters. Each column
 * name a caller passes is first looked up without regard to case, so an unknown name raises
 * DatabaseError before any text reaches the engine.
 */
#include "TableDescription.h"

#include "DatabaseError.h"

#include <algorithm>

std::vector<TableDescription::Assignment>
TableDescription::assignments(const QStringList& columns) {
    // Each name goes through the QString constructor and leaves value empty, so every column later
    // takes its own parameter.
    return {columns.begin(), columns.end()};
}

TableDescription::TableDescription(QLatin1String name, std::vector<TableColumn> columns,
                                   std::vector<TableIndex> indexes, bool addedLater)
    : m_name(name), m_columns(std::move(columns)), m_indexes(std::move(indexes)),
      m_addedLater(addedLater) {}

QString TableDescription::generator() const {
    // For a table named CP this gives CP_ID_GEN.
    return m_name + QStringLiteral("_ID_GEN");
}

const TableColumn& TableDescription::column(const QString& name) const {
    const auto found = std::find_if(m_columns.begin(), m_columns.end(), [&](const TableColumn& c) {
        return name.compare(c.name, Qt::CaseInsensitive) == 0;
    });
    if (found == m_columns.end())
        throw DatabaseError(QStringLiteral("no column %1 in table %2").arg(name, m_name));
    return *found;
}

int TableDescription::textLength(const QString& name) const {
    const TableColumn& text = column(name);
    if (text.type != TableColumn::Type::VarChar)
        throw DatabaseError(QStringLiteral("column %1 of %2 is no text").arg(name, m_name));
    return text.length;
}

QStringList TableDescription::createStatement() const {
    QStringList definitions;
    for (const TableColumn& column : m_columns) {
        if (!column.addedLater)
            definitions << QStringLiteral("  ") + column.definition() + QLatin1Char(',');
    }
    // Chops the comma after the last definition; at least one column must not be added later, so
    // that the list has a last line.
    definitions.last().chop(1);
    return QStringList{QStringLiteral("CREATE TABLE ") + QString(m_name).toLower() +
                       QStringLiteral(" (")} +
           definitions + QStringList{QStringLiteral(")")};
}

QString TableDescription::addColumnStatement(const QString& name) const {
    return QStringLiteral("ALTER TABLE %1 ADD %2")
        .arg(QString(m_name).toLower(), column(name).definition());
}

QString TableDescription::valueOf(const Assignment& assignment) const {
    column(assignment.column); // a name the table lacks fails here, not in the engine
    // ADDR and addr both give :ADDR because the name is upper-cased, while a given value such as
    // CURRENT_TIMESTAMP stands as SQL text.
    return assignment.value.isEmpty() ? QLatin1Char(':') + assignment.column.toUpper()
                                      : assignment.value;
}

QString TableDescription::insertStatement(const std::vector<Assignment>& values) const {
    QStringList names;
    QStringList given;
    for (const Assignment& value : values) {
        given << valueOf(value);
        names << value.column.toUpper();
    }
    // The table name is used as it stands, unlike the lower-cased name in the CREATE text.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(m_name, names.join(QStringLiteral(", ")), given.join(QStringLiteral(", ")));
}

QString TableDescription::updateStatement(const std::vector<Assignment>& values,
                                          const QString& key) const {
    QStringList set;
    for (const Assignment& value : values)
        set << value.column.toUpper() + QStringLiteral(" = ") + valueOf(value);
    // The key takes its own parameter: for table CP, the columns {addr} with key "id" give UPDATE
    // CP SET ADDR = :ADDR WHERE ID = :ID.
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(m_name, set.join(QStringLiteral(", ")),
             key.toUpper() + QStringLiteral(" = ") + valueOf(Assignment(key)));
}

std::vector<BatchStatement::Parameter>
TableDescription::parameters(const QStringList& columns) const {
    std::vector<BatchStatement::Parameter> typed;
    // Each parameter is typed as its column, so a VARCHAR(255) column gives its parameter the type
    // VARCHAR(255).
    for (const QString& name : columns)
        typed.push_back({name.toUpper(), column(name).typeText()});
    return typed;
}
