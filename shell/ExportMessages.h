#pragma once

#include "files/ExportError.h"
#include "logbook/CsvExport.h"

#include <QCoreApplication>
#include <QString>

// What an export says, in the user's words: the same in the window and on
// the command line.
class ExportMessages {
    Q_DECLARE_TR_FUNCTIONS(ExportMessages)

public:
    static QString done(const CsvExport::Written& written, const QString& folder);
    static QString problem(const ExportError& error);
    // The database could not be read; the engine's words are said apart.
    static QString databaseFailed();
};
