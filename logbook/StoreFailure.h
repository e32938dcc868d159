#pragma once

#include <QString>
#include <optional>

// The one error policy of storing: an item is stored by a function that may
// throw; whatever it throws becomes the item's failure message.
namespace StoreFailure {

template <typename Store> std::optional<QString> messageOf(Store&& store);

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
