#pragma once

#include "ChosenCommand.h"

#include <QCoreApplication>
#include <QStringList>

class QCommandLineParser;

// The program's command line: --help, --version and --verbose of its own,
// the commands that run without a window (--export-csv, --backup, --restore,
// --import-csv) with their options, and Qt's options (-platform, -style, ...),
// which QApplication takes out of the arguments. Each option is declared once,
// here, and matched whole: "--restore-now" is no --restore. The line is read
// before there is any window, browser or database, so that the answers and
// the errors come without a display and whatever QT_QPA_PLATFORM says. The
// help and the messages speak the user's language.
//
// Exit codes of a wrong line: 1 for an option the program does not know, or
// one without its value (or with one it does not take), and for a line the
// window cannot start with; 2 for a command that cannot run with its line
// (two commands at once, an option given twice or without its command, a word
// too many, a separator that is none).
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    static constexpr int kUnreadable = 1;
    static constexpr int kWrongForCommand = 2;

    // Reads the arguments, the program's name first.
    static ChosenCommand read(const QStringList& arguments);
    static ChosenCommand read(int argc, char** argv);

    // Prints the help (with Qt's options for --help-all) or the version, in
    // the user's language; returns the exit code.
    static int answer(const ChosenCommand& chosen, int& argc, char** argv);
    // Says on stderr what is wrong, in the user's language; returns the exit
    // code.
    static int refuse(const ChosenCommand& chosen, int& argc, char** argv);
    // The problem in the language installed now.
    static QString describe(const CommandLineProblem& problem);

private:
    static void describeOptions(QCommandLineParser& parser);
    static int answerWithQtOptions(int& argc, char** argv);
};
