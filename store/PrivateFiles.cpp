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
    QDir().mkpath(folder);
    restrictFolder(folder);
}

void PrivateFiles::restrictFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        QFile::setPermissions(folder, kFolderPermissions);
}

void PrivateFiles::restrictFile(const QString& file) {
    if (QFileInfo(file).isFile())
        QFile::setPermissions(file, kFilePermissions);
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
