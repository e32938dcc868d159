#pragma once

#include <QString>
#include <array>
#include <cstddef>

// The parts a household's bill adds up: the energy itself, the network fee,
// the renewable-energy fee, the excise and anything else. Each price per kWh
// and each monthly fee belongs to one of them; on a day the parts add up.
// Stored in TARIFFS.BILL_PART as its number here, so the order never changes;
// rows of earlier versions read 0, the energy.
enum class BillPart { Energy = 0, Network = 1, RenewableFee = 2, Excise = 3, Other = 4 };

namespace BillParts {

inline constexpr std::size_t count = 5;
// In the order a bill lists them.
inline constexpr std::array<BillPart, count> all{
    BillPart::Energy, BillPart::Network, BillPart::RenewableFee, BillPart::Excise, BillPart::Other};

constexpr std::size_t indexOf(BillPart part) {
    return static_cast<std::size_t>(part);
}
// The part stored as that number; an unknown number is another part.
BillPart fromStored(int number);
// The part's name in Estonian, marked for translation in the context
// "BillPart".
const char* name(BillPart part);
// The name in the user's language.
QString shownName(BillPart part);

// Euros of each part.
using Euros = std::array<double, count>;

// A sum of money to the cent, halves away from zero: each part of a month is
// rounded so, and the month's total is the sum of its rounded parts.
double toCents(double euros);
Euros toCents(const Euros& parts);
double sum(const Euros& parts);

} // namespace BillParts
