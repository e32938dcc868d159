#pragma once

#include "StoreResult.h"
#include "store/Database.h"

#include <QString>
#include <optional>

// The one error policy of storing: an item is stored by a function that may
// throw; whatever it throws becomes the item's failure message.
namespace StoreFailure {

template <typename Store> std::optional<QString> messageOf(Store&& store);

// Stores one item of a page (a contract, a meter block) in a transaction of
// its own, tried again when another copy of the program wrote the same rows
// first. The result counts the item only once it is committed; a failed item
// stores nothing, its failure is noted, and false is returned.
template <typename Store> bool storeItem(Database& database, StoreResult& result, Store&& store);

QString messageOfCurrentException();

} // namespace StoreFailure

template <typename Store> std::optional<QString> StoreFailure::messageOf(Store&& store) {
    try {
        store();
        return std::nullopt;
    } catch (...) {
        return messageOfCurrentException();
    }
}

template <typename Store>
bool StoreFailure::storeItem(Database& database, StoreResult& result, Store&& store) {
    StoreResult itemResult = result;
    const std::optional<QString> failure = messageOf([&] {
        database.writeRetryingConflicts([&] {
            // A try that met a conflict counted rows it did not store.
            itemResult = result;
            store(itemResult);
        });
    });
    if (failure) {
        result.noteFailure(*failure);
        return false;
    }
    result = itemResult;
    ++result.committedItems;
    return true;
}
