/*
 * Provides a small tmpfs of fixed size for disk-full tests and fills it until only a chosen amount
 * of space is left. allowMounting must run first, so the process is allowed to mount in a private
 * mount namespace. The constructor then mounts the tmpfs at path() and, on failure, records the
 * reason in m_problem instead of throwing. leaveRoom writes a filler file to shrink the free
 * space, and the destructor detaches the mount.
 */
#include "SmallDisk.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

bool writeProcFile(const char* path, const QByteArray& text) {
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    // The write counts as successful only if every byte went out in a single call.
    const bool written = ::write(file, text.constData(), size_t(text.size())) == text.size();
    ::close(file);
    return written;
}

// Mounts made from now on stay in this namespace.
void keepMountsPrivate() {
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
}

} // namespace

void SmallDisk::allowMounting() {
    // When running as root, a new mount namespace alone is enough, and no user namespace is
    // created.
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0) {
        keepMountsPrivate();
        return;
    }
    const QByteArray user = QByteArray::number(::geteuid());
    const QByteArray group = QByteArray::number(::getegid());
    // Without root, a user namespace is created together with the mount namespace, and that user
    // namespace is what grants the right to mount.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return; // the mount then fails and says why
    // The user stays who it was: files keep their owners, and the lock folder
    // of the database engine is still the user's own.
    writeProcFile("/proc/self/setgroups", "deny");
    // The map line "uid uid 1" maps the one current id onto itself inside the namespace.
    writeProcFile("/proc/self/uid_map", user + ' ' + user + " 1");
    writeProcFile("/proc/self/gid_map", group + ' ' + group + " 1");
    keepMountsPrivate();
}

SmallDisk::SmallDisk(qint64 bytes) {
    // The size limit is in bytes, and mode 0755 leaves the mount point writable by its owner only.
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        m_problem = QStringLiteral("a tmpfs cannot be mounted on %1: %2 (allowMounting() is "
                                   "called from initMain(); without root a user namespace is "
                                   "needed)")
                        .arg(path(), QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk() {
    if (m_mounted)
        ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

qint64 SmallDisk::bytesFree() const {
    struct statvfs status {};
    if (::statvfs(QFile::encodeName(path()).constData(), &status) != 0)
        return -1;
    // Only blocks available to an unprivileged user are counted, multiplied by the fragment size
    // to give bytes.
    return qint64(status.f_bavail) * qint64(status.f_frsize);
}

bool SmallDisk::leaveRoom(qint64 room) {
    QFile filler(filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray zeros(1 << 16, '\0');
    // Zeros are written in 64 KiB chunks until the free space reaches room. For example, 1,000,000
    // free and 200,000 room means 12 full chunks and then 13,568 bytes. If bytesFree fails, left
    // is negative and nothing is written.
    for (qint64 left = bytesFree() - room; left > 0;) {
        const qint64 written =
            filler.write(zeros.constData(), std::min<qint64>(left, zeros.size()));
        // Each chunk is flushed so that it occupies space on the tmpfs before the next check.
        if (written <= 0 || !filler.flush())
            return false;
        left -= written;
    }
    filler.close();
    // The function returns true only if the free space now equals room exactly.
    return bytesFree() == room;
}
