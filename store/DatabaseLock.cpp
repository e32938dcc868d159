/*
 * Takes a flock that never waits on a descriptor of the database's folder: exclusive for Alone,
 * shared otherwise. The descriptor stays open for as long as the lock is held, and closing it in
 * the destructor releases the lock.
 */
#include "DatabaseLock.h"

#include <QFile>
#include <QFileInfo>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

QString DatabaseLock::lockPath(const QString& databasePath) {
    return QFileInfo(databasePath).absolutePath();
}

#ifdef Q_OS_UNIX

DatabaseLock::DatabaseLock(const QString& databasePath, Mode mode) {
    const int descriptor = ::open(QFile::encodeName(lockPath(databasePath)).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    const int operation = (mode == Mode::Alone ? LOCK_EX : LOCK_SH) | LOCK_NB;
    int result = 0;
    do {
        result = ::flock(descriptor, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Only EWOULDBLOCK, meaning a conflicting lock held elsewhere, counts as taken; any other
        // failure leaves the lock neither held nor taken.
        m_taken = errno == EWOULDBLOCK;
        ::close(descriptor);
        return;
    }
    m_descriptor = descriptor;
}

DatabaseLock::~DatabaseLock() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

#else

// Elsewhere the engine's own lock of the file is the only one.
DatabaseLock::DatabaseLock(const QString&, Mode) : m_descriptor(0) {}
DatabaseLock::~DatabaseLock() = default;

#endif
