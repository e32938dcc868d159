#include "RegularFile.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString notRegular() {
    return QCoreApplication::translate("RegularFile",
                                       "see ei ole tavaline fail: importida saab ainult faile, "
                                       "mitte torusid, seadmeid ega kaustu");
}

QString unreadable(const QString& reason) {
    return QCoreApplication::translate("RegularFile", "faili ei saa lugeda: %1").arg(reason);
}

} // namespace

RegularFile::RegularFile(const QString& path) {
    open(path);
}

#ifdef Q_OS_WIN
// Windows has no FIFOs in the file system; a folder or a device name is no file.
void RegularFile::open(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        m_refusal = QFileInfo::exists(path) ? notRegular() : unreadable(tr("faili ei ole"));
        return;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        m_refusal = unreadable(m_file.errorString());
}
#else
// Opened without waiting (a FIFO would wait for a writer otherwise), then
// looked at through its handle.
void RegularFile::open(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        m_refusal = unreadable(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        m_refusal = notRegular();
        return;
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    if (!m_file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        m_refusal = unreadable(m_file.errorString());
    }
}
#endif
