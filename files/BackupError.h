#pragma once

#include <QString>
#include <stdexcept>
#include <utility>

// Why a backup or a restore did not happen. The kind says it to the user;
// the details are the engine's or the file system's own words, and none
// where the kind says it all. The file is the one the user named.
class BackupError : public std::runtime_error {
public:
    enum class Kind {
        CheckFailed,        // the backup, restored for a check, did not hold the database's rows
        NotFound,           // the file to restore from is not there, or is no file
        Damaged,            // the file is no backup the engine can restore, or not one of ours
        InUse,              // another running copy holds the database
        OnServer,           // the database lives on a server, which its keeper restores
        NotWritten,         // the backup could not be written (engine, disk, folder)
        OwnFile,            // the target is the database, a companion of it or a file in use
        Taken,              // the target exists already, and a backup replaces no file
        RestoredNotWritten, // the restored database could not be written (room, rights, folder)
    };

    BackupError(Kind kind, const QString& details, QString file = {})
        : std::runtime_error(details.toStdString()), m_kind(kind), m_details(details),
          m_file(std::move(file)) {}

    Kind kind() const { return m_kind; }
    QString details() const { return m_details; }
    QString file() const { return m_file; }

private:
    Kind m_kind;
    QString m_details;
    QString m_file;
};
