#pragma once

#include "ContentDigest.h"

#include <QString>
#include <optional>

// The digest of what a backup holds, which the program appends to each
// backup once it has restored it and found it whole: after the engine's
// backup, which the engine reads to its own end and no further, so that gbak
// restores a sealed backup as any other. A restore compares what it restored
// with the seal, and so finds a value changed on the way, which neither the
// engine nor a count of rows would notice.
class BackupSeal {
public:
    // Appends the seal to the backup. Raises DatabaseError (Unwritable).
    static void append(const QString& backupFile, const ContentDigest& digest);

    // Reads the seal of a backup: a backup without one (made by gbak, or by
    // an earlier version of the program) has none and is whole; a seal that
    // does not read as one makes the backup damaged. Raises DatabaseError
    // where the file cannot be read.
    static BackupSeal read(const QString& backupFile);

    // The length of the engine's backup, before the seal.
    qint64 backupLength() const { return m_backupLength; }
    const std::optional<ContentDigest>& digest() const { return m_digest; }
    bool isDamaged() const { return m_damaged; }

private:
    qint64 m_backupLength = 0;
    std::optional<ContentDigest> m_digest;
    bool m_damaged = false;
};
