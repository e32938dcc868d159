#pragma once

#include <QString>
#include <array>

// What a display's type says it counts: "24h" and "üld" the whole day,
// "päev" the day zone, "öö" the night zone; any other type (a control
// register, a kind the program does not know) none of these. Whether a
// display is counted in totals and prices also depends on the other
// displays of its meter: MeterRegisters says.
enum class EnergyKind { AllDay, Day, Night, Other };

namespace EnergyKinds {

// The three kinds that totals are made of, in the order they are shown.
constexpr std::array<EnergyKind, 3> counted{EnergyKind::AllDay, EnergyKind::Day, EnergyKind::Night};

EnergyKind of(const QString& displayType);
// The display type a price is entered for: "24h", "päev" or "öö".
QString typeName(EnergyKind kind);
// The place of a counted kind in `counted`; -1 for Other.
int indexOf(EnergyKind kind);

} // namespace EnergyKinds
