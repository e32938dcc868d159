#pragma once

#include "figures/EnergyKind.h"

#include <QCoreApplication>
#include <QString>

// What the program calls the kinds of register it knows, in the user's
// language: the day and the night register, the whole-day register ("24h"),
// the total register ("üld") and the control register ("contr"). The portal
// names them in Estonian and in any case; the grids, the charts and the price
// form all say them here, so that one register reads the same everywhere.
class RegisterNames {
    Q_DECLARE_TR_FUNCTIONS(RegisterNames)

public:
    // A kind that totals and prices are made of; empty for EnergyKind::Other.
    static QString of(EnergyKind kind);
    // A stored display type in the user's words; a type the program does not
    // know is shown as it was stored.
    static QString shown(const QString& displayType);
};
