/*
 * write runs its steps in a fixed order. It checks that the target is free, makes a fresh .partial
 * file, has the engine fill it from the local file or the server (backUp), and restores it in a
 * temporary folder to compare row counts with the open source connection (check). Only a file that
 * passes is moved to the target name, and a DatabaseError from any step reaches the caller as a
 * BackupError.
 */
#include "BackupWriter.h"

#include "BackupError.h"
#include "BackupTarget.h"
#include "store/DatabaseBackup.h"
#include "store/DatabaseConnection.h"
#include "store/DatabaseError.h"
#include "store/PrivateFiles.h"
#include "store/Settings.h"
#include "store/TableRowCounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

BackupWriter::BackupWriter(const Settings& settings, DatabaseConnection& source,
                           QString databasePath)
    : m_settings(settings), m_source(source), m_databasePath(std::move(databasePath)) {}

void BackupWriter::write(const QString& file) const {
    // With the database on a server, no local path is given to the target check.
    BackupTarget(m_settings.databaseLocation().isEmpty() ? m_databasePath : QString())
        .refuseUnlessFree(file);
    PrivateFiles::makeFolder(QFileInfo(file).absolutePath());
    const QString partial = partialName(file);
    // A .partial left by an earlier write that ended half way is dropped first.
    QFile::remove(partial);
    // The engine writes into the file made here, which keeps its mode: the
    // backup is the user's alone from its first byte.
    PrivateFiles::makeFile(partial);
    try {
        backUp(partial);
    } catch (const DatabaseError& error) {
        QFile::remove(partial);
        throw BackupError(BackupError::Kind::NotWritten, error.message());
    }
    PrivateFiles::restrictFile(partial);
    try {
        check(partial);
    } catch (const BackupError&) {
        // An older .failed of the same name is removed so that the rename can take the name; the
        // check's BackupError is then raised again unchanged.
        QFile::remove(failedName(file));
        QFile::rename(partial, failedName(file));
        throw;
    }
    try {
        PrivateFiles::moveToFreeName(partial, file);
    } catch (const DatabaseError& error) {
        throw BackupError(BackupError::Kind::NotWritten, error.message());
    }
}

void BackupWriter::backUp(const QString& partial) const {
    const DatabaseBackup backup(m_settings.databaseUser(), m_settings.databasePassword());
    const QString location = m_settings.databaseLocation();
    // An empty location means the local file at the database path; any other is handed to the
    // engine as a server's.
    if (location.isEmpty())
        backup.backUpFile(m_databasePath, partial);
    else
        backup.backUpServer(location, partial);
}

// The restored copy lives in a temporary folder of its own and goes with it.
void BackupWriter::check(const QString& partial) const {
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw BackupError(BackupError::Kind::NotWritten,
                          QStringLiteral("No temporary folder to check the backup in: %1")
                              .arg(folder.errorString()));
    const QString restored = QDir(folder.path()).filePath(QStringLiteral("check.fdb"));
    try {
        const DatabaseBackup backup(m_settings.databaseUser(), m_settings.databasePassword());
        // Row counts need no indexes, so the restore leaves them inactive.
        backup.restoreFile(partial, restored, DatabaseBackup::Indexes::LeftInactive);
        // The source's counts are taken now, after the backup was written, so rows added in
        // between show as differences and fail the check.
        const QStringList differences =
            TableRowCounts::differences(TableRowCounts::of(m_source),
                                        TableRowCounts::ofFile(restored, m_settings.databaseUser(),
                                                               m_settings.databasePassword()));
        if (!differences.isEmpty())
            throw BackupError(BackupError::Kind::CheckFailed,
                              QStringLiteral("The restored backup holds other rows than the "
                                             "database: ") +
                                  differences.join(QStringLiteral(", ")));
    } catch (const DatabaseError& error) {
        throw BackupError(BackupError::Kind::CheckFailed, error.message());
    }
}
