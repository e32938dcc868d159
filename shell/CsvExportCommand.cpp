#include "CsvExportCommand.h"

#include "ExportMessages.h"
#include "Translators.h"
#include "WindowlessCommand.h"
#include "logbook/CsvExport.h"
#include "logbook/ExportError.h"
#include "logbook/Logbook.h"
#include "store/DatabaseEngine.h"
#include "store/DatabaseError.h"
#include "store/Settings.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace {

constexpr auto kExportOption = "export-csv";
constexpr auto kSeparatorOption = "csv-separator";

std::optional<QChar> separatorOf(const QString& text) {
    if (text.compare(QLatin1String("tab"), Qt::CaseInsensitive) == 0)
        return QLatin1Char('\t');
    if (text.size() != 1 || text == QLatin1String("\"") || text == QLatin1String("\n") ||
        text == QLatin1String("\r"))
        return std::nullopt;
    return text.front();
}

} // namespace

bool CsvExportCommand::isRequested(int argc, char* argv[]) {
    return WindowlessCommand::isAnyGiven(argc, argv, {kExportOption, kSeparatorOption});
}

int CsvExportCommand::run(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const Settings settings;
    const Translators translators(Translators::chosen(settings));
    QCommandLineParser parser;
    const QCommandLineOption folderOption(QLatin1String(kExportOption), QString(),
                                          QStringLiteral("folder"));
    const QCommandLineOption separatorOption(QLatin1String(kSeparatorOption), QString(),
                                             QStringLiteral("separator"));
    // Whether Qt speaks on stderr was settled before; the option is no error.
    const QCommandLineOption verboseOption(QStringLiteral("verbose"));
    parser.addOptions({folderOption, separatorOption, verboseOption});
    if (!parser.parse(QCoreApplication::arguments()) || !parser.isSet(folderOption) ||
        parser.value(folderOption).isEmpty() || !parser.positionalArguments().isEmpty())
        return WindowlessCommand::failWith(
            tr("Kasutus: voltiva --export-csv KAUST [--csv-separator MÄRK]"), WrongCommandLine);

    CsvFormat format = CsvFormat::forLocale(QLocale::system());
    if (parser.isSet(separatorOption)) {
        const std::optional<QChar> separator = separatorOf(parser.value(separatorOption));
        if (!separator)
            return WindowlessCommand::failWith(
                tr("Eraldaja peab olema üks märk (mitte jutumärk ega reavahetus) või "
                   "sõna tab."),
                WrongCommandLine);
        format = CsvFormat(*separator, format.decimalMark());
    }

    // Outlives the database: the engine is shut down after the last connection.
    const DatabaseEngine engine;
    const QString file = Logbook::localDatabasePath(settings);
    if (!file.isEmpty() && !QFileInfo::exists(file))
        return WindowlessCommand::failWith(tr("Andmebaasi ei ole: %1").arg(file), DatabaseFailed);
    const QString folder = parser.value(folderOption);
    return WindowlessCommand::runStoppable([&settings, &folder, &format](const StopRequest& stop) {
        try {
            const CsvExport::Written written =
                Logbook::exportExisting(settings, folder, format, stop);
            QTextStream(stdout) << ExportMessages::done(written, folder) << Qt::endl;
            return int{Written};
        } catch (const ExportError& error) {
            return WindowlessCommand::failWith(ExportMessages::problem(error), FolderFailed);
        } catch (const DatabaseError& error) {
            return WindowlessCommand::failWith(ExportMessages::databaseFailed(), error,
                                               DatabaseFailed);
        }
    });
}
