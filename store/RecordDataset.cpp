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

// Locate finds the first row holding a key, so a later row never replaces it.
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
    return fDataset.currentValue(fColumn);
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
    fDataset.setCurrentValue(fColumn, value);
}

// ---------------------------------------------------------------- RecordDataset

RecordDataset::RecordDataset(QString name, DatabaseConnection& connection)
    : fName(std::move(name)), fConnection(connection) {}

RecordDataset::~RecordDataset() {
    fConnection.forget(*this);
}

void RecordDataset::setSql(const QStringList& lines) {
    fSql = lines;
}

QString RecordDataset::sqlText() const {
    return fSql.join(QStringLiteral("\r\n"));
}

void RecordDataset::setDerivedInsert(const QString& table, const QStringList& columns) {
    fDerivedTable = table;
    fDerivedColumns = columns;
}

void RecordDataset::setSequence(Sequence* sequence, const QString& field) {
    fSequence = sequence;
    fSequenceField = field;
}

void RecordDataset::open() {
    if (active())
        return;
    QSqlQuery query = fConnection.execute(sqlText());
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

    fFieldNames = names;
    fRows = std::move(rows);
    fChanges.clear();
    fLookups.clear();
    fState = State::Browse;
    refilter();
    emit rowsReset();
    if (recordCount() > 0)
        scrolled();
}

void RecordDataset::close() {
    fState = State::Inactive;
    fFieldNames.clear();
    fRows.clear();
    fChanges.clear();
    fLookups.clear();
    fBuffer.clear();
    fVisible.clear();
    fEditedRow = -1;
    fCurrent = -1;
    fEof = true;
    emit rowsReset();
}

void RecordDataset::setActive(bool active) {
    if (active)
        open();
    else
        close();
}

