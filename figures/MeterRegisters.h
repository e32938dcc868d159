#pragma once

#include "EnergyKind.h"
#include "ReckoningFlags.h"

#include <QString>
#include <QStringList>

// How the registers (displays) of one meter count, decided by all of the
// meter's registers together. On a meter with a day and a night register, a
// total register ("24h", "üld": 1.8.0 = 1.8.1 + 1.8.2) is a check register:
// counted beside the two it sums, every kWh would count twice. A meter with
// only a total register is counted by it. A meter with a total register and
// only one of day or night counts the total split in two: the part it has a
// register for, and the other part worked out as the total minus that one, so
// that both prices apply; the total register itself is then a check register.
// A control register ("contr") and a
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
    // The mark that goes with that remark; none for a display that counts.
    static ReckoningFlags flagsFor(const QString& displayType, EnergyKind countsAs);
    // Whether the meter has a day and a night register.
    bool hasDayAndNight() const { return m_day && m_night; }
    // The part (day or night) worked out from the total register, when the
    // meter has a total register and a register for the other part only;
    // EnergyKind::Other when nothing is worked out.
    EnergyKind workedOut() const;

private:
    bool m_total = false;
    bool m_day = false;
    bool m_night = false;
};
