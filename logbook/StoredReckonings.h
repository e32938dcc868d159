#pragma once

#include "figures/Reckoning.h"

#include <vector>

class DatabaseConnection;

// The reckonings of one meter as SIMRECKONING holds them, newest first (by
// their new reading's day, then display number), each with its display's
// type, its point's energy package and what the display counts as among the
// meter's displays.
namespace StoredReckonings {

std::vector<Reckoning> ofMeter(DatabaseConnection& connection, int meterId);
// The reckonings of every valid meter of every valid consumption point,
// newest first.
std::vector<Reckoning> ofHousehold(DatabaseConnection& connection);
// The reckonings of every valid meter of the meter's point, newest first:
// its point's fees are charged on the meter read each day.
std::vector<Reckoning> ofPointOfMeter(DatabaseConnection& connection, int meterId);

} // namespace StoredReckonings
