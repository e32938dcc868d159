#pragma once

#include <QCoreApplication>
#include <QStringList>

class QCommandLineParser;

// The program's command line: --help and --version of its own, besides Qt's
// options (-platform, -style, ...), which QApplication takes out of the
// arguments. The two questions are answered before there is any window,
// browser or database, so that they work without a display and whatever
// QT_QPA_PLATFORM says. The help and the messages speak the program's
// language, so the options are described only once its translations are
// installed.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Before the application object: prints the help or the version and ends
    // the program when the arguments ask for one of them; otherwise returns.
    static void answerWithoutWindow(int& argc, char** argv);
    // After QApplication has taken its own options and the translations are
    // installed: ends the program with a message when an option is left that
    // the program does not know.
    static void process(const QCoreApplication& application);

private:
    static void describe(QCommandLineParser& parser);
};
