#include "BillPart.h"

#include <QCoreApplication>
#include <cmath>
#include <numeric>

namespace BillParts {

BillPart fromStored(int number) {
    if (number < 0 || number >= static_cast<int>(count))
        return BillPart::Other;
    return all[static_cast<std::size_t>(number)];
}

const char* name(BillPart part) {
    switch (part) {
    case BillPart::Energy:
        return QT_TRANSLATE_NOOP("BillPart", "energia");
    case BillPart::Network:
        return QT_TRANSLATE_NOOP("BillPart", "võrgutasu");
    case BillPart::RenewableFee:
        return QT_TRANSLATE_NOOP("BillPart", "taastuvenergia tasu");
    case BillPart::Excise:
        return QT_TRANSLATE_NOOP("BillPart", "aktsiis");
    case BillPart::Other:
        break;
    }
    return QT_TRANSLATE_NOOP("BillPart", "muu");
}

QString shownName(BillPart part) {
    return QCoreApplication::translate("BillPart", name(part));
}

// Sums of parts are made of many days' shares: a part that is 2.345 € up to
// the last bits of a double is taken as such, not as 2.34.
double toCents(double euros) {
    return std::round(euros * 100.0 + std::copysign(1e-7, euros)) / 100.0;
}

Euros toCents(const Euros& parts) {
    Euros rounded{};
    for (std::size_t part = 0; part < count; ++part)
        rounded[part] = toCents(parts[part]);
    return rounded;
}

double sum(const Euros& parts) {
    return std::accumulate(parts.begin(), parts.end(), 0.0);
}

} // namespace BillParts
