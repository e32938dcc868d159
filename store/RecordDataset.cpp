#include "RecordDataset.h"

#include "DatabaseConnection.h"
#include "DatabaseError.h"
#include "Sequence.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

constexpr QChar kKeySeparator(0x1F);

QString comparableText(const QVariant& value) {
    return value.isNull() ? QString() : value.toString().toCaseFolded();
}

// locate finds the first row holding a key, so a later row never replaces it.
template <typename Table> void rememberFirst(Table& table, const QString& key, int row) {
    if (!table.firstRow.contains(key))
        table.firstRow.insert(key, row);
}

QStringList parameterNames(const QString& sql) {
    static const QRegularExpression parameter(QStringLiteral(":([A-Za-z_][A-Za-z0-9_$]*)"));
    QStringList names;
    for (const QRegularExpressionMatch& match : parameter.globalMatch(sql)) {
        if (!names.contains(match.captured(1)))
            names << match.captured(1);
    }
    return names;
}

} // namespace

// ---------------------------------------------------------------- Field

QVariant Field::value() const {
    return m_dataset.currentValue(m_column);
}

bool Field::isNull() const {
    return value().isNull();
}

QString Field::asString() const {
    return value().toString();
}

int Field::asInteger() const {
    return value().toInt();
}

double Field::asFloat() const {
    return value().toDouble();
}

QDateTime Field::asDateTime() const {
    return value().toDateTime();
}

void Field::setValue(const QVariant& value) {
    m_dataset.setCurrentValue(m_column, value);
}

// ---------------------------------------------------------------- RecordDataset

RecordDataset::RecordDataset(QString name, DatabaseConnection& connection)
    : m_name(std::move(name)), m_connection(connection) {
    connect(&m_connection, &DatabaseConnection::rolledBack, this, &RecordDataset::takeRollback);
}

RecordDataset::~RecordDataset() = default;

void RecordDataset::setSql(const QStringList& lines) {
    m_sql = lines;
}

QString RecordDataset::sqlText() const {
    return m_sql.join(QStringLiteral("\r\n"));
}

void RecordDataset::setDerivedInsert(const QString& table, const QStringList& columns) {
    m_derivedTable = table;
    m_derivedColumns = columns;
}

void RecordDataset::setSequence(Sequence* sequence, const QString& field) {
    m_sequence = sequence;
    m_sequenceField = field;
}

void RecordDataset::open() {
    if (active())
        return;
    QSqlQuery query = m_connection.execute(sqlText());
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);

    std::vector<Row> rows;
    while (query.next()) {
        Row row(names.size());
        for (int i = 0; i < names.size(); ++i)
            row[i] = query.value(i);
        rows.push_back(std::move(row));
    }

    m_fieldNames = names;
    m_rows = std::move(rows);
    m_changes.clear();
    m_lookups.clear();
    m_state = State::Browse;
    m_current = m_rows.empty() ? -1 : 0;
    m_eof = m_current < 0;
    emit rowsReset();
}

void RecordDataset::close() {
    m_state = State::Inactive;
    m_fieldNames.clear();
    m_rows.clear();
    m_changes.clear();
    m_lookups.clear();
    m_buffer.clear();
    m_editedRow = -1;
    m_current = -1;
    m_eof = true;
    emit rowsReset();
}

void RecordDataset::setActive(bool active) {
    if (active)
        open();
    else
        close();
}

int RecordDataset::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_fieldNames.size(); ++i) {
        if (m_fieldNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Field RecordDataset::field(const QString& name) {
    requireActive();
    const int column = fieldIndex(name);
    if (column < 0)
        throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(m_name, name));
    return Field(*this, column);
}

int RecordDataset::recordCount() const {
    return static_cast<int>(m_rows.size());
}

bool RecordDataset::eof() const {
    return m_eof;
}

QVariant RecordDataset::valueAt(int index, int column) const {
    return m_rows.at(index).at(column);
}

void RecordDataset::first() {
    requireActive();
    m_current = recordCount() > 0 ? 0 : -1;
    m_eof = m_current < 0;
}

void RecordDataset::next() {
    requireActive();
    if (m_current + 1 < recordCount())
        ++m_current;
    else
        m_eof = true;
}

bool RecordDataset::locate(const QStringList& fields, const QVariantList& values) {
    requireBrowse();
    if (fields.size() != values.size())
        throw DatabaseError(QStringLiteral("%1: %2 fields but %3 values")
                                .arg(m_name)
                                .arg(fields.size())
                                .arg(values.size()));
    std::vector<int> columns;
    for (const QString& field : fields) {
        const int column = fieldIndex(field.trimmed());
        if (column < 0)
            throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(m_name, field));
        columns.push_back(column);
    }
    QStringList keyParts;
    for (const QVariant& value : values)
        keyParts << comparableText(value);

    const std::optional<int> found = findRow(columns, keyParts.join(kKeySeparator));
    if (!found)
        return false;
    m_current = *found;
    m_eof = false;
    return true;
}

void RecordDataset::append() {
    requireBrowse();
    m_buffer.assign(m_fieldNames.size(), QVariant());
    m_editedRow = -1;
    m_state = State::Insert;
    noteChanged();
}

void RecordDataset::edit() {
    requireBrowse();
    if (m_current < 0) {
        append();
        return;
    }
    m_editedRow = m_current;
    m_buffer = m_rows[m_editedRow];
    m_state = State::Edit;
    noteChanged();
}

