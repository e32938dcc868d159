#pragma once

#include "ChosenCommand.h"

#include <QCoreApplication>

// `voltiva --export-csv FOLDER [--csv-separator X]`: the stored history as
// spreadsheet files, without a window or a browser. The database file is
// opened as it is: never created, completed or written. The separator and
// decimal mark follow the region (';' and ',' where decimals take a comma,
// else ',' and '.'); --csv-separator sets the separator (one character, or
// "tab", checked by CommandLine). Exit codes: 0 written, 1 the database
// cannot be opened, 2 the command line is wrong (CommandLine's exit code
// for it, said before the command runs), 3 the folder or a file cannot be written (a full
// disk among the reasons: the message names the file, and the folder keeps
// its earlier export). It speaks the program's language.
class CsvExportCommand {
    Q_DECLARE_TR_FUNCTIONS(CsvExportCommand)

public:
    enum ExitCode { Written = 0, DatabaseFailed = 1, WrongCommandLine = 2, FolderFailed = 3 };

    // Runs the export the command line chose, with a core application of its
    // own.
    static int run(int argc, char* argv[], const ChosenCommand& chosen);
};
