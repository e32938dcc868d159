/*
 * Maps display type text to an energy kind and back, and a kind to its place in
 * EnergyKinds::counted.
 */
#include "EnergyKind.h"

namespace EnergyKinds {

// Asked for every reckoning of an export: compared in place, no copies.
EnergyKind of(const QString& displayType) {
    // Surrounding spaces and letter case are ignored, so " 24H " gives AllDay.
    const QStringView type = QStringView(displayType).trimmed();
    const auto is = [type](QStringView name) {
        return type.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (is(u"24h") || is(u"üld"))
        return EnergyKind::AllDay;
    if (is(u"päev"))
        return EnergyKind::Day;
    if (is(u"öö"))
        return EnergyKind::Night;
    return EnergyKind::Other;
}

QString typeName(EnergyKind kind) {
    switch (kind) {
    case EnergyKind::AllDay:
        return QStringLiteral("24h");
    case EnergyKind::Day:
        return QStringLiteral("päev");
    case EnergyKind::Night:
        return QStringLiteral("öö");
    case EnergyKind::Other:
        break;
    }
    // Other has no type name and gives a null QString.
    return QString();
}

// A linear search over the three counted kinds; Other is not among them and gives -1.
int indexOf(EnergyKind kind) {
    for (size_t i = 0; i < counted.size(); ++i) {
        if (counted[i] == kind)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace EnergyKinds
