#include "ProgramUnderTest.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

// Takes the pictures of both tabs shown in the README: the program in a
// temporary home, the fixture portal's agreement and meter-reading pages read,
// the first tab showing the agreement page. The folder to write to is the
// first argument.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments();
    const QDir folder(arguments.value(1, QStringLiteral(".")));

    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    program.create();
    program.window->resize(1000, 700);
    if (!program.start() || !program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)) ||
        !program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath))) {
        QTextStream(stderr) << "the fixture pages were not read\n";
        return 1;
    }
    // The browser paints the new page a little after its load has finished.
    QTest::qWait(1000);
    MainWindow& window = *program.window;
    const bool first = window.grab().save(folder.filePath(QStringLiteral("tab-portal.png")));
    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp2"));
    QTest::qWait(200);
    const bool second = window.grab().save(folder.filePath(QStringLiteral("tab-stored-data.png")));
    return first && second ? 0 : 1;
}
