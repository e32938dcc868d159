#include "MonthTotalsModel.h"

#include "Convention.h"

#include <QCoreApplication>

namespace {

using Month = MonthComparison::Month;

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;

QString monthName(const Month& month) {
    const QString name = Convention::month(month.month);
    return month.whole
               ? name
               : QCoreApplication::translate("MonthTotalsModel", "%1 (osa kuust)").arg(name);
}

QVariant valueOf(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant();
}

QString earlierText(const Month& month, double MonthComparison::Totals::*part, int decimals) {
    return month.yearBefore ? CellText::decimal((*month.yearBefore).*part, decimals)
                            : QStringLiteral("–");
}

QVariant earlierValue(const Month& month, double MonthComparison::Totals::*part) {
    return month.yearBefore ? QVariant((*month.yearBefore).*part) : QVariant();
}

std::vector<RowColumn<Month>> columns() {
    using Totals = MonthComparison::Totals;
    const QStringList titles{QCoreApplication::translate("MonthTotalsModel", "Kuu"),
                             QCoreApplication::translate("MonthTotalsModel", "kWh"),
                             QCoreApplication::translate("MonthTotalsModel", "kWh aasta varem"),
                             QCoreApplication::translate("MonthTotalsModel", "Muutus"),
                             QCoreApplication::translate("MonthTotalsModel", "€"),
                             QCoreApplication::translate("MonthTotalsModel", "€ aasta varem"),
                             QCoreApplication::translate("MonthTotalsModel", "Muutus")};
    return {
        {titles.value(0), Qt::AlignLeft | Qt::AlignVCenter, monthName,
         [](const Month& month) { return QVariant(month.month); }},
        {titles.value(1), kNumber,
         [](const Month& month) { return CellText::decimal(month.kwh, 0); },
         [](const Month& month) { return QVariant(month.kwh); }},
        {titles.value(2), kNumber,
         [](const Month& month) { return earlierText(month, &Totals::kwh, 0); },
         [](const Month& month) { return earlierValue(month, &Totals::kwh); }},
        {titles.value(3), kNumber,
         [](const Month& month) { return CellText::change(month.kwhChange()); },
         [](const Month& month) { return valueOf(month.kwhChange()); }},
        {titles.value(4), kNumber,
         [](const Month& month) { return CellText::decimal(month.cost, 2); },
         [](const Month& month) { return QVariant(month.cost); }},
        {titles.value(5), kNumber,
         [](const Month& month) { return earlierText(month, &Totals::cost, 2); },
         [](const Month& month) { return earlierValue(month, &Totals::cost); }},
        {titles.value(6), kNumber,
         [](const Month& month) { return CellText::change(month.costChange()); },
         [](const Month& month) { return valueOf(month.costChange()); }},
    };
}

} // namespace

MonthTotalsModel::MonthTotalsModel(QObject* parent) : RowTableModel(columns(), parent) {}

void MonthTotalsModel::showMonths(const std::vector<MonthComparison::Month>& oldestFirst) {
    setRows({oldestFirst.rbegin(), oldestFirst.rend()});
}
