#pragma once

#include "RowTableModel.h"
#include "figures/ConsumptionFigures.h"

// Each month's kWh and euros beside the same month a year earlier and the
// change against it, newest month first. A dash stands for what is not known:
// no whole, measured month a year earlier, a change of a month counted over
// some of its days or estimated, or a change of euros where a day had no
// price. The month's cell says which of these it is.
class MonthTotalsModel : public RowTableModel<ConsumptionFigures::Month> {
public:
    explicit MonthTotalsModel(QObject* parent = nullptr);

    // The months as ConsumptionSummary gives them, oldest first.
    void showMonths(const std::vector<ConsumptionFigures::Month>& oldestFirst);
};
