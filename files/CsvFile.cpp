/*
 * Writes rows into one pending text: the constructor writes the byte-order mark and queues the
 * header line, appendRow adds each cell as its column's kind says, and flush writes the pending
 * text as UTF-8 once it reaches kPieceLength characters. finish() writes the last, smaller piece,
 * so rows appended after it stay in memory until another flush.
 */
#include "CsvFile.h"

#include "figures/ReadingNumber.h"

#include <QDate>

namespace {

// Characters gathered before they are written: a text of megabytes would
// cost more in growing and freeing than in writing.
constexpr qsizetype kPieceLength = 1 << 16;

// 2024-03, without the cost of a date format.
QString isoMonth(const QDate& month) {
    return QString::number(month.year()) + QLatin1Char('-') +
           QString::number(month.month()).rightJustified(2, QLatin1Char('0'));
}

} // namespace

CsvFile::CsvFile(const QString& path, CsvFormat format, const ExportTable& table)
    : m_file(path), m_format(format), m_table(table) {
    m_file.write(kByteOrderMark);
    m_pending = m_format.line(table.header());
    // A row can carry the text past kPieceLength before flush runs; the extra room keeps such a
    // row from growing the buffer.
    m_pending.reserve(kPieceLength + 1024);
}

void CsvFile::appendRow(std::initializer_list<ExportCell> cells) {
    const std::vector<ExportTable::Column>& columns = m_table.columns();
    Q_ASSERT(cells.size() == columns.size());
    auto column = columns.begin();
    for (const ExportCell& cell : cells) {
        // A separator goes before every cell but the first, so three cells give two separators.
        if (column != columns.begin())
            m_pending += m_format.separator();
        // An empty cell writes nothing, leaving two separators side by side.
        if (!cell.empty)
            appendCell(*column, cell);
        ++column;
    }
    m_pending += QStringLiteral("\r\n");
    if (m_pending.size() >= kPieceLength)
        flush();
}

void CsvFile::appendCell(const ExportTable::Column& column, const ExportCell& cell) {
    using Kind = ExportTable::Kind;
    switch (column.kind) {
    case Kind::Text:
    case Kind::Reading:
        m_format.appendField(m_pending, cell.text);
        return;
    // Through appendField too: a separator chosen may be the dash of a day.
    case Kind::Day:
        m_format.appendField(m_pending, isoDay(cell.day));
        return;
    case Kind::Month:
        m_format.appendField(m_pending, isoMonth(cell.day));
        return;
    case Kind::Count:
        // Rounded to a whole number: 2.5 is written as 3.
        m_format.appendField(m_pending, QString::number(qRound64(cell.number)));
        return;
    case Kind::Number:
        m_format.appendField(m_pending, m_format.number(cell.number, column.decimals));
        return;
    case Kind::ReadingInCsv:
        // A text ReadingNumber cannot read becomes an empty field.
        m_format.appendField(m_pending,
                             ReadingNumber::plainText(cell.text.toString(), m_format.decimalMark())
                                 .value_or(QString()));
        return;
    }
}

const QString& CsvFile::isoDay(const QDate& day) {
    auto found = m_dayTexts.constFind(day.toJulianDay());
    if (found == m_dayTexts.constEnd())
        found = m_dayTexts.insert(day.toJulianDay(), day.toString(Qt::ISODate));
    return *found;
}

void CsvFile::flush() {
    m_file.write(m_pending.toUtf8());
    m_pending.resize(0); // clear() would give the reserved room back
}

void CsvFile::finish() {
    flush();
    m_file.finish();
}
