#include "MainWindow.h"

#include "ConsumptionTab.h"
#include "Look.h"
#include "PageMonitor.h"
#include "PortalTab.h"
#include "ScreenTexts.h"
#include "StartupProblem.h"
#include "StoredDataTab.h"
#include "logbook/ReckoningLog.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/Settings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <cstdlib>

MainWindow::MainWindow(const Settings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings) {
    setWindowTitle(ScreenTexts::windowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/voltiva/voltiva.svg")));
    setFont(Look::tahoma(11));
    resize(748, 548);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("AdvSmoothTabPager1"));
    m_tabs->setMovable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    m_portalTab = new PortalTab(m_settings);
    m_tabs->addTab(m_portalTab, ScreenTexts::portalTab());
    m_storedDataTab = new StoredDataTab;
    m_tabs->addTab(m_storedDataTab, ScreenTexts::storedDataTab());
    m_consumptionTab = new ConsumptionTab;
    m_tabs->addTab(m_consumptionTab, ScreenTexts::consumptionTab());
    connect(m_storedDataTab, &StoredDataTab::selectionChanged, m_consumptionTab,
            [this](int, int meterId) { m_consumptionTab->showMeter(meterId); });
    m_tabs->setCurrentWidget(m_portalTab);
    setStyleSheet(Look::styleSheet());

    m_monitor = new PageMonitor(m_portalTab->page(), m_settings, this);
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this] { m_monitor->setPollingAllowed(m_tabs->currentWidget() == m_portalTab); });
    connect(m_monitor, &PageMonitor::pageCaptured, this, &MainWindow::storePage);
    m_storeTimer = new QTimer(this);
    m_storeTimer->setInterval(0);
    connect(m_storeTimer, &QTimer::timeout, this, &MainWindow::storeSomeItems);
    connect(&m_portalTab->page(), &QWebEnginePage::loadFinished, this,
            [this] { m_portalTab->showStatus(pageShownStatus()); });
    // Ticking the box reads the page shown at once.
    connect(m_portalTab, &PortalTab::consentChanged, this, [this](bool allowed) {
        if (allowed && m_database)
            m_monitor->capture();
    });
    connect(m_portalTab, &PortalTab::settingsRequested, this,
            [this] { openSettings(SettingsDialog::Purpose::Settings); });
}

MainWindow::~MainWindow() = default;

void MainWindow::setDatabase(Database& database) {
    m_database = &database;
    m_pageLog.emplace(database);
    m_storedDataTab->showDatabase(database);
    m_consumptionTab->showDatabase(database);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        // Looked at before the consent is stored again, which keeps the file
        // to the user from then on.
        m_settingsExposed = m_settings.passwordReadableByOthers();
        m_portalTab->loadConsent();
        if (!prepareDatabase())
            return;
        m_portalTab->showStatus(ScreenTexts::openingStatus() + m_settings.startAddress());
        // A browser made before the first show can cancel a request to show
        // maximised; it is made again once the window is up.
        if (windowState() & Qt::WindowMaximized)
            QTimer::singleShot(0, this, &QWidget::showMaximized);
        // The built-in start address is no real portal: until the user has
        // given one, the portal is not opened but asked for.
        if (!m_settings.value(Settings::Key::StartAddress).isValid()) {
            m_monitor->startTimer().stop();
            QTimer::singleShot(0, this, [this] {
                openSettings(SettingsDialog::Purpose::FirstStart);
                m_monitor->startTimer().start();
            });
        }
    }
}

// A password others could read at the start is said at the first page, where
// the status line keeps it until the next page; afterwards the page is asked
// for.
QString MainWindow::pageShownStatus() {
    if (m_settingsExposed) {
        m_settingsExposed = false;
        return ScreenTexts::settingsReadableByOthers(m_settings.fileName());
    }
    return ScreenTexts::choosePageStatus();
}

