/*
 * Tests MainWindow end to end through ProgramUnderTest. This gives each test a temporary home and
 * settings file, a fixture portal whose pages, hits and held paths the test controls, and the
 * window with its logbook. Widgets are reached by object name: the browser "wb", the grids DBGrid1
 * to DBGrid3, the consent box "staton", the tab widget, and the timers the tests stop or retune.
 * Checks look at what reaches the database, the settings file, the status bar and the portal.
 * Modal dialogs are answered by a QTimer that polls the active modal widget, since their event
 * loops run inside the call that opened them.
 */
#include "ProgramUnderTest.h"
#include "shell/DatasetTableModel.h"
#include "shell/PortalTab.h"
#include "shell/SettingsDialog.h"
#include "shell/Translators.h"
#include "store/Settings.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// Runs a script in the page and waits for its result. The answer may come
// after the wait has given up, or never, when the page goes first.
QVariant runScript(QWebEngineView* view, const QString& script) {
    // The answer lives in a shared object captured by value. A callback that arrives after this
    // function has returned still writes into live memory instead of a dead local.
    auto answer = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(script, [answer](const QVariant& value) { *answer = value; });
    // On timeout only a warning is printed; value_or then gives an invalid QVariant, so a caller
    // comparing toInt() with 2 sees 0 and fails there.
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, TestSupport::kHangGuardMs))
        qWarning("the page did not answer the script");
    return answer->value_or(QVariant());
}

// Returns false when no loadFinished arrives within the guard time. Otherwise ok, when given,
// receives the success flag, the first argument of the first loadFinished.
bool waitForLoad(QWebEngineView* view, bool* ok = nullptr) {
    // The spy exists only from here on. Callers start the load just before calling and rely on
    // loadFinished coming in a later event-loop turn.
    QSignalSpy finished(view->page(), &QWebEnginePage::loadFinished);
    if (!finished.wait(TestSupport::kHangGuardMs))
        return false;
    if (ok)
        *ok = finished.first().first().toBool();
    return true;
}

// Records the addresses handed to the desktop for opening.
class OpenedAddresses : public QObject {
    Q_OBJECT
public:
    // Every address in the order it was opened, repeats kept, so two double-clicks give two
    // entries.
    QList<QUrl> opened;
public slots:
    // QDesktopServices::setUrlHandler calls this by its name "open" with the QUrl, so it has to
    // stay a slot with this signature.
    void open(const QUrl& url) { opened << url; }
};

// The window shown and active, so that keys reach the widget with the focus.
bool showActive(MainWindow& window) {
    window.show();
    window.activateWindow();
    // Returns false when the window does not become active within the guard time. Key tests check
    // this first, because keys sent to an inactive window do not reach its focus widget.
    return QTest::qWaitForWindowActive(&window, TestSupport::kHangGuardMs);
}

// Presses the key where the focus is, as the keyboard would.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Sends the key to whatever widget holds the application focus, so the window's shortcuts and
    // focus chain take part as they would for a real keyboard.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QTabWidget* tabs(const MainWindow& window) {
    return child<QTabWidget>(window, "AdvSmoothTabPager1");
}

// Answers the first modal dialog of that object name with answer(dialog),
// as the user would, from the dialog's own event loop.
class DialogAnswerer : public QObject {
public:
    // Polls every 20 ms from whatever event loop is running, including a modal dialog's own exec
    // loop. The answer runs whenever the active modal widget is a QDialog of the given object
    // name; other modals are left alone. Tests that expect answered to be 1 rely on the answer
    // closing the dialog before the next tick.
    DialogAnswerer(const QString& name, std::function<void(QDialog&)> answer)
        : m_name(name), m_answer(std::move(answer)) {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != m_name)
                return;
            ++answered;
            m_answer(*dialog);
        });
        // The timer is a member, so polling stops when the answerer goes out of scope at the end
        // of the test.
        m_timer.start(20);
    }
    // Counts the ticks on which the answer ran.
    int answered = 0;

private:
    QString m_name;
    std::function<void(QDialog&)> m_answer;
    QTimer m_timer;
};

} // namespace

// Each test function builds its own ProgramUnderTest, so state passes between tests only through
// application-wide settings such as quitOnLastWindowClosed.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void startOpensThePortalOnce();
    void agreementAndReadingsPagesEndUpInTheGrids();
    void navigationBarMovesTheBrowser();
    void contextMenuOffersOnlyWhatWorks();
    void firstStartAsksForTheStartAddress();
    void settingsDialogChangesTheStartAddress();
    // QTest runs each _data function first and then runs its test once for every row added, with
    // the row's values read by QFETCH.
    void settingsDialogChoosesTheLanguageOfTheNextStart_data();
    void settingsDialogChoosesTheLanguageOfTheNextStart();
    void windowOpensMaximised();
    void consentOffInspectsButStoresNothing();
    void dispatchFollowsTheAddress_data();
    void dispatchFollowsTheAddress();
    void bothMarkersInTheBrowserGoToTheReadingsPage();
    void largePageIsStoredWithoutFreezingTheWindow();
    void timerTickInspectsOnlyAnIdleFirstTab();
    void failedLoadIsNotDispatched_data();
    void failedLoadIsNotDispatched();
    void unansweredInspectionEnds();
    void agreementFailureIsShownOnceAndTheRestStored();
    void newWindowLinksOpenInTheSameView();
    void pageCannotCloseTheBrowser();
    void ctrlNReachesNothing();
    void consentRoundTripsThroughTheSettingsFile_data();
    void consentRoundTripsThroughTheSettingsFile();
    void passwordOthersCouldReadIsSaidOnce_data();
    void passwordOthersCouldReadIsSaidOnce();
    void linkLabelOpensOnDoubleClickOnly();
    void emptyGridsShowTheirTitles();
    void layoutGrowsAsTheWindowGrows();
    void windowShowsTheProgramIcon();
    void browserKeepsItsCookiesAcrossRuns();
    void tabLeavesEveryGrid();
    void tabKeysSwitchTabsWherever_data();
    void tabKeysSwitchTabsWherever();
    void tabReachesEveryButtonInLayoutOrder();
    void settingsKeyWorksOnEveryTab_data();
    void settingsKeyWorksOnEveryTab();
    void startAddressWithoutSchemeIsSecure_data();
    void startAddressWithoutSchemeIsSecure();
    void backupChoicesAreStoredAndBackupNowIsAskedFor();
    void backupAndRestoreAreSaidInTheWindow();
    void cancelledFirstStartShowsTheProgramsOwnPage();
    void keysWorkBeforeAnythingIsClicked_data();
    void keysWorkBeforeAnythingIsClicked();
    void ctrlQEndsTheProgramAsClosingDoes();
    void aNextReadingDateStoredIsJudgedAtOnce();
};

void MainWindowTest::initTestCase() {
    // Closing a test's window must not end the test run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void MainWindowTest::startOpensThePortalOnce() {
    ProgramUnderTest program;
    // create and prepare are split so the loadFinished spy is attached to the page before the
    // first load can begin.
    program.create();
    QSignalSpy loads(child<QWebEngineView>(*program.window, "wb")->page(),
                     &QWebEnginePage::loadFinished);
    QVERIFY(program.prepare());
    QVERIFY(program.window->isVisible());
    // Right after prepare, before the start timer fires, the status bar names the address about to
    // be opened.
    QCOMPARE(child<QStatusBar>(*program.window, "StatusBar1")->currentMessage(),
             QStringLiteral("Palun oodake...avan lehekülge ") +
                 program.portal.url(QString::fromLatin1(ProgramUnderTest::kStartPath)).toString());

    // The start timer runs at its own pace here.
    QVERIFY(program.waitForInspection(
        program.portal.url(QString::fromLatin1(ProgramUnderTest::kStartPath)).toString()));
    // One load and one hit on the start path, with Timer2 no longer active afterwards and Timer1
    // running: the start page is opened exactly once.
    QCOMPARE(loads.size(), 1);
    QVERIFY(!child<QTimer>(*program.window, "Timer2")->isActive());
    QCOMPARE(program.portal.hits(QString::fromLatin1(ProgramUnderTest::kStartPath)), 1);
    QCOMPARE(child<QStatusBar>(*program.window, "StatusBar1")->currentMessage(),
             QStringLiteral("Näitude logimiseks valige lehekülg näidud !"));
    QVERIFY(child<QTimer>(*program.window, "Timer1")->isActive());
}

