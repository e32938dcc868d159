#pragma once

#include "ReadingPair.h"

#include <QString>

// A display with the meter and the consumption point it belongs to.
struct DisplayPlace {
    int displayId = 0;
    int meterId = 0;
    int pointId = 0;
    QString displayNumber;
    QString displayType;
};

// One display's reading pair with its place and its cost: a row of
// SIMRECKONING. The price is the average the days of the pair were charged
// at; 0 when no day had a price (the user's prices are always above 0).
struct Reckoning {
    DisplayPlace display;
    ReadingPair pair;
    double price = 0;    // TARIFF, euros per kWh
    double totalSum = 0; // TOTALSUM, euros

    bool priced() const { return price > 0; }
};
