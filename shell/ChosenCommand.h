#pragma once

#include "CommandLineProblem.h"

#include <QChar>
#include <QString>
#include <optional>

// What the command line asks of the program, read once by CommandLine: a
// question, a command with its arguments, the window, or what is wrong with
// the line. main() and the commands read this; nothing else looks at the
// arguments.
struct ChosenCommand {
    enum class Command {
        Window,
        Help,
        HelpAll,
        Version,
        ExportCsv,
        Backup,
        Restore,
        ImportCsv,
        Wrong // the problem says why
    };

    Command command = Command::Window;
    // The folder of --export-csv; the file of --backup, --restore or
    // --import-csv. Never empty for these commands.
    QString target;
    // --csv-separator, checked; none: the region's.
    std::optional<QChar> separator;
    // --yes: the user's word for what an import would create or store
    // although it looks unlikely.
    bool consentGiven = false;
    // --create-database: an import may create the database on its server.
    bool createDatabase = false;
    // --verbose: Qt's and the browser engine's own diagnostics on stderr.
    bool verbose = false;
    CommandLineProblem problem;
};