void MainWindowTest::agreementAndReadingsPagesEndUpInTheGrids() {
    ProgramUnderTest program;
    // A stored consent of 1 makes the box start ticked, which is what lets the visits below store
    // anything.
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    QVERIFY(child<QCheckBox>(window, "staton")->isChecked());
    QAbstractItemModelTester pointsTester(child<QTableView>(window, "DBGrid1")->model());
    QAbstractItemModelTester metersTester(child<QTableView>(window, "DBGrid2")->model());
    QAbstractItemModelTester readingsTester(child<QTableView>(window, "DBGrid3")->model());

    // The agreement page alone yields the three points and no meters.
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    QCOMPARE(program.query(QStringLiteral("select addr from cp where valid=1 order by addr")),
             (QStringList{QStringLiteral("Kase 7"), QStringLiteral("Pärnu mnt 5"),
                          QStringLiteral("Tamme tn 3")}));
    QCOMPARE(program.count(QStringLiteral("cp_meters")), 0);

    // The readings page adds meters and readings but no new points, so the point count stays at 3.
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)));
    QCOMPARE(program.count(QStringLiteral("cp")), 3);
    QCOMPARE(program.query(QStringLiteral("select meternr from cp_meters where valid=1 "
                                          "order by meternr")),
             (QStringList{QStringLiteral("554433"), QStringLiteral("998877"),
                          QStringLiteral("998878")}));
    QCOMPARE(program.query(QStringLiteral("select reading from readings where valid=1 "
                                          "order by reading")),
             (QStringList{QStringLiteral("111"), QStringLiteral("12345"), QStringLiteral("4321"),
                          QStringLiteral("6789")}));

    // The same pages again add nothing.
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)));
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    // Revisiting both pages leaves 3 points and 4 readings, so a store does not add what is
    // already there.
    QCOMPARE(program.count(QStringLiteral("cp")), 3);
    QCOMPARE(program.count(QStringLiteral("readings")), 4);

    // The second tab must be shown so the grids are laid out and visualRect gives real cells for
    // the clicks below.
    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp2"));
    QCOMPARE(child<QTableView>(window, "DBGrid1")->model()->rowCount(), 3);
    QCOMPARE(
        child<QTableView>(window, "DBGrid1")->model()->headerData(0, Qt::Horizontal).toString(),
        QStringLiteral("Tarbimiskoht"));
    // Rows are found by address because the grid's order is not relied on; gridRow gives -1 when
    // the text is absent, which the next check catches.
    const int parnu = ProgramUnderTest::gridRow(child<QTableView>(window, "DBGrid1"), 0,
                                                QStringLiteral("Pärnu mnt 5"));
    const int tamme = ProgramUnderTest::gridRow(child<QTableView>(window, "DBGrid1"), 0,
                                                QStringLiteral("Tamme tn 3"));
    const int kase = ProgramUnderTest::gridRow(child<QTableView>(window, "DBGrid1"), 0,
                                               QStringLiteral("Kase 7"));
    QVERIFY(parnu >= 0 && tamme >= 0 && kase >= 0);
    // Columns 1 and 5 of the points grid carry the values the agreement page gave Pärnu mnt 5.
    QCOMPARE(child<QTableView>(window, "DBGrid1")->model()->index(parnu, 1).data().toString(),
             QStringLiteral("100234"));
    QCOMPARE(child<QTableView>(window, "DBGrid1")->model()->index(parnu, 5).data().toString(),
             QStringLiteral("Börsipakett"));

    // Clicks the middle of the row's first cell, as a user would, so the selection goes through
    // the view's selection model rather than a direct call.
    const auto clickRow = [](QTableView* grid, int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };

    // One click on a point fills both detail grids. The meters grid gets that point's single meter
    // and the readings grid that meter's one reading, so the readings follow the current meter
    // without a second click.
    clickRow(child<QTableView>(window, "DBGrid1"), tamme);
    QCOMPARE(ProgramUnderTest::gridColumn(child<QTableView>(window, "DBGrid2"), 0),
             QStringList{QStringLiteral("554433")});
    QCOMPARE(ProgramUnderTest::gridColumn(child<QTableView>(window, "DBGrid3"), 0),
             QStringList{QStringLiteral("1.8.0")});
    QCOMPARE(ProgramUnderTest::gridColumn(child<QTableView>(window, "DBGrid3"), 1),
             QStringList{QStringLiteral("24h")});
    QCOMPARE(ProgramUnderTest::gridColumn(child<QTableView>(window, "DBGrid3"), 3),
             QStringList{QStringLiteral("4321")});

    clickRow(child<QTableView>(window, "DBGrid1"), parnu);
    QCOMPARE(child<QTableView>(window, "DBGrid1")->selectionModel()->currentIndex().row(), parnu);
    // Pärnu mnt 5 has two meters, and their rows are found by number rather than by position.
    const QStringList parnuMeters =
        ProgramUnderTest::gridColumn(child<QTableView>(window, "DBGrid2"), 0);
    QCOMPARE(parnuMeters.size(), 2);
    const int second = static_cast<int>(parnuMeters.indexOf(QStringLiteral("998878")));
    const int first = static_cast<int>(parnuMeters.indexOf(QStringLiteral("998877")));
    QVERIFY(first >= 0 && second >= 0);
    // The page names the type of one meter only, and the agreement page the
    // day of the next reading of each point.
    QCOMPARE(child<QTableView>(window, "DBGrid2")->model()->index(first, 1).data().toString(),
             QStringLiteral("kaugloetav päev/öö"));
    QCOMPARE(child<QTableView>(window, "DBGrid2")->model()->index(second, 1).data().toString(),
             QString());
    QCOMPARE(child<QTableView>(window, "DBGrid1")->model()->index(parnu, 6).data().toString(),
             QStringLiteral("05.04.2024"));
    // Clicking the first meter shows its two displays with a reading each.
    clickRow(child<QTableView>(window, "DBGrid2"), first);
    QCOMPARE(ProgramUnderTest::gridColumn(child<QTableView>(window, "DBGrid3"), 0),
             (QStringList{QStringLiteral("1.8.1"), QStringLiteral("1.8.2")}));
    QCOMPARE(ProgramUnderTest::gridColumn(child<QTableView>(window, "DBGrid3"), 1),
             (QStringList{QStringLiteral("päev"), QStringLiteral("öö")}));
    QCOMPARE(ProgramUnderTest::gridColumn(child<QTableView>(window, "DBGrid3"), 3),
             (QStringList{QStringLiteral("12345"), QStringLiteral("6789")}));

    // Moving in the meters grid changes the readings grid only.
    clickRow(child<QTableView>(window, "DBGrid2"), second);
    QCOMPARE(ProgramUnderTest::gridColumn(child<QTableView>(window, "DBGrid3"), 3),
             QStringList{QStringLiteral("111")});
    QCOMPARE(child<QTableView>(window, "DBGrid1")->selectionModel()->currentIndex().row(), parnu);
    QCOMPARE(ProgramUnderTest::gridColumn(child<QTableView>(window, "DBGrid2"), 0), parnuMeters);

    // Kase 7 has no meters, so both detail grids go empty instead of keeping the previous point's
    // rows.
    clickRow(child<QTableView>(window, "DBGrid1"), kase);
    QCOMPARE(child<QTableView>(window, "DBGrid2")->model()->rowCount(), 0);
    QCOMPARE(child<QTableView>(window, "DBGrid3")->model()->rowCount(), 0);
}

void MainWindowTest::navigationBarMovesTheBrowser() {
    ProgramUnderTest program;
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    QWebEngineView* browser = child<QWebEngineView>(window, "wb");
    const QUrl start = program.portal.url(QString::fromLatin1(ProgramUnderTest::kStartPath));
    const QUrl agreement =
        program.portal.url(QString::fromLatin1(ProgramUnderTest::kAgreementPath));
    QLineEdit* address = child<QLineEdit>(window, "addressField");
    // The address field follows the browser: after the start load it shows the start address.
    QTRY_COMPARE_WITH_TIMEOUT(address->text(), start.toString(), TestSupport::kHangGuardMs);

    // Ctrl+L takes the address field; Enter opens what was typed.
    window.activateWindow();
    // With the browser holding the focus, the Ctrl+L sent to the window is taken by the window's
    // shortcut and moves the focus into the address field.
    browser->setFocus();
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(address->hasFocus(), TestSupport::kHangGuardMs);
    address->setText(agreement.toString());
    QTest::keyClick(address, Qt::Key_Return);
    QVERIFY(program.waitForInspection(agreement.toString()));
    QTRY_COMPARE_WITH_TIMEOUT(browser->url(), agreement, TestSupport::kHangGuardMs);

    child<QAction>(window, "backAction")->trigger();
    QVERIFY(program.waitForInspection(start.toString()));
    child<QAction>(window, "forwardAction")->trigger();
    QVERIFY(program.waitForInspection(agreement.toString()));
    child<QAction>(window, "reloadAction")->trigger();
    QVERIFY(program.waitForInspection(agreement.toString()));
    // Three hits on the agreement path: one for the typed address, one for Forward and one for
    // Reload. Forward therefore asked the portal again.
    QCOMPARE(program.portal.hits(QString::fromLatin1(ProgramUnderTest::kAgreementPath)), 3);
    child<QAction>(window, "homeAction")->trigger();
    QVERIFY(program.waitForInspection(start.toString()));
    // Home goes back to the start address, and the field shows it.
    QCOMPARE(address->text(), start.toString());
}

void MainWindowTest::contextMenuOffersOnlyWhatWorks() {
    ProgramUnderTest program;
    QVERIFY(program.start());
    QWebEngineView* browser = child<QWebEngineView>(*program.window, "wb");
    // Six actions that would open, save or inspect something elsewhere, and three that stay within
    // the one view.
    const std::initializer_list<QWebEnginePage::WebAction> deadEnds{
        QWebEnginePage::ViewSource,       QWebEnginePage::OpenLinkInNewWindow,
        QWebEnginePage::OpenLinkInNewTab, QWebEnginePage::InspectElement,
        QWebEnginePage::SavePage,         QWebEnginePage::DownloadLinkToDisk};
    const std::initializer_list<QWebEnginePage::WebAction> working{
        QWebEnginePage::Back, QWebEnginePage::Copy, QWebEnginePage::OpenLinkInThisWindow};
    QMenu menu;
    for (const auto action : deadEnds)
        menu.addAction(browser->pageAction(action));
    for (const auto action : working)
        menu.addAction(browser->pageAction(action));
    // removeDeadEnds is static and works on any menu. Afterwards exactly the three working actions
    // are left, each found by identity.
    PortalTab::removeDeadEnds(menu, *browser);
    QCOMPARE(menu.actions().size(), static_cast<qsizetype>(working.size()));
    for (const auto action : working)
        QVERIFY(menu.actions().contains(browser->pageAction(action)));
}

