#include "RecordDataset.h"

#include "DatabaseConnection.h"

#include <QSqlQuery>
#include <QSqlRecord>

RecordDataset::RecordDataset(QString name, DatabaseConnection& connection)
    : m_name(std::move(name)), m_connection(connection) {}

RecordDataset::~RecordDataset() = default;

void RecordDataset::setSql(const QStringList& lines) {
    m_sql = lines;
}

QString RecordDataset::sqlText() const {
    return m_sql.join(QStringLiteral("\r\n"));
}

void RecordDataset::open() {
    if (m_active)
        return;
    QSqlQuery query = m_connection.execute(sqlText(), m_parameters);
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);

    std::vector<Row> rows;
    while (query.next()) {
        Row row(static_cast<size_t>(names.size()));
        for (int i = 0; i < names.size(); ++i)
            row[static_cast<size_t>(i)] = query.value(i);
        rows.push_back(std::move(row));
    }

    m_fieldNames = names;
    m_rows = std::move(rows);
    m_active = true;
    emit rowsReset();
}

void RecordDataset::close() {
    m_active = false;
    m_fieldNames.clear();
    m_rows.clear();
    emit rowsReset();
}

int RecordDataset::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_fieldNames.size(); ++i) {
        if (m_fieldNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant RecordDataset::valueAt(int row, int column) const {
    return m_rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}
