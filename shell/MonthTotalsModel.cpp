/*
 * Builds the column set of a RowTableModel of months and fills it newest month first. Each column
 * is a title, an alignment, a function giving the cell's text and a function giving its bare
 * value, where a QVariant with no value stands for a dash. Seven fixed columns come first, then
 * one column per bill part. partsShown reads whichever rows showMonths last set.
 */
#include "MonthTotalsModel.h"

#include "Convention.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

using Month = ConsumptionFigures::Month;

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;

// The month's name, followed in brackets by its marks joined with commas. For example, a part
// month of 12 days that is also an estimate gets two marks; a whole, measured month with every day
// priced gets the bare name.
QString monthName(const Month& month) {
    QStringList marks;
    if (!month.whole)
        marks << QCoreApplication::translate("MonthTotalsModel", "osa kuust, %1 päeva")
                     .arg(month.days);
    if (month.estimate)
        marks << QCoreApplication::translate("MonthTotalsModel", "hinnang");
    if (month.unpricedDays > 0)
        marks << QCoreApplication::translate("MonthTotalsModel", "hind puudub %1 päeval")
                     .arg(month.unpricedDays);
    const QString name = Convention::month(month.month);
    return marks.isEmpty() ? name
                           : QCoreApplication::translate("MonthTotalsModel", "%1 (%2)")
                                 .arg(name, marks.join(QStringLiteral(", ")));
}

// An absent value gives an invalid QVariant, so the cell holds no value, matching the dash that
// CellText::change shows.
QVariant valueOf(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant();
}

// The member pointer picks which of the year-before totals is read: kwh with 0 decimals or cost
// with 2. With no year-before month the cell is a dash.
QString earlierText(const Month& month, double ConsumptionFigures::Totals::*part, int decimals) {
    return month.yearBefore ? CellText::decimal((*month.yearBefore).*part, decimals)
                            : QStringLiteral("–");
}

QVariant earlierValue(const Month& month, double ConsumptionFigures::Totals::*part) {
    return month.yearBefore ? QVariant((*month.yearBefore).*part) : QVariant();
}

// A part of the bill's euros in the month, to the cent.
RowColumn<Month> partColumn(BillPart part) {
    // The part's index is looked up once, when the column is built, and captured by both cell
    // functions.
    const size_t index = BillParts::indexOf(part);
    return {
        QCoreApplication::translate("MonthTotalsModel", "%1 €").arg(BillParts::shownName(part)),
        kNumber,
        [index](const Month& month) { return CellText::decimal(month.partsToCents()[index], 2); },
        [index](const Month& month) { return QVariant(month.partsToCents()[index]); }};
}

std::vector<RowColumn<Month>> columns() {
    using Totals = ConsumptionFigures::Totals;
    const QStringList titles{QCoreApplication::translate("MonthTotalsModel", "Kuu"),
                             QCoreApplication::translate("MonthTotalsModel", "kWh"),
                             QCoreApplication::translate("MonthTotalsModel", "kWh aasta varem"),
                             QCoreApplication::translate("MonthTotalsModel", "Muutus"),
                             QCoreApplication::translate("MonthTotalsModel", "€"),
                             QCoreApplication::translate("MonthTotalsModel", "€ aasta varem"),
                             QCoreApplication::translate("MonthTotalsModel", "Muutus")};
    // The order of this list fixes the column numbers 0 to 6, so the part columns start at 7.
    // kFirstPartColumn and columnOf count on that, and a column added here must move that
    // constant.
    std::vector<RowColumn<Month>> all{
        {titles.value(0), Qt::AlignLeft | Qt::AlignVCenter, monthName,
         [](const Month& month) { return QVariant(month.month); }},
        {titles.value(1), kNumber,
         [](const Month& month) { return CellText::decimal(month.totalKwh(), 0); },
         [](const Month& month) { return QVariant(month.totalKwh()); }},
        {titles.value(2), kNumber,
         [](const Month& month) { return earlierText(month, &Totals::kwh, 0); },
         [](const Month& month) { return earlierValue(month, &Totals::kwh); }},
        {titles.value(3), kNumber,
         [](const Month& month) { return CellText::change(month.kwhChange()); },
         [](const Month& month) { return valueOf(month.kwhChange()); }},
        {titles.value(4), kNumber,
         [](const Month& month) { return CellText::decimal(month.billTotal(), 2); },
         [](const Month& month) { return QVariant(month.billTotal()); }},
        {titles.value(5), kNumber,
         [](const Month& month) { return earlierText(month, &Totals::cost, 2); },
         [](const Month& month) { return earlierValue(month, &Totals::cost); }},
        {titles.value(6), kNumber,
         [](const Month& month) { return CellText::change(month.costChange()); },
         [](const Month& month) { return valueOf(month.costChange()); }},
    };
    // Part columns follow the order of BillParts::all, so columnOf holds only while indexOf gives
    // a part's place in that list.
    for (const BillPart part : BillParts::all)
        all.push_back(partColumn(part));
    return all;
}

} // namespace

// The column set is built afresh for each model.
MonthTotalsModel::MonthTotalsModel(QObject* parent) : RowTableModel(columns(), parent) {}

int MonthTotalsModel::columnOf(BillPart part) {
    return kFirstPartColumn + static_cast<int>(BillParts::indexOf(part));
}

// A part counts as charged when any row shown has a nonzero cent amount for it. With none charged
// or just one, the result is empty.
std::vector<BillPart> MonthTotalsModel::partsShown() const {
    std::vector<BillPart> charged;
    for (const BillPart part : BillParts::all) {
        const size_t index = BillParts::indexOf(part);
        if (std::any_of(rows().begin(), rows().end(),
                        [index](const Month& month) { return month.partsToCents()[index] != 0; }))
            charged.push_back(part);
    }
    if (charged.size() < 2)
        charged.clear();
    return charged;
}

void MonthTotalsModel::showMonths(const std::vector<ConsumptionFigures::Month>& oldestFirst) {
    // The rows become a reversed copy, so the newest month comes first.
    setRows({oldestFirst.rbegin(), oldestFirst.rend()});
}
