#include "Workbook.h"

#include "ExportError.h"
#include "figures/ReadingNumber.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <xlsxwriter.h>

namespace {

// The day a spreadsheet counts its dates from, as day 0.
constexpr qint64 kSerialDayZero = 2415019; // 1899-12-30

// The short date of the region the spreadsheet runs in.
constexpr std::uint8_t kRegionsShortDate = 14;

constexpr double kNarrowestColumn = 10;

double serialOf(const QDate& day) {
    return static_cast<double>(day.toJulianDay() - kSerialDayZero);
}

// As the CSV file rounds it, so that sums over either agree.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return static_cast<double>(qRound64(value * scale)) / scale;
}

QByteArray numberFormatOf(int decimals) {
    return decimals > 0 ? "0." + QByteArray(decimals, '0') : QByteArray("0");
}

} // namespace

void Workbook::Closer::operator()(lxw_workbook* book) const {
    lxw_workbook_free(book);
}

Workbook::Workbook(const QString& path) : m_path(path), m_file(path) {
    // The rows wait in the system's temporary files, unnamed, not in
    // memory: the folder's disk holds no more than the files exported.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    m_book.reset(workbook_new_opt(QFile::encodeName(m_file.handOver()).constData(), &options));
    if (!m_book)
        m_file.failWithSystemError(errno);
    m_header = workbook_add_format(m_book.get());
    format_set_bold(m_header);
    m_day = workbook_add_format(m_book.get());
    format_set_num_format_index(m_day, kRegionsShortDate);
    m_month = workbook_add_format(m_book.get());
    format_set_num_format(m_month, "yyyy-mm");
}

Workbook::~Workbook() = default;

void Workbook::addSheet(const ExportTable& table) {
    m_table = &table;
    m_sheetsOfTable = 0;
    startSheet();
}

// Its header row, frozen so that it stays in sight, and columns wide enough
// for it.
void Workbook::startSheet() {
    ++m_sheetsOfTable;
    QString name = m_table->sheetName();
    if (m_sheetsOfTable > 1)
        name += QLatin1Char(' ') + QString::number(m_sheetsOfTable);
    m_sheet = workbook_add_worksheet(m_book.get(), name.toUtf8().constData());
    if (!m_sheet)
        throw ExportError(ExportError::Kind::File, m_path, name);
    m_row = 0;
    std::uint16_t column = 0;
    for (const ExportTable::Column& each : m_table->columns()) {
        if (each.kind == ExportTable::Kind::ReadingInCsv)
            continue;
        const QString header = ExportTable::translatedName(each);
        const double width = std::max(kNarrowestColumn, header.size() + 2.0);
        check(worksheet_set_column(m_sheet, column, column, width, nullptr));
        writeText(column++, header, m_header);
    }
    worksheet_freeze_panes(m_sheet, 1, 0);
    m_row = 1;
}

void Workbook::appendRow(std::initializer_list<ExportCell> cells) {
    const std::vector<ExportTable::Column>& columns = m_table->columns();
    Q_ASSERT(cells.size() == columns.size());
    if (m_row == LXW_ROW_MAX)
        startSheet();
    std::uint16_t at = 0;
    auto column = columns.begin();
    for (const ExportCell& cell : cells) {
        const ExportTable::Column& kind = *column++;
        if (kind.kind == ExportTable::Kind::ReadingInCsv)
            continue;
        if (!cell.empty)
            writeCell(at, kind, cell);
        ++at;
    }
    ++m_row;
}

void Workbook::writeCell(std::uint16_t column, const ExportTable::Column& kind,
                         const ExportCell& cell) {
    using Kind = ExportTable::Kind;
    switch (kind.kind) {
    case Kind::Text:
        writeText(column, cell.text);
        return;
    case Kind::Day:
        check(worksheet_write_number(m_sheet, m_row, column, serialOf(cell.day), m_day));
        return;
    case Kind::Month:
        check(worksheet_write_number(m_sheet, m_row, column, serialOf(cell.day), m_month));
        return;
    case Kind::Count:
    case Kind::Number:
        check(worksheet_write_number(m_sheet, m_row, column, rounded(cell.number, kind.decimals),
                                     numberFormat(kind.decimals)));
        return;
    case Kind::Reading:
        // A reading as many digits as it was stored with, whatever its mark;
        // one that is no number stays the text it is.
        if (const auto plain = ReadingNumber::plainText(cell.text.toString(), QLatin1Char('.')))
            check(worksheet_write_number(m_sheet, m_row, column, plain->toDouble(), nullptr));
        else
            writeText(column, cell.text);
        return;
    case Kind::ReadingInCsv:
        return;
    }
}

// A text cell is never run as a formula, whatever it begins with.
void Workbook::writeText(std::uint16_t column, QStringView text, lxw_format* format) {
    if (text.isEmpty())
        return;
    check(worksheet_write_string(m_sheet, m_row, column, text.toUtf8().constData(), format));
}

lxw_format* Workbook::numberFormat(int decimals) {
    auto found = m_numbers.constFind(decimals);
    if (found == m_numbers.constEnd()) {
        lxw_format* format = workbook_add_format(m_book.get());
        format_set_num_format(format, numberFormatOf(decimals).constData());
        found = m_numbers.insert(decimals, format);
    }
    return *found;
}

// The library writes the whole file here, from the rows it kept; the part is
// then flushed to the disk by WholeFile.
void Workbook::finish() {
    errno = 0;
    const lxw_error error = workbook_close(m_book.release());
    if (error != LXW_NO_ERROR) {
        if (errno != 0)
            m_file.failWithSystemError(errno);
        throw ExportError(ExportError::Kind::File, m_path, QString::fromUtf8(lxw_strerror(error)));
    }
    m_file.finish();
}

void Workbook::check(int error) const {
    if (error == LXW_NO_ERROR)
        return;
    throw ExportError(ExportError::Kind::File, m_path,
                      QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error))));
}
