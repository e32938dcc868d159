#pragma once

#include "figures/ReckoningFlags.h"

#include <QCoreApplication>
#include <QString>

// A reckoning's remarks in the user's language. The logbook stores them in
// Estonian beside the marks they say (SIMRECKONING.FLAGS); each part a mark
// explains is said here in the user's words, with the reading, day, digits or
// days it carried, and the parts are joined as stored. A part no mark
// explains (the household's own words, an earlier version's, a remark cut
// short) is shown as it was stored.
class RemarkNames {
    Q_DECLARE_TR_FUNCTIONS(RemarkNames)

public:
    static QString shown(const QString& comments, ReckoningFlags flags);
};
