#pragma once

#include <QString>
#include <vector>

class DatabaseConnection;

// A stored meter and the consumption point it is at, for choosing a meter
// by what the user knows it by: the point's address and the meter's number.
struct MeterPlace {
    int pointId = 0;
    QString address;
    int meterId = 0;
    QString meterNumber;

    // Every valid meter of every valid point, by address, then meter number.
    static std::vector<MeterPlace> allStored(DatabaseConnection& connection);
};
