#include "MeterRegisters.h"

#include "ReckoningRemarks.h"

namespace {

// A control register, or a register of a kind that counts, is known.
bool knownKind(const QString& displayType) {
    return EnergyKinds::of(displayType) != EnergyKind::Other ||
           displayType.trimmed().compare(QLatin1String("contr"), Qt::CaseInsensitive) == 0;
}

} // namespace

MeterRegisters::MeterRegisters(const QStringList& displayTypes) {
    for (const QString& type : displayTypes) {
        const EnergyKind kind = EnergyKinds::of(type);
        m_total = m_total || kind == EnergyKind::AllDay;
        m_day = m_day || kind == EnergyKind::Day;
        m_night = m_night || kind == EnergyKind::Night;
    }
}

EnergyKind MeterRegisters::workedOut() const {
    if (!m_total || m_day == m_night)
        return EnergyKind::Other;
    return m_day ? EnergyKind::Night : EnergyKind::Day;
}

// The total register beside a day or a night register is summed up by them,
// whole or with the part worked out.
EnergyKind MeterRegisters::countsAs(const QString& displayType) const {
    const EnergyKind kind = EnergyKinds::of(displayType);
    return kind == EnergyKind::AllDay && (m_day || m_night) ? EnergyKind::Other : kind;
}

QString MeterRegisters::remarkFor(const QString& displayType, EnergyKind countsAs) {
    if (countsAs != EnergyKind::Other)
        return QString();
    return knownKind(displayType) ? ReckoningRemarks::checkRegister()
                                  : ReckoningRemarks::unknownKind(displayType.trimmed());
}

ReckoningFlags MeterRegisters::flagsFor(const QString& displayType, EnergyKind countsAs) {
    if (countsAs != EnergyKind::Other)
        return {};
    return knownKind(displayType) ? ReckoningFlag::CheckRegister : ReckoningFlag::UnknownKind;
}
