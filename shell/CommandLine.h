#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

// The program's command line: --help, --version and --verbose of its own,
// the export's options, and Qt's options (-platform, -style, ...), which
// QApplication takes out of the arguments. Everything is judged before there
// is any window, browser or database, so that the answers and the errors come
// without a display and whatever QT_QPA_PLATFORM says. The help and the
// messages speak the program's language: they are worded again once its
// translations are installed.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The exit code of a command line the window cannot start with.
    static constexpr int kWrongCommandLine = 1;

    CommandLine(int argc, char** argv);

    // Prints the help (with Qt's options for --help-all) or the version and
    // ends the program when the arguments ask for one of them; otherwise
    // returns.
    void answerQuestions(int& argc, char** argv);
    // Whether the window can start with these arguments; when not, stderr has
    // been told why.
    bool suitsTheWindow(int& argc, char** argv) const;
    // Whether Qt's and the browser engine's own diagnostics are wanted on
    // stderr.
    bool isVerbose() const;

private:
    static void describe(QCommandLineParser& parser);
    static void addQtOptions(QCommandLineParser& parser);
    void describeAgain(QCommandLineParser& parser) const;
    void answerWithQtOptions(int& argc, char** argv);

    QStringList m_arguments;
    QCommandLineParser m_parser;
    bool m_parsed = false;
};
