#pragma once

#include <QString>

class DatabaseConnection;

// A generator of the database; the record datasets draw their new ids from it.
class Sequence {
public:
    Sequence(DatabaseConnection& connection, QString generator)
        : m_connection(connection), m_generator(std::move(generator)) {}

    QString generator() const { return m_generator; }
    int nextValue();
    // The value nextValue() would give now, without drawing it.
    int peekNext() { return reserve(0); }
    // Takes count values at once; returns the first, the others follow it.
    int reserve(int count);

private:
    DatabaseConnection& m_connection;
    QString m_generator;
};
