#include "KeyTable.h"

#include <algorithm>

std::optional<int> KeyTable::find(const QString& key) const {
    const auto found = m_ids.constFind(key);
    if (found == m_ids.cend())
        return std::nullopt;
    return *found;
}

void KeyTable::remember(const QString& key, int id, quint64 transaction) {
    if (m_ids.contains(key))
        return;
    m_ids.insert(key, id);
    if (transaction == 0)
        return;
    // Transactions follow one another, so the keys noted are all of one
    // transaction: when it is an older one, it is over, and as it was not
    // rolled back, its keys stay. Looking at the last alone keeps a block of
    // many readings from costing the square of its rows.
    if (!m_added.empty() && m_added.back().transaction != transaction)
        m_added.clear();
    m_added.push_back({transaction, key});
}

void KeyTable::forget(quint64 transaction) {
    for (const Added& added : m_added) {
        if (added.transaction == transaction)
            m_ids.remove(added.key);
    }
    std::erase_if(m_added,
                  [transaction](const Added& added) { return added.transaction == transaction; });
}

void KeyTable::clear() {
    m_ids.clear();
    m_loadedParents.clear();
    m_added.clear();
}
