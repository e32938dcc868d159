/*
 * Replaces the local database file with a backup's content, in an order that matters. restore
 * first refuses a server database or a missing backup, then refuses while another process holds
 * the current file. It restores the backup into a side file and proves it has this program's
 * tables, then gives the current file a second name. Only after all that does it move the restored
 * file into place. A failure before the move leaves the current database as it was; the second
 * name is returned, empty when there was no current file.
 */
#include "BackupRestore.h"

#include "BackupError.h"
#include "store/DatabaseBackup.h"
#include "store/DatabaseConnection.h"
#include "store/DatabaseError.h"
#include "store/PrivateFiles.h"
#include "store/PrivateWhileCreated.h"
#include "store/Settings.h"
#include "store/SqlTrace.h"
#include "store/TableRowCounts.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The tables without which a file is no database of this program's.
const QStringList kOwnTables{QStringLiteral("CP"), QStringLiteral("READINGS")};

} // namespace

BackupRestore::BackupRestore(const Settings& settings, QString databasePath)
    : m_settings(settings), m_databasePath(std::move(databasePath)) {}

QString BackupRestore::restore(const QString& backupFile) const {
    // A database on a server has no local file to replace.
    if (!m_settings.databaseLocation().isEmpty())
        throw BackupError(BackupError::Kind::OnServer, m_settings.databaseLocation());
    if (!QFileInfo(backupFile).isFile())
        throw BackupError(BackupError::Kind::Damaged,
                          QStringLiteral("No such file: %1").arg(backupFile));
    refuseWhileHeld();
    restoreBeside(backupFile);
    const QString kept = keepCurrent();
    try {
        // The move comes only after the current file has its second name; a failed move is
        // reported as NotWritten.
        PrivateFiles::moveIntoPlace(restoringPath(), m_databasePath);
    } catch (const DatabaseError& error) {
        throw BackupError(BackupError::Kind::NotWritten, error.message());
    }
    return kept;
}

// The engine takes a file another process has open as locked; a current file
// that is damaged in another way is no reason to refuse its replacement.
void BackupRestore::refuseWhileHeld() const {
    if (!QFileInfo::exists(m_databasePath))
        return;
    SqlTrace quiet;
    DatabaseConnection current(quiet);
    current.setUser(m_settings.databaseUser());
    current.setPassword(m_settings.databasePassword());
    current.setDatabase(m_databasePath);
    try {
        current.open();
        current.close();
    } catch (const DatabaseError& error) {
        // Only a message naming a lock refuses the restore; any other failure to open lets it go
        // on.
        if (error.message().contains(QLatin1String("lock"), Qt::CaseInsensitive))
            throw BackupError(BackupError::Kind::InUse, error.message());
    }
}

void BackupRestore::restoreBeside(const QString& backupFile) const {
    const QString restoring = restoringPath();
    // The database's folder may not exist yet when no database was ever made there.
    PrivateFiles::makeFolder(QFileInfo(m_databasePath).absolutePath());
    // Left by a restore that was ended half way.
    QFile::remove(restoring);
    try {
        {
            // The braces end the guard's life once the engine has written the file, before the
            // file is opened again to count its rows.
            const PrivateWhileCreated keptToTheUser(restoring);
            DatabaseBackup(m_settings.databaseUser(), m_settings.databasePassword())
                .restoreFile(backupFile, restoring);
        }
        const QMap<QString, qint64> counts = TableRowCounts::ofFile(
            restoring, m_settings.databaseUser(), m_settings.databasePassword());
        // A backup of some other database restores without error; only the absence of CP or
        // READINGS among its tables shows it.
        for (const QString& table : kOwnTables) {
            if (!counts.contains(table))
                throw BackupError(
                    BackupError::Kind::Damaged,
                    QStringLiteral("%1 is a backup of another program's database").arg(backupFile));
        }
    } catch (const DatabaseError& error) {
        // Every failure removes the half-restored file, so the current database is never replaced
        // by it.
        QFile::remove(restoring);
        throw BackupError(BackupError::Kind::Damaged, error.message());
    } catch (const BackupError&) {
        QFile::remove(restoring);
        throw;
    }
}

// A second name of the current file, so that the rename that follows never
// leaves the database's name empty.
QString BackupRestore::keepCurrent() const {
    if (!QFileInfo::exists(m_databasePath))
        return {};
    const QString base = m_databasePath + QStringLiteral(".before-restore-");
    QString kept = base + QDate::currentDate().toString(Qt::ISODate);
    // A second restore on the same day finds the day's name taken and adds the time, to the
    // second.
    if (QFileInfo::exists(kept))
        kept = base + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
#ifdef Q_OS_UNIX
    // A hard link gives the second name without copying the data and shares the original's mode;
    // where linking fails, the file is copied and the copy is restricted to the user.
    if (::link(QFile::encodeName(m_databasePath).constData(),
               QFile::encodeName(kept).constData()) == 0)
        return kept;
#endif
    if (!QFile::copy(m_databasePath, kept))
        throw BackupError(BackupError::Kind::NotWritten,
                          QStringLiteral("Cannot keep %1 as %2").arg(m_databasePath, kept));
    PrivateFiles::restrictFile(kept);
    return kept;
}
