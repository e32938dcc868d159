#include "RegisterNames.h"

QString RegisterNames::of(EnergyKind kind) {
    switch (kind) {
    case EnergyKind::AllDay:
        return tr("24h");
    case EnergyKind::Day:
        return tr("päev");
    case EnergyKind::Night:
        return tr("öö");
    case EnergyKind::Other:
        break;
    }
    return QString();
}

// "üld" counts as the whole day, yet is no "24h" register: it keeps a name of
// its own.
QString RegisterNames::shown(const QString& displayType) {
    const QStringView type = QStringView(displayType).trimmed();
    const auto is = [type](QStringView name) {
        return type.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (is(u"üld"))
        return tr("üld", "a total register");
    if (is(u"contr"))
        return tr("kontroll", "a control register");
    const EnergyKind kind = EnergyKinds::of(displayType);
    return kind == EnergyKind::Other ? displayType : of(kind);
}
