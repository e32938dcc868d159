#pragma once

#include "EnergyKind.h"
#include "ReadingPair.h"

#include <QString>

// A display with the meter and the consumption point it belongs to.
struct DisplayPlace {
    int displayId = 0;
    int meterId = 0;
    int pointId = 0;
    QString displayNumber;
    QString displayType;
    QString package; // the consumption point's energy package
    // What the display counts as in totals, consumption and prices, among
    // the other displays of its meter (MeterRegisters); Other when it is
    // reckoned for the record only.
    EnergyKind countsAs = EnergyKind::Other;
};

// One display's reading pair with its place and its cost: a row of
// SIMRECKONING. The price is the average the days of the pair were charged
// at; 0 when no day had a price (a price is always above 0).
struct Reckoning {
    DisplayPlace display;
    ReadingPair pair;
    double price = 0;    // TARIFF, euros per kWh
    double totalSum = 0; // TOTALSUM, euros
    int digits = 0;      // the register's digits its rollovers were reckoned with

    bool priced() const { return price > 0; }
    bool counted() const { return display.countsAs != EnergyKind::Other; }
    // The marks the reckoning carries; its remarks say them to people.
    ReckoningFlags flags() const { return pair.flags; }
    bool has(ReckoningFlag flag) const { return pair.flags.testFlag(flag); }
};
