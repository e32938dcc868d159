#pragma once

#include <QString>
#include <atomic>
#include <thread>

// Keeps a file that the database engine is about to create the user's alone
// while the engine writes it. The engine gives a database file it creates a
// mode of its own (0660) whatever the process's umask, so the umask cannot
// do it: the file is looked for every millisecond while this object lives,
// and its mode set to 0600 as soon as it exists, and again should the engine
// set its own after that. So the file is open to the user's group for about
// a millisecond at most, never for the length of a restore. When the object
// goes the mode is set a last time.
class PrivateWhileCreated {
public:
    explicit PrivateWhileCreated(QString file);
    ~PrivateWhileCreated();
    PrivateWhileCreated(const PrivateWhileCreated&) = delete;
    PrivateWhileCreated& operator=(const PrivateWhileCreated&) = delete;

private:
    void watch() const;

    QString m_file;
    std::atomic<bool> m_done{false};
    std::thread m_watch;
};
