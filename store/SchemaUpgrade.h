#pragma once

class DatabaseConnection;

// What this version adds to the schema a file was created with, each step
// applied once, in its own transaction, and left alone where a file has it
// already. Files made by earlier versions take the additions at their next
// start; earlier versions ignore them. A new file gets the additions the same
// way an existing one does, right after it has been made.
namespace SchemaUpgrade {

void apply(DatabaseConnection& connection);

// Whether TARIFFS has its price column (euros per kWh, VAT included).
bool hasTariffPrice(DatabaseConnection& connection);
// Whether SIMRECKONING has its column of marks.
bool hasReckoningFlags(DatabaseConnection& connection);
// Whether imports are kept: the IMPORTS table and the import of each reading.
bool hasImports(DatabaseConnection& connection);

} // namespace SchemaUpgrade
