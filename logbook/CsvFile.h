#pragma once

#include "CsvFormat.h"
#include "WholeFile.h"

#include <QString>
#include <initializer_list>

// One file of an export, written as it goes in pieces of UTF-8 beside its
// final name. finish() writes the rest and flushes it to the disk;
// putInPlace() then gives it its name. Until then an existing file of that
// name stays as it was, and a file not put in place is dropped. Raises
// ExportError.
class CsvFile {
public:
    CsvFile(const QString& path, CsvFormat format, const QStringList& header);

    void appendLine(std::initializer_list<QStringView> fields);
    void finish();
    void putInPlace() { m_file.putInPlace(); }

private:
    void flush();

    WholeFile m_file;
    CsvFormat m_format;
    QString m_pending;
};
