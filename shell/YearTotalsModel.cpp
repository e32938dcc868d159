/*
 * Shows yearly totals in six columns (year, kWh, its change, euros, their change and the fixed
 * fees), each with a cell text and a raw QVariant, served by RowTableModel. yearName builds the
 * year's label from its flags: partial and compared, partial only, or whole, with ", estimate"
 * added to any of them. showYears reverses the oldest-first list it gets, so the newest year is
 * the first row.
 */
#include "YearTotalsModel.h"

#include "Convention.h"

#include <QCoreApplication>

namespace {

using Year = ConsumptionFigures::Year;

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;

// A year counted over some of its days says which and how many; a year so
// far says what it is set against; an estimated one says so.
QString yearName(const Year& year) {
    // A whole year, compared or not, keeps just its number.
    QString name = QString::number(year.year);
    const QString first = Convention::dayOfYear(year.first);
    const QString last = Convention::dayOfYear(year.last);
    // With year 2024 counted from first to last and compared, this reads "2024 (first–last,
    // compared with the same days of 2023)".
    if (year.before && !year.whole)
        name = QCoreApplication::translate("YearTotalsModel",
                                           "%1 (%2–%3, võrreldud %4 samade päevadega)")
                   .arg(year.year)
                   .arg(first, last)
                   .arg(year.year - 1);
    else if (!year.whole)
        name = QCoreApplication::translate("YearTotalsModel", "%1 (%2–%3, %4 päeva)")
                   .arg(year.year)
                   .arg(first, last)
                   .arg(year.days);
    // The estimate suffix goes on whichever name was built, so a partial estimated year carries
    // both.
    return year.estimate ? QCoreApplication::translate("YearTotalsModel", "%1, hinnang").arg(name)
                         : name;
}

QVariant valueOf(const std::optional<double>& value) {
    // A missing change, as in a year with nothing to compare, gives an invalid QVariant rather
    // than 0.
    return value ? QVariant(*value) : QVariant();
}

std::vector<RowColumn<Year>> columns() {
    const QStringList titles{QCoreApplication::translate("YearTotalsModel", "Aasta"),
                             QCoreApplication::translate("YearTotalsModel", "kWh"),
                             QCoreApplication::translate("YearTotalsModel", "Muutus"),
                             QCoreApplication::translate("YearTotalsModel", "€"),
                             QCoreApplication::translate("YearTotalsModel", "Muutus"),
                             QCoreApplication::translate("YearTotalsModel", "sh kuutasud €")};
    return {
        {titles.value(0), Qt::AlignLeft | Qt::AlignVCenter, yearName,
         [](const Year& year) { return QVariant(year.year); }},
        {titles.value(1), kNumber, [](const Year& year) { return CellText::decimal(year.kwh, 0); },
         [](const Year& year) { return QVariant(year.kwh); }},
        {titles.value(2), kNumber,
         [](const Year& year) { return CellText::change(year.kwhChange()); },
         [](const Year& year) { return valueOf(year.kwhChange()); }},
        {titles.value(3), kNumber, [](const Year& year) { return CellText::decimal(year.cost, 2); },
         [](const Year& year) { return QVariant(year.cost); }},
        {titles.value(4), kNumber,
         [](const Year& year) { return CellText::change(year.costChange()); },
         [](const Year& year) { return valueOf(year.costChange()); }},
        // The year's euros include the fixed monthly fees; here they are on
        // their own, to compare with the bills.
        {titles.value(5), kNumber, [](const Year& year) { return CellText::decimal(year.fees, 2); },
         [](const Year& year) { return QVariant(year.fees); }},
    };
}

} // namespace

YearTotalsModel::YearTotalsModel(QObject* parent) : RowTableModel(columns(), parent) {}

void YearTotalsModel::showYears(const std::vector<ConsumptionFigures::Year>& oldestFirst) {
    // Copies the years in reverse; the caller's vector stays as it was.
    setRows({oldestFirst.rbegin(), oldestFirst.rend()});
}
