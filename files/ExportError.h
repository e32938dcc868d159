#pragma once

#include <QString>
#include <stdexcept>

// A folder or file of an export that could not be written: its path, what
// went wrong, and the system's reason.
class ExportError : public std::runtime_error {
public:
    enum class Kind {
        Folder,   // the folder cannot be made
        File,     // a file cannot be written or put in place
        DiskFull, // the disk (or the user's quota) had no room for a file
    };

    ExportError(Kind kind, const QString& path, const QString& reason = {})
        : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()), m_kind(kind),
          m_path(path), m_reason(reason) {}

    Kind kind() const { return m_kind; }
    QString path() const { return m_path; }
    QString reason() const { return m_reason; }

private:
    Kind m_kind;
    QString m_path;
    QString m_reason;
};
