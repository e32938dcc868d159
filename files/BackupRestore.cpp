#include "BackupRestore.h"

#include "BackupError.h"
#include "store/BackupSeal.h"
#include "store/ContentDigest.h"
#include "store/DatabaseBackup.h"
#include "store/DatabaseConnection.h"
#include "store/DatabaseError.h"
#include "store/DatabaseLock.h"
#include "store/OwnSchema.h"
#include "store/PrivateFiles.h"
#include "store/PrivateWhileCreated.h"
#include "store/Settings.h"
#include "store/SqlTrace.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

BackupRestore::BackupRestore(const Settings& settings, QString databasePath, StopRequest stop)
    : m_settings(settings), m_databasePath(std::move(databasePath)), m_stop(std::move(stop)) {}

QString BackupRestore::restore(const QString& backupFile) const {
    if (!m_settings.databaseLocation().isEmpty())
        throw BackupError(BackupError::Kind::OnServer, m_settings.databaseLocation());
    if (!QFileInfo(backupFile).isFile())
        throw BackupError(BackupError::Kind::NotFound, QString(), backupFile);
    refuseUnwritableFolder();
    // Held until the restored file has taken the database's name: a copy of
    // the program that starts meanwhile is refused.
    const DatabaseLock alone(m_databasePath, DatabaseLock::Mode::Alone);
    if (alone.isTaken())
        throw BackupError(BackupError::Kind::InUse,
                          tr("Teine Voltiva hoiab faili %1 avatuna").arg(m_databasePath));
    refuseWhileHeld();
    restoreBeside(backupFile);
    const QString kept = keepCurrent();
    try {
        PrivateFiles::moveIntoPlace(restoringPath(), m_databasePath);
    } catch (const DatabaseError& error) {
        throw BackupError(BackupError::Kind::RestoredNotWritten, error.message());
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
        if (error.message().contains(QLatin1String("lock"), Qt::CaseInsensitive))
            throw BackupError(BackupError::Kind::InUse, error.message());
    }
}

// The folder is tried first: a restore that cannot write its file there says
// so, instead of blaming the backup.
void BackupRestore::refuseUnwritableFolder() const {
    const QString folder = QFileInfo(m_databasePath).absolutePath();
    PrivateFiles::makeFolder(folder);
    // Left by a restore that was ended half way.
    QFile::remove(restoringPath());
    QTemporaryFile probe(folder + QStringLiteral("/.voltiva-probe-XXXXXX"));
    if (!probe.open())
        throw BackupError(BackupError::Kind::RestoredNotWritten,
                          tr("Kausta %1 ei saa kirjutada: %2").arg(folder, probe.errorString()));
}

void BackupRestore::restoreBeside(const QString& backupFile) const {
    const QString restoring = restoringPath();
    try {
        const BackupSeal seal = BackupSeal::read(backupFile);
        if (seal.isDamaged())
            throw BackupError(BackupError::Kind::Damaged,
                              tr("Faili %1 lõpus olev kontrollsumma on rikutud").arg(backupFile));
        {
            // The engine makes the file readable by its group: it is made the
            // user's alone as soon as it exists.
            const PrivateWhileCreated keptToTheUser(restoring);
            DatabaseBackup(m_settings.databaseUser(), m_settings.databasePassword(), m_stop)
                .restoreFile(backupFile, restoring, DatabaseBackup::Indexes::Built,
                             seal.backupLength());
        }
        checkRestored(backupFile, seal);
    } catch (const DatabaseError& error) {
        QFile::remove(restoring);
        if (error.isStop())
            throw;
        throw BackupError(error.isUnwritable() ? BackupError::Kind::RestoredNotWritten
                                               : BackupError::Kind::Damaged,
                          error.message());
    } catch (const BackupError&) {
        QFile::remove(restoring);
        throw;
    }
}

// The restored file must hold this program's schema, and, where the backup
// is sealed, the very rows it was sealed with.
void BackupRestore::checkRestored(const QString& backupFile, const BackupSeal& seal) const {
    SqlTrace quiet;
    DatabaseConnection restored(quiet);
    restored.setUser(m_settings.databaseUser());
    restored.setPassword(m_settings.databasePassword());
    restored.setDatabase(restoringPath());
    restored.followStop(m_stop);
    restored.open();
    const QStringList foreign = OwnSchema::differences(restored);
    if (!foreign.isEmpty())
        throw BackupError(BackupError::Kind::Damaged,
                          tr("%1 on teise programmi andmebaasi varukoopia: %2")
                              .arg(backupFile, foreign.join(QStringLiteral(", "))));
    if (seal.digest()) {
        const QStringList changed = ContentDigest::of(restored).differencesFrom(*seal.digest());
        if (!changed.isEmpty())
            throw BackupError(BackupError::Kind::Damaged,
                              tr("%1 sisaldab teisi ridu kui tegemise ajal: %2")
                                  .arg(backupFile, changed.join(QStringLiteral(", "))));
    }
    restored.close();
}

// A second name of the current file, so that the rename that follows never
// leaves the database's name empty.
QString BackupRestore::keepCurrent() const {
    if (!QFileInfo::exists(m_databasePath))
        return {};
    const QString base = m_databasePath + QStringLiteral(".before-restore-");
    QString kept = base + QDate::currentDate().toString(Qt::ISODate);
    if (QFileInfo::exists(kept))
        kept = base + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
#ifdef Q_OS_UNIX
    if (::link(QFile::encodeName(m_databasePath).constData(),
               QFile::encodeName(kept).constData()) == 0)
        return kept;
#endif
    if (!QFile::copy(m_databasePath, kept))
        throw BackupError(BackupError::Kind::RestoredNotWritten,
                          tr("Faili %1 ei saa hoida failina %2").arg(m_databasePath, kept));
    PrivateFiles::restrictFile(kept);
    return kept;
}
