#include "CommandLine.h"

#include "Translators.h"
#include "store/Settings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

void CommandLine::describe(QCommandLineParser& parser) {
    parser.addHelpOption();
    parser.addVersionOption();
    parser.setApplicationDescription(
        tr("Voltiva hoiab kodu elektritarbimise ajalugu: see loeb elektrimüüja iseteeninduse\n"
           "lepingute ja näitude lehekülge, mis on avatud Voltiva enda brauseris, ja salvestab\n"
           "need kohalikku andmebaasi."));
    // Answered by the export before there is a window; named here for the help.
    parser.addOption(QCommandLineOption(
        QStringLiteral("export-csv"),
        tr("Kirjutab kausta <kaust> failid readings.csv, reckonings.csv ja months.csv ning "
           "lõpetab, ilma aknata. Andmebaasi ainult loetakse."),
        tr("kaust")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("csv-separator"),
        tr("Koos --export-csv: väljade eraldaja, üks märk või \"tab\" (vaikimisi ';', kui "
           "kümnendmärk on koma, muidu ',')."),
        tr("eraldaja")));
    // Qt's own options are single-dash words (-platform, -reverse): read as
    // compacted short options, "-reverse" would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

void CommandLine::answerWithoutWindow(int& argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options are still among the arguments and count as unknown
    // here; process() judges what is left of them.
    QCommandLineParser question;
    describe(question);
    question.parse(arguments);
    const bool help = question.isSet(QStringLiteral("help"));
    const bool version = question.isSet(QStringLiteral("version"));
    if (!help && !version)
        return;
    // A core application is enough to answer, and it needs no display; the
    // help text names the program as it was called.
    const QCoreApplication core(argc, argv);
    if (version)
        question.showVersion();
    const Translators translators(Translators::chosen(Settings()));
    QCommandLineParser answer;
    describe(answer);
    answer.parse(arguments);
    answer.showHelp();
}

void CommandLine::process(const QCoreApplication& application) {
    QCommandLineParser parser;
    describe(parser);
    parser.process(application);
}