int RecordDataset::fieldIndex(const QString& name) const {
    for (int i = 0; i < fFieldNames.size(); ++i) {
        if (fFieldNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Field RecordDataset::FieldByName(const QString& name) {
    requireActive();
    const int column = fieldIndex(name);
    if (column < 0)
        throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(fName, name));
    return Field(*this, column);
}

int RecordDataset::recordCount() const {
    return static_cast<int>(fFiltered ? fVisible.size() : fRows.size());
}

bool RecordDataset::eof() const {
    return fEof;
}

QVariant RecordDataset::valueAt(int index, int column) const {
    return fRows.at(rowOf(index)).at(column);
}

void RecordDataset::First() {
    requireActive();
    fCurrent = recordCount() > 0 ? 0 : -1;
    fEof = fCurrent < 0;
    scrolled();
}

void RecordDataset::Next() {
    requireActive();
    if (fCurrent + 1 < recordCount()) {
        ++fCurrent;
        scrolled();
    } else {
        fEof = true;
    }
}

void RecordDataset::moveTo(int index) {
    requireActive();
    if (index < 0 || index >= recordCount())
        throw DatabaseError(QStringLiteral("%1: no row %2").arg(fName).arg(index));
    fCurrent = index;
    fEof = false;
    scrolled();
}

bool RecordDataset::Locate(const QStringList& fields, const QVariantList& values) {
    requireBrowse();
    if (fields.size() != values.size())
        throw DatabaseError(QStringLiteral("%1: %2 fields but %3 values")
                                .arg(fName)
                                .arg(fields.size())
                                .arg(values.size()));
    std::vector<int> columns;
    for (const QString& field : fields) {
        const int column = fieldIndex(field.trimmed());
        if (column < 0)
            throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(fName, field));
        columns.push_back(column);
    }
    QStringList keyParts;
    for (const QVariant& value : values)
        keyParts << comparableText(value);

    const std::optional<int> found = findRow(columns, keyParts.join(kKeySeparator));
    if (!found)
        return false;
    fCurrent = *found;
    fEof = false;
    scrolled();
    return true;
}

void RecordDataset::Append() {
    requireBrowse();
    fBuffer.assign(fFieldNames.size(), QVariant());
    fEditedRow = -1;
    fState = State::Insert;
    fConnection.noteChanged(*this);
}

void RecordDataset::Edit() {
    requireBrowse();
    if (fCurrent < 0) {
        Append();
        return;
    }
    fEditedRow = rowOf(fCurrent);
    fBuffer = fRows[fEditedRow];
    fState = State::Edit;
    fConnection.noteChanged(*this);
}

void RecordDataset::Post() {
    requireActive();
    if (fState == State::Browse)
        return;
    fConnection.noteChanged(*this);
    if (fState == State::Insert) {
        const int idColumn = fSequence ? fieldIndex(fSequenceField) : -1;
        if (idColumn >= 0 && (fBuffer[idColumn].isNull() || fBuffer[idColumn].toString().isEmpty()))
            fBuffer[idColumn] = fSequence->nextValue();
        const int row = static_cast<int>(fRows.size());
        fRows.push_back(std::move(fBuffer));
        fChanges.push_back({ChangeKind::Insert, row});
        for (LookupTable& table : fLookups)
            rememberFirst(table, locateKey(fRows[row], table.columns), row);
        fState = State::Browse;
        refilter();
        const auto shown = fFiltered ? std::ranges::find(fVisible, row) - fVisible.begin()
                                     : static_cast<std::ptrdiff_t>(row);
        fCurrent = shown < recordCount() ? static_cast<int>(shown) : (recordCount() > 0 ? 0 : -1);
    } else {
        const int row = fEditedRow;
        fRows[row] = std::move(fBuffer);
        const bool logged = std::ranges::any_of(
            fChanges, [row](const Change& change) { return change.row == row; });
        if (!logged)
            fChanges.push_back({ChangeKind::Modify, row});
        // An edit can change any key; the lookup tables are rebuilt when next needed.
        fLookups.clear();
        fState = State::Browse;
        refilter();
        if (fFiltered) {
            const auto it = std::ranges::find(fVisible, row);
            fCurrent = it != fVisible.end() ? static_cast<int>(it - fVisible.begin())
                                            : (recordCount() > 0 ? 0 : -1);
        }
    }
    fBuffer.clear();
    fEditedRow = -1;
    fEof = fCurrent < 0;
    emit rowsReset();
}

void RecordDataset::Cancel() {
    if (fState == State::Insert || fState == State::Edit)
        fState = State::Browse;
    fBuffer.clear();
    fEditedRow = -1;
}

void RecordDataset::ApplyUpdates() {
    requireActive();
    Post();
    if (fChanges.empty())
        return;
    fConnection.noteChanged(*this);
    for (const Change& change : fChanges)
        applyChange(change);
}

void RecordDataset::CommitUpdates() {
    fChanges.clear();
}

void RecordDataset::setFilter(const QString& filter) {
    fFilter = filter;
    if (fFiltered && active()) {
        refilter();
        emit rowsReset();
    }
}

void RecordDataset::setFiltered(bool filtered) {
    fFiltered = filtered;
    if (active()) {
        refilter();
        emit rowsReset();
    }
}

QVariant RecordDataset::currentValue(int column) const {
    if (fState == State::Insert || fState == State::Edit)
        return fBuffer.at(column);
    if (fCurrent < 0)
        return {};
    return fRows.at(rowOf(fCurrent)).at(column);
}

void RecordDataset::setCurrentValue(int column, const QVariant& value) {
    if (fState != State::Insert && fState != State::Edit)
        throw DatabaseError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(fName));
    fBuffer.at(column) = value;
}

void RecordDataset::requireActive() const {
    if (!active())
        throw DatabaseError(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(fName));
}

// A pending edit or append is posted first, as the move away from it would.
void RecordDataset::requireBrowse() {
    requireActive();
    Post();
}

int RecordDataset::rowOf(int index) const {
    return fFiltered ? fVisible.at(index) : index;
}

