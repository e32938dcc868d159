#include "CsvImportCommand.h"

#include "ImportMessages.h"
#include "Translators.h"
#include "WindowlessCommand.h"
#include "logbook/CsvImport.h"
#include "logbook/Logbook.h"
#include "store/DatabaseEngine.h"
#include "store/DatabaseError.h"
#include "store/Settings.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {

constexpr auto kImportOption = "import-csv";

} // namespace

bool CsvImportCommand::isRequested(int argc, char* argv[]) {
    return WindowlessCommand::isAnyGiven(argc, argv, {kImportOption});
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
        return WindowlessCommand::failWith(tr("Kasutus: voltiva --import-csv FAIL"),
                                           WrongCommandLine);

    // Outlives the database: the engine is shut down after the last connection.
    const DatabaseEngine engine;
    const QString file = parser.value(fileOption);
    return WindowlessCommand::runStoppable([&settings, &file](const StopRequest& stop) {
        try {
            const CsvImport::Outcome outcome = Logbook::importPreparing(settings, file, stop);
            if (!outcome.stored()) {
                QTextStream errors(stderr);
                for (const QString& line : ImportMessages::refusals(outcome, file))
                    errors << line << Qt::endl;
                return WindowlessCommand::failWith(ImportMessages::refused(file), FileRefused);
            }
            QTextStream(stdout) << ImportMessages::done(outcome, file) << Qt::endl;
            return int{Stored};
        } catch (const DatabaseError& error) {
            return WindowlessCommand::failWith(ImportMessages::databaseFailed(), error,
                                               DatabaseFailed);
        }
    });
}
