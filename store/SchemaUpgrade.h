#pragma once

class DatabaseConnection;

// What this version adds to the schema of a file made by an earlier one, each
// addition once, as a statement committed on its own. The creation statements
// of the schema stay as they were first written; a new file gets the
// additions the same way an existing one does, right after it has been made.
//
// The one addition so far: the price column of TARIFFS (euros per kWh, VAT
// included). Earlier versions never read or write TARIFFS, so they ignore it.
namespace SchemaUpgrade {

// Adds what is missing; leaves a file that has everything alone.
void apply(DatabaseConnection& connection);

bool hasTariffPrice(DatabaseConnection& connection);

} // namespace SchemaUpgrade
