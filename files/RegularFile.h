#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

// A file opened for reading only when it is a regular file. A FIFO, a device
// (/dev/zero), a socket or a folder is refused without being waited on or
// read: opening a FIFO alone would wait for a writer, and a device may never
// end. The check is made on the handle opened, so that nothing put in the
// file's place between a look and the opening slips through.
class RegularFile {
    Q_DECLARE_TR_FUNCTIONS(RegularFile)

public:
    explicit RegularFile(const QString& path);

    bool isOpen() const { return m_file.isOpen(); }
    // Why the file was not opened, in the user's words.
    QString refusal() const { return m_refusal; }
    QIODevice& device() { return m_file; }

private:
    void open(const QString& path);

    QFile m_file;
    QString m_refusal;
};