void MainWindowTest::firstStartAsksForTheStartAddress() {
    ProgramUnderTest program;
    // Without the portal group the settings hold no start address, so the start asks for one in
    // StartAddressDialog.
    QSettings(program.home.configFile(), QSettings::IniFormat).remove(QStringLiteral("portal"));
    const QUrl start = program.portal.url(QString::fromLatin1(ProgramUnderTest::kStartPath));
    QString asked;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("StartAddressDialog"))
            return;
        QLineEdit* field = dialog->findChild<QLineEdit*>(QStringLiteral("startAddressField"));
        // The field's text is recorded before being replaced, to check what the dialog offered.
        asked = field->text();
        field->setText(start.toString());
        dialog->accept();
    });
    answerer.start(20);
    program.create();
    // The start timer's interval is cut to 10 ms so the dialog and the first load come soon after
    // prepare.
    child<QTimer>(*program.window, "Timer2")->setInterval(10);
    QVERIFY(program.prepare());
    QVERIFY(program.waitForInspection(start.toString()));
    QCOMPARE(asked, QString()); // the built-in placeholder is not offered
    QCOMPARE(program.storedSetting(QStringLiteral("portal/startAddress")).toString(),
             start.toString());
    // The address typed in the dialog is stored and opened once.
    QCOMPARE(program.portal.hits(QString::fromLatin1(ProgramUnderTest::kStartPath)), 1);
}

void MainWindowTest::settingsDialogChangesTheStartAddress() {
    ProgramUnderTest program;
    QVERIFY(program.start());
    // An address the fixture portal does not serve; only its storing is checked.
    const QString other = QStringLiteral("https://portal.example.org/et/home/start");
    QStringList paths;
    int refusals = 0;
    QTimer answerer;
    // On each tick a QMessageBox counts as a refusal and is accepted. The settings dialog has its
    // two path labels read and gets an address: the invalid one until a refusal has been seen, the
    // valid one after.
    connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++refusals;
            box->accept();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || dialog->objectName() != QLatin1String("SettingsDialog"))
            return;
        paths = {dialog->findChild<QLabel*>(QStringLiteral("databasePathLabel"))->text(),
                 dialog->findChild<QLabel*>(QStringLiteral("traceFileLabel"))->text()};
        QLineEdit* field = dialog->findChild<QLineEdit*>(QStringLiteral("startAddressField"));
        field->setText(refusals == 0 ? QStringLiteral("not an address") : other);
        // Accepted later: a refusal opens a box of its own, answered by this timer.
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    answerer.start(20);
    child<QAction>(*program.window, "settingsAction")->trigger();
    // One refusal: the first accept shows the box and keeps the dialog open, and the later tick's
    // valid address lets the queued accept close it.
    QCOMPARE(refusals, 1); // an address that is none is refused, the dialog stays
    QCOMPARE(program.storedSetting(QStringLiteral("portal/startAddress")).toString(), other);
    // The dialog shows the database path and the trace file's path under the home's data folder.
    QCOMPARE(paths,
             (QStringList{program.home.databasePath(),
                          program.home.dataFolder() + QStringLiteral("/debug/voltrace.txt")}));
}

void MainWindowTest::settingsDialogChoosesTheLanguageOfTheNextStart_data() {
    // Read across the rows: index 0 stores an empty value, 1 stores "et", 2 "en" and 3 "ru". A
    // stored code the list lacks, here "fi", opens on the system entry, and a cancel leaves the
    // stored code as it was.
    QTest::addColumn<QString>("stored"); // ui/language before; none when empty
    QTest::addColumn<QString>("shown");  // the choice the dialog opens with
    QTest::addColumn<int>("chosen");     // the choice made; -1: none, the dialog is cancelled
    QTest::addColumn<QString>("after");  // ui/language after
    QTest::newRow("Russian chosen") << ""
                                    << "süsteemi keel" << 3 << "ru";
    QTest::newRow("back to the system's") << "en"
                                          << "English" << 0 << "";
    QTest::newRow("Estonian chosen") << "ru"
                                     << "русский" << 1 << "et";
    QTest::newRow("cancelled") << "ru"
                               << "русский" << -1 << "ru";
    QTest::newRow("unknown stored") << "fi"
                                    << "süsteemi keel" << 2 << "en";
}

// The choice is stored, and the window goes on in the language it started in.
void MainWindowTest::settingsDialogChoosesTheLanguageOfTheNextStart() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, chosen);
    QFETCH(QString, after);
    ProgramUnderTest program;
    // An empty row value writes nothing, so the setting is absent at the start.
    if (!stored.isEmpty())
        program.writeSetting(QStringLiteral("ui/language"), stored);
    QVERIFY(program.start());
    auto* tabs = child<QTabWidget>(*program.window, "AdvSmoothTabPager1");
    const QString tabBefore = tabs->tabText(0);
    QString note;
    QString shownChoice;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("SettingsDialog"))
            return;
        auto* language = dialog->findChild<QComboBox*>(QStringLiteral("languageChoice"));
        shownChoice = language->currentText();
        note = dialog->findChild<QLabel*>(QStringLiteral("languageNote"))->text();
        // A negative choice cancels with reject and leaves the stored language alone.
        if (chosen < 0) {
            dialog->reject();
            return;
        }
        language->setCurrentIndex(chosen);
        dialog->accept();
    });
    answerer.start(20);
    child<QAction>(*program.window, "settingsAction")->trigger();

    QCOMPARE(shownChoice, shown);
    QCOMPARE(note, QStringLiteral("Uus keel hakkab kehtima Voltiva järgmisel käivitamisel."));
    QCOMPARE(program.storedSetting(QStringLiteral("ui/language")).toString(), after);
    // The first tab's title is unchanged, so the running window is not retranslated; the choice
    // waits for the next start.
    QCOMPARE(tabs->tabText(0), tabBefore);
    // Translators::chosen reads the settings as the next start would. It must give the stored
    // code's language or, for an empty value, the system locale's.
    const Translators::Language next = Translators::chosen(Settings());
    QCOMPARE(next, Translators::fromCode(after).value_or(Translators::ofLocale(QLocale::system())));
}

void MainWindowTest::windowOpensMaximised() {
    ProgramUnderTest program;
    QVERIFY(program.prepare());
    // The maximised state and the final size arrive asynchronously, so both are polled until the
    // frame fills the screen's available area.
    QTRY_VERIFY_WITH_TIMEOUT(program.window->windowState() & Qt::WindowMaximized,
                             TestSupport::kHangGuardMs);
    const QRect available = program.window->screen()->availableGeometry();
    QTRY_COMPARE_WITH_TIMEOUT(program.window->frameGeometry().size(), available.size(),
                              TestSupport::kHangGuardMs);
}

void MainWindowTest::consentOffInspectsButStoresNothing() {
    ProgramUnderTest program;
    QVERIFY(program.start());
    // With no stored consent the box starts unticked.
    QVERIFY(!child<QCheckBox>(*program.window, "staton")->isChecked());
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)));
    // Both pages are inspected, but nothing reaches cp or readings while the box is unticked.
    QCOMPARE(program.count(QStringLiteral("cp")), 0);
    QCOMPARE(program.count(QStringLiteral("readings")), 0);
    QStatusBar* status = child<QStatusBar>(*program.window, "StatusBar1");
    QCOMPARE(status->currentMessage(), QStringLiteral("Logimine on välja lülitatud"));

    // Ticking the box reads the page shown at once, and the status says what
    // was stored; a click on the caption ticks it as well as one on the box.
    QSignalSpy captured(&program.window->pageMonitor(), &PageMonitor::captureFinished);
    QLabel* caption = child<QLabel>(*program.window, "consentCaption");
    // A click on the caption label ticks the box just as a click on the box would.
    QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
    QVERIFY(child<QCheckBox>(*program.window, "staton")->isChecked());
    // Ticking reads the page last visited, the readings page, and stores its four readings from
    // three meters.
    QVERIFY(program.waitForInspection(
        program.portal.url(QString::fromLatin1(ProgramUnderTest::kCountPath)).toString()));
    QCOMPARE(program.count(QStringLiteral("readings")), 4);
    QCOMPARE(status->currentMessage(), QStringLiteral("Salvestatud 4 uut näitu (3 arvestit)"));

    // A second poll of the same page finds nothing new: the status says so, and the readings stay
    // at 4.
    program.window->pageMonitor().poll();
    QVERIFY(program.waitForInspection(
        program.portal.url(QString::fromLatin1(ProgramUnderTest::kCountPath)).toString()));
    QCOMPARE(status->currentMessage(), QStringLiteral("Uusi andmeid ei leitud"));
    QCOMPARE(program.count(QStringLiteral("readings")), 4);
}

void MainWindowTest::dispatchFollowsTheAddress_data() {
    // The rows fix the dispatch rules. Case is ignored, and a marker may stand anywhere in the
    // address, the query included. When both markers appear the readings one wins in either order,
    // and a marker inside a longer word still counts. The marker includes its slash, so
    // "electricitycount" matches neither.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("readingsRead");
    QTest::addColumn<bool>("agreementRead");

    QTest::newRow("readings page")
        << "https://portal.example/et/electricity/count" << true << false;
    QTest::newRow("agreement page")
        << "https://portal.example/et/electricity/agreement" << false << true;
    QTest::newRow("capitals") << "HTTPS://PORTAL.EXAMPLE/ET/Electricity/Count" << true << false;
    QTest::newRow("marker in the query")
        << "https://portal.example/et/home/start?next=electricity/agreement" << false << true;
    QTest::newRow("both markers, agreement first")
        << "https://portal.example/et/electricity/agreement?then=electricity/count" << true
        << false;
    QTest::newRow("both markers, readings first")
        << "https://portal.example/et/electricity/count/electricity/agreement" << true << false;
    QTest::newRow("neither marker") << "https://portal.example/et/home/start" << false << false;
    QTest::newRow("marker inside a longer word")
        << "https://portal.example/et/electricity/counter" << true << false;
    QTest::newRow("other word") << "https://portal.example/et/electricity/agreements" << false
                                << true;
    QTest::newRow("no slash") << "https://portal.example/et/electricitycount" << false << false;
}

