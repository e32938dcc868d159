/*
 * The constructor starts a thread that looks at the file about once a millisecond and narrows its
 * mode whenever others hold any permission. The destructor stops and joins that thread, then
 * restricts the file once more.
 */
#include "PrivateWhileCreated.h"

#include "PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>

namespace {

constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

void keepToTheUser(const QString& file) {
    const QFileInfo info(file);
    // Symbolic links are passed over, so the mode of whatever they point to stays as it is.
    if (info.isFile() && !info.isSymLink() && (info.permissions() & kOthers))
        PrivateFiles::restrictFile(file);
}

} // namespace

// The thread starts last, after m_file and m_done, since members are initialized in declaration
// order.
PrivateWhileCreated::PrivateWhileCreated(QString file)
    : m_file(std::move(file)), m_watch([this] { watch(); }) {}

PrivateWhileCreated::~PrivateWhileCreated() {
    m_done = true;
    m_watch.join();
    PrivateFiles::restrictFile(m_file);
}

void PrivateWhileCreated::watch() const {
    while (!m_done) {
        keepToTheUser(m_file);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
