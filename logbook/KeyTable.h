#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

// The keys of one kind of stored row that this process has seen, each with
// its row's id. Rows are never deleted, so a key found here is stored; a key
// not found may still be stored (by another copy of the program, or before
// this one looked), so a miss is always confirmed in the database. The keys
// of a parent's rows (the meters of a consumption point, the readings of a
// display) are read all at once, the first time they are needed.
class KeyTable {
public:
    std::optional<int> find(const QString& key) const;
    // The first row holding a key keeps it. A key added inside a transaction
    // is noted with it, so that a rollback takes it back.
    void remember(const QString& key, int id, quint64 transaction);

    bool parentLoaded(int parentId) const { return m_loadedParents.contains(parentId); }
    void markParentLoaded(int parentId) { m_loadedParents.insert(parentId); }

    // Forgets the keys added inside that transaction, which was rolled back.
    void forget(quint64 transaction);
    // Forgets every key; what is asked next is read again.
    void clear();

private:
    QHash<QString, int> m_ids;
    QSet<int> m_loadedParents;
    struct Added {
        quint64 transaction;
        QString key;
    };
    std::vector<Added> m_added; // keys of the one transaction not yet known to be over
};
