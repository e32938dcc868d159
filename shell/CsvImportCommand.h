#pragma once

#include <QCoreApplication>

// `voltiva --import-csv FILE`: readings from a spreadsheet file (CsvImport)
// into the database, without a window or a browser. A database that is not
// there yet is created, and one of an earlier version brought up to date, as
// the first start does. The file is stored whole or not at all. Points and
// meters the file would create are listed on stderr, and created only with
// `--yes`. Exit codes: 0 stored (also when every reading was stored already),
// 1 the database cannot be created, opened or written, 2 the command line is
// wrong, 4 the file is refused: it cannot be read, lines of it are wrong, or
// it would create points or meters and `--yes` is not given; each line said
// on stderr on a line of its own with its line number. It speaks the
// program's language.
class CsvImportCommand {
    Q_DECLARE_TR_FUNCTIONS(CsvImportCommand)

public:
    enum ExitCode { Stored = 0, DatabaseFailed = 1, WrongCommandLine = 2, FileRefused = 4 };

    // Whether the command line asks for the import rather than the window.
    static bool isRequested(int argc, char* argv[]);
    // Runs the import with a core application of its own.
    static int run(int argc, char* argv[]);
};
