#pragma once

#include "RowTableModel.h"
#include "logbook/MonthComparison.h"

// Each month's kWh and euros beside the same month a year earlier and the
// change against it, newest month first. A dash stands for what is not known:
// no month a year earlier counted over all its days, or a change of a month
// counted over some of its days.
class MonthTotalsModel : public RowTableModel<MonthComparison::Month> {
public:
    explicit MonthTotalsModel(QObject* parent = nullptr);

    // The months as MonthComparison gives them, oldest first.
    void showMonths(const std::vector<MonthComparison::Month>& oldestFirst);
};