// Both pages' tables in one markup: what gets stored shows which reader ran.
void MainWindowTest::dispatchFollowsTheAddress() {
    QFETCH(QString, address);
    QFETCH(bool, readingsRead);
    QFETCH(bool, agreementRead);
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    QVERIFY(program.prepare());
    // The box is ticked again by hand after prepare, on top of the stored consent.
    child<QCheckBox>(*program.window, "staton")->setChecked(true);
    const QString markup =
        QString::fromUtf8(ProgramUnderTest::fixture(QStringLiteral("portal-count.html")) +
                          ProgramUnderTest::fixture(QStringLiteral("portal-agreement.html")));

    // storePage gets the address and the markup directly, with no browser load, so only the
    // address decides which reader runs over the combined markup.
    program.window->storePage(address, markup);
    QVERIFY(program.waitUntilIdle());
    // Once the logbook is idle the window no longer reports storing.
    QVERIFY(!program.window->storing());
    // Meters come only from the readings reader.
    QCOMPARE(program.count(QStringLiteral("cp_meters")) > 0, readingsRead);
    // Only the agreement page gives a consumption point its fuse.
    QCOMPARE(program.query(QStringLiteral("select count(*) from cp where cp_fuse > 0")).value(0) !=
                 QStringLiteral("0"),
             agreementRead);
}

// A page of many meter blocks is stored on the logbook's worker while the
// event loop turns; the capture, and so any other capture, waits until it is
// stored.
void MainWindowTest::largePageIsStoredWithoutFreezingTheWindow() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    // Timer1 is stopped so the only capture is the one the visit starts.
    child<QTimer>(window, "Timer1")->stop();
    constexpr int kBlocks = 120;
    QByteArray page;
    // 120 blocks, each with its own address, meter and one reading, so a complete store gives
    // exactly 120 readings.
    for (int block = 0; block < kBlocks; ++block) {
        page += QStringLiteral("<table class=\"readingsTable\"><tr>"
                               "<td class=\"meters-meter_address\">Koht, Kase %1</td>"
                               "<td class=\"meters-meter_agreementNumber\">Leping: L&nbsp;"
                               "Arvesti: M%1</td></tr><tr class=\"ba header\"><th><span>24h"
                               "</span><span>1.8.0</span></th></tr><tr><td class=\"meters-"
                               "historyDateTime\">05.03.2024</td><td class=\"meters-historyRead"
                               "\">%1</td></tr></table>")
                    .arg(block)
                    .toUtf8();
    }
    const QString path = QStringLiteral("/et/electricity/count/many");
    program.portal.setPage(path, page);

    int ticks = 0; // while the page is being stored
    QTimer ticker;
    // The 1 ms ticker fires only when the event loop turns. While storing is under way it counts a
    // tick and asks for another capture, which must find a capture still in progress.
    connect(&ticker, &QTimer::timeout, [&] {
        if (window.storing()) {
            ++ticks;
            // No second capture while the page is stored.
            window.pageMonitor().capture();
            QVERIFY(window.pageMonitor().capturing());
        }
    });
    ticker.start(1);
    QSignalSpy captured(&window.pageMonitor(), &PageMonitor::pageCaptured);
    QVERIFY(program.visit(path));
    ticker.stop();
    // One pageCaptured for the whole visit, despite the capture calls made during the store.
    QCOMPARE(captured.size(), 1);
    QVERIFY(!window.storing());
    QCOMPARE(program.count(QStringLiteral("readings")), kBlocks);
    // The event loop turned while the blocks were stored.
    QVERIFY2(ticks > 2, qPrintable(QString::number(ticks)));
}

void MainWindowTest::bothMarkersInTheBrowserGoToTheReadingsPage() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    // A path carrying both markers that serves both pages' tables.
    const QString both = QStringLiteral("/et/electricity/count/electricity/agreement");
    program.portal.setPage(both,
                           ProgramUnderTest::fixture(QStringLiteral("portal-count.html")) +
                               ProgramUnderTest::fixture(QStringLiteral("portal-agreement.html")));
    QVERIFY(program.start());
    // The query names the agreement page in other letter case, yet the readings marker wins. Only
    // readings are stored: no point gets a fuse, and Kase 7, which appears only in the agreement
    // data, is missing.
    QVERIFY(program.visit(both + QStringLiteral("?from=Electricity/Agreement")));
    QCOMPARE(program.count(QStringLiteral("readings")), 4);
    QCOMPARE(program.query(QStringLiteral("select count(*) from cp where cp_fuse > 0")),
             QStringList{QStringLiteral("0")});
    QVERIFY(
        !program.query(QStringLiteral("select addr from cp")).contains(QStringLiteral("Kase 7")));
}

void MainWindowTest::timerTickInspectsOnlyAnIdleFirstTab() {
    ProgramUnderTest program;
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    // With Timer1 stopped, polls happen only when the test calls poll.
    child<QTimer>(window, "Timer1")->stop();
    QSignalSpy inspected(&window.pageMonitor(), &PageMonitor::captureFinished);

    // A poll while the second tab is shown starts no capture.
    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp2"));
    window.pageMonitor().poll();
    QVERIFY(!window.pageMonitor().capturing());

    // A finished load is inspected whatever tab shows.
    child<QWebEngineView>(window, "wb")->reload();
    // A load finishing is inspected with the second tab shown; only the timer's poll depends on
    // the tab.
    QVERIFY(inspected.wait(TestSupport::kHangGuardMs));
    QCOMPARE(inspected.size(), 1);

    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp1"));
    // Back on the first tab a poll starts a capture, and its finish makes the second inspection.
    window.pageMonitor().poll();
    QVERIFY(window.pageMonitor().capturing());
    QVERIFY(inspected.wait(TestSupport::kHangGuardMs));
    QCOMPARE(inspected.size(), 2);
    QVERIFY(!window.pageMonitor().capturing());

    // A page still loading is not inspected by the timer.
    const QString stalled = QStringLiteral("/et/home/slow");
    // The page's image comes from a path the portal holds back, so the page stays loading.
    program.portal.setPage(stalled, R"(<html><body>slow<img src="/never"></body></html>)");
    program.portal.holdPath(QStringLiteral("/never"));
    child<QWebEngineView>(window, "wb")->load(program.portal.url(stalled));
    // Waiting until the image request reaches the portal makes sure the page is mid-load when it
    // is polled.
    QVERIFY(QTest::qWaitFor([&] { return program.portal.hits(QStringLiteral("/never")) == 1; },
                            TestSupport::kHangGuardMs));
    QVERIFY(child<QWebEngineView>(window, "wb")->page()->isLoading());
    window.pageMonitor().poll();
    QVERIFY(!window.pageMonitor().capturing());
    QCOMPARE(inspected.size(), 2);
}

void MainWindowTest::failedLoadIsNotDispatched_data() {
    // The 404 row serves agreement markup under an agreement-like path, so any store of it would
    // show in cp.
    QTest::addColumn<bool>("refused");
    QTest::newRow("the server's 404 page") << false;
    QTest::newRow("connection refused") << true;
}

void MainWindowTest::failedLoadIsNotDispatched() {
    QFETCH(bool, refused);
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    child<QTimer>(window, "Timer1")->stop();
    // A missing page whose error text looks like the agreement page.
    const QString gone = QStringLiteral("/et/electricity/agreement/gone");
    program.portal.setPage(gone, ProgramUnderTest::fixture(QStringLiteral("portal-agreement.html")),
                           404);
    QUrl address = program.portal.url(gone);
    // For the refused case the address moves to the port of a server that listened and is gone
    // once the block ends.
    if (refused) {
        FixtureServer closed;
        QVERIFY(closed.listen());
        address.setPort(closed.port());
    }

    QSignalSpy inspected(&window.pageMonitor(), &PageMonitor::captureFinished);
    child<QWebEngineView>(window, "wb")->load(address);
    bool ok = true;
    // The load reports failure in both rows.
    QVERIFY(waitForLoad(child<QWebEngineView>(window, "wb"), &ok));
    QVERIFY(!ok);
    QVERIFY(!window.pageMonitor().capturing());
    // The status keeps its prompt: a failed load brings no store message and no error.
    QCOMPARE(child<QStatusBar>(window, "StatusBar1")->currentMessage(),
             QStringLiteral("Näitude logimiseks valige lehekülg näidud !"));
    // A poll after the failed load starts no capture either.
    window.pageMonitor().poll();
    QVERIFY(!window.pageMonitor().capturing());
    // The page answers scripts in order: an inspection sent before this one
    // would have finished first.
    QCOMPARE(runScript(child<QWebEngineView>(window, "wb"), QStringLiteral("1 + 1")).toInt(), 2);
    QCOMPARE(inspected.size(), 0);
    QCOMPARE(program.count(QStringLiteral("cp")), 0);

    // The next good page is read again.
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    // The next good page stores its three points, so the failed load left nothing blocked.
    QCOMPARE(program.count(QStringLiteral("cp")), 3);
}

