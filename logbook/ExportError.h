#pragma once

#include <QString>
#include <stdexcept>

// A file of an export that could not be written: its path and the system's
// reason.
class ExportError : public std::runtime_error {
public:
    ExportError(const QString& path, const QString& reason)
        : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()), m_path(path),
          m_reason(reason) {}

    QString path() const { return m_path; }
    QString reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};
