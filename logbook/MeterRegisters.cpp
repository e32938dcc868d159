/*
 * The constructor scans all of a meter's display types once and notes whether both a day and a
 * night register exist. countsAs uses that to demote an all-day register. remarkFor words the
 * remark for any register that counts as Other.
 */
#include "MeterRegisters.h"

#include "ReckoningRemarks.h"

MeterRegisters::MeterRegisters(const QStringList& displayTypes) {
    bool day = false;
    bool night = false;
    for (const QString& type : displayTypes) {
        const EnergyKind kind = EnergyKinds::of(type);
        day = day || kind == EnergyKind::Day;
        night = night || kind == EnergyKind::Night;
    }
    m_dayAndNight = day && night;
}

EnergyKind MeterRegisters::countsAs(const QString& displayType) const {
    const EnergyKind kind = EnergyKinds::of(displayType);
    // Example: on a meter with day, night and all-day registers, the all-day one counts as Other.
    // On a meter with only an all-day register, it counts as AllDay.
    return kind == EnergyKind::AllDay && m_dayAndNight ? EnergyKind::Other : kind;
}

QString MeterRegisters::remarkFor(const QString& displayType, EnergyKind countsAs) {
    if (countsAs != EnergyKind::Other)
        return QString();
    // A register of a known kind, or "contr", gets the check-register remark. Any other type gets
    // the unknown-kind remark, naming its trimmed type.
    const bool known =
        EnergyKinds::of(displayType) != EnergyKind::Other ||
        displayType.trimmed().compare(QLatin1String("contr"), Qt::CaseInsensitive) == 0;
    return known ? ReckoningRemarks::checkRegister()
                 : ReckoningRemarks::unknownKind(displayType.trimmed());
}
