#pragma once

#include <QString>
#include <QTemporaryDir>

// A small disk for tests of what a full one does: a tmpfs of the given size,
// mounted on a temporary folder while the object lives and unmounted when it
// goes.
//
// Mounting needs root. A test that uses a small disk calls allowMounting()
// from its initMain(), while the process has a single thread. A process that
// is not root then enters a user and a mount namespace of its own, where it
// keeps its user id and may mount; root enters a mount namespace of its own.
// Either way a mount is seen only by the test and the programs it starts,
// and goes with them even when the test dies.
class SmallDisk {
public:
    static void allowMounting();

    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty once mounted; else why the disk could not be mounted.
    QString problem() const { return m_problem; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    qint64 bytesFree() const;
    // Fills the disk with a file of its own until only room bytes are free;
    // room is a whole number of pages (4096 bytes). Whether that worked.
    bool leaveRoom(qint64 room);

private:
    QTemporaryDir m_folder;
    QString m_problem;
    bool m_mounted = false;
};
