#pragma once

#include "CsvFormat.h"
#include "ExportCell.h"
#include "ExportTable.h"
#include "WholeFile.h"

#include <QHash>
#include <QString>
#include <initializer_list>

// One table of an export as a CSV file, written as it goes in pieces of
// UTF-8 beside its final name, after a byte-order mark (without one, a common
// spreadsheet program takes the file for the region's old code page) and the
// table's header. finish() writes the rest and flushes it to the disk;
// putInPlace() then gives it its name. Until then an existing file of that
// name stays as it was, and a file not put in place is dropped. Raises
// ExportError.
class CsvFile {
public:
    static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

    CsvFile(const QString& path, CsvFormat format, const ExportTable& table);

    // One value for each of the table's columns, in their order.
    void appendRow(std::initializer_list<ExportCell> cells);
    void finish();
    void putInPlace() { m_file.putInPlace(); }

private:
    void appendCell(const ExportTable::Column& column, const ExportCell& cell);
    const QString& isoDay(const QDate& day);
    void flush();

    WholeFile m_file;
    CsvFormat m_format;
    const ExportTable& m_table;
    QString m_pending;
    // The same few hundred days recur many thousand times.
    QHash<qint64, QString> m_dayTexts;
};
