#pragma once

#include <QString>

// What is wrong with a command line, as CommandLine found it, without words:
// they are chosen when it is said, in the language installed then.
struct CommandLineProblem {
    enum class Kind {
        None,
        UnknownOption,     // option: as written, before any '='
        MissingValue,      // option: as written; name: as declared
        UnexpectedValue,   // option: as written; detail: the value given
        RepeatedOption,    // option: the second one, as written
        TwoCommands,       // option, detail: the two commands' options, as written
        WithoutItsCommand, // option: as written; detail: the command it goes with
        ExtraArgument,     // option: the word
        WrongSeparator     // option: as written; detail: the value given
    };

    Kind kind = Kind::None;
    QString option;
    QString name;
    QString detail;
    // 1 where no start could read the line; 2 where a command cannot run
    // with it.
    int exitCode = 0;
};
