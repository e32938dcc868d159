#pragma once

#include "CsvFormat.h"

#include <QSaveFile>
#include <QString>
#include <initializer_list>

// One file of an export, written as it goes in pieces of UTF-8 and put in
// place whole by commit(); until then an existing file of that name stays as
// it was, and a file left uncommitted is dropped. Raises ExportError.
class CsvFile {
public:
    CsvFile(const QString& path, CsvFormat format, const QStringList& header);

    void appendLine(std::initializer_list<QStringView> fields);
    void commit();

private:
    void flush();

    QSaveFile m_file;
    CsvFormat m_format;
    QString m_pending;
};
