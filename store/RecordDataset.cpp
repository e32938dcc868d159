/*
 * Holds one query's rows in memory, read through the connection with named parameters and, when a
 * page size is set, a ROWS window added to the statement. open reads the first page (or everything
 * when the page size is 0) and fetchMore appends the next pages. reread and rereadNarrowed read as
 * many rows as are held into fresh containers, then replaceRows swaps them in. Every read ends in
 * readInto. m_complete drives canFetchMore and is set once a read returns fewer rows than were
 * asked for.
 */
#include "RecordDataset.h"

#include "DatabaseConnection.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <iterator>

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
    m_fieldNames.clear();
    m_rows.clear();
    // A throw from readRows comes before m_active is set, so the dataset stays closed.
    const int read = readRows(0, m_pageSize);
    m_active = true;
    // With a page size of 10, reading 7 rows marks the dataset complete. Reading exactly 10 leaves
    // it open to fetchMore, which may then find none.
    m_complete = m_pageSize == 0 || read < m_pageSize;
    emit rowsReset();
}

// The new rows replace the old ones only once they are read: a failure leaves
// the rows that were shown. As many rows as were read before are read again,
// so that a grid scrolled far down finds its place.
void RecordDataset::reread() {
    if (!m_active) {
        open();
        return;
    }
    const int wanted = rowsToReread();
    QStringList fieldNames;
    std::vector<Row> rows;
    const int read = readInto(0, wanted, fieldNames, rows);
    replaceRows(std::move(fieldNames), std::move(rows), wanted, read);
}

void RecordDataset::rereadNarrowed(const QStringList& lines, const QVariantMap& parameters) {
    const int wanted = rowsToReread();
    // With no page size, wanted is 0 and there is no window for the narrower statement to stand in
    // for, so reread reads everything.
    if (!m_active || wanted == 0) {
        reread();
        return;
    }
    QStringList fieldNames;
    std::vector<Row> rows;
    const int read = readNarrowed(lines, parameters, 0, wanted, fieldNames, rows);
    // Fewer rows than are held means the narrower statement does not cover them; its rows are
    // dropped.
    if (read < wanted) {
        reread();
        return;
    }
    replaceRows(std::move(fieldNames), std::move(rows), wanted, read);
}

bool RecordDataset::openNarrowed(const QStringList& lines, const QVariantMap& parameters) {
    // Returning false tells the caller to use open, which reads the whole statement.
    if (m_active || m_pageSize == 0)
        return false;
    QStringList fieldNames;
    std::vector<Row> rows;
    if (readNarrowed(lines, parameters, 0, m_pageSize, fieldNames, rows) < m_pageSize)
        return false;
    m_fieldNames = std::move(fieldNames);
    m_rows = std::move(rows);
    m_active = true;
    m_complete = false;
    emit rowsReset();
    return true;
}

int RecordDataset::rowsToReread() const {
    // At least one page: with a page size of 50, holding 20 rows asks for 50 and holding 120 asks
    // for 120.
    return m_pageSize == 0 ? 0 : std::max(m_pageSize, recordCount());
}

void RecordDataset::replaceRows(QStringList fieldNames, std::vector<Row> rows, int wanted,
                                int read) {
    m_fieldNames = std::move(fieldNames);
    m_rows = std::move(rows);
    m_complete = wanted == 0 || read < wanted;
    emit rowsReset();
}

void RecordDataset::fetchMore() {
    if (!canFetchMore())
        return;
    const int first = recordCount();
    // The narrowing is tried first; its 0 (a short page, discarded) falls back to the whole
    // statement from the same offset.
    int read = m_fetchNarrowing ? readNextPageNarrowed() : 0;
    if (read < m_pageSize)
        read = readRows(first, m_pageSize);
    m_complete = read < m_pageSize;
    // Reading 30 rows after 100 held reports rows 100 to 129; no signal is sent when nothing was
    // read.
    if (read > 0)
        emit rowsAppended(first, first + read - 1);
}

// The next page through the narrower statement, kept only when it is whole.
int RecordDataset::readNextPageNarrowed() {
    std::vector<Row> rows;
    // The copy is non-empty, so readInto adds no names and takes values by position, as many
    // columns as are held.
    QStringList fieldNames = m_fieldNames;
    const int read = readNarrowed(m_fetchNarrowing->lines, m_fetchNarrowing->parameters(*this),
                                  recordCount(), m_pageSize, fieldNames, rows);
    // A short page is dropped and m_rows stays untouched.
    if (read < m_pageSize)
        return 0;
    std::move(rows.begin(), rows.end(), std::back_inserter(m_rows));
    return read;
}

// The whole statement's parameters, and those of the narrower statement.
int RecordDataset::readNarrowed(const QStringList& lines, const QVariantMap& parameters, int from,
                                int count, QStringList& fieldNames, std::vector<Row>& rows) const {
    QVariantMap narrowedParameters = m_parameters;
    // On a shared name the narrower statement's value wins.
    narrowedParameters.insert(parameters);
    return readInto(lines.join(QStringLiteral("\r\n")), narrowedParameters, from, count, fieldNames,
                    rows);
}

// Reads count rows from row number from on (all of them when count is 0) and
// appends them; returns how many there were.
int RecordDataset::readRows(int from, int count) {
    return readInto(from, count, m_fieldNames, m_rows);
}

int RecordDataset::readInto(int from, int count, QStringList& fieldNames,
                            std::vector<Row>& rows) const {
    return readInto(sqlText(), m_parameters, from, count, fieldNames, rows);
}

int RecordDataset::readInto(const QString& statement, QVariantMap parameters, int from, int count,
                            QStringList& fieldNames, std::vector<Row>& rows) const {
    QString sql = statement;
    if (count > 0) {
        // Row numbers start at 1: from 0 and count 50 give ROWS 1 TO 50, and from 100 give 101 TO
        // 150. These two names override any parameter of the same name.
        sql += QStringLiteral("\r\nROWS :PAGE_FIRST TO :PAGE_LAST");
        parameters.insert(QStringLiteral("PAGE_FIRST"), from + 1);
        parameters.insert(QStringLiteral("PAGE_LAST"), from + count);
    }
    QSqlQuery query = m_connection.execute(sql, parameters);
    // Names are taken only into an empty list; reread passes a fresh one, so the names follow the
    // result.
    if (fieldNames.isEmpty()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            fieldNames << record.fieldName(i);
    }
    int read = 0;
    while (query.next()) {
        Row row(static_cast<size_t>(fieldNames.size()));
        for (int i = 0; i < fieldNames.size(); ++i)
            row[static_cast<size_t>(i)] = query.value(i);
        rows.push_back(std::move(row));
        ++read;
    }
    return read;
}

void RecordDataset::close() {
    // complete is set so that canFetchMore is false after closing.
    m_active = false;
    m_complete = true;
    m_fieldNames.clear();
    m_rows.clear();
    emit rowsReset();
}

int RecordDataset::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_fieldNames.size(); ++i) {
        // The first name that matches in any letter case wins.
        if (m_fieldNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant RecordDataset::valueAt(int row, int column) const {
    // at() throws std::out_of_range for an index outside the held rows or columns.
    return m_rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}
