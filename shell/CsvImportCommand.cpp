#include "CsvImportCommand.h"

#include "ImportMessages.h"
#include "Translators.h"
#include "logbook/CsvImport.h"
#include "logbook/Logbook.h"
#include "store/DatabaseEngine.h"
#include "store/DatabaseError.h"
#include "store/Settings.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <cstring>

namespace {

constexpr auto kImportOption = "import-csv";

int fail(const QString& message, int code) {
    QTextStream(stderr) << message << Qt::endl;
    return code;
}

} // namespace

bool CsvImportCommand::isRequested(int argc, char* argv[]) {
    const std::string dashed = std::string("--") + kImportOption;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], dashed.c_str(), dashed.size()) == 0)
            return true;
    }
    return false;
}

int CsvImportCommand::run(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const Settings settings;
    const Translators translators(Translators::chosen(settings));
    QCommandLineParser parser;
    const QCommandLineOption fileOption(QLatin1String(kImportOption), QString(),
                                        QStringLiteral("file"));
    // Whether Qt speaks on stderr was settled before; the option is no error.
    const QCommandLineOption verboseOption(QStringLiteral("verbose"));
    parser.addOptions({fileOption, verboseOption});
    if (!parser.parse(QCoreApplication::arguments()) || !parser.isSet(fileOption) ||
        parser.value(fileOption).isEmpty() || !parser.positionalArguments().isEmpty())
        return fail(tr("Kasutus: voltiva --import-csv FAIL"), WrongCommandLine);

    // Outlives the database: the engine is shut down after the last connection.
    const DatabaseEngine engine;
    const QString file = parser.value(fileOption);
    try {
        const CsvImport::Outcome outcome = Logbook::importPreparing(settings, file);
        if (!outcome.stored()) {
            QTextStream errors(stderr);
            for (const QString& line : ImportMessages::refusals(outcome, file))
                errors << line << Qt::endl;
            return fail(ImportMessages::refused(file), FileRefused);
        }
        QTextStream(stdout) << ImportMessages::done(outcome, file) << Qt::endl;
        return Stored;
    } catch (const DatabaseError& error) {
        // The engine's own words follow on a line of their own.
        return fail(ImportMessages::databaseFailed() + QLatin1Char('\n') + error.message(),
                    DatabaseFailed);
    }
}
