/*
 * Runs the windowless CSV import. It sets up the application, settings and language, and turns the
 * command line's flags into the database's missing-on-server policy and the import's consent.
 * Logbook::importPreparing then runs inside runStoppable. Its outcome goes to reportOutcome, which
 * prints what the file was understood to hold and then decides the exit code, while backup and
 * database failures caught along the way map to their own codes.
 */
#include "CsvImportCommand.h"

#include "BackupMessages.h"
#include "ImportMessages.h"
#include "Translators.h"
#include "WindowlessCommand.h"
#include "files/BackupError.h"
#include "logbook/CsvImport.h"
#include "logbook/Logbook.h"
#include "store/DatabaseEngine.h"
#include "store/DatabaseError.h"
#include "store/Settings.h"

#include <QTextStream>

namespace {

// Each line goes to stderr on its own line, so refusals and questions stay apart from the stdout
// report.
void sayEach(const QStringList& lines) {
    QTextStream errors(stderr);
    for (const QString& line : lines)
        errors << line << Qt::endl;
}

} // namespace

int CsvImportCommand::run(int argc, char* argv[], const ChosenCommand& chosen) {
    QCoreApplication application(argc, argv);
    const Settings settings;
    const Translators translators(Translators::chosen(settings));

    // Outlives the database: the engine is shut down after the last connection.
    const DatabaseEngine engine;
    const QString& file = chosen.target;
    // Without --create-database, a database that its server does not hold is refused rather than
    // created.
    const Database::MissingOnServer missing = chosen.createDatabase
                                                  ? Database::MissingOnServer::Create
                                                  : Database::MissingOnServer::Refuse;
    // Without --yes, the import only asks: new points, meters or unlikely readings leave the
    // outcome waiting for the user's word.
    const CsvImport::Consent consent =
        chosen.consentGiven ? CsvImport::Consent::Given : CsvImport::Consent::Ask;
    return WindowlessCommand::runStoppable([&](const StopRequest& stop) {
        try {
            const CsvImport::Outcome outcome =
                Logbook::importPreparing(settings, file, consent, missing, stop);
            return reportOutcome(outcome, file);
        } catch (const BackupError& error) {
            // The backup's details follow the refusal on a new line, so the cause stays visible on
            // the console.
            return WindowlessCommand::failWith(BackupMessages::changeRefused(error) +
                                                   QLatin1Char('\n') + error.details(),
                                               BackupNotMade);
        } catch (const DatabaseError& error) {
            // A database the server does not hold gets its own advice: repair the server, or run
            // again with --create-database.
            if (error.isMissing())
                return WindowlessCommand::failWith(
                    tr("Andmebaasi serveris ei ole: faili ei imporditud. Kui andmebaas peaks seal "
                       "olema (näiteks serveri ketas on ühendamata), paranda server. Uue tühja "
                       "andmebaasi loomiseks käivita käsk uuesti koos --create-database.") +
                        QLatin1Char('\n') + error.message(),
                    DatabaseFailed);
            return WindowlessCommand::failWith(ImportMessages::databaseFailed(), error,
                                               DatabaseFailed);
        }
    });
}

// What the file was understood to hold goes first, whatever follows.
void CsvImportCommand::showUnderstood(const CsvImport::Outcome& outcome) {
    // Runs before every verdict in reportOutcome, so a refused or waiting file still shows how its
    // header and first readings were read.
    QTextStream out(stdout);
    if (!outcome.columns.empty()) {
        out << tr("Veerud:") << Qt::endl;
        for (const QString& line : ImportMessages::columnsUnderstood(outcome))
            out << QStringLiteral("  ") << line << Qt::endl;
    }
    if (!outcome.firstReadings.empty()) {
        out << tr("Esimesed lisatavad näidud:") << Qt::endl;
        for (const QString& line : ImportMessages::firstReadings(outcome))
            out << QStringLiteral("  ") << line << Qt::endl;
    }
}

int CsvImportCommand::reportOutcome(const CsvImport::Outcome& outcome, const QString& file) {
    showUnderstood(outcome);
    // Refusal is checked before waiting for consent: a file with wrong lines exits with
    // FileRefused even if --yes was given.
    if (!outcome.refused.empty()) {
        sayEach(ImportMessages::refusals(outcome, file));
        return WindowlessCommand::failWith(ImportMessages::refused(file), FileRefused);
    }
    if (outcome.waitsForWord) {
        sayEach(ImportMessages::questions(outcome, file));
        // The questions are listed before the final message, which tells the user to run the same
        // command again with --yes.
        return WindowlessCommand::failWith(
            ImportMessages::waitsForWord(file) + QLatin1Char('\n') +
                tr("Kui need on õiged, käivita sama käsk uuesti võtmega --yes."),
            FileRefused);
    }
    QTextStream(stdout) << ImportMessages::done(outcome, file) << Qt::endl;
    // Reached when nothing was refused or waiting, including when every reading was already
    // stored.
    return Stored;
}