void MainWindowTest::unansweredInspectionEnds() {
    ProgramUnderTest program;
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    child<QTimer>(window, "Timer1")->stop();
    // Without consent the visit stores nothing.
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    QCOMPARE(program.count(QStringLiteral("cp")), 0);
    // Ticking the box reads the page shown at once.
    child<QCheckBox>(window, "staton")->setChecked(true);
    QVERIFY(program.waitForInspection(
        program.portal.url(QString::fromLatin1(ProgramUnderTest::kAgreementPath)).toString()));
    QCOMPARE(program.count(QStringLiteral("cp")), 3);

    // The page's thread waits for an answer the portal holds back until the
    // inspection has given up.
    const QString held = QStringLiteral("/et/held");
    // Requests for this path get no answer until it is released.
    program.portal.holdPath(held);
    // AnswerWait is cut to 300 ms so the inspection gives up well within the guard time.
    child<QTimer>(window, "AnswerWait")->setInterval(300);
    // The script answers true at once and a moment later starts a synchronous request, which
    // blocks the page's thread until the portal answers.
    runScript(child<QWebEngineView>(window, "wb"),
              QStringLiteral("setTimeout(() => { const request = new XMLHttpRequest(); "
                             "request.open('GET', '%1', false); request.send(); }, 0); true")
                  .arg(held));
    // Once the portal has the request, the page is blocked and cannot answer an inspection.
    QVERIFY(
        QTest::qWaitFor([&] { return program.portal.hits(held) == 1; }, TestSupport::kHangGuardMs));
    QSignalSpy inspected(&window.pageMonitor(), &PageMonitor::captureFinished);
    window.pageMonitor().poll();
    QVERIFY(window.pageMonitor().capturing());
    QVERIFY(inspected.wait(TestSupport::kHangGuardMs));
    // An inspection that gave up finishes with an empty string and leaves capturing false.
    QCOMPARE(inspected.first().first().toString(), QString());
    QVERIFY(!window.pageMonitor().capturing());

    // Let go, the page answers late: before this script's answer, and thrown away.
    program.portal.releasePath(held);
    // Released, the page answers the abandoned inspection before this script. inspected stays at
    // 1, so that late answer starts nothing.
    QCOMPARE(runScript(child<QWebEngineView>(window, "wb"), QStringLiteral("1 + 1")).toInt(), 2);
    QCOMPARE(inspected.size(), 1);

    // The next tick inspects and stores as usual.
    child<QTimer>(window, "AnswerWait")->setInterval(TestSupport::kHangGuardMs);
    window.pageMonitor().poll();
    QVERIFY(program.waitForInspection(
        program.portal.url(QString::fromLatin1(ProgramUnderTest::kAgreementPath)).toString()));
    // With the usual wait restored, the next poll inspects and stores as before.
    QCOMPARE(program.count(QStringLiteral("cp")), 3);
}

void MainWindowTest::agreementFailureIsShownOnceAndTheRestStored() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    child<QTimer>(window, "Timer1")->stop();
    int messages = 0;
    QTimer answerer;
    // Closes whatever modal appears and counts it, so each message box counts once.
    connect(&answerer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++messages;
            box->close();
        }
    });
    answerer.start(20);

    // An address longer than its column fails its contract; the next one is stored.
    const QString failing = QStringLiteral("/et/electricity/agreement/failing");
    // Two rows: a 300-character address and "Aia 3". The first breaks its 255-character limit and
    // the second is stored, which gives one point.
    program.portal.setPage(failing, QByteArrayLiteral("<table class=\"account_table\"><tr><td>") +
                                        QByteArray(300, 'a') +
                                        QByteArrayLiteral("</td><td>L1</td></tr><tr><td>Aia 3"
                                                          "</td><td>L3</td></tr></table>"));
    QVERIFY(program.visit(failing));
    // The one message box is awaited; the answerer has closed it by then.
    QTRY_COMPARE_WITH_TIMEOUT(messages, 1, TestSupport::kHangGuardMs);
    const QString failure = QStringLiteral(
        "Lugemine ebaõnnestus: väli „aadress“ on liiga pikk: 300 märki, lubatud 255");
    QCOMPARE(child<QStatusBar>(window, "StatusBar1")->currentMessage(), failure);
    QCOMPARE(program.count(QStringLiteral("cp")), 1);

    // The same failure at the next poll stays in the status line only.
    window.pageMonitor().poll();
    // The same page polled again fails the same way, but only the status line says so: messages
    // stays at 1.
    QVERIFY(program.waitForInspection(program.portal.url(failing).toString()));
    // A message would be shown, and answered, before the logbook is idle.
    QVERIFY(program.waitUntilIdle());
    QCOMPARE(messages, 1);
    QCOMPARE(child<QStatusBar>(window, "StatusBar1")->currentMessage(), failure);

    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    // Four points: one from the failing page and three from the agreement page. The status counts
    // 3 new and 0 changed, and no new message appears.
    QCOMPARE(program.count(QStringLiteral("cp")), 4);
    QCOMPARE(child<QStatusBar>(window, "StatusBar1")->currentMessage(),
             QStringLiteral("Salvestatud 3 uut ja 0 muudetud tarbimiskohta"));
    QCOMPARE(messages, 1);
}

void MainWindowTest::newWindowLinksOpenInTheSameView() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    // The page object is kept to compare it after the link has opened.
    const QWebEnginePage* page = child<QWebEngineView>(window, "wb")->page();

    // The page asking for the window is replaced by the new one, so these
    // scripts get no answer.
    child<QWebEngineView>(window, "wb")
        ->page()
        ->runJavaScript(QStringLiteral("document.getElementById('agreement-new-window').click()"));
    QVERIFY(program.waitForInspection(
        program.portal.url(QString::fromLatin1(ProgramUnderTest::kAgreementPath)).toString()));
    // Still the same page object: the new-window link loaded into this view, and its agreement
    // table gave three points.
    QCOMPARE(child<QWebEngineView>(window, "wb")->page(), page);
    QCOMPARE(program.count(QStringLiteral("cp")), 3);

    // window.open also loads in this view, and the readings page's four readings are stored.
    child<QWebEngineView>(window, "wb")
        ->page()
        ->runJavaScript(QStringLiteral("window.open('/et/electricity/count')"));
    QVERIFY(program.waitForInspection(
        program.portal.url(QString::fromLatin1(ProgramUnderTest::kCountPath)).toString()));
    QCOMPARE(program.count(QStringLiteral("readings")), 4);
}

void MainWindowTest::pageCannotCloseTheBrowser() {
    ProgramUnderTest program;
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    QSignalSpy closeRequests(child<QWebEngineView>(window, "wb")->page(),
                             &QWebEnginePage::windowCloseRequested);
    runScript(child<QWebEngineView>(window, "wb"), QStringLiteral("window.close(); true"));
    // The close request may already have come while runScript waited, so the spy is checked before
    // waiting.
    QVERIFY(closeRequests.size() == 1 || closeRequests.wait(TestSupport::kHangGuardMs));
    // The request is answered as it comes; a close put off would run in the next turn.
    QCoreApplication::processEvents();
    QVERIFY(child<QWebEngineView>(window, "wb")->isVisible());
    // close on the browser is refused while the window stays open.
    QVERIFY(!child<QWebEngineView>(window, "wb")->close());
    QVERIFY(child<QWebEngineView>(window, "wb")->isVisible());
    // The browser still works.
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));

    // Once the window is closing, the browser may go.
    window.close();
    // Once the window is closing, the browser's close goes through.
    QVERIFY(child<QWebEngineView>(window, "wb")->close());
}

// The key press from the browser's focus widget is taken by the window's own
// shortcut before the page or the engine could act on it.
void MainWindowTest::ctrlNReachesNothing() {
    ProgramUnderTest program;
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    QVERIFY(QTest::qWaitForWindowActive(&window, TestSupport::kHangGuardMs));
    child<QWebEngineView>(window, "wb")->setFocus();
    // Key events for the browser go to its focus proxy, the widget that actually holds the focus.
    QWidget* focus = child<QWebEngineView>(window, "wb")->focusProxy();
    QVERIFY(focus);
    QShortcut* taken = nullptr;
    // The Ctrl+N shortcut is looked up among the browser's child shortcuts; the test stops if none
    // is found.
    for (QShortcut* shortcut : child<QWebEngineView>(window, "wb")->findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::Key_N))
            taken = shortcut;
    }
    QVERIFY(taken);
    QSignalSpy activated(taken, &QShortcut::activated);
    QSignalSpy loads(child<QWebEngineView>(window, "wb")->page(), &QWebEnginePage::loadStarted);

    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    // The key is consumed by that shortcut exactly once.
    QCOMPARE(activated.size(), 1);
    // A load the key had started would be under way before the page answers this.
    QCOMPARE(runScript(child<QWebEngineView>(window, "wb"), QStringLiteral("1 + 1")).toInt(), 2);
    // No load started, and the browser still shows the start address.
    QCOMPARE(loads.size(), 0);
    QCOMPARE(child<QWebEngineView>(window, "wb")->url(),
             program.portal.url(QString::fromLatin1(ProgramUnderTest::kStartPath)));
}

void MainWindowTest::consentRoundTripsThroughTheSettingsFile_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QVariant>("storedAfterStart");

    // Read across the rows: missing stays missing and unticked. 0 and 1 are read back as the text
    // "0" and "1". 7 ticks the box and is stored again as "1". "yes" leaves the box unticked and
    // is kept unchanged.
    QTest::newRow("missing") << QVariant() << false << QVariant();
    QTest::newRow("0") << QVariant(0) << false << QVariant(QStringLiteral("0"));
    QTest::newRow("1") << QVariant(1) << true << QVariant(QStringLiteral("1"));
    QTest::newRow("any nonzero") << QVariant(7) << true << QVariant(QStringLiteral("1"));
    QTest::newRow("not a number") << QVariant(QStringLiteral("yes")) << false
                                  << QVariant(QStringLiteral("yes"));
}

void MainWindowTest::consentRoundTripsThroughTheSettingsFile() {
    QFETCH(QVariant, stored);
    QFETCH(bool, ticked);
    QFETCH(QVariant, storedAfterStart);
    ProgramUnderTest program;
    if (stored.isValid())
        program.writeSetting(QStringLiteral("haslogpermission"), stored);
    program.create();
    // Timer2 is pushed out to the guard time so the start page is not opened during the test.
    child<QTimer>(*program.window, "Timer2")->setInterval(TestSupport::kHangGuardMs);
    QVERIFY(program.prepare());
    QCOMPARE(child<QCheckBox>(*program.window, "staton")->isChecked(), ticked);
    QCOMPARE(program.storedSetting(QStringLiteral("haslogpermission")), storedAfterStart);

    // Every click is stored at once, and read back by the next start.
    QTest::mouseClick(child<QCheckBox>(*program.window, "staton"), Qt::LeftButton);
    QCOMPARE(program.storedSetting(QStringLiteral("haslogpermission")).toString(),
             ticked ? QStringLiteral("0") : QStringLiteral("1"));
    QTest::mouseClick(child<QCheckBox>(*program.window, "staton"), Qt::LeftButton);
    QCOMPARE(program.storedSetting(QStringLiteral("haslogpermission")).toString(),
             ticked ? QStringLiteral("1") : QStringLiteral("0"));
    // The third click leaves the box at the opposite of its start state, which the restart must
    // read back.
    QTest::mouseClick(child<QCheckBox>(*program.window, "staton"), Qt::LeftButton);

    // end and create build a new window over the same home, reading the file the clicks wrote.
    program.end();
    program.create();
    child<QTimer>(*program.window, "Timer2")->setInterval(TestSupport::kHangGuardMs);
    QVERIFY(program.prepare());
    QCOMPARE(child<QCheckBox>(*program.window, "staton")->isChecked(), !ticked);
}

