#pragma once

#include "Columns.h"

#include <QString>

// A value longer than its column would fail in the engine with a text that
// names neither the field nor the value; storing checks it first and fails
// the item with a message the user can act on.
namespace ColumnCheck {

// Raises DatabaseError naming the field when the value does not fit.
void requireFits(const QString& value, const Columns::TextColumn& column);

} // namespace ColumnCheck
