#include "PrivateFiles.h"

#include "DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr QFile::Permissions kFolderPermissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kFilePermissions = QFile::ReadOwner | QFile::WriteOwner;

#ifdef Q_OS_UNIX
void syncPath(const QString& path) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

QString renameFailure(const QString& from, const QString& to) {
    return QStringLiteral("Cannot rename %1 to %2: %3")
        .arg(from, to, QString::fromLocal8Bit(std::strerror(errno)));
}

// Renames unless the name is taken, in one step where the file system can
// (renameat2 with RENAME_NOREPLACE); elsewhere a second name and the first
// one's removal do the same, and a file system without either is asked
// whether the name is free just before.
bool renameNoReplace(const QByteArray& from, const QByteArray& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    if (::link(from.constData(), to.constData()) == 0)
        return ::unlink(from.constData()) == 0;
    if (errno == EEXIST)
        return false;
    if (QFileInfo::exists(QFile::decodeName(to)) || QFileInfo(QFile::decodeName(to)).isSymLink()) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}
#endif

enum class Existing { Replaced, Kept };

void move(const QString& from, const QString& to, Existing existing) {
#ifdef Q_OS_UNIX
    syncPath(from);
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const bool moved = existing == Existing::Replaced
                           ? ::rename(source.constData(), target.constData()) == 0
                           : renameNoReplace(source, target);
    if (!moved)
        throw DatabaseError(renameFailure(from, to));
    syncPath(QFileInfo(to).absolutePath());
#else
    // Qt's rename never replaces a file.
    Q_UNUSED(existing);
    if (!QFile::rename(from, to))
        throw DatabaseError(QStringLiteral("Cannot rename %1 to %2").arg(from, to));
#endif
}

} // namespace

void PrivateFiles::makeFolder(const QString& folder) {
    if (QFileInfo::exists(folder))
        return;
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QDir().mkpath(QFileInfo(absolute).path());
    // Made with the mode at once, so that it is never open to others; the
    // permissions are set again because the umask may have taken some away.
    if (QDir().mkdir(absolute, kFolderPermissions))
        QFile::setPermissions(absolute, kFolderPermissions);
}

void PrivateFiles::restrictFile(const QString& file) {
    if (QFileInfo(file).isFile())
        QFile::setPermissions(file, kFilePermissions);
}

void PrivateFiles::makeFile(const QString& file) {
    if (QFileInfo::exists(file)) {
        restrictFile(file);
        return;
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile made(file);
    if (made.open(QIODevice::WriteOnly | QIODevice::NewOnly, kFilePermissions))
        made.close();
    restrictFile(file);
}

void PrivateFiles::moveIntoPlace(const QString& from, const QString& to) {
    move(from, to, Existing::Replaced);
}

void PrivateFiles::moveToFreeName(const QString& from, const QString& to) {
    move(from, to, Existing::Kept);
}
