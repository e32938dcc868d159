#include "CommandLine.h"

#include <QCoreApplication>
#include <QStringList>

CommandLine::CommandLine()
    : m_help(m_parser.addHelpOption()), m_version(m_parser.addVersionOption()) {
    m_parser.setApplicationDescription(
        QStringLiteral("Voltiva keeps a private history of a household's electricity: it reads\n"
                       "the agreement page and the meter-reading page of the supplier's portal,\n"
                       "opened in its own browser, and stores them in a local database."));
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
    // Qt's own options are single-dash words (-platform, -reverse): read as
    // compacted short options, "-reverse" would ask for the version.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

void CommandLine::answerWithoutWindow(int& argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options are still among the arguments and count as unknown
    // here; process() judges what is left of them.
    m_parser.parse(arguments);
    if (!m_parser.isSet(m_help) && !m_parser.isSet(m_version))
        return;
    // A core application is enough to answer, and it needs no display; the
    // help text names the program as it was called.
    const QCoreApplication core(argc, argv);
    if (m_parser.isSet(m_version))
        m_parser.showVersion();
    m_parser.showHelp();
}

void CommandLine::process(const QCoreApplication& application) {
    m_parser.process(application);
}
