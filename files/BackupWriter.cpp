#include "BackupWriter.h"

#include "BackupError.h"
#include "BackupTarget.h"
#include "store/BackupSeal.h"
#include "store/DatabaseBackup.h"
#include "store/DatabaseConnection.h"
#include "store/DatabaseError.h"
#include "store/PrivateFiles.h"
#include "store/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

BackupWriter::BackupWriter(const Settings& settings, DatabaseConnection& source,
                           QString databasePath)
    : m_settings(settings), m_source(source), m_databasePath(std::move(databasePath)) {}

void BackupWriter::write(const QString& file) const {
    BackupTarget(m_settings.databaseLocation().isEmpty() ? m_databasePath : QString())
        .refuseUnlessFree(file);
    PrivateFiles::makeFolder(QFileInfo(file).absolutePath());
    const QString partial = partialName(file);
    QFile::remove(partial);
    // The engine writes into the file made here, which keeps its mode: the
    // backup is the user's alone from its first byte.
    PrivateFiles::makeFile(partial);
    try {
        backUp(partial);
    } catch (const DatabaseError& error) {
        QFile::remove(partial);
        if (error.isStop())
            throw;
        throw BackupError(BackupError::Kind::NotWritten, error.message());
    }
    PrivateFiles::restrictFile(partial);
    // A check stopped half way, or one that found no room to restore in,
    // judged nothing: the backup stays .partial, under no backup's name.
    ContentDigest digest;
    try {
        digest = check(partial);
    } catch (const BackupError& error) {
        if (error.kind() == BackupError::Kind::CheckFailed) {
            QFile::remove(failedName(file));
            QFile::rename(partial, failedName(file));
        }
        throw;
    }
    try {
        BackupSeal::append(partial, digest);
    } catch (const DatabaseError& error) {
        QFile::remove(partial);
        throw BackupError(BackupError::Kind::NotWritten, error.message());
    }
    try {
        PrivateFiles::moveToFreeName(partial, file);
    } catch (const DatabaseError& error) {
        throw BackupError(BackupError::Kind::NotWritten, error.message());
    }
}

void BackupWriter::backUp(const QString& partial) const {
    const DatabaseBackup backup(m_settings.databaseUser(), m_settings.databasePassword(),
                                m_source.stopRequest());
    const QString location = m_settings.databaseLocation();
    if (location.isEmpty())
        backup.backUpFile(m_databasePath, partial);
    else
        backup.backUpServer(location, partial);
}

// The restored copy lives in a temporary folder of its own and goes with it.
// Every row, the schema and the generators are compared, not only counted:
// the digest found is the one the backup is then sealed with.
ContentDigest BackupWriter::check(const QString& partial) const {
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw BackupError(
            BackupError::Kind::NotWritten,
            tr("Varukoopia kontrollimiseks pole ajutist kausta: %1").arg(folder.errorString()));
    const QString restored = QDir(folder.path()).filePath(QStringLiteral("check.fdb"));
    try {
        const DatabaseBackup backup(m_settings.databaseUser(), m_settings.databasePassword(),
                                    m_source.stopRequest());
        backup.restoreFile(partial, restored, DatabaseBackup::Indexes::LeftInactive);
        const ContentDigest expected = ContentDigest::of(m_source);
        const ContentDigest found =
            ContentDigest::ofFile(restored, m_settings.databaseUser(),
                                  m_settings.databasePassword(), m_source.stopRequest());
        const QStringList differences = found.differencesFrom(expected);
        if (!differences.isEmpty())
            throw BackupError(BackupError::Kind::CheckFailed,
                              tr("Taastatud varukoopias on teised read kui andmebaasis: ") +
                                  differences.join(QStringLiteral(", ")));
        return found;
    } catch (const DatabaseError& error) {
        if (error.isStop())
            throw;
        throw BackupError(error.isUnwritable() ? BackupError::Kind::NotWritten
                                               : BackupError::Kind::CheckFailed,
                          error.message());
    }
}
