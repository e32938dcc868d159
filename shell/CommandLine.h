#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

// The program's command line: --help, --version and --verbose of its own,
// the export's options, and Qt's options (-platform, -style, ...), which
// QApplication takes out of the arguments. Everything is judged before there
// is any window, browser or database, so that the answers and the errors come
// without a display and whatever QT_QPA_PLATFORM says.
class CommandLine {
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
    bool suitsTheWindow() const;
    // Whether Qt's and the browser engine's own diagnostics are wanted on
    // stderr.
    bool isVerbose() const;

private:
    void addProgramOptions();
    void addQtOptions();

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_verbose;
    bool m_parsed = false;
};
