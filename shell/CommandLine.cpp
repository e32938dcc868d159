#include "CommandLine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace {

// The options QApplication and its platform plugin take out of the arguments,
// with one dash or two, a value as the next argument (-style=VALUE too); X11
// also takes -display, -geometry, -title, -icon, -name, -visual, -nograb and
// -dograb. The arguments are judged before QApplication exists, so these must
// be known here too.
// clang-format off
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "session",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "style", "stylesheet", "qmljsdebugger",
    "display", "geometry", "title", "icon", "name", "visual"};
constexpr const char* kQtFlags[] = {
    "reverse", "widgetcount", "testability", "qdevel", "qdebug", "nograb", "dograb"};
// clang-format on

QCommandLineOption hiddenOption(const char* name, const QString& valueName = QString()) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

CommandLine::CommandLine(int argc, char** argv)
    : m_help(m_parser.addHelpOption()), m_version(m_parser.addVersionOption()),
      m_verbose(QStringLiteral("verbose"),
                QCoreApplication::translate(
                    "CommandLine",
                    "Kirjutab standardveaväljundisse ka Qt ja brauserimootori enda teated, "
                    "mida vaikimisi ei näidata.")) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    addProgramOptions();
    addQtOptions();
    // Qt's own options are single-dash words (-platform, -reverse): read as
    // compacted short options, "-reverse" would ask for the version.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parsed = m_parser.parse(arguments);
}

void CommandLine::addProgramOptions() {
    m_parser.setApplicationDescription(
        QStringLiteral("Voltiva keeps a private history of a household's electricity: it reads\n"
                       "the agreement page and the meter-reading page of the supplier's portal,\n"
                       "opened in its own browser, and stores them in a local database."));
    m_parser.addOption(m_verbose);
    // Answered by the export before there is a window; named here for the help.
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("export-csv"),
        QStringLiteral("Writes readings.csv, reckonings.csv and months.csv into <folder> and "
                       "ends, without a window. The database is only read."),
        QStringLiteral("folder")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("csv-separator"),
        QStringLiteral("With --export-csv: the field separator, one character or \"tab\" "
                       "(default: ';' where decimals take a comma, else ',')."),
        QStringLiteral("separator")));
}

void CommandLine::addQtOptions() {
    for (const char* name : kQtOptionsWithValue)
        m_parser.addOption(hiddenOption(name, QStringLiteral("value")));
    for (const char* name : kQtFlags)
        m_parser.addOption(hiddenOption(name));
}

void CommandLine::answerQuestions(int& argc, char** argv) {
    if (m_parser.isSet(QStringLiteral("help-all"))) {
        // Qt lists its own options only when asked by its application object,
        // which needs a platform: one that needs no display, given last so
        // that it wins over any -platform before it.
        std::vector<char*> arguments(argv, argv + argc);
        char platformOption[] = "-platform";
        char platform[] = "minimal";
        arguments.push_back(platformOption);
        arguments.push_back(platform);
        int count = static_cast<int>(arguments.size());
        arguments.push_back(nullptr);
        const QApplication application(count, arguments.data());
        m_parser.process(application);
    }
    if (!m_parser.isSet(m_help) && !m_parser.isSet(m_version))
        return;
    // A core application is enough to answer, and it needs no display; the
    // help text names the program as it was called.
    const QCoreApplication core(argc, argv);
    if (m_parser.isSet(m_version))
        m_parser.showVersion();
    m_parser.showHelp();
}

bool CommandLine::suitsTheWindow() const {
    if (m_parsed)
        return true;
    QTextStream(stderr) << QCoreApplication::applicationName() << QStringLiteral(": ")
                        << m_parser.errorText() << Qt::endl
                        << QCoreApplication::translate("CommandLine",
                                                       "Võimalikud võtmed loetleb voltiva --help.")
                        << Qt::endl;
    return false;
}

bool CommandLine::isVerbose() const {
    return m_parser.isSet(m_verbose);
}
