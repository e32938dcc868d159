/*
 * Runs the windowless spreadsheet export. It first sets up a core application, the settings and
 * the chosen language, then works out the CSV format from the system locale and the command line's
 * separator. It checks that the local database file exists before anything is opened. The export
 * itself runs through WindowlessCommand::runStoppable, and each way the export can end is turned
 * into a message and one of the class's exit codes.
 */
#include "CsvExportCommand.h"

#include "ExportMessages.h"
#include "Translators.h"
#include "WindowlessCommand.h"
#include "files/ExportError.h"
#include "logbook/CsvExport.h"
#include "logbook/Logbook.h"
#include "store/DatabaseEngine.h"
#include "store/DatabaseError.h"
#include "store/Settings.h"

#include <QFileInfo>
#include <QTextStream>

int CsvExportCommand::run(int argc, char* argv[], const ChosenCommand& chosen) {
    QCoreApplication application(argc, argv);
    const Settings settings;
    const Translators translators(Translators::chosen(settings));
    CsvFormat format = CsvFormat::forLocale(QLocale::system());
    // A separator from the command line replaces only the separator. The decimal mark stays as the
    // region gives it.
    if (chosen.separator)
        format = CsvFormat(*chosen.separator, format.decimalMark());

    // Outlives the database: the engine is shut down after the last connection.
    const DatabaseEngine engine;
    const QString file = Logbook::localDatabasePath(settings);
    // A non-empty path is checked for existence before any connection is made, so a missing file
    // is reported instead of being opened. An empty path skips this check.
    if (!file.isEmpty() && !QFileInfo::exists(file))
        return WindowlessCommand::failWith(tr("Andmebaasi ei ole: %1").arg(file), DatabaseFailed);
    const QString& folder = chosen.target;
    // The lambda captures locals by reference. That holds only because runStoppable runs it before
    // this function returns.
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