void MainWindowTest::passwordOthersCouldReadIsSaidOnce_data() {
    QTest::addColumn<bool>("password");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVariant>("consent"); // stored again at the start, which writes the file
    QTest::addColumn<bool>("said");
    QTest::addColumn<QString>("modeAfter");
    // Read across the rows: a password in a file others could read is reported. A file written at
    // the start ends as 600, and one left unwritten keeps its mode. A file only the user can read,
    // or one with no password, brings no report.
    QTest::newRow("readable by others, written again at the start")
        << true << 0644 << QVariant(1) << true << "600";
    QTest::newRow("readable by others, not written") << true << 0640 << QVariant() << true << "640";
    QTest::newRow("the user's alone") << true << 0600 << QVariant(0) << false << "600";
    QTest::newRow("no password") << false << 0644 << QVariant() << false << "644";
}

void MainWindowTest::passwordOthersCouldReadIsSaidOnce() {
    QFETCH(bool, password);
    QFETCH(int, mode);
    QFETCH(QVariant, consent);
    QFETCH(bool, said);
    QFETCH(QString, modeAfter);
    ProgramUnderTest program;
    // Writes either a password or only a user name under the database group.
    program.writeSetting(password ? QStringLiteral("database/password")
                                  : QStringLiteral("database/user"),
                         QStringLiteral("SYSDBA"));
    if (consent.isValid())
        program.writeSetting(QStringLiteral("haslogpermission"), consent);
    // The mode is set after the settings are written and before the start reads them.
    const QString file = program.home.configFile();
    ::chmod(QFile::encodeName(file).constData(), mode_t(mode));
    QVERIFY(program.start());
    auto* status = child<QStatusBar>(*program.window, "StatusBar1");
    // The report names the file twice, in the message and in the chmod advice.
    QCOMPARE(
        status->currentMessage(),
        said ? QStringLiteral("Seadete fail %1 koos andmebaasi parooliga oli teistele kasutajatele "
                              "loetav. Hoia see ainult enda loetavana: chmod 600 %1")
                   .arg(file)
             : QStringLiteral("Näitude logimiseks valige lehekülg näidud !"));
    struct stat written {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &written), 0);
    // Permission bits as octal text: a mode of 0644 masked with 0777 gives "644".
    QCOMPARE(QString::number(written.st_mode & 0777, 8), modeAfter);

    // Said once: the next page asks for the readings page again.
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kStartPath)));
    // Reported once: the next page brings back the usual prompt.
    QCOMPARE(status->currentMessage(),
             QStringLiteral("Näitude logimiseks valige lehekülg näidud !"));
}

void MainWindowTest::linkLabelOpensOnDoubleClickOnly() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("portal/linkAddress"),
                         QStringLiteral("http://www.voltiva.example/kontakt"));
    OpenedAddresses addresses;
    // Opens of http addresses go to addresses.open instead of the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &addresses, "open");
    program.create();
    // Timer2 is stopped so no page load interferes.
    child<QTimer>(*program.window, "Timer2")->stop();
    program.window->show();
    QLabel* label = child<QLabel>(*program.window, "Label1");
    // The label shows the stored address without its scheme.
    QCOMPARE(label->text(), QStringLiteral("www.voltiva.example/kontakt"));

    // A single click opens nothing.
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(addresses.opened.size(), 0);
    // Each double-click opens the full stored address once.
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(addresses.opened,
             QList<QUrl>{QUrl(QStringLiteral("http://www.voltiva.example/kontakt"))});
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(addresses.opened.size(), 2);
    // Unset so later tests open through the desktop again.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void MainWindowTest::emptyGridsShowTheirTitles() {
    ProgramUnderTest program;
    program.create();
    child<QTimer>(*program.window, "Timer2")->setInterval(TestSupport::kHangGuardMs);
    QVERIFY(program.prepare());
    MainWindow& window = *program.window;
    struct Expected {
        QTableView* grid;
        QStringList titles;
        QList<int> widths; // 0: the grid's own
    };
    // Expected titles and minimum widths per grid, in column order.
    const std::vector<Expected> grids = {
        {child<QTableView>(window, "DBGrid1"),
         {"Tarbimiskoht", "Lepingu nr.", "Kaitse", "Faaside arv", "Pinge (V)", "Pakett",
          "Järgmine näit"},
         {220, 70, 0, 0, 0, 0, 0}},
        {child<QTableView>(window, "DBGrid2"), {"Arvesti nr", "Tüüp"}, {200, 135}},
        {child<QTableView>(window, "DBGrid3"),
         {"Näidiku nr", "Tüüp", "Näidu kuupäev", "Näit", "Sisestatud"},
         {65, 65, 80, 0, 0}},
    };
    // The widths hold across a reload of the views.
    program.logbook->reloadViews();
    // Each grid must be empty after the reload, with its titles set and its columns at least as
    // wide as laid out and as their titles.
    for (const Expected& expected : grids) {
        const QAbstractItemModel* model = expected.grid->model();
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->columnCount(), expected.titles.size());
        for (int column = 0; column < model->columnCount(); ++column) {
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), expected.titles[column]);
            // As wide as laid out, and never so narrow that the title is cut off.
            QVERIFY(expected.grid->columnWidth(column) >= expected.widths[column]);
            QVERIFY(expected.grid->columnWidth(column) >=
                    expected.grid->horizontalHeader()->fontMetrics().horizontalAdvance(
                        expected.titles[column]));
        }
        // The grids never start an editor.
        QVERIFY(expected.grid->editTriggers() == QAbstractItemView::NoEditTriggers);
    }
    for (const Expected& expected : grids)
        QVERIFY(!expected.grid->tabKeyNavigation());
    const auto parentId = [&window](const char* grid) {
        return qobject_cast<DatasetTableModel*>(child<QTableView>(window, grid)->model())
            ->parentId();
    };
    // With nothing selected the detail grids' parent id is 0, which matches no row.
    QCOMPARE(parentId("DBGrid2"), 0);
    QCOMPARE(parentId("DBGrid3"), 0);
}

void MainWindowTest::layoutGrowsAsTheWindowGrows() {
    ProgramUnderTest program;
    program.create();
    child<QTimer>(*program.window, "Timer2")->stop();
    MainWindow& window = *program.window;
    // Starts at 748 by 548; the later 1048 by 748 grows the window by 300 by 200.
    window.resize(748, 548);
    window.show();

    // Positions are taken relative to the window and keyed by object name, or by class name for
    // unnamed widgets.
    const auto geometries = [&] {
        std::map<QString, QRect> shown;
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 child<QFrame>(window, "Panel1"), child<QWebEngineView>(window, "wb"),
                 child<QLabel>(window, "AdvSmoothLabel3"), child<QLabel>(window, "Label1"),
                 child<QTableView>(window, "DBGrid1"), child<QTableView>(window, "DBGrid2"),
                 child<QTableView>(window, "DBGrid3")})
            shown[widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                 : widget->objectName()] =
                QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        return shown;
    };
    // Showing the second tab and then the first, with events processed after each, lays out both
    // tabs at the current size before measuring.
    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp2"));
    QApplication::processEvents();
    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp1"));
    QApplication::processEvents();
    const auto small = geometries();
    window.resize(1048, 748);
    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp2"));
    QApplication::processEvents();
    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp1"));
    QApplication::processEvents();
    const auto large = geometries();

    const auto grewBy = [&](QWidget* widget) {
        const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                            : widget->objectName();
        return QSize(large.at(name).width() - small.at(name).width(),
                     large.at(name).height() - small.at(name).height());
    };
    // The panel and browser grow both ways, the top two grids only in width, and the readings grid
    // takes the extra height.
    QCOMPARE(grewBy(child<QFrame>(window, "Panel1")), QSize(300, 200));
    QCOMPARE(grewBy(child<QWebEngineView>(window, "wb")), QSize(300, 200));
    QCOMPARE(grewBy(child<QTableView>(window, "DBGrid1")), QSize(300, 0));
    QCOMPARE(grewBy(child<QTableView>(window, "DBGrid2")), QSize(300, 0));
    QCOMPARE(grewBy(child<QTableView>(window, "DBGrid3")), QSize(300, 200));
    // The labels keep their distance from the left and bottom edges.
    for (QLabel* label :
         {child<QLabel>(window, "AdvSmoothLabel3"), child<QLabel>(window, "Label1")}) {
        QCOMPARE(large.at(label->objectName()).left(), small.at(label->objectName()).left());
        // The labels' distance to the bottom edge is compared with the small window's height of
        // 548.
        QCOMPARE(window.height() - large.at(label->objectName()).bottom(),
                 548 - small.at(label->objectName()).bottom());
    }
    // The three grids stay stacked top to bottom.
    QVERIFY(child<QTableView>(window, "DBGrid1")->y() < child<QTableView>(window, "DBGrid2")->y());
    QVERIFY(child<QTableView>(window, "DBGrid2")->y() < child<QTableView>(window, "DBGrid3")->y());
}

void MainWindowTest::windowShowsTheProgramIcon() {
    ProgramUnderTest program;
    program.create();
    // Drawn from the SVG compiled into the program: the plate's colour beside
    // the dial, where a missing resource or SVG engine leaves nothing.
    const QImage icon = program.window->windowIcon().pixmap(64, 64).toImage();
    QCOMPARE(icon.size(), QSize(64, 64));
    // A plate-coloured pixel at a fixed spot proves the icon was drawn.
    QCOMPARE(icon.pixelColor(10, 32), QColor(0x1f, 0x5f, 0x73));
}

