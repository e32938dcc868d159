#pragma once

#include "logbook/ImportLog.h"
#include "logbook/OwnRowsLog.h"

#include <QCoreApplication>
#include <QString>

// What mending the household's mistakes says, in the user's words: an import
// taken back, a point or meter removed, readings moved; and why one was not.
class CorrectionMessages {
    Q_DECLARE_TR_FUNCTIONS(CorrectionMessages)

public:
    // An import as the list to choose from shows it.
    static QString importLine(const ImportLog::Import& import);
    static QString takeBackQuestion(const ImportLog::Import& import);
    static QString takenBack(const ImportLog::TakenBack& outcome);
    static QString written(const OwnRowsLog::Outcome& outcome);
    static QString failed();
};
