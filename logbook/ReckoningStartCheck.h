#pragma once

#include "NewReading.h"

#include <optional>
#include <vector>

class DatabaseConnection;

// What a start finds out of step, by what is stored and not by clocks.
//
// Every transaction that stores readings in this version reckons them and
// raises the mark in CP_CONSUMPTION (Columns::Consumption::readingsReckoned)
// of the points it reckoned to the highest reading id it reckoned; a reading
// whose id is above the highest mark was stored by a version that keeps no
// reckonings (a file that an earlier version filled has no mark at all).
// Reading ids come from the generator, so the readings above the mark are
// one step along the primary key, however many readings the file holds.
class ReckoningStartCheck {
public:
    explicit ReckoningStartCheck(DatabaseConnection& connection) : m_connection(connection) {}

    // The readings stored above the highest mark, by id; nothing when there
    // are more than `most` of them. With `below`, only those of lower ids:
    // the readings a transaction has just added have higher ones.
    std::optional<std::vector<NewReading>> unreckonedReadings(int most, int below = 0);
    // Points added since (by the agreement page) and points whose 365 days
    // were last calculated on another day than today.
    std::vector<int> pointsOutOfDate();
    // Displays whose newest reckoning ended after the day it was reckoned:
    // their marks depend on the day and are brought up to it. One step down
    // each display's index of reckonings.
    std::vector<int> displaysReckonedAhead();

private:
    DatabaseConnection& m_connection;
};