void RecordDataset::post() {
    requireActive();
    if (m_state == State::Browse)
        return;
    noteChanged();
    if (m_state == State::Insert) {
        const int idColumn = m_sequence ? fieldIndex(m_sequenceField) : -1;
        if (idColumn >= 0 &&
            (m_buffer[idColumn].isNull() || m_buffer[idColumn].toString().isEmpty()))
            m_buffer[idColumn] = m_sequence->nextValue();
        const int row = static_cast<int>(m_rows.size());
        m_rows.push_back(std::move(m_buffer));
        m_changes.push_back({ChangeKind::Insert, row});
        for (LookupTable& table : m_lookups)
            rememberFirst(table, locateKey(m_rows[row], table.columns), row);
        m_state = State::Browse;
        m_current = row;
    } else {
        const int row = m_editedRow;
        m_rows[row] = std::move(m_buffer);
        const bool logged = std::ranges::any_of(
            m_changes, [row](const Change& change) { return change.row == row; });
        if (!logged)
            m_changes.push_back({ChangeKind::Modify, row});
        // An edit can change any key; the lookup tables are rebuilt when next needed.
        m_lookups.clear();
        m_state = State::Browse;
    }
    m_buffer.clear();
    m_editedRow = -1;
    m_eof = m_current < 0;
    emit rowsReset();
}

void RecordDataset::cancel() {
    if (m_state == State::Insert || m_state == State::Edit)
        m_state = State::Browse;
    m_buffer.clear();
    m_editedRow = -1;
}

void RecordDataset::applyUpdates() {
    requireActive();
    post();
    if (m_changes.empty())
        return;
    noteChanged();
    for (const Change& change : m_changes)
        applyChange(change);
}

void RecordDataset::commitUpdates() {
    m_changes.clear();
}

QVariant RecordDataset::currentValue(int column) const {
    if (m_state == State::Insert || m_state == State::Edit)
        return m_buffer.at(column);
    if (m_current < 0)
        return {};
    return m_rows.at(m_current).at(column);
}

void RecordDataset::setCurrentValue(int column, const QVariant& value) {
    if (m_state != State::Insert && m_state != State::Edit)
        throw DatabaseError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(m_name));
    m_buffer.at(column) = value;
}

void RecordDataset::requireActive() const {
    if (!active())
        throw DatabaseError(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(m_name));
}

// A pending edit or append is posted first, as the move away from it would.
void RecordDataset::requireBrowse() {
    requireActive();
    post();
}

void RecordDataset::noteChanged() {
    if (m_connection.inTransaction())
        m_changedInTransaction = m_connection.transactionNumber();
}

// Rows appended inside a rolled-back transaction, and changes that never
// reached the database, must not be found by a later lookup nor be sent
// again: the dataset is read afresh from what is committed.
void RecordDataset::takeRollback(quint64 transaction) {
    if (transaction != m_changedInTransaction || !active())
        return;
    m_changedInTransaction = 0;
    close();
    try {
        open();
    } catch (const DatabaseError&) {
        // Closed is still better than holding rows that are not stored.
        close();
    }
}

void RecordDataset::applyChange(const Change& change) {
    const Row& row = m_rows.at(change.row);
    QVariantMap parameters;
    QString sql;
    if (change.kind == ChangeKind::Insert) {
        sql = insertStatementFor(row, parameters);
    } else {
        if (m_modifySql.isEmpty())
            throw DatabaseError(QStringLiteral("%1: no statement to modify a row").arg(m_name));
        sql = m_modifySql.join(QStringLiteral("\r\n"));
    }
    if (parameters.isEmpty()) {
        for (const QString& name : parameterNames(sql)) {
            const int column = fieldIndex(name);
            parameters.insert(name, column >= 0 ? row.at(column) : QVariant());
        }
    }
    m_connection.execute(sql, parameters);
}

QString RecordDataset::insertStatementFor(const Row& row, QVariantMap& parameters) const {
    if (!m_insertSql.isEmpty())
        return m_insertSql.join(QStringLiteral("\r\n"));
    if (m_derivedTable.isEmpty())
        throw DatabaseError(QStringLiteral("%1: no statement to insert a row").arg(m_name));
    // Columns the row leaves empty are not named, so they take their defaults.
    QStringList columns;
    QStringList placeholders;
    for (const QString& name : m_derivedColumns) {
        const int column = fieldIndex(name);
        if (column < 0 || row.at(column).isNull())
            continue;
        columns << name;
        placeholders << QLatin1Char(':') + name;
        parameters.insert(name, row.at(column));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(m_derivedTable, columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(',')));
}

QString RecordDataset::locateKey(const Row& row, const std::vector<int>& columns) const {
    QStringList parts;
    for (const int column : columns)
        parts << comparableText(row.at(column));
    return parts.join(kKeySeparator);
}

std::optional<int> RecordDataset::findRow(const std::vector<int>& columns, const QString& key) {
    // The page readers look rows up again and again among many: a table from
    // key to first row, kept up to date as rows are appended, answers at once.
    QString tableName;
    for (const int column : columns)
        tableName += QString::number(column) + QLatin1Char(',');
    auto table = m_lookups.find(tableName);
    if (table == m_lookups.end()) {
        LookupTable fresh{columns, {}};
        fresh.firstRow.reserve(static_cast<qsizetype>(m_rows.size()));
        for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
            rememberFirst(fresh, locateKey(m_rows[row], columns), row);
        table = m_lookups.insert(tableName, std::move(fresh));
    }
    const auto hit = table->firstRow.constFind(key);
    if (hit == table->firstRow.cend())
        return std::nullopt;
    return *hit;
}
