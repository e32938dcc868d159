#pragma once

#include <QString>

class DatabaseConnection;

// A generator of the database; the record datasets draw their new ids from it.
class Sequence {
public:
    Sequence(DatabaseConnection& connection, QString generator)
        : fConnection(connection), fGenerator(std::move(generator)) {}

    QString generator() const { return fGenerator; }
    int nextValue();

private:
    DatabaseConnection& fConnection;
    QString fGenerator;
};
