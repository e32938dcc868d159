#pragma once

#include <QString>
#include <optional>

// What storing one page did: how many items (contracts or meter blocks) were
// committed, how many rows they added, and why the first failing item failed.
// Storing stops at that item; the items before it stay committed. The caller
// decides what the user is told.
struct StoreResult {
    int committedItems = 0;
    int addedRows = 0;     // consumption points, meters and readings added
    int addedReadings = 0; // of those, readings
    std::optional<QString> failure;

    bool failed() const { return failure.has_value(); }
};
