#include "MainWindow.h"

#include "Look.h"
#include "PageMonitor.h"
#include "PortalTab.h"
#include "ScreenTexts.h"
#include "StoredDataTab.h"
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
            [this] { m_portalTab->showStatus(ScreenTexts::choosePageStatus()); });
}

MainWindow::~MainWindow() = default;

void MainWindow::setDatabase(Database& database) {
    m_database = &database;
    m_pageLog.emplace(database);
    m_storedDataTab->showDatabase(database);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        m_portalTab->loadConsent();
        prepareDatabase();
        m_portalTab->showStatus(ScreenTexts::openingStatus() + m_settings.startAddress());
    }
}

void MainWindow::prepareDatabase() {
    try {
        if (m_database)
            m_database->prepare();
    } catch (const DatabaseError& error) {
        failStart(error.message());
    } catch (const std::exception& error) {
        failStart(QString::fromUtf8(error.what()));
    }
}

void MainWindow::failStart(const QString& message) {
    showMessage(message);
    // The window may be shown before the event loop runs; the request to end
    // waits for the loop, so that it is not lost.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(EXIT_FAILURE); },
        Qt::QueuedConnection);
}

void MainWindow::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_portalTab->allowBrowserClose();
    QWidget::closeEvent(event);
}

// Stores the page if the user allows it. A page is stored a few items at a
// time: the capture stays in flight until the last item is stored.
void MainWindow::storePage(const QString& address, const QString& markup) {
    if (!m_portalTab->loggingAllowed() || !m_pageLog || m_storing)
        return;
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

// A failure of the readings page is shown; one of the agreement page is
// not. Either way the grids show what was committed before it.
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
    if (outcome.result.failure && outcome.page == PageLog::Page::Readings)
        showMessage(*outcome.result.failure);
}