void MainWindowTest::browserKeepsItsCookiesAcrossRuns() {
    ProgramUnderTest program;
    // Max-Age makes the cookie persistent instead of ending with the session.
    program.portal.setPage(QStringLiteral("/et/home/login"), "<html><body>ok</body></html>", 200,
                           {{"Set-Cookie", "session=abc123; Max-Age=86400; Path=/"}});
    QVERIFY(program.start());
    QVERIFY(program.visit(QStringLiteral("/et/home/login")));
    const QString storage =
        child<QWebEngineView>(*program.window, "wb")->page()->profile()->persistentStoragePath();
    // The browser storage lies under the test home and grants group and others nothing.
    QVERIFY(storage.startsWith(program.home.home()));
    QCOMPARE(QFileInfo(storage).permissions() &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                  QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());

    program.end();
    QVERIFY(program.start());
    const auto& requests = program.portal.requests();
    // Reverse iterators find the last request for the start path, the one the second start made.
    const auto lastStart = std::find_if(requests.rbegin(), requests.rend(), [](const auto& r) {
        return r.target == ProgramUnderTest::kStartPath;
    });
    QVERIFY(lastStart != requests.rend());
    // The second run sends the cookie the first run received.
    QCOMPARE(lastStart->headers.value("cookie"), QByteArray("session=abc123"));
}

void MainWindowTest::tabLeavesEveryGrid() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    QVERIFY(program.start());
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)));
    MainWindow& window = *program.window;
    QVERIFY(showActive(window));
    // The grids of every tab, the consumption tab's and the price list's too.
    for (const QAbstractItemView* grid : window.findChildren<QAbstractItemView*>())
        QVERIFY2(!grid->tabKeyNavigation(), qPrintable(grid->objectName()));

    tabs(window)->setCurrentWidget(child<QWidget>(window, "fp2"));
    auto* points = child<QTableView>(window, "DBGrid1");
    auto* meters = child<QTableView>(window, "DBGrid2");
    auto* readings = child<QTableView>(window, "DBGrid3");
    // Both detail grids have rows, so each has a current row to keep.
    QVERIFY(meters->model()->rowCount() > 0 && readings->model()->rowCount() > 0);
    // The focus starts in the points grid; Tab must move between grids, not between cells.
    points->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), points, TestSupport::kHangGuardMs);
    const int selectedMeter = meters->currentIndex().row();
    // Tab goes points, meters, readings, and Backtab returns the same way.
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), meters);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), readings);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), meters);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), points);
    // Leaving a grid selects nothing else in it.
    QCOMPARE(meters->currentIndex().row(), selectedMeter);
}

void MainWindowTest::tabKeysSwitchTabsWherever_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step");
    // Four keys times four focus widgets give 16 rows.
    const QList<std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers, int>> keys{
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, -1},
    };
    for (const char* focus : {"wb", "addressField", "DBGrid1", "DBGrid3"}) {
        for (const auto& [name, key, modifiers, step] : keys)
            QTest::addRow("%s in %s", name, focus)
                << QString::fromLatin1(focus) << int(key) << int(modifiers) << step;
    }
}

void MainWindowTest::tabKeysSwitchTabsWherever() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    ProgramUnderTest program;
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    QVERIFY(showActive(window));
    auto* target = window.findChild<QWidget*>(focus);
    QVERIFY(target);
    int tab = 0;
    // Finds the tab whose page holds the focus widget.
    while (!tabs(window)->widget(tab)->isAncestorOf(target))
        ++tab;
    tabs(window)->setCurrentIndex(tab);
    target->setFocus(Qt::OtherFocusReason);
    // The browser takes the focus through a widget of its own.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() &&
                                 (QApplication::focusWidget() == target ||
                                  target->isAncestorOf(QApplication::focusWidget()) ||
                                  QApplication::focusWidget() == target->focusProxy()),
                             TestSupport::kHangGuardMs);
    const int count = tabs(window)->count();
    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Wraps around. For tab 0 and step -1 it gives (0 - 1 + count) % count, the last tab; the
    // second press adds 2 * count so the sum stays non-negative.
    QCOMPARE(tabs(window)->currentIndex(), (tab + step + count) % count);
    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs(window)->currentIndex(), (tab + 2 * step + 2 * count) % count);
}

void MainWindowTest::tabReachesEveryButtonInLayoutOrder() {
    ProgramUnderTest program;
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    QVERIFY(showActive(window));
    auto* bar = child<QToolBar>(window, "navigationBar");
    // Every button names the key that does the same, "Seaded" included.
    QStringList reachable;
    // Walks the bar's actions in order; tool buttons need a shortcut named in their tooltip and
    // must take Tab focus.
    for (QAction* action : bar->actions()) {
        QWidget* widget = bar->widgetForAction(action);
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->objectName()));
            QVERIFY2(
                button->toolTip().contains(action->shortcut().toString(QKeySequence::NativeText)),
                qPrintable(button->toolTip()));
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
            // Only enabled buttons can be reached with Tab.
            if (action->isEnabled())
                reachable << action->objectName();
        } else {
            // Widgets that are not tool buttons, such as the address field, are recorded by their
            // own name.
            reachable << widget->objectName();
        }
    }
    QCOMPARE(child<QAction>(window, "settingsAction")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QVERIFY(reachable.contains(QStringLiteral("settingsAction")));

    // From the box, down the tab as it is laid out: the bar, then the page.
    child<QCheckBox>(window, "staton")->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), child<QCheckBox>(window, "staton"),
                              TestSupport::kHangGuardMs);
    QStringList reached;
    // One Tab per reachable item, starting from the consent box; the order reached must match the
    // bar's order.
    for (qsizetype step = 0; step < reachable.size(); ++step) {
        pressKey(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        auto* button = qobject_cast<QToolButton*>(focused);
        reached << (button ? button->defaultAction()->objectName() : focused->objectName());
    }
    QCOMPARE(reached, reachable);
    // One more Tab leaves the bar for the browser.
    pressKey(Qt::Key_Tab);
    auto* browser = child<QWebEngineView>(window, "wb");
    QVERIFY(QApplication::focusWidget() == browser ||
            browser->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == browser->focusProxy());
}

void MainWindowTest::settingsKeyWorksOnEveryTab_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("portal page") << QStringLiteral("wb");
    QTest::newRow("stored data") << QStringLiteral("DBGrid2");
    // fp3 is a tab page itself rather than a widget inside one.
    QTest::newRow("consumption") << QStringLiteral("fp3");
}

void MainWindowTest::settingsKeyWorksOnEveryTab() {
    QFETCH(QString, focus);
    ProgramUnderTest program;
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    QVERIFY(showActive(window));
    auto* target = window.findChild<QWidget*>(focus);
    QVERIFY(target);
    for (int tab = 0; tab < tabs(window)->count(); ++tab) {
        // Selects the tab that is the target or contains it.
        if (tabs(window)->widget(tab) == target || tabs(window)->widget(tab)->isAncestorOf(target))
            tabs(window)->setCurrentIndex(tab);
    }
    target->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // The reject is queued so the dialog's own exec returns after the answer; answered is already
    // 1 when the key press returns.
    DialogAnswerer answerer(QStringLiteral("SettingsDialog"), [](QDialog& dialog) {
        QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
    });
    pressKey(Qt::Key_Comma, Qt::ControlModifier);
    QCOMPARE(answerer.answered, 1);
}

void MainWindowTest::startAddressWithoutSchemeIsSecure_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused
    // Read across the rows: a missing scheme becomes https, blanks are trimmed, a port is kept and
    // http stays http. Another scheme, an empty text or a missing host is refused and stores
    // nothing.
    QTest::newRow("no scheme") << QStringLiteral("portal.example.org/et/home/start")
                               << QStringLiteral("https://portal.example.org/et/home/start");
    QTest::newRow("blanks around")
        << QStringLiteral("  portal.example.org  ") << QStringLiteral("https://portal.example.org");
    QTest::newRow("with port") << QStringLiteral("portal.example.org:8443/start")
                               << QStringLiteral("https://portal.example.org:8443/start");
    QTest::newRow("http kept") << QStringLiteral("http://portal.example.org/start")
                               << QStringLiteral("http://portal.example.org/start");
    QTest::newRow("other scheme") << QStringLiteral("ftp://portal.example.org/") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no host") << QStringLiteral("/et/home/start") << QString();
}

void MainWindowTest::startAddressWithoutSchemeIsSecure() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TempHome home;
    const Settings& settings = home.settings();
    // The dialog is built but never shown; calling accept directly runs the address check.
    SettingsDialog dialog(settings, SettingsDialog::Purpose::FirstStart, QString(), QString());
    dialog.findChild<QLineEdit*>(QStringLiteral("startAddressField"))->setText(typed);
    int refusals = 0;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++refusals;
            box->accept();
        }
    });
    answerer.start(20);
    dialog.accept();
    // A refusal shows one box, answered by the timer.
    QCOMPARE(refusals, stored.isEmpty() ? 1 : 0);
    // A refused address leaves the dialog's result at Rejected.
    QCOMPARE(dialog.result(), stored.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(settings.value(Settings::Key::StartAddress).toString(), stored);
}