void MainWindow::openSettings(SettingsDialog::Purpose purpose) {
    const QString folder = m_database ? m_database->dataFolder() : QString();
    SettingsDialog dialog(m_settings, purpose, m_database ? m_database->databasePath() : QString(),
                          m_settings.traceFile(folder), this);
    dialog.exec();
}

bool MainWindow::prepareDatabase() {
    if (!m_database)
        return false;
    try {
        m_database->prepare();
        // Reckonings an earlier version left undone are completed first.
        ReckoningLog(m_database->connection()).completeAtStart();
        return true;
    } catch (const DatabaseError& error) {
        failStart(error.message());
    } catch (const std::exception& error) {
        failStart(QString::fromUtf8(error.what()));
    }
    return false;
}

// After a failed start nothing else runs: the portal is not opened, no page
// is read, nothing is stored; one message, then the program ends.
void MainWindow::failStart(const QString& engineText) {
    m_monitor->stop();
    const StartupProblem problem = StartupProblem::fromEngineText(
        engineText, m_database->databasePath(), m_database->dataFolder());
    m_pageLog.reset();
    m_database = nullptr;
    showMessage(problem.summary, problem.details);
    // The window may be shown before the event loop runs; the request to end
    // waits for the loop, so that it is not lost.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(EXIT_FAILURE); },
        Qt::QueuedConnection);
}

void MainWindow::showMessage(const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("messageBox"));
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_portalTab->allowBrowserClose();
    QWidget::closeEvent(event);
}

// Stores the page if the user allows it. A page is stored a few items at a
// time: the capture stays in flight until the last item is stored.
void MainWindow::storePage(const QString& address, const QString& markup) {
    if (!m_pageLog || m_storing || !PageLog::recognise(address))
        return;
    if (!m_portalTab->loggingAllowed()) {
        m_portalTab->showStatus(ScreenTexts::loggingOff());
        return;
    }
    m_storingAddress = address;
    try {
        if (std::optional<PageLog::Job> job = m_pageLog->start(address, markup))
            m_storing.emplace(std::move(*job));
    } catch (...) {
        // A page that cannot be read is left alone: the next capture tries again.
    }
    if (!m_storing)
        return;
    m_monitor->holdCapture();
    m_storeTimer->start();
}

void MainWindow::storeSomeItems() {
    QElapsedTimer turn;
    turn.start();
    while (m_storing && !m_storing->done() && turn.elapsed() < kStoringTurnMs)
        m_storing->storeNext();
    if (m_storing && m_storing->done())
        finishStoring();
}

// The status line says what was stored. A failure is shown once: the same
// failure of the same page read again at the next poll only stays in the
// status line. The grids show what was committed, failure or not.
void MainWindow::finishStoring() {
    m_storeTimer->stop();
    const PageLog::Outcome outcome = m_storing->outcome();
    m_storing.reset();
    try {
        if (outcome.result.changedRows())
            m_database->reloadViews();
    } catch (...) {
        // Grids that cannot be read again show what they showed.
    }
    m_monitor->endHeldCapture();
    m_portalTab->showStatus(statusOf(outcome));
    if (!outcome.result.failure) {
        m_lastFailure.clear();
        return;
    }
    const QString failure = m_storingAddress + QLatin1Char('\n') + *outcome.result.failure;
    if (failure == m_lastFailure)
        return;
    m_lastFailure = failure;
    showMessage(ScreenTexts::readingFailed(*outcome.result.failure));
}

QString MainWindow::statusOf(const PageLog::Outcome& outcome) {
    const StoreResult& result = outcome.result;
    if (result.failure)
        return ScreenTexts::readingFailed(*result.failure);
    if (outcome.page == PageLog::Page::Agreement && result.changedRows())
        return ScreenTexts::savedContracts(result.addedRows, result.updatedRows);
    if (result.addedReadings > 0)
        return ScreenTexts::savedReadings(result.addedReadings, result.metersWithNewReadings);
    if (result.addedRows > 0)
        return ScreenTexts::savedRows(result.addedRows);
    return ScreenTexts::nothingNew();
}
