#pragma once

#include "EnergyKind.h"

#include <QString>
#include <QStringList>

// How the registers (displays) of one meter count, decided by all of the
// meter's registers together. On a meter with a day and a night register, a
// total register ("24h", "üld": 1.8.0 = 1.8.1 + 1.8.2) is a check register:
// counted beside the two it sums, every kWh would count twice. A meter with
// only a total register is counted by it. A control register ("contr") and a
// register of a kind the program does not know (a return register of a solar
// household, say) are reckoned and shown, and counted in no total and no price.
class MeterRegisters {
public:
    // The types of every display of the meter.
    explicit MeterRegisters(const QStringList& displayTypes);

    // The kind a display of that type counts as in totals, months, years,
    // consumption and prices; EnergyKind::Other when it counts in none.
    EnergyKind countsAs(const QString& displayType) const;
    // What every pair of a display that counts in none says about it; empty
    // for a display that counts.
    static QString remarkFor(const QString& displayType, EnergyKind countsAs);
    // Whether the meter has a day and a night register.
    bool hasDayAndNight() const { return m_dayAndNight; }

private:
    bool m_dayAndNight = false;
};
