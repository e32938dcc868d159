#include "shell/TPortalHelper.h"
#include "shell/TerminationSignals.h"
#include "store/Tdmodule.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("voltiva"));
    QApplication::setApplicationVersion(QStringLiteral("0.1.9.0"));
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Voltiva"));
    QGuiApplication::setDesktopFileName(QStringLiteral("voltiva"));

    auto PortalHelper = std::make_unique<TPortalHelper>();
    auto dmodule = std::make_unique<Tdmodule>();
    PortalHelper->setDataModule(*dmodule);
    // Ending the program from outside closes the window, as the user would.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, PortalHelper.get(),
                     &QWidget::close);
    PortalHelper->showMaximized();
    const int result = QApplication::exec();
    // The window's grids look at the data module's views: the window goes first.
    PortalHelper.reset();
    return result;
}
