#pragma once

#include "StopRequest.h"

#include <QString>

// Backups in the engine's own format (that of gbak), made and restored by the
// engine's service manager from inside the program: no other program runs.
// A local file is read and written by the embedded engine in this process; a
// database on a server is backed up by its server and the backup streamed to
// this computer. Every call raises DatabaseError with the engine's words:
// of the kind Unwritable where a file could not be written for want of room
// or rights, Stopped within about a second of the stop being requested.
class DatabaseBackup {
public:
    DatabaseBackup(QString user, QString password, StopRequest stop = {});

    // Writes a backup of the local database file into backupFile.
    void backUpFile(const QString& database, const QString& backupFile) const;
    // Writes a backup of a server's database (host[/port]:path-or-alias), made
    // by the server and streamed to this computer, into the local backupFile.
    void backUpServer(const QString& location, const QString& backupFile) const;
    // Whether a restore builds the indexes: a copy restored only to count its
    // rows needs none, and building them is most of a restore's work.
    enum class Indexes { Built, LeftInactive };

    // Builds a new local database file from the backup, read up to length
    // bytes (the whole file when negative). The file must not exist; a
    // damaged or truncated backup raises and leaves a partial file behind,
    // for the caller to remove.
    void restoreFile(const QString& backupFile, const QString& database,
                     Indexes indexes = Indexes::Built, qint64 length = -1) const;

private:
    QByteArray attachBlock(bool remote) const;

    QString m_user;
    QString m_password;
    StopRequest m_stop;
};
