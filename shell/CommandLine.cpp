#include "CommandLine.h"

#include "Translators.h"
#include "store/Settings.h"

#include <QApplication>
#include <QCommandLineOption>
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

CommandLine::CommandLine(int argc, char** argv) {
    for (int i = 0; i < argc; ++i)
        m_arguments << QString::fromLocal8Bit(argv[i]);
    describe(m_parser);
    m_parsed = m_parser.parse(m_arguments);
}

void CommandLine::describe(QCommandLineParser& parser) {
    parser.addHelpOption();
    parser.addVersionOption();
    parser.setApplicationDescription(
        tr("Voltiva hoiab kodu elektritarbimise ajalugu: see loeb elektrimüüja iseteeninduse\n"
           "lepingute ja näitude lehekülge, mis on avatud Voltiva enda brauseris, ja salvestab\n"
           "need kohalikku andmebaasi."));
    parser.addOption(QCommandLineOption(
        QStringLiteral("verbose"), tr("Kirjutab standardveaväljundisse ka Qt ja brauserimootori "
                                      "enda teated, mida vaikimisi ei näidata.")));
    // Answered by the export before there is a window; named here for the help.
    parser.addOption(QCommandLineOption(
        QStringLiteral("export-csv"),
        tr("Kirjutab kausta <kaust> failid readings.csv, reckonings.csv, months.csv ja "
           "household.csv ning lõpetab, ilma aknata. Andmebaasi ainult loetakse."),
        tr("kaust")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("csv-separator"),
        tr("Koos --export-csv: väljade eraldaja, üks märk või \"tab\" (vaikimisi ';', kui "
           "kümnendmärk on koma, muidu ',')."),
        tr("eraldaja")));
    // Answered by the backup command before there is a window.
    parser.addOption(QCommandLineOption(
        QStringLiteral("backup"),
        tr("Teeb andmebaasist varukoopia faili <fail>, kontrollib seda ja lõpetab, ilma "
           "aknata."),
        tr("fail")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("restore"),
        tr("Taastab andmebaasi varukoopiast <fail> ja lõpetab, ilma aknata. Senine andmebaas "
           "jääb alles nimega voltiva.fdb.before-restore-<kuupäev>."),
        tr("fail")));
    // Answered by the import before there is a window; named here for the help.
    parser.addOption(QCommandLineOption(
        QStringLiteral("import-csv"),
        tr("Loeb failist <fail> näidud andmebaasi (kas kõik või mitte ühtegi) ja lõpetab, "
           "ilma aknata. Puuduva andmebaasi loob."),
        tr("fail")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("yes"),
        tr("Koos --import-csv: lubab luua tarbimiskohad ja arvestid, mida andmebaasis veel ei "
           "ole. Ilma selleta need loetletakse ja midagi ei salvestata.")));
    addQtOptions(parser);
    // Qt's own options are single-dash words (-platform, -reverse): read as
    // compacted short options, "-reverse" would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

// Worded in the language installed now, and given the same arguments.
void CommandLine::describeAgain(QCommandLineParser& parser) const {
    describe(parser);
    parser.parse(m_arguments);
}

void CommandLine::addQtOptions(QCommandLineParser& parser) {
    for (const char* name : kQtOptionsWithValue)
        parser.addOption(hiddenOption(name, QStringLiteral("value")));
    for (const char* name : kQtFlags)
        parser.addOption(hiddenOption(name));
}

void CommandLine::answerQuestions(int& argc, char** argv) {
    if (m_parser.isSet(QStringLiteral("help-all")))
        answerWithQtOptions(argc, argv);
    const bool help = m_parser.isSet(QStringLiteral("help"));
    const bool version = m_parser.isSet(QStringLiteral("version"));
    if (!help && !version)
        return;
    // A core application is enough to answer, and it needs no display; the
    // help text names the program as it was called.
    const QCoreApplication core(argc, argv);
    if (version)
        m_parser.showVersion();
    const Translators translators(Translators::chosen(Settings()));
    QCommandLineParser answer;
    describeAgain(answer);
    answer.showHelp();
}

// Qt lists its own options only when asked by its application object, which
// needs a platform: one that needs no display, given last so that it wins
// over any -platform before it.
void CommandLine::answerWithQtOptions(int& argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char platform[] = "minimal";
    arguments.push_back(platformOption);
    arguments.push_back(platform);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    const QApplication application(count, arguments.data());
    const Translators translators(Translators::chosen(Settings()));
    QCommandLineParser answer;
    describeAgain(answer);
    answer.process(application);
}

bool CommandLine::suitsTheWindow(int& argc, char** argv) const {
    if (m_parsed)
        return true;
    // The message is worded again in the user's language; a core application
    // holds the translations and needs no display.
    const QCoreApplication core(argc, argv);
    const Translators translators(Translators::chosen(Settings()));
    QCommandLineParser again;
    describeAgain(again);
    QTextStream(stderr) << QCoreApplication::applicationName() << QStringLiteral(": ")
                        << again.errorText() << Qt::endl
                        << tr("Võimalikud võtmed loetleb voltiva --help.") << Qt::endl;
    return false;
}

bool CommandLine::isVerbose() const {
    return m_parser.isSet(QStringLiteral("verbose"));
}
