// The window on a desktop's screen (1600x1000, larger than the offscreen
// platform's own): how large it opens at the first start, and that a later
// start brings back what the user left. And on a laptop's screen beside it,
// in each language: the first window fits, maximised or not, and its points
// grid shows eight rows.
#include "ProgramUnderTest.h"
#include "shell/ConsumptionTab.h"
#include "shell/Translators.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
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

// Size given to the primary screen in the platform config that main writes. initTestCase requires
// the primary screen's available area to equal it exactly, so nothing on that screen is held back
// for a panel.
constexpr QSize kScreen{1600, 1000};
// Laptops' screens, to the right of the desktop's.
constexpr QSize kLaptops[] = {{1366, 768}, {1280, 720}};
// What a desktop takes of a screen besides the window: a panel and a title bar.
constexpr int kDesktopRoom = 64;

// Linear search for the first screen whose pixel size equals size. main gives each screen a
// different size, so the size picks out one screen. Returns null when none matches, which the
// caller turns into a failed QVERIFY.
QScreen* screenOfSize(const QSize& size) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->size() == size)
            return screen;
    }
    return nullptr;
}

// Failure text only, for QVERIFY2 messages: QRect(60, 40, 1100, 700) becomes "60,40 1100x700".
QString rectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Looked up by object name on each call, so the same helper serves the first window and the one
// made after a restart.
QTabWidget* tabs(const MainWindow& window) {
    return child<QTabWidget>(window, "AdvSmoothTabPager1");
}

// Moves the current index to column 0 of the given row and selects the whole row, dropping any
// earlier selection. selectedText reads the current row back, not the selection.
void selectRow(QTableView* grid, int row) {
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
}

// Reads column 0 of the current row. The QTRY comparisons below poll this until the restored
// current row carries the expected text.
QString selectedText(const QTableView* grid) {
    return grid->model()->index(grid->currentIndex().row(), 0).data().toString();
}

// A splitter such as a tab may hold, with two panes.
QSplitter* addSplitter(MainWindow& window) {
    // Parented to the fp3 page, so the splitter lies inside the consumption tab that the restart
    // test leaves current.
    auto* splitter = new QSplitter(child<QWidget>(window, "fp3"));
    // Both runs of laterStartBringsBackWhatTheUserLeft give the splitter this same name. The test
    // expects the sizes left in the first run to come back on a splitter built afresh in the
    // second.
    splitter->setObjectName(QStringLiteral("testSplitter"));
    splitter->addWidget(new QLabel(QStringLiteral("a")));
    splitter->addWidget(new QLabel(QStringLiteral("b")));
    // 600 wide is the sum of the 150 and 450 set later, so the panes have room for those widths.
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
    void firstWindowFitsALaptopScreen_data();
    void firstWindowFitsALaptopScreen();
};

// Fails the whole run early if the screen configuration written in main did not take effect.
void WindowStateTest::initTestCase() {
    QCOMPARE(QApplication::primaryScreen()->availableGeometry().size(), kScreen);
}

void WindowStateTest::firstStartFitsTheConsumptionTab() {
    ProgramUnderTest program;
    QVERIFY(program.prepare());
    MainWindow& window = *program.window;
    // The window may be shown only after queued events, so the test waits, up to the hang guard,
    // before reading any geometry.
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), TestSupport::kHangGuardMs);
    QVERIFY(!(window.windowState() & Qt::WindowMaximized));
    const QRect available = window.screen()->availableGeometry();
    QVERIFY(window.width() >= MainWindow::kFirstSize.width());
    QVERIFY(window.height() >= MainWindow::kFirstSize.height());
    // The frame geometry, title bar included, must lie inside the available area. The message
    // shows the client rectangle.
    QVERIFY2(available.contains(window.frameGeometry()), qPrintable(rectText(window.geometry())));
    // The consumption tab has all the room it asks for.
    auto* consumption = child<ConsumptionTab>(window, "fp3");
    QVERIFY(consumption);
    // The page is laid out at its real size only once the switch's pending events are handled, so
    // processEvents runs before the size checks.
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

// First run: the user picks a point and a meter on fp2, leaves fp3 current, moves and resizes the
// window and drags the splitter. After end() and a fresh create(), each of these must be back as
// it was.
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
        // gridRow finds the row whose column 0 holds the text. A negative result means the row is
        // absent, and the QVERIFY fails.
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
        // 60,40 with 1100x700 reaches 1160,740, which is well inside the 1600x1000 primary screen,
        // so no placement rule has cause to move or shrink it.
        window.resize(1100, 700);
        window.move(60, 40);
        QSplitter* splitter = addSplitter(window);
        splitter->setSizes({150, 450});
        QApplication::processEvents();
        // The sizes are read back after events are handled rather than assumed to be {150, 450},
        // because the splitter may adjust them. The restart must match what was really shown.
        splitterSizes = splitter->sizes();
        // The first window's reference lives only in this block, so nothing after end() can reach
        // it.
        window.close();
    }
    const QRect left = QRect(60, 40, 1100, 700);
    program.end();

    // The new window is created and its splitter added before prepare(), so the splitter already
    // exists while preparation runs.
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
    // Grid rows may arrive after the window shows, so selections are compared only after
    // waitUntilIdle, and by polling.
    QVERIFY(program.waitUntilIdle());
    QTRY_COMPARE_WITH_TIMEOUT(selectedText(child<QTableView>(window, "DBGrid1")),
                              QStringLiteral("Pärnu mnt 5"), TestSupport::kHangGuardMs);
    QTRY_COMPARE_WITH_TIMEOUT(selectedText(child<QTableView>(window, "DBGrid2")),
                              QStringLiteral("998878"), TestSupport::kHangGuardMs);
}

