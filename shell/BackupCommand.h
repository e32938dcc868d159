#pragma once

#include "ChosenCommand.h"

#include <QCoreApplication>

// `voltiva --backup FILE` and `voltiva --restore FILE`, without a window or a
// browser. A backup is written beside FILE first and takes its name only
// once it has been restored and found to hold every row of the database. It
// never replaces a file: a FILE that exists, and the database, its companions
// and the files the program has open above all, is refused. A
// restore needs no database: where there is none, the backup becomes it; an
// existing one is kept as voltiva.fdb.before-restore-<date>. Exit codes: 0
// done, 1 the database cannot be opened, 2 the command line is wrong
// (CommandLine's exit code for it, said before the command runs) or names a
// file a backup may not replace, 3 the
// backup or the restored file cannot be written, 4 the backup is damaged or
// the restore refused (the database is open in another running copy, or
// lives on a server). It speaks the program's language.
class BackupCommand {
    Q_DECLARE_TR_FUNCTIONS(BackupCommand)

public:
    enum ExitCode {
        Done = 0,
        DatabaseFailed = 1,
        WrongCommandLine = 2,
        FileFailed = 3,
        Refused = 4
    };

    // Runs the backup or restore the command line chose, with a core
    // application of its own.
    static int run(int argc, char* argv[], const ChosenCommand& chosen);
};
