#include "WholeFile.h"

#include "ExportError.h"
#include "store/DatabaseError.h"
#include "store/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// A name taken by another file is tried again with another number.
constexpr int kNameAttempts = 8;

bool isDiskFull(int error) {
#ifdef EDQUOT
    if (error == EDQUOT)
        return true;
#endif
    return error == ENOSPC;
}

// The data on the disk, not only in the system's cache: a crash after the
// rename must find the new file whole.
int flushToDisk(int handle) {
#ifdef Q_OS_WIN
    return ::_commit(handle) == 0 ? 0 : errno;
#else
    return ::fsync(handle) == 0 ? 0 : errno;
#endif
}

QString partName(const QFileInfo& target) {
    const quint32 number = QRandomGenerator::global()->generate();
    return target.dir().filePath(target.fileName() + QLatin1Char('.') +
                                 QString::number(number, 16).rightJustified(8, QLatin1Char('0')) +
                                 QStringLiteral(".part"));
}

} // namespace

WholeFile::WholeFile(const QString& path) : m_path(path) {
    const QFileInfo target(path);
    // Found before a byte is written: nothing can take the place of a folder.
    if (target.exists() && !target.isFile())
        failWithSystemError(EISDIR);
    openBeside();
}

WholeFile::~WholeFile() {
    if (m_placed)
        return;
    m_part.close();
    m_part.remove();
}

// The same folder as the final name, so that the rename stays on one file
// system and replaces the old file in one step.
void WholeFile::openBeside() {
    const QFileInfo target(m_path);
    for (int attempt = 1;; ++attempt) {
        m_part.setFileName(partName(target));
        // The user's alone from the first byte, whatever the umask: the file
        // holds the household's history.
        if (m_part.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                        QFile::ReadOwner | QFile::WriteOwner))
            return;
        if (attempt == kNameAttempts || !m_part.exists())
            failWithFileError(errno);
    }
}

// A write may take less than it was given (a nearly full disk takes what fits):
// the rest is written again, and a full disk then answers with its error.
void WholeFile::write(QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = m_part.write(bytes.data(), bytes.size());
        if (written <= 0)
            failWithFileError(errno);
        bytes = bytes.sliced(written);
    }
}

QString WholeFile::handOver() {
    m_part.close();
    return m_part.fileName();
}

// A part handed over is opened again: what its writer wrote goes to the disk
// all the same.
void WholeFile::finish() {
    if (!m_part.isOpen() && !m_part.open(QIODevice::ReadOnly))
        failWithFileError(errno);
    if (const int error = flushToDisk(m_part.handle()))
        failWithSystemError(error);
    m_part.close();
    if (m_part.error() != QFileDevice::NoError)
        failWithFileError(errno);
}

// The same rename as every other file the program puts in place: the
// folder's entry, too, is on the disk before this returns.
void WholeFile::putInPlace() {
    try {
        PrivateFiles::moveIntoPlace(m_part.fileName(), m_path);
    } catch (const DatabaseError& error) {
        throw ExportError(ExportError::Kind::File, m_path, error.message());
    }
    m_placed = true;
}

// Qt names a full disk a resource error; a full quota only errno tells.
void WholeFile::failWithFileError(int systemError) const {
    const bool full = m_part.error() == QFileDevice::ResourceError || isDiskFull(systemError);
    throw ExportError(full ? ExportError::Kind::DiskFull : ExportError::Kind::File, m_path,
                      m_part.errorString());
}

void WholeFile::failWithSystemError(int error) const {
    throw ExportError(isDiskFull(error) ? ExportError::Kind::DiskFull : ExportError::Kind::File,
                      m_path, QString::fromLocal8Bit(std::strerror(error)));
}
