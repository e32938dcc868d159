#include "CsvFile.h"

#include "ExportError.h"

namespace {

// Characters gathered before they are written: a text of megabytes would
// cost more in growing and freeing than in writing.
constexpr qsizetype kPieceLength = 1 << 16;

} // namespace

CsvFile::CsvFile(const QString& path, CsvFormat format, const QStringList& header)
    : m_file(path), m_format(format) {
    if (!m_file.open(QIODevice::WriteOnly))
        throw ExportError(path, m_file.errorString());
    m_pending = m_format.line(header);
    m_pending.reserve(kPieceLength + 1024);
}

void CsvFile::appendLine(std::initializer_list<QStringView> fields) {
    m_format.appendLine(m_pending, fields);
    if (m_pending.size() >= kPieceLength)
        flush();
}

void CsvFile::flush() {
    if (m_file.write(m_pending.toUtf8()) < 0)
        throw ExportError(m_file.fileName(), m_file.errorString());
    m_pending.resize(0); // clear() would give the reserved room back
}

void CsvFile::commit() {
    flush();
    if (!m_file.commit())
        throw ExportError(m_file.fileName(), m_file.errorString());
}
