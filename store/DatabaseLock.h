#pragma once

#include <QString>

// A lock of the program's own on the folder of the local database file
// (flock on the folder itself, so that no file is added): every open
// connection to the file shares it, and a restore, which closes the database
// and puts another file in its place, holds it alone. So a copy of the program that starts while a
// restore runs is refused, as it is while another copy has the file open,
// and a restore is refused while any copy has it open. The lock goes with
// the process, whatever ends it.
class DatabaseLock {
public:
    enum class Mode { Shared, Alone };

    // Takes the lock without waiting; isHeld() says whether it was had. A
    // folder that cannot be opened has no lock to take, which is not
    // another's.
    DatabaseLock(const QString& databasePath, Mode mode);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    bool isHeld() const { return m_descriptor >= 0; }
    // Whether another holds it in a way that excludes this one.
    bool isTaken() const { return m_taken; }

    // The folder of the database, which holds the lock.
    static QString lockPath(const QString& databasePath);

private:
    int m_descriptor = -1;
    bool m_taken = false;
};
