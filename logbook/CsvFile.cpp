#include "CsvFile.h"

namespace {

// Characters gathered before they are written: a text of megabytes would
// cost more in growing and freeing than in writing.
constexpr qsizetype kPieceLength = 1 << 16;

} // namespace

CsvFile::CsvFile(const QString& path, CsvFormat format, const QStringList& header)
    : m_file(path), m_format(format) {
    m_pending = m_format.line(header);
    m_pending.reserve(kPieceLength + 1024);
}

void CsvFile::appendLine(std::initializer_list<QStringView> fields) {
    m_format.appendLine(m_pending, fields);
    if (m_pending.size() >= kPieceLength)
        flush();
}

void CsvFile::flush() {
    m_file.write(m_pending.toUtf8());
    m_pending.resize(0); // clear() would give the reserved room back
}

void CsvFile::finish() {
    flush();
    m_file.finish();
}
