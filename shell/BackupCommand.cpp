#include "BackupCommand.h"

#include "BackupMessages.h"
#include "Translators.h"
#include "WindowlessCommand.h"
#include "files/BackupError.h"
#include "files/BackupRestore.h"
#include "files/BackupWriter.h"
#include "logbook/Logbook.h"
#include "store/Database.h"
#include "store/DatabaseEngine.h"
#include "store/DatabaseError.h"
#include "store/Settings.h"

#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace {

int exitCodeOf(BackupError::Kind kind) {
    switch (kind) {
    case BackupError::Kind::NotWritten:
    case BackupError::Kind::RestoredNotWritten:
        return BackupCommand::FileFailed;
    case BackupError::Kind::OwnFile:
    case BackupError::Kind::Taken:
        return BackupCommand::WrongCommandLine;
    default:
        return BackupCommand::Refused;
    }
}

// The engine's or the file system's own words follow on a line of their own.
int failWith(const BackupError& error, const QString& said) {
    const QString details = error.details();
    return WindowlessCommand::failWith(
        details.isEmpty() ? said : said + QLatin1Char('\n') + details, exitCodeOf(error.kind()));
}

int failWith(const BackupError& error) {
    return failWith(error, BackupMessages::problem(error));
}

int backUp(const Settings& settings, const QString& file, const StopRequest& stop) {
    Database database(settings);
    database.connection().followStop(stop);
    try {
        database.openExisting();
    } catch (const DatabaseError& error) {
        return WindowlessCommand::failWith(BackupCommand::tr("Andmebaasi ei saa avada:") +
                                               QLatin1Char('\n') + error.message(),
                                           BackupCommand::DatabaseFailed);
    }
    try {
        BackupWriter(settings, database.connection(), database.databasePath()).write(file);
    } catch (const BackupError& error) {
        return failWith(error);
    } catch (const DatabaseError& error) {
        // Only a stop comes here: the backup's own failures are BackupErrors.
        return WindowlessCommand::failWith(
            BackupMessages::problem(BackupError(BackupError::Kind::NotWritten, error.message())),
            error, BackupCommand::FileFailed);
    }
    QTextStream(stdout) << BackupMessages::made(file) << Qt::endl;
    return BackupCommand::Done;
}

// The database as it is, backed up before a restore replaces it. A database
// that cannot be opened (damaged) is not backed up: the restore is its
// remedy, and it is kept as .before-restore-<date> all the same.
std::optional<int> backUpBeforeRestore(const Settings& settings, const StopRequest& stop) {
    Database database(settings);
    database.connection().followStop(stop);
    if (!settings.databaseLocation().isEmpty() || !QFileInfo::exists(database.databasePath()))
        return std::nullopt;
    try {
        database.openExisting();
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
    try {
        const QString made = Logbook::backUpIntoFolder(settings, database);
        QTextStream(stdout) << BackupMessages::made(made) << Qt::endl;
    } catch (const BackupError& error) {
        return failWith(error, BackupMessages::changeRefused(error));
    } catch (const DatabaseError& error) {
        // Only a stop comes here: the backup's own failures are BackupErrors.
        return WindowlessCommand::failWith(BackupMessages::changeRefused(BackupError(
                                               BackupError::Kind::NotWritten, error.message())),
                                           error, BackupCommand::FileFailed);
    }
    return std::nullopt;
}

int restore(const Settings& settings, const QString& file, const StopRequest& stop) {
    if (const std::optional<int> refused = backUpBeforeRestore(settings, stop))
        return *refused;
    const Database database(settings);
    QString keptAs;
    try {
        keptAs = BackupRestore(settings, database.databasePath(), stop).restore(file);
    } catch (const BackupError& error) {
        return failWith(error);
    } catch (const DatabaseError& error) {
        // Only a stop comes here: the restore's own failures are BackupErrors.
        return WindowlessCommand::failWith(
            BackupMessages::problem(
                BackupError(BackupError::Kind::RestoredNotWritten, error.message())),
            error, BackupCommand::FileFailed);
    }
    QTextStream out(stdout);
    out << BackupMessages::restored(file) << Qt::endl;
    if (!keptAs.isEmpty())
        out << BackupMessages::keptAs(keptAs) << Qt::endl;
    return BackupCommand::Done;
}

} // namespace

int BackupCommand::run(int argc, char* argv[], const ChosenCommand& chosen) {
    QCoreApplication application(argc, argv);
    const Settings settings;
    const Translators translators(Translators::chosen(settings));
    const bool backup = chosen.command == ChosenCommand::Command::Backup;

    // Outlives the database: the engine is shut down after the last connection.
    const DatabaseEngine engine;
    const QString absolute = QFileInfo(chosen.target).absoluteFilePath();
    return WindowlessCommand::runStoppable([&](const StopRequest& stop) {
        return backup ? backUp(settings, absolute, stop) : restore(settings, absolute, stop);
    });
}
