#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

class QCoreApplication;

// The program's command line: --help and --version of its own, besides Qt's
// options (-platform, -style, ...), which QApplication takes out of the
// arguments. The two questions are answered before there is any window,
// browser or database, so that they work without a display and whatever
// QT_QPA_PLATFORM says.
class CommandLine {
public:
    CommandLine();

    // Before the application object: prints the help or the version and ends
    // the program when the arguments ask for one of them; otherwise returns.
    void answerWithoutWindow(int& argc, char** argv);
    // After QApplication has taken its own options: ends the program with a
    // message when an option is left that the program does not know.
    void process(const QCoreApplication& application);

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};