// The window is maximised and closed. The second prepare() on the same program must open it
// maximised again, and the state is polled because window-state changes can land later.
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

// One row per language and laptop size. With two sizes each language gives two rows, named by its
// code and the size, such as "<code> 1280x720".
void WindowStateTest::firstWindowFitsALaptopScreen_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QSize>("size");
    for (const Translators::Language language : Translators::all()) {
        const QString code = Translators::code(language);
        for (const QSize& size : kLaptops)
            QTest::addRow("%s %dx%d", qPrintable(code), size.width(), size.height())
                << code << size;
    }
}

void WindowStateTest::firstWindowFitsALaptopScreen() {
    QFETCH(QString, code);
    QFETCH(QSize, size);
    // Kept until the test ends, so it spans the window's creation and preparation.
    const Translators translators(*Translators::fromCode(code));
    QScreen* laptop = screenOfSize(size);
    QVERIFY(laptop);
    ProgramUnderTest program;
    program.create();
    // The screen is set before prepare(), so the first placement is worked out against the laptop,
    // not against the primary desktop screen.
    program.window->setScreen(laptop);
    QVERIFY(program.prepare());
    MainWindow& window = *program.window;
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), TestSupport::kHangGuardMs);
    QApplication::processEvents();
    // The window must still be on the laptop after showing and must not have been moved back to
    // the primary screen.
    QCOMPARE(window.screen(), laptop);
    const QRect available = laptop->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(rectText(window.frameGeometry())));
    // Should the window manager not maximise it, the window still fits.
    QVERIFY2(available.contains(window.normalGeometry()),
             qPrintable(rectText(window.normalGeometry())));
    // The window can be made as small as the screen leaves room for.
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    QVERIFY2(least.width() <= available.width() &&
                 least.height() <= available.height() - kDesktopRoom,
             qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));

    // At the size the desktop leaves, the stored-data tab shows eight points.
    window.showNormal();
    // Leaving the maximised state first lets the resize take effect. The window then takes the
    // whole available width and the height the desktop leaves.
    window.resize(available.width(), available.height() - kDesktopRoom);
    tabs(window)->setCurrentWidget(child<QWidget>(window, "fp2"));
    QApplication::processEvents();
    const auto* points = child<QTableView>(window, "DBGrid1");
    // Whole rows at the default row height, by integer division. For example, a 250-pixel viewport
    // with 30-pixel rows gives 8.
    const int rows = points->viewport()->height() / points->verticalHeader()->defaultSectionSize();
    QVERIFY2(rows >= 8, qPrintable(QString::number(rows)));
}

// The offscreen platform is given a desktop's screen before the application
// starts.
int main(int argc, char* argv[]) {
    // The temporary folder lives until main returns, so the config file exists while QApplication
    // loads the platform plugin.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    // Returns 1 before any test runs if the config file cannot be written.
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // The desktop's screen first, the primary one, and the laptops' beside it.
    QStringList screens;
    // Screens are placed side by side at y 0, each starting where the last ended: the desktop at x
    // 0, the laptop at x 1600, the small laptop at x 2966.
    int x = 0;
    for (const auto& [name, size] : {std::pair(QStringLiteral("desktop"), kScreen),
                                     std::pair(QStringLiteral("laptop"), kLaptops[0]),
                                     std::pair(QStringLiteral("small laptop"), kLaptops[1])}) {
        // A DPI of 96 and a device pixel ratio of 1 make logical and device pixels equal, so the
        // sizes the tests compare are the ones written here.
        screens << QStringLiteral(R"({"name": "%1", "x": %2, "y": 0, "width": %3, )"
                                  R"("height": %4, "logicalDpi": 96, "logicalBaseDpi": 96, )"
                                  R"("dpr": 1})")
                       .arg(name)
                       .arg(x)
                       .arg(size.width())
                       .arg(size.height());
        x += size.width();
    }
    file.write(
        (QStringLiteral(R"({"screens": [)") + screens.join(QLatin1Char(',')) + QStringLiteral("]}"))
            .toUtf8());
    file.close();
    // The platform is chosen while QApplication is constructed, so the variable must be set before
    // that. The path is passed in the local 8-bit encoding.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication application(argc, argv);
    WindowStateTest test;
    // Records this source file's folder for Qt Test's lookup of test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowstate.moc"