// "Varunda nüüd" uses the choices as they stand in the dialog, not yet
// confirmed with OK.
void MainWindowTest::backupChoicesAreStoredAndBackupNowIsAskedFor() {
    TempHome home;
    const Settings& settings = home.settings();
    // The default backup folder is passed in and appears only as the field's placeholder.
    SettingsDialog dialog(settings, SettingsDialog::Purpose::Settings, QString(), QString(),
                          home.dataFolder() + QStringLiteral("/backups"));
    auto* folder = dialog.findChild<QLineEdit*>(QStringLiteral("backupFolderField"));
    QVERIFY(folder);
    // Defaults: an empty folder, 7 days and 8 copies.
    QCOMPARE(folder->text(), QString());
    QCOMPARE(folder->placeholderText(), home.dataFolder() + QStringLiteral("/backups"));
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("backupIntervalField"))->value(), 7);
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("backupKeepField"))->value(), 8);
    folder->setText(QStringLiteral("/media/usb/voltiva"));
    dialog.findChild<QSpinBox*>(QStringLiteral("backupIntervalField"))->setValue(3);
    dialog.findChild<QSpinBox*>(QStringLiteral("backupKeepField"))->setValue(12);
    QSignalSpy asked(&dialog, &SettingsDialog::backupRequested);
    // Pressing the button stores the dialog's current values into the settings and asks for a
    // backup once.
    dialog.findChild<QPushButton*>(QStringLiteral("backUpNowButton"))->click();
    QCOMPARE(asked.count(), 1);
    QCOMPARE(settings.backupFolder(home.dataFolder()), QStringLiteral("/media/usb/voltiva"));
    QCOMPARE(settings.backupIntervalDays(), 3);
    QCOMPARE(settings.backupKeep(), 12);
}

void MainWindowTest::cancelledFirstStartShowsTheProgramsOwnPage() {
    ProgramUnderTest program;
    // Without the portal group the start asks for an address, and this test cancels that.
    QSettings(program.home.configFile(), QSettings::IniFormat).remove(QStringLiteral("portal"));
    const QString startPath = QString::fromLatin1(ProgramUnderTest::kStartPath);
    QString statusWhileAsked;
    program.create();
    MainWindow& window = *program.window;
    child<QTimer>(window, "Timer2")->setInterval(10);
    // Records the status while the dialog is open, then rejects it through the event loop.
    DialogAnswerer firstStart(QStringLiteral("StartAddressDialog"), [&](QDialog& dialog) {
        statusWhileAsked = child<QStatusBar>(window, "StatusBar1")->currentMessage();
        QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
    });
    auto* browser = child<QWebEngineView>(window, "wb");
    QSignalSpy loaded(browser->page(), &QWebEnginePage::loadFinished);
    QVERIFY(program.prepare());
    QTRY_COMPARE_WITH_TIMEOUT(firstStart.answered, 1, TestSupport::kHangGuardMs);
    // While the dialog is open, the status line speaks of it, not of a page.
    QVERIFY(!statusWhileAsked.isEmpty());
    QVERIFY2(!statusWhileAsked.startsWith(QStringLiteral("Palun oodake...avan lehekülge")),
             qPrintable(statusWhileAsked));
    // The status must mention neither the opening of a page nor the built-in default address.
    QVERIFY(!statusWhileAsked.contains(Settings::defaultValue(Settings::Key::StartAddress)));

    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), TestSupport::kHangGuardMs);
    QVERIFY(loaded.first().first().toBool());
    // The cancelled start shows a local about: page instead of the portal.
    QCOMPARE(browser->url().scheme(), QStringLiteral("about"));
    const QString shown = runScript(browser, QStringLiteral("document.body.innerText")).toString();
    // The local page points to the settings and names the settings shortcut.
    QVERIFY2(shown.contains(QStringLiteral("Seaded")), qPrintable(shown));
    QVERIFY(shown.contains(
        child<QAction>(window, "settingsAction")->shortcut().toString(QKeySequence::NativeText)));
    // Nothing was opened and nothing is about to be.
    QVERIFY(!child<QTimer>(window, "Timer2")->isActive());
    // No hit on the portal and no start address stored.
    QCOMPARE(program.portal.hits(startPath), 0);
    QVERIFY(!program.storedSetting(QStringLiteral("portal/startAddress")).isValid());
    // "Algus" shows the same page again rather than a placeholder portal.
    loaded.clear();
    // Home shows the same local page, and the address field stays empty.
    child<QAction>(window, "homeAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), TestSupport::kHangGuardMs);
    QCOMPARE(browser->url().scheme(), QStringLiteral("about"));
    QCOMPARE(child<QLineEdit>(window, "addressField")->text(), QString());

    // An address given later in "Seaded" opens at once.
    const QUrl start = program.portal.url(startPath);
    // Giving the address through the settings dialog opens it at once, with one hit.
    DialogAnswerer settings(QStringLiteral("SettingsDialog"), [&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("startAddressField"))
            ->setText(start.toString());
        QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    child<QAction>(window, "settingsAction")->trigger();
    QVERIFY(program.waitForInspection(start.toString()));
    QCOMPARE(program.portal.hits(startPath), 1);
}

// The line under the tabs says a backup was made once the work is over, and
// a restore is said there and in a box.
void MainWindowTest::backupAndRestoreAreSaidInTheWindow() {
    ProgramUnderTest program;
    const QTemporaryDir folder;
    // Backups go to a temporary folder of the test's own.
    program.writeSetting(QStringLiteral("backup/folder"), folder.path());
    QVERIFY(program.prepare());
    const MainWindow& window = *program.window;
    auto* status = child<QWidget>(window, "workStatus");
    auto* text = child<QLabel>(window, "workText");
    QSignalSpy made(program.logbook.get(), &Logbook::backupMade);
    // backupMade carries the new file's path as its first argument.
    program.logbook->backUpNow();
    QVERIFY(made.wait(TestSupport::kHangGuardMs));
    QVERIFY(program.waitUntilIdle());
    const QString file = made.at(0).at(0).toString();
    QVERIFY(status->isVisible());
    QCOMPARE(text->text(), QStringLiteral("Varukoopia on tehtud ja kontrollitud: ") + file);

    QString boxText;
    DialogAnswerer box(QStringLiteral("messageBox"), [&boxText](QDialog& dialog) {
        boxText = static_cast<QMessageBox&>(dialog).text();
        dialog.accept();
    });
    // The test's own connection would hold the database as another copy of
    // the program does, and the restore would be refused.
    program.database.reset();
    // The restore runs from the backup just made.
    program.window->restoreFrom(file);
    QTRY_VERIFY_WITH_TIMEOUT(box.answered > 0, TestSupport::kHangGuardMs);
    QVERIFY(program.waitUntilIdle());
    QVERIFY2(boxText.startsWith(QStringLiteral("Andmebaas on varukoopiast taastatud.")),
             qPrintable(boxText));
    QVERIFY(status->isVisible());
    QVERIFY2(text->text().contains(QStringLiteral("Andmebaas on varukoopiast taastatud.")),
             qPrintable(text->text()));
}

void MainWindowTest::keysWorkBeforeAnythingIsClicked_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::newRow("the portal: the page") << 0 << "wb";
    QTest::newRow("the stored data: the points") << 1 << "DBGrid1";
}

// As the window comes back on the tab it was left on, the tab's keys work
// at once: the focus is in it without a click.
void MainWindowTest::keysWorkBeforeAnythingIsClicked() {
    QFETCH(int, tab);
    QFETCH(QString, focus);
    ProgramUnderTest program;
    // The stored tab is the one the window opens on.
    program.writeSetting(QStringLiteral("window/tab"), tab);
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    QVERIFY(showActive(window));
    QCOMPARE(tabs(window)->currentIndex(), tab);
    auto* expected = window.findChild<QWidget*>(focus);
    QVERIFY(QApplication::focusWidget());
    QVERIFY2(QApplication::focusWidget() == expected ||
                 expected->isAncestorOf(QApplication::focusWidget()),
             qPrintable(QApplication::focusWidget()->objectName()));
    // On the portal tab, Ctrl+L must reach the address field without any click.
    if (tab == 0) {
        QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(child<QLineEdit>(window, "addressField")->hasFocus(),
                                 TestSupport::kHangGuardMs);
    }
}

// The window closes as by its close button: the layout is kept for the next start.
void MainWindowTest::ctrlQEndsTheProgramAsClosingDoes() {
    ProgramUnderTest program;
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    QVERIFY(showActive(window));
    tabs(window)->setCurrentIndex(1);
    child<QTableView>(window, "DBGrid3")->setFocus();
    pressKey(Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), TestSupport::kHangGuardMs);
    // Ctrl+Q saves the current tab as closing the window would.
    QCOMPARE(program.storedSetting(QStringLiteral("window/tab")).toInt(), 1);
}

// A date the agreement page stores while the program runs is judged at once:
// the reminder says it without waiting for the next start or day.
void MainWindowTest::aNextReadingDateStoredIsJudgedAtOnce() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    const QString inTwoDays =
        QDate::currentDate().addDays(2).toString(QStringLiteral("dd.MM.yyyy"));
    const QString overdue =
        QDate::currentDate().addDays(-16).toString(QStringLiteral("dd.MM.yyyy"));
    QByteArray page = ProgramUnderTest::fixture(QStringLiteral("portal-agreement.html"));
    // The fixture's two next-reading dates are replaced with dates two days ahead and sixteen days
    // back, so the reminder can be checked against today.
    page.replace("05.04.2024", inTwoDays.toUtf8()).replace("12.04.2024", overdue.toUtf8());
    program.portal.setPage(QString::fromLatin1(ProgramUnderTest::kAgreementPath), page);
    QVERIFY(program.start());
    auto* reminder = child<QLabel>(*program.window, "reminderText");
    QVERIFY(reminder->text().isEmpty());

    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    QVERIFY(program.waitUntilIdle());
    QTRY_VERIFY_WITH_TIMEOUT(!reminder->text().isEmpty(), TestSupport::kHangGuardMs);
    // The overdue point comes first, with its days past, then the coming one with its days left.
    QCOMPARE(reminder->text(),
             QStringLiteral("Näit on teatamata: Tamme tn 3 (%1, 16 päeva üle tähtaja). "
                            "Näidu teatamise aeg: Pärnu mnt 5 (%2, 2 päeva pärast)")
                 .arg(overdue, inTwoDays));
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
