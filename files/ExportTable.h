#pragma once

#include <QCoreApplication>
#include <QString>
#include <vector>

// One table of an export, as both of its writers take it: the CSV file
// (CsvFile) and the workbook's sheet (Workbook). Each column has its name in
// Estonian, which is the CSV file's header for programs and the import, and
// the source of the workbook's header in the user's language; and a kind,
// which says how each writer writes its values (ExportCell).
class ExportTable {
    Q_DECLARE_TR_FUNCTIONS(ExportTable)

public:
    enum class Kind {
        Text,    // as it is: an address, a meter's or register's number, remarks
        Day,     // a date: 2024-03-05 in the CSV file, a date cell in the workbook
        Month,   // a month's first day: 2024-03, a date cell showing the month
        Count,   // a whole number
        Number,  // with as many decimals as the column says
        Reading, // a reading's text as stored; a number in the workbook
        // The reading as a number with the file's decimal mark, for a
        // spreadsheet that opens the CSV file; the workbook has Reading.
        ReadingInCsv,
    };
    struct Column {
        const char* name;
        Kind kind = Kind::Text;
        int decimals = 0;
    };

    static const ExportTable& readings();
    static const ExportTable& reckonings();
    static const ExportTable& months();
    static const ExportTable& household();

    // The CSV file's name.
    const char* fileName() const { return m_fileName; }
    const std::vector<Column>& columns() const { return m_columns; }
    // The CSV file's header: the names as they are.
    QStringList header() const;
    // The workbook's: in the user's language.
    static QString translatedName(const Column& column);
    QString sheetName() const;

private:
    ExportTable(const char* fileName, const char* sheetName, std::vector<Column> columns)
        : m_fileName(fileName), m_sheetName(sheetName), m_columns(std::move(columns)) {}

    const char* m_fileName;
    const char* m_sheetName;
    std::vector<Column> m_columns;
};
