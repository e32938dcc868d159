#pragma once

#include "RowTableModel.h"
#include "figures/Reckoning.h"

// A meter's reckonings as the logbook reads them: the display, the pair's
// days and kWh, the price and the sum (or that there is none) and the
// remarks.
class ReckoningsModel : public RowTableModel<Reckoning> {
public:
    explicit ReckoningsModel(QObject* parent = nullptr);
};
