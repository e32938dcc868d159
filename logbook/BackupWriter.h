#pragma once

#include <QString>

class DatabaseConnection;
class Settings;

// Writes one backup of the database the settings name and proves it: the
// backup is written under a .partial name beside its own, restored into a
// temporary file, and takes its own name only when every table of the
// restored file holds as many rows as the database. A backup that fails the
// check is kept as .failed, under no backup's name. A program ended half way
// leaves only a .partial file, never one that claims to be a backup. Every
// file it writes is the user's alone from its first byte, and it replaces no
// file: a target that exists, or is the database or one of its companions, is
// refused before anything is written (BackupTarget), and the finished backup
// takes its name only while the name is free.
class BackupWriter {
public:
    // The source connection is open on the database being backed up; its
    // rows are counted for the check.
    BackupWriter(const Settings& settings, DatabaseConnection& source, QString databasePath);

    // Raises BackupError.
    void write(const QString& file) const;

    static QString partialName(const QString& file) { return file + QStringLiteral(".partial"); }
    static QString failedName(const QString& file) { return file + QStringLiteral(".failed"); }

private:
    void backUp(const QString& partial) const;
    void check(const QString& partial) const;

    const Settings& m_settings;
    DatabaseConnection& m_source;
    QString m_databasePath;
};
