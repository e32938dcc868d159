#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database engine or of the data layer. The message is the
// engine's own text; what() gives it as UTF-8.
//
// A conflict is the one failure that is nobody's fault: another writer on the
// same database stored the same key first (a duplicate in a unique index), or
// changed the same row, or the two waited on each other. By the time the
// engine says so the other writer has finished, so the same work tried again
// in a new transaction, after reading what is now stored, can succeed.
//
// A stop is no failure either: the program is ending and asked the work in
// flight to give up; its transaction is rolled back and done again later.
//
// A file the engine could not write for want of room or rights, or because
// its folder is missing, is said as such (Unwritable): the user can mend it,
// and the data the engine was writing from is not at fault.
//
// A refusal is the data layer's own: a value it will not store (too long for
// its column, a date no reading can have). Its message is for the user, in
// the user's language, and there are no engine words behind it.
//
// Missing: the server holds no database at the location the settings name,
// and none was created, since it may only be out of reach for a while (a
// disk not mounted); the message holds the server's words.
class DatabaseError : public std::runtime_error {
public:
    enum class Kind { Failure, Conflict, Stopped, Refused, Missing, Unwritable, GaveWay };

    explicit DatabaseError(const QString& message, Kind kind = Kind::Failure)
        : std::runtime_error(message.toStdString()), m_message(message), m_kind(kind) {}

    QString message() const { return m_message; }
    Kind kind() const { return m_kind; }
    bool isConflict() const { return m_kind == Kind::Conflict; }
    bool isStop() const { return m_kind == Kind::Stopped; }
    bool isRefusal() const { return m_kind == Kind::Refused; }
    bool isMissing() const { return m_kind == Kind::Missing; }
    bool isUnwritable() const { return m_kind == Kind::Unwritable; }
    bool gaveWay() const { return m_kind == Kind::GaveWay; }

private:
    QString m_message;
    Kind m_kind;
};
