#pragma once

#include "RowTableModel.h"
#include "figures/ConsumptionFigures.h"

// Each month's kWh and euros beside the same month a year earlier and the
// change against it, newest month first. A dash stands for what is not known:
// no whole, measured month a year earlier, a change of a month counted over
// some of its days or estimated, or a change of euros where a day had no
// price. The month's cell says which of these it is. The month's euros are
// its bill's total; after the changes come the euros of each part of the
// bill, each to the cent, adding up to that total.
class MonthTotalsModel : public RowTableModel<ConsumptionFigures::Month> {
public:
    explicit MonthTotalsModel(QObject* parent = nullptr);

    // The months as ConsumptionSummary gives them, oldest first.
    void showMonths(const std::vector<ConsumptionFigures::Month>& oldestFirst);

    // The column of that part's euros.
    static int columnOf(BillPart part);
    // The parts the months shown charge, when there are more than one: a
    // lone part's euros are the total, and its column would say nothing new.
    std::vector<BillPart> partsShown() const;

private:
    static constexpr int kFirstPartColumn = 7;
};
