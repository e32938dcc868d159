#include "BackupTarget.h"

#include "BackupError.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path with its folder resolved (links, "..") and its own name kept.
QString inResolvedFolder(const QString& path) {
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// The path the file system would write to: a link is followed too.
QString resolved(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : inResolvedFolder(path);
}

// The files this process holds open, the engine's among them.
QStringList openFiles() {
    QStringList files;
#ifdef Q_OS_LINUX
    const QFileInfoList descriptors =
        QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System);
    for (const QFileInfo& descriptor : descriptors) {
        const QString file = descriptor.canonicalFilePath();
        if (!file.isEmpty())
            files << file;
    }
#endif
    return files;
}

} // namespace

BackupTarget::BackupTarget(QString databasePath) : m_databasePath(std::move(databasePath)) {}

void BackupTarget::refuseUnlessFree(const QString& target) const {
    const QString path = resolved(target);
    if (isOwnFile(path))
        throw BackupError(BackupError::Kind::OwnFile, target);
    const QFileInfo info(target);
    if (info.exists() || info.isSymLink())
        throw BackupError(BackupError::Kind::Taken, target);
}

// The companions are named after the database's name, which may be a link
// to a file of another name: both count.
bool BackupTarget::isOwnFile(const QString& path) const {
    if (!m_databasePath.isEmpty()) {
        for (const QString& database :
             {resolved(m_databasePath), inResolvedFolder(m_databasePath)}) {
            if (path == database || path.startsWith(database + QLatin1Char('.')))
                return true;
        }
    }
    return openFiles().contains(path);
}
