#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class DatabaseConnection;

// The keys by which storing finds a row before it adds one, made unique in the
// database itself: when two copies of the program share one database and both
// miss the same row, the second insert fails with a conflict instead of adding
// the row twice (and is tried again, Database::writeRetryingConflicts). As in
// the lookups, only rows in use (VALID = 1) take part, and texts are compared
// without regard to letter case.
//
// An upgrade step, run at every start: an index that is missing is added
// unless the stored rows already hold a key twice; then it is left out and the
// trace says so. A failure to add one (another copy holding the table) is
// traced too, and the next start tries again.
class UniqueKeys {
public:
    struct Key {
        QString index;
        QString table;
        QString expression;
    };

    static const std::vector<Key>& keys();

    explicit UniqueKeys(DatabaseConnection& connection) : m_connection(connection) {}

    void apply();

private:
    QStringList presentIndexes();
    int repeatedKeys(const Key& key);
    void add(const Key& key);

    DatabaseConnection& m_connection;
};
