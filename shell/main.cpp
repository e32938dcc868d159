#include "logbook/Logbook.h"
#include "shell/BackupCommand.h"
#include "shell/CommandLine.h"
#include "shell/CsvExportCommand.h"
#include "shell/CsvImportCommand.h"
#include "shell/MainWindow.h"
#include "shell/TerminationSignals.h"
#include "shell/Translators.h"
#include "store/DatabaseEngine.h"
#include "store/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QLoggingCategory>
#include <memory>

namespace {

// A dialog or message box open at that moment is closed, so that its own
// event loop does not keep the program waiting.
void endOnRequest() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
    QCoreApplication::exit(0);
}

// Qt and the browser engine describe themselves on stderr at every start,
// which says nothing to a user; --verbose lets them speak. The program's own
// messages do not go through Qt's logging and stay. QT_LOGGING_RULES still
// overrides the rule, and the engine's own flags come after the one added.
void keepDiagnosticsQuiet() {
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    const QByteArray engineFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--log-level=3 " + engineFlags);
}

// CommandLine says what is wrong with a command's line, with the command's
// own exit code for it.
static_assert(CommandLine::kWrongForCommand == CsvExportCommand::WrongCommandLine &&
              CommandLine::kWrongForCommand == BackupCommand::WrongCommandLine &&
              CommandLine::kWrongForCommand == CsvImportCommand::WrongCommandLine);

} // namespace

int main(int argc, char* argv[]) {
    // From the very start: a signal that comes before the window or a command
    // can take it is handled once they do, instead of killing the program on
    // the spot, half way through its work.
    TerminationSignals::holdUntilHandled();
    QApplication::setApplicationName(QStringLiteral("voltiva"));
    QApplication::setApplicationVersion(QStringLiteral("0.1.9.0"));
    const ChosenCommand chosen = CommandLine::read(argc, argv);
    if (!chosen.verbose)
        keepDiagnosticsQuiet();
    // Ended from outside, each command stops its work and ends with 128 and
    // the signal's number (WindowlessCommand::runStoppable).
    switch (chosen.command) {
    case ChosenCommand::Command::Help:
    case ChosenCommand::Command::HelpAll:
    case ChosenCommand::Command::Version:
        return CommandLine::answer(chosen, argc, argv);
    case ChosenCommand::Command::Wrong:
        return CommandLine::refuse(chosen, argc, argv);
    case ChosenCommand::Command::ExportCsv:
        return CsvExportCommand::run(argc, argv, chosen);
    case ChosenCommand::Command::Backup:
    case ChosenCommand::Command::Restore:
        return BackupCommand::run(argc, argv, chosen);
    case ChosenCommand::Command::ImportCsv:
        return CsvImportCommand::run(argc, argv, chosen);
    case ChosenCommand::Command::Window:
        break;
    }
    QApplication application(argc, argv);
    const Settings settings;
    // Chosen once: a language chosen in the settings is spoken from the next start.
    const Translators translators(Translators::chosen(settings));
    QApplication::setApplicationDisplayName(QStringLiteral("Voltiva"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Voltiva"));

    // Outlives the database: the engine is shut down after the last connection.
    const DatabaseEngine engine;
    auto logbook = std::make_unique<Logbook>(settings);
    auto window = std::make_unique<MainWindow>(settings, *logbook);
    // Ending the program from outside closes the window, as the user would.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, window.get(),
                     [&window] {
                         window->close();
                         endOnRequest();
                     });
    window->start();
    const int result = QApplication::exec();
    // The window's grids look at the logbook's views: the window goes first;
    // then the logbook stops the work in flight, which is done again later.
    window.reset();
    logbook.reset();
    return result;
}
