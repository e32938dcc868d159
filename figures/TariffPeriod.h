#pragma once

#include "EnergyKind.h"

#include <QDate>
#include <QLatin1String>
#include <QString>

// One price the user entered: a row of TARIFFS. The package is the
// consumption point's energy package it applies to (empty: every package),
// the name is the user's own (TARIFF_CODE), the type the display type
// (TARIFF_TYPE). Valid from its first day to its last day, both included; a
// null last day means until further notice.
//
// A fixed monthly fee is a row of the same kind: its type is the fee's type
// word, its price is in euros per month, and it is charged at one
// consumption point (pointId) or at every point (0); it has no package. A
// month counts a fee once per point it is charged at, a month it holds on
// only some days of by the share of those days.
struct TariffPeriod {
    // The type word of a monthly fee, as stored.
    static constexpr QLatin1String kMonthlyFeeType{"kuutasu"};

    int id = 0;
    QString package;
    QString name;
    QString type;
    QDate validFrom;
    QDate validUntil;
    double price = 0; // euros per kWh, VAT included; for a fee euros per month
    int pointId = 0;  // a fee's consumption point; 0: every point

    EnergyKind kind() const { return isFee() ? EnergyKind::Other : EnergyKinds::of(type); }
    bool isFee() const { return type.trimmed().compare(kMonthlyFeeType, Qt::CaseInsensitive) == 0; }
    bool chargedAtPoint(int point) const { return pointId == 0 || pointId == point; }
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
