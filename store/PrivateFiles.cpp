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
#endif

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
#ifdef Q_OS_UNIX
    syncPath(from);
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        throw DatabaseError(QStringLiteral("Cannot rename %1 to %2: %3")
                                .arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
    }
    syncPath(QFileInfo(to).absolutePath());
#else
    if (!QFile::rename(from, to))
        throw DatabaseError(QStringLiteral("Cannot rename %1 to %2").arg(from, to));
#endif
}
