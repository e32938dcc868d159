#pragma once

#include "RowTableModel.h"
#include "logbook/YearComparison.h"

// Each year's kWh and euros with the change against the year before, newest
// year first. A year compared with nothing shows a dash for its changes.
class YearTotalsModel : public RowTableModel<YearComparison::Year> {
public:
    explicit YearTotalsModel(QObject* parent = nullptr);

    // The years as YearComparison gives them, oldest first.
    void showYears(const std::vector<YearComparison::Year>& oldestFirst);
};
