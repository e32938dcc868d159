#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// What the first bytes of a file say about it as a backup. The engine opens
// every backup with a record of its own (its format, the database's name and
// the moment it was written, in the engine's words); a file without one is
// no backup, whatever its name, and the moment is read from there, never
// from the file's name. A link or a folder is no backup either: only a
// plain file is read.
class BackupHeader {
public:
    // The moment the engine wrote the backup, in local time; nothing for a
    // link, a folder, a file that cannot be read, or any other content.
    static std::optional<QDateTime> madeAt(const QString& path);
    // The same, read from a backup's first bytes.
    static std::optional<QDateTime> madeAt(const QByteArray& head);

    // How many bytes of a backup hold its header, and more.
    static constexpr qint64 kHeadSize = 1024;
};
