#pragma once

#include "EnergyKind.h"

#include <QDate>
#include <QString>

// One price the user entered: a row of TARIFFS. The package is the
// consumption point's energy package it applies to (empty: every package),
// the name is the user's own (TARIFF_CODE), the type the display type
// (TARIFF_TYPE). Valid from its first day to its last day, both included; a
// null last day means until further notice.
struct TariffPeriod {
    int id = 0;
    QString package;
    QString name;
    QString type;
    QDate validFrom;
    QDate validUntil;
    double price = 0; // euros per kWh, VAT included

    EnergyKind kind() const { return EnergyKinds::of(type); }
    bool forEveryPackage() const { return package.trimmed().isEmpty(); }
    bool appliesToPackage(const QString& pointPackage) const {
        return forEveryPackage() ||
               package.trimmed().compare(pointPackage.trimmed(), Qt::CaseInsensitive) == 0;
    }
    bool covers(const QDate& day) const {
        return day >= validFrom && (validUntil.isNull() || day <= validUntil);
    }
    bool overlaps(const TariffPeriod& other) const {
        return (validUntil.isNull() || other.validFrom <= validUntil) &&
               (other.validUntil.isNull() || validFrom <= other.validUntil);
    }
};
