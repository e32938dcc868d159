#pragma once

#include "store/ContentDigest.h"

#include <QCoreApplication>
#include <QString>

class DatabaseConnection;
class Settings;

// Writes one backup of the database the settings name and proves it: the
// backup is written under a .partial name beside its own, restored into a
// temporary file, and takes its own name only when the restored file holds
// the very rows of the database (ContentDigest); the backup is then sealed
// with that digest (BackupSeal), for a restore to check. A backup that fails the
// check is kept as .failed, under no backup's name. A backup whose check
// never came to a judgement (stopped, or no room to restore it in) stays
// .partial, to be made again the next time. A program ended half way leaves
// only a .partial file, never one that claims to be a backup. Every file it
// writes is the user's alone from its first byte, and it replaces no file: a
// target that exists, or is the database or one of its companions, is refused
// before anything is written (BackupTarget), and the finished backup takes its
// name only while the name is free.
class BackupWriter {
    Q_DECLARE_TR_FUNCTIONS(BackupWriter)

public:
    // The source connection is open on the database being backed up; its
    // rows are counted for the check.
    BackupWriter(const Settings& settings, DatabaseConnection& source, QString databasePath);

    // Raises BackupError; raises the DatabaseError of a stop when the source
    // connection's stop is requested, within about a second.
    void write(const QString& file) const;

    static QString partialName(const QString& file) { return file + QStringLiteral(".partial"); }
    static QString failedName(const QString& file) { return file + QStringLiteral(".failed"); }

private:
    void backUp(const QString& partial) const;
    ContentDigest check(const QString& partial) const;

    const Settings& m_settings;
    DatabaseConnection& m_source;
    QString m_databasePath;
};
