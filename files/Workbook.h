#pragma once

#include "ExportCell.h"
#include "ExportTable.h"
#include "WholeFile.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The tables of an export as one workbook (.xlsx), a sheet for each, so that
// a spreadsheet opens it alike in every region: days are date cells with a
// day format, kWh and euros numbers showing their column's decimals,
// readings numbers, and names, meter and register numbers and remarks text
// (no spreadsheet takes "1.8.0" for a date there). The sheets' names and
// headers are in the user's language. A table longer than a sheet's rows
// goes on in a sheet after it, under the same header.
//
// Rows go to the disk as they come, not held in memory; the workbook is
// written beside its final name and put in place as the CSV files are
// (WholeFile): readable by the user alone, and never taking the name cut.
// Raises ExportError.
class Workbook {
public:
    explicit Workbook(const QString& path);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // The sheet the rows that follow go to.
    void addSheet(const ExportTable& table);
    // One value for each of the table's columns, in their order.
    void appendRow(std::initializer_list<ExportCell> cells);
    void finish();
    void putInPlace() { m_file.putInPlace(); }

private:
    struct Closer {
        void operator()(lxw_workbook* book) const;
    };

    void startSheet();
    void writeCell(std::uint16_t column, const ExportTable::Column& kind, const ExportCell& cell);
    void writeText(std::uint16_t column, QStringView text, lxw_format* format = nullptr);
    lxw_format* numberFormat(int decimals);
    void check(int error) const;

    QString m_path;
    WholeFile m_file;
    std::unique_ptr<lxw_workbook, Closer> m_book;
    lxw_format* m_header = nullptr;
    lxw_format* m_day = nullptr;
    lxw_format* m_month = nullptr;
    QHash<int, lxw_format*> m_numbers; // by decimals
    const ExportTable* m_table = nullptr;
    int m_sheetsOfTable = 0;
    lxw_worksheet* m_sheet = nullptr;
    std::uint32_t m_row = 0;
};