void RecordDataset::refilter() {
    fVisible.clear();
    if (!fFiltered) {
        if (fRows.empty())
            fCurrent = -1;
        else if (fCurrent < 0 || fCurrent >= recordCount())
            fCurrent = 0;
        fEof = fCurrent < 0;
        return;
    }
    static const QRegularExpression condition(QStringLiteral("^\\s*(\\w+)\\s*=\\s*(-?\\d+)\\s*$"));
    const QRegularExpressionMatch match = condition.match(fFilter);
    const int column = match.hasMatch() ? fieldIndex(match.captured(1)) : -1;
    if (column >= 0) {
        const qlonglong wanted = match.captured(2).toLongLong();
        for (int row = 0; row < static_cast<int>(fRows.size()); ++row) {
            const QVariant& value = fRows[row][column];
            if (!value.isNull() && value.toLongLong() == wanted)
                fVisible.push_back(row);
        }
    }
    fCurrent = fVisible.empty() ? -1 : 0;
    fEof = fCurrent < 0;
}

void RecordDataset::scrolled() {
    emit afterScroll(*this);
}

void RecordDataset::applyChange(const Change& change) {
    const Row& row = fRows.at(change.row);
    QVariantMap parameters;
    QString sql;
    if (change.kind == ChangeKind::Insert) {
        sql = insertStatementFor(row, parameters);
    } else {
        if (fModifySql.isEmpty())
            throw DatabaseError(QStringLiteral("%1: no statement to modify a row").arg(fName));
        sql = fModifySql.join(QStringLiteral("\r\n"));
    }
    if (parameters.isEmpty()) {
        for (const QString& name : parameterNames(sql)) {
            const int column = fieldIndex(name);
            parameters.insert(name, column >= 0 ? row.at(column) : QVariant());
        }
    }
    fConnection.execute(sql, parameters);
}

QString RecordDataset::insertStatementFor(const Row& row, QVariantMap& parameters) const {
    if (!fInsertSql.isEmpty())
        return fInsertSql.join(QStringLiteral("\r\n"));
    if (fDerivedTable.isEmpty())
        throw DatabaseError(QStringLiteral("%1: no statement to insert a row").arg(fName));
    // Columns the row leaves empty are not named, so they take their defaults.
    QStringList columns;
    QStringList placeholders;
    for (const QString& name : fDerivedColumns) {
        const int column = fieldIndex(name);
        if (column < 0 || row.at(column).isNull())
            continue;
        columns << name;
        placeholders << QLatin1Char(':') + name;
        parameters.insert(name, row.at(column));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(fDerivedTable, columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(',')));
}

QString RecordDataset::locateKey(const Row& row, const std::vector<int>& columns) const {
    QStringList parts;
    for (const int column : columns)
        parts << comparableText(row.at(column));
    return parts.join(kKeySeparator);
}

std::optional<int> RecordDataset::findRow(const std::vector<int>& columns, const QString& key) {
    if (fFiltered) {
        for (int index = 0; index < recordCount(); ++index) {
            if (locateKey(fRows[rowOf(index)], columns) == key)
                return index;
        }
        return std::nullopt;
    }
    // The page readers look rows up again and again among many: a table from
    // key to first row, kept up to date as rows are appended, answers at once.
    QString tableName;
    for (const int column : columns)
        tableName += QString::number(column) + QLatin1Char(',');
    auto table = fLookups.find(tableName);
    if (table == fLookups.end()) {
        LookupTable fresh{columns, {}};
        fresh.firstRow.reserve(static_cast<qsizetype>(fRows.size()));
        for (int row = 0; row < static_cast<int>(fRows.size()); ++row)
            rememberFirst(fresh, locateKey(fRows[row], columns), row);
        table = fLookups.insert(tableName, std::move(fresh));
    }
    const auto hit = table->firstRow.constFind(key);
    if (hit == table->firstRow.cend())
        return std::nullopt;
    return *hit;
}
