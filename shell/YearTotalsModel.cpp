#include "YearTotalsModel.h"

#include "Convention.h"

#include <QCoreApplication>
#include <QLocale>
#include <optional>

namespace {

using Year = YearComparison::Year;

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;

// A year counted over some of its days says which; a year so far says what
// it is set against.
QString yearName(const Year& year) {
    if (year.whole())
        return QString::number(year.year);
    const QString first = Convention::dayOfYear(year.first);
    const QString last = Convention::dayOfYear(year.last);
    if (year.before)
        return QCoreApplication::translate("YearTotalsModel",
                                           "%1 (%2–%3, võrreldud %4 samade päevadega)")
            .arg(year.year)
            .arg(first, last)
            .arg(year.year - 1);
    return QCoreApplication::translate("YearTotalsModel", "%1 (%2–%3)")
        .arg(year.year)
        .arg(first, last);
}

// The change against the year before, in per cent; none without one.
std::optional<double> change(double value, const std::optional<double>& before) {
    if (!before || *before <= 0)
        return std::nullopt;
    return (value - *before) / *before * 100.0;
}

std::optional<double> kwhChange(const Year& year) {
    return change(year.kwh, year.before ? std::optional(year.before->kwh) : std::nullopt);
}

std::optional<double> costChange(const Year& year) {
    return change(year.cost, year.before ? std::optional(year.before->cost) : std::nullopt);
}

QVariant valueOf(const std::optional<double>& value) {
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
         [](const Year& year) { return CellText::change(kwhChange(year)); },
         [](const Year& year) { return valueOf(kwhChange(year)); }},
        {titles.value(3), kNumber, [](const Year& year) { return CellText::decimal(year.cost, 2); },
         [](const Year& year) { return QVariant(year.cost); }},
        {titles.value(4), kNumber,
         [](const Year& year) { return CellText::change(costChange(year)); },
         [](const Year& year) { return valueOf(costChange(year)); }},
        // The year's euros include the fixed monthly fees; here they are on
        // their own, to compare with the bills.
        {titles.value(5), kNumber, [](const Year& year) { return CellText::decimal(year.fees, 2); },
         [](const Year& year) { return QVariant(year.fees); }},
    };
}

} // namespace

YearTotalsModel::YearTotalsModel(QObject* parent) : RowTableModel(columns(), parent) {}

void YearTotalsModel::showYears(const std::vector<YearComparison::Year>& oldestFirst) {
    setRows({oldestFirst.rbegin(), oldestFirst.rend()});
}
