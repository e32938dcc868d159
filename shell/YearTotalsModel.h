#pragma once

#include "RowTableModel.h"
#include "figures/ConsumptionFigures.h"

// Each year's kWh and euros with the change against the year before, newest
// year first. A year compared with nothing shows a dash for its changes; a
// year not counted over all its days says over which and how many.
class YearTotalsModel : public RowTableModel<ConsumptionFigures::Year> {
public:
    explicit YearTotalsModel(QObject* parent = nullptr);

    // The years as ConsumptionSummary gives them, oldest first.
    void showYears(const std::vector<ConsumptionFigures::Year>& oldestFirst);
};
