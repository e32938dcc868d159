#include "shell/CommandLine.h"
#include "shell/CsvExportCommand.h"
#include "shell/MainWindow.h"
#include "shell/TerminationSignals.h"
#include "store/Database.h"
#include "store/DatabaseEngine.h"
#include "store/Settings.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("voltiva"));
    QApplication::setApplicationVersion(QStringLiteral("0.1.9.0"));
    CommandLine commandLine;
    commandLine.answerWithoutWindow(argc, argv);
    // The export only reads: ended from outside, it simply ends.
    if (CsvExportCommand::isRequested(argc, argv))
        return CsvExportCommand::run(argc, argv);
    TerminationSignals::holdUntilHandled();
    QApplication application(argc, argv);
    commandLine.process(application);
    QApplication::setApplicationDisplayName(QStringLiteral("Voltiva"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Voltiva"));

    // Outlives the database: the engine is shut down after the last connection.
    const DatabaseEngine engine;
    const Settings settings;
    auto window = std::make_unique<MainWindow>(settings);
    auto database = std::make_unique<Database>(settings);
    window->setDatabase(*database);
    // Ending the program from outside closes the window, as the user would.
    TerminationSignals termination;
    // A message box open at that moment does not keep it waiting.
    QObject::connect(&termination, &TerminationSignals::terminationRequested, window.get(),
                     [&window] {
                         window->close();
                         QCoreApplication::quit();
                     });
    window->showMaximized();
    const int result = QApplication::exec();
    // The window's grids look at the database's views: the window goes first.
    window.reset();
    return result;
}
