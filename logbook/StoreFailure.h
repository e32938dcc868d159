#pragma once

#include "StoreResult.h"
#include "store/Database.h"

#include <QString>
#include <optional>

// The one error policy of storing: an item is stored by a function that may
// throw; whatever it throws becomes the item's failure. A value the logbook
// refuses is said in the user's words; anything else is a failure of the
// database to the user, with the engine's (or the system's) words as details.
namespace StoreFailure {

struct Failure {
    QString message; // in the user's language
    QString details; // the engine's own words; empty for a refused value
};

template <typename Store> std::optional<Failure> failureOf(Store&& store);

// Stores one item of a page (a contract, a meter block) in a transaction of
// its own, tried again when another copy of the program wrote the same rows
// first. The result counts the item only once it is committed; a failed item
// stores nothing, its failure is noted, and false is returned.
template <typename Store> bool storeItem(Database& database, StoreResult& result, Store&& store);

Failure ofCurrentException();
// What the user is told when the database failed, whatever the engine said.
Failure ofEngineText(const QString& engineText);

} // namespace StoreFailure

template <typename Store>
std::optional<StoreFailure::Failure> StoreFailure::failureOf(Store&& store) {
    try {
        store();
        return std::nullopt;
    } catch (...) {
        return ofCurrentException();
    }
}

template <typename Store>
bool StoreFailure::storeItem(Database& database, StoreResult& result, Store&& store) {
    StoreResult itemResult = result;
    const std::optional<Failure> failure = failureOf([&] {
        database.writeRetryingConflicts([&] {
            // A try that met a conflict counted rows it did not store.
            itemResult = result;
            store(itemResult);
        });
    });
    if (failure) {
        result.noteFailure(failure->message, failure->details);
        return false;
    }
    result = itemResult;
    ++result.committedItems;
    return true;
}
