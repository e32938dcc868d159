// The window on a desktop's screen (1600x1000, larger than the offscreen
// platform's own): how large it opens at the first start, and that a later
// start brings back what the user left.
#include "ProgramUnderTest.h"
#include "shell/ConsumptionTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr QSize kScreen{1600, 1000};

QTabWidget* tabs(const MainWindow& window) {
    return child<QTabWidget>(window, "AdvSmoothTabPager1");
}

void selectRow(QTableView* grid, int row) {
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
}

QString selectedText(const QTableView* grid) {
    return grid->model()->index(grid->currentIndex().row(), 0).data().toString();
}

// A splitter such as a tab may hold, with two panes.
QSplitter* addSplitter(MainWindow& window) {
    auto* splitter = new QSplitter(child<QWidget>(window, "fp3"));
    splitter->setObjectName(QStringLiteral("testSplitter"));
    splitter->addWidget(new QLabel(QStringLiteral("a")));
    splitter->addWidget(new QLabel(QStringLiteral("b")));
    splitter->resize(600, 100);
    return splitter;
}

} // namespace

class WindowStateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStartFitsTheConsumptionTab();
    void laterStartBringsBackWhatTheUserLeft();
    void maximisedWindowStaysMaximised();
};

void WindowStateTest::initTestCase() {
    QCOMPARE(QApplication::primaryScreen()->availableGeometry().size(), kScreen);
}

void WindowStateTest::firstStartFitsTheConsumptionTab() {
    ProgramUnderTest program;
    QVERIFY(program.prepare());
    MainWindow& window = *program.window;
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), TestSupport::kHangGuardMs);
    QVERIFY(!(window.windowState() & Qt::WindowMaximized));
    const QRect available = window.screen()->availableGeometry();
    QVERIFY(window.width() >= MainWindow::kFirstSize.width());
    QVERIFY(window.height() >= MainWindow::kFirstSize.height());
    QVERIFY2(available.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(window.x())
                                                                        .arg(window.y())
                                                                        .arg(window.width())
                                                                        .arg(window.height())));
    // The consumption tab has all the room it asks for.
    auto* consumption = child<ConsumptionTab>(window, "fp3");
    QVERIFY(consumption);
    tabs(window)->setCurrentWidget(consumption);
    QApplication::processEvents();
    QVERIFY(consumption->width() >= consumption->sizeHint().width());
    QVERIFY2(consumption->height() >= consumption->sizeHint().height(),
             qPrintable(QStringLiteral("%1 < %2, window %3 of %4")
                            .arg(consumption->height())
                            .arg(consumption->sizeHint().height())
                            .arg(window.height())
                            .arg(available.height())));
}

void WindowStateTest::laterStartBringsBackWhatTheUserLeft() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    QVERIFY(program.start());
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)));
    QVERIFY(program.waitUntilIdle());
    QList<int> splitterSizes;
    {
        MainWindow& window = *program.window;
        tabs(window)->setCurrentWidget(child<QWidget>(window, "fp2"));
        auto* points = child<QTableView>(window, "DBGrid1");
        auto* meters = child<QTableView>(window, "DBGrid2");
        const int parnu = ProgramUnderTest::gridRow(points, 0, QStringLiteral("Pärnu mnt 5"));
        QVERIFY(parnu >= 0);
        selectRow(points, parnu);
        const int second = ProgramUnderTest::gridRow(meters, 0, QStringLiteral("998878"));
        QVERIFY(second >= 0);
        selectRow(meters, second);
        // Neither the first row nor the first meter, so that a start that
        // forgot them shows something else.
        QVERIFY(parnu != 0 || second != 0);
        tabs(window)->setCurrentWidget(child<QWidget>(window, "fp3"));
        window.resize(1100, 700);
        window.move(60, 40);
        QSplitter* splitter = addSplitter(window);
        splitter->setSizes({150, 450});
        QApplication::processEvents();
        splitterSizes = splitter->sizes();
        window.close();
    }
    const QRect left = QRect(60, 40, 1100, 700);
    program.end();

    program.create();
    QSplitter* splitter = addSplitter(*program.window);
    QVERIFY(program.prepare());
    MainWindow& window = *program.window;
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), TestSupport::kHangGuardMs);
    QVERIFY(!(window.windowState() & Qt::WindowMaximized));
    QCOMPARE(window.size(), left.size());
    QCOMPARE(window.pos(), left.topLeft());
    QCOMPARE(tabs(window)->currentWidget(), child<QWidget>(window, "fp3"));
    QCOMPARE(splitter->sizes(), splitterSizes);
    QVERIFY(program.waitUntilIdle());
    QTRY_COMPARE_WITH_TIMEOUT(selectedText(child<QTableView>(window, "DBGrid1")),
                              QStringLiteral("Pärnu mnt 5"), TestSupport::kHangGuardMs);
    QTRY_COMPARE_WITH_TIMEOUT(selectedText(child<QTableView>(window, "DBGrid2")),
                              QStringLiteral("998878"), TestSupport::kHangGuardMs);
}

void WindowStateTest::maximisedWindowStaysMaximised() {
    ProgramUnderTest program;
    QVERIFY(program.prepare());
    program.window->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(program.window->windowState() & Qt::WindowMaximized,
                             TestSupport::kHangGuardMs);
    program.window->close();
    program.end();

    QVERIFY(program.prepare());
    QTRY_VERIFY_WITH_TIMEOUT(program.window->windowState() & Qt::WindowMaximized,
                             TestSupport::kHangGuardMs);
}

// The offscreen platform is given a desktop's screen before the application
// starts.
int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, )"
                              R"("width": %1, "height": %2, "logicalDpi": 96, )"
                              R"("logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(kScreen.width())
                   .arg(kScreen.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication application(argc, argv);
    WindowStateTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowstate.moc"
