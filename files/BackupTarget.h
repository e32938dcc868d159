#pragma once

#include <QString>

// Where a backup may be written: never over a file. A target that is the
// database or one of its companions (voltiva.fdb.restoring, the copies kept
// before a restore: every voltiva.fdb.* beside it), or a file this program
// has open (the engine's among them), is refused as one of the program's
// own; any other file, link or folder under that name is refused as taken.
// Paths are compared as the file system resolves them: through links, "..",
// and a folder named by another path.
class BackupTarget {
public:
    // The local database's file; empty when the database is on a server.
    explicit BackupTarget(QString databasePath);

    // Raises BackupError (OwnFile or Taken) unless a new file may take the
    // name.
    void refuseUnlessFree(const QString& target) const;

private:
    bool isOwnFile(const QString& resolved) const;

    QString m_databasePath;
};
