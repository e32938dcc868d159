#pragma once

#include <QString>
#include <array>

// What a display counts, as consumption and prices see it: "24h" and "üld"
// count the whole day, "päev" the day zone, "öö" the night zone. Any other
// display (a control register) would count energy twice beside these, so it
// is reckoned but left out of totals.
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
