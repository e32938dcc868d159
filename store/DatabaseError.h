#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database engine or of the data layer. The message is the
// engine's own text; what() gives it as UTF-8.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};
