#pragma once

#include "ChosenCommand.h"
#include "logbook/CsvImport.h"

#include <QCoreApplication>

// `voltiva --import-csv FILE [--yes] [--create-database]`: readings from a
// spreadsheet file (CsvImport) into the database, without a window or a
// browser. A local database that is not there yet is created, and one of an
// earlier version brought up to date, as the first start does; one on a
// server that the server does not hold is created only with
// --create-database, and otherwise refused (1). A checked backup of the
// database is made before the file is read. The file is stored whole or not
// at all. How the header's columns were understood and the first readings
// as they would be stored go to stdout first. Points, meters and displays
// the file would create, and readings of stored displays that look like
// typing errors, are listed on stderr, and stored only with `--yes`. Exit codes: 0 stored (also
// when every reading was stored already), 1 the database is not on its server or cannot be created,
// opened or written, 2 the command line is wrong (CommandLine's exit code for it, said before the
// command runs), 3 the backup before the import failed, 4 the file is refused: it cannot be read,
// lines of it are wrong, or it would create points or meters or store unlikely readings and `--yes`
// is not given; each line said on stderr on a line of its own with its line number. It speaks the
// program's language.
class CsvImportCommand {
    Q_DECLARE_TR_FUNCTIONS(CsvImportCommand)

public:
    enum ExitCode {
        Stored = 0,
        DatabaseFailed = 1,
        WrongCommandLine = 2,
        BackupNotMade = 3,
        FileRefused = 4
    };

    // Runs the import the command line chose, with a core application of its
    // own.
    static int run(int argc, char* argv[], const ChosenCommand& chosen);

private:
    static void showUnderstood(const CsvImport::Outcome& outcome);
    // Says what the import did, or why it stored nothing; its exit code.
    static int reportOutcome(const CsvImport::Outcome& outcome, const QString& file);
};
