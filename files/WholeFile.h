#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

// A file that takes its name only once it is complete. It is written beside
// its final name under a name of its own; every write is checked for what it
// wrote, finish() flushes it to the disk and closes it, checking both, and
// only then does putInPlace() rename it over the final name. So a complete
// older file of that name is never replaced by a cut one, on a full disk
// least of all. A file not put in place is removed when the object goes.
// It is created readable and writable by the user alone (0600), and so is
// the file it replaces once it has taken its name.
// Raises ExportError naming the final file.
class WholeFile {
public:
    explicit WholeFile(const QString& path);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    void write(QByteArrayView bytes);
    // For a writer that opens the file by its name (a library that writes it
    // whole): the name of the part, closed and still empty, that the writer
    // is to fill in place of write(). The part stays the user's alone, as a
    // file opened for writing keeps its mode.
    QString handOver();
    void finish();
    void putInPlace();
    // The system's error in writing the file, as ExportError: a full disk
    // (or quota) apart from the rest.
    [[noreturn]] void failWithSystemError(int error) const;

private:
    void openBeside();
    [[noreturn]] void failWithFileError(int systemError) const;

    QString m_path;
    QFile m_part;
    bool m_placed = false;
};
