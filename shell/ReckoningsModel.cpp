/*
 * Describes the nine columns of the reckonings grid and hands them to RowTableModel, which asks
 * each column for a row's text, its value under Qt::UserRole and Qt::EditRole, and its tooltip.
 * The display and remarks columns show the user's words, keep the stored form as their tooltip and
 * have no value, so their edit role falls back to the shown text. Days, kWh and kWh per day always
 * carry a number. Price and sum carry one only for a counted, priced reckoning and are null
 * otherwise.
 */
#include "ReckoningsModel.h"

#include "RegisterNames.h"
#include "RemarkNames.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Numbers are right-aligned so that their digits line up; text columns are left-aligned.
constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kText = Qt::AlignLeft | Qt::AlignVCenter;

// The register's kind in the user's words; its type as stored is the tooltip.
QString displayName(const Reckoning& reckoning) {
    const DisplayPlace& display = reckoning.display;
    const QString kind = RegisterNames::shown(display.displayType);
    if (display.displayNumber.isEmpty())
        return kind;
    return kind + QStringLiteral(" (") + display.displayNumber + QLatin1Char(')');
}

// The display column's tooltip, so the shown name can be checked against the type as stored.
QString storedType(const Reckoning& reckoning) {
    return reckoning.display.displayType;
}

// The remarks in the user's words; as stored in the tooltip.
QString shownRemarks(const Reckoning& reckoning) {
    return RemarkNames::shown(reckoning.pair.comments, reckoning.flags());
}

// The remarks column's tooltip: the comments exactly as the logbook stored them.
QString storedRemarks(const Reckoning& reckoning) {
    return reckoning.pair.comments;
}

// Zero or negative days give 0.0 instead of dividing by zero. For example, 300 kWh over 30 days
// gives 10.0, which the column writes with two decimals.
double perDay(const Reckoning& reckoning) {
    const int days = reckoning.pair.days();
    return days > 0 ? static_cast<double>(reckoning.pair.amount) / days : 0.0;
}

// An unpriced reckoning says so instead of showing a price of 0. One that
// counts nowhere (a check register) has no price to enter: its cells stay
// empty, as in the export.
QString pricedText(const Reckoning& reckoning, double value, int decimals) {
    // Uncounted is tested first, so a check register shows an empty cell even when it also has no
    // price.
    if (!reckoning.counted())
        return QString();
    return reckoning.priced() ? CellText::decimal(value, decimals)
                              : QCoreApplication::translate("ReckoningsModel", "hind puudub");
}

// Null for an unpriced or an uncounted reckoning, so the value behind an empty or "hind puudub"
// cell is no made-up 0.
QVariant pricedValue(const Reckoning& reckoning, double value) {
    return reckoning.priced() && reckoning.counted() ? QVariant(value) : QVariant();
}

std::vector<RowColumn<Reckoning>> columns() {
    // Titles are translated once, when the model is built. The list has one entry per column, in
    // column order; titles.value(i) would give an empty title past its nine entries.
    const QStringList titles{QCoreApplication::translate("ReckoningsModel", "Näidik"),
                             QCoreApplication::translate("ReckoningsModel", "Algus"),
                             QCoreApplication::translate("ReckoningsModel", "Lõpp"),
                             QCoreApplication::translate("ReckoningsModel", "Päevi"),
                             QCoreApplication::translate("ReckoningsModel", "kWh"),
                             QCoreApplication::translate("ReckoningsModel", "kWh/päev"),
                             QCoreApplication::translate("ReckoningsModel", "Hind €/kWh"),
                             QCoreApplication::translate("ReckoningsModel", "Summa €"),
                             QCoreApplication::translate("ReckoningsModel", "Märkused")};
    return {
        {titles.value(0), kText, displayName, nullptr, storedType},
        {titles.value(1), kText,
         [](const Reckoning& r) { return CellText::day(r.pair.previousDate); },
         [](const Reckoning& r) { return QVariant(r.pair.previousDate); }},
        {titles.value(2), kText, [](const Reckoning& r) { return CellText::day(r.pair.newDate); },
         [](const Reckoning& r) { return QVariant(r.pair.newDate); }},
        {titles.value(3), kNumber,
         [](const Reckoning& r) { return QString::number(r.pair.days()); },
         [](const Reckoning& r) { return QVariant(r.pair.days()); }},
        {titles.value(4), kNumber,
         [](const Reckoning& r) { return QString::number(r.pair.amount); },
         [](const Reckoning& r) { return QVariant(r.pair.amount); }},
        {titles.value(5), kNumber,
         [](const Reckoning& r) { return CellText::decimal(perDay(r), 2); },
         [](const Reckoning& r) { return QVariant(perDay(r)); }},
        {titles.value(6), kNumber, [](const Reckoning& r) { return pricedText(r, r.price, 4); },
         [](const Reckoning& r) { return pricedValue(r, r.price); }},
        {titles.value(7), kNumber, [](const Reckoning& r) { return pricedText(r, r.totalSum, 2); },
         [](const Reckoning& r) { return pricedValue(r, r.totalSum); }},
        {titles.value(8), kText, shownRemarks, nullptr, storedRemarks},
    };
}

} // namespace

ReckoningsModel::ReckoningsModel(QObject* parent) : RowTableModel(columns(), parent) {}
