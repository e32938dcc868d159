#pragma once

#include "BillPart.h"
#include "EnergyKind.h"

#include <QDate>
#include <QLatin1String>
#include <QString>
#include <QStringView>

// One price the user entered: a row of TARIFFS. The package is the
// consumption point's energy package it applies to (empty: every package),
// the name is the user's own (TARIFF_CODE), the type the register it prices
// (PRICE_REGISTER, or TARIFF_TYPE in a row of an earlier version): "24h",
// "päev", "öö", or "kõik" for every register the point's meters count. The
// part is the part of the bill it belongs to. Valid from its first day to its
// last day, both included; a null last day means until further notice.
//
// A fixed monthly fee is a row of the same kind: its type is the fee's type
// word, its price is in euros per month, and it is charged at one
// consumption point (pointId) or at every point (0); it has no package. A
// month counts a fee once per point it is charged at, a month it holds on
// only some days of by the share of those days. A fee belongs to a part of
// the bill as a price does (a network connection fee to the network).
struct TariffPeriod {
    // The type word of a monthly fee, as stored.
    static constexpr QLatin1String kMonthlyFeeType{"kuutasu"};
    // The type word of a price for every register, as stored.
    static constexpr QStringView kEveryRegisterType{u"kõik"};

    int id = 0;
    QString package;
    QString name;
    QString type;
    QDate validFrom;
    QDate validUntil;
    double price = 0; // euros per kWh, VAT included; for a fee euros per month
    int pointId = 0;  // a fee's consumption point; 0: every point
    BillPart part = BillPart::Energy;

    EnergyKind kind() const { return isFee() ? EnergyKind::Other : EnergyKinds::of(type); }
    bool isFee() const { return isType(kMonthlyFeeType); }
    bool forEveryRegister() const { return isType(kEveryRegisterType); }
    // Whether it is a price per kWh of a register counted as that kind.
    bool pricesKind(EnergyKind counted) const {
        return counted != EnergyKind::Other && !isFee() &&
               (forEveryRegister() || kind() == counted);
    }
    // A price of one of the registers the program counts, or of every one.
    bool hasKnownRegister() const { return forEveryRegister() || kind() != EnergyKind::Other; }
    bool chargedAtPoint(int point) const { return pointId == 0 || pointId == point; }
    bool forEveryPackage() const { return package.trimmed().isEmpty(); }
    bool appliesToPackage(const QString& pointPackage) const {
        return forEveryPackage() ||
               package.trimmed().compare(pointPackage.trimmed(), Qt::CaseInsensitive) == 0;
    }
    bool covers(const QDate& day) const {
        return day >= validFrom && (validUntil.isNull() || day <= validUntil);
    }
    template <typename Word> bool isType(Word word) const {
        return type.trimmed().compare(word, Qt::CaseInsensitive) == 0;
    }
    bool overlaps(const TariffPeriod& other) const {
        return (validUntil.isNull() || other.validFrom <= validUntil) &&
               (other.validUntil.isNull() || validFrom <= other.validUntil);
    }
};
