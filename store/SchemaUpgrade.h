#pragma once

class DatabaseConnection;

// What this version adds to the schema a file was created with, each step
// applied once, in its own transaction, and left alone where a file has it
// already. Files made by earlier versions take the additions at their next
// start; earlier versions ignore them.
namespace SchemaUpgrade {

void apply(DatabaseConnection& connection);

} // namespace SchemaUpgrade
