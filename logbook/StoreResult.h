#pragma once

#include <QString>
#include <optional>

// What storing one page did: how many items (contracts or meter blocks) were
// stored, how many rows they added or changed, and why the first failing
// item failed. Each item is stored in a transaction of its own: a failed item
// stores nothing, the items before it stay committed, and the items after it
// are stored all the same. A history row whose date no reading can have fails
// as an item of its own: the rest of its block is stored. An item that finds
// everything stored writes nothing. The caller decides what the user is told.
struct StoreResult {
    int committedItems = 0; // stored, or found stored already
    int addedRows = 0;      // consumption points, meters and readings added
    int addedReadings = 0;  // of those, readings
    int updatedRows = 0;    // consumption points whose values changed
    int metersWithNewReadings = 0;
    int failedItems = 0;
    std::optional<QString> failure; // the first failing item's, in the user's words
    QString failureDetails;         // the engine's own words on it, if it said any

    bool failed() const { return failure.has_value(); }
    // Counts an item that failed; the first failure's message is kept.
    void noteFailure(const QString& message, const QString& details = {}) {
        if (!failure) {
            failure = message;
            failureDetails = details;
        }
        ++failedItems;
    }
    // Whether the grids have something new to show.
    bool changedRows() const { return addedRows > 0 || updatedRows > 0; }
};
