#include "MainWindow.h"

#include "BackupMessages.h"
#include "ConsumptionTab.h"
#include "Look.h"
#include "PageMonitor.h"
#include "PortalTab.h"
#include "ReadingReminder.h"
#include "StartupProblem.h"
#include "StoredDataTab.h"
#include "logbook/Logbook.h"
#include "store/Settings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <cstdlib>

MainWindow::MainWindow(const Settings& settings, Logbook& logbook, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_logbook(logbook) {
    setWindowTitle(QStringLiteral("Voltiva"));
    setWindowIcon(QIcon(QStringLiteral(":/voltiva/voltiva.svg")));
    setFont(Look::tahoma(11));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("AdvSmoothTabPager1"));
    m_tabs->setMovable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    buildWorkStatus();
    layout->addWidget(m_workStatus);

    m_portalTab = new PortalTab(m_settings);
    m_tabs->addTab(m_portalTab, tr("Näidu teatamine"));
    m_storedDataTab = new StoredDataTab(m_logbook);
    m_tabs->addTab(m_storedDataTab, tr("Tarbimiskoht / näidud"));
    m_consumptionTab = new ConsumptionTab(m_logbook);
    m_tabs->addTab(m_consumptionTab, tr("Tarbimine ja hinnad"));
    connect(m_storedDataTab, &StoredDataTab::selectionChanged, m_consumptionTab,
            [this](int pointId, int meterId) {
                m_selection = {pointId, meterId};
                m_consumptionTab->showMeter(meterId);
            });
    connect(m_consumptionTab, &ConsumptionTab::meterChosen, m_storedDataTab,
            &StoredDataTab::selectMeter);
    m_tabs->setCurrentWidget(m_portalTab);
    setStyleSheet(Look::styleSheet());

    m_monitor = new PageMonitor(m_portalTab->page(), m_settings, this);
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this] { m_monitor->setPollingAllowed(m_tabs->currentWidget() == m_portalTab); });
    connect(m_monitor, &PageMonitor::pageCaptured, this, &MainWindow::storePage);
    connect(&m_portalTab->page(), &QWebEnginePage::loadFinished, this, [this] {
        if (m_portalTab->showsLocalStartPage() && !m_settingsExposed)
            m_portalTab->showStatus(
                tr("Portaali aadress on andmata: sisesta see nupust „Seaded“."));
        else
            m_portalTab->showStatus(pageShownStatus());
    });
    // Ticking the box reads the page shown at once.
    connect(m_portalTab, &PortalTab::consentChanged, this, [this](bool allowed) {
        if (allowed && m_logbook.isPrepared())
            m_monitor->capture();
    });
    connect(m_portalTab, &PortalTab::settingsRequested, this,
            [this] { openSettings(SettingsDialog::Purpose::Settings); });
    addAction(m_portalTab->settingsAction());
    addTabKeys();

    // The reminder reads the points grid's rows, which are in memory.
    m_reminder = new ReadingReminder(
        m_settings,
        [this] {
            return m_logbook.isPrepared() ? DueReadings::ofPointsView(m_logbook.pointsView())
                                          : std::vector<DueReadings::NextReading>();
        },
        [] { return QDate::currentDate(); }, this);
    connect(m_reminder, &ReadingReminder::statusChanged, m_portalTab, &PortalTab::showReminder);
    connect(m_monitor, &PageMonitor::pageCaptured, this, &MainWindow::expectReadings);
    connectLogbook();
}

MainWindow::~MainWindow() = default;

// The tab keys of a browser and of a desktop's tabbed windows work on every
// tab, in the page and in the grids alike.
void MainWindow::addTabKeys() {
    const auto addKey = [this](const QKeySequence& key, int step) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { switchTab(step); });
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    addKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setObjectName(QStringLiteral("quitKey"));
    quit->setContext(Qt::WindowShortcut);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

// The keys of a tab work only while the focus is in it: the tab the window
// opens on has it from the start, in its first field, or where the tab says.
void MainWindow::focusShownTab() {
    QWidget* tab = m_tabs->currentWidget();
    if (focusWidget() && tab->isAncestorOf(focusWidget()))
        return;
    if (tab->focusProxy()) {
        tab->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    for (QWidget* next = tab->nextInFocusChain(); next != tab; next = next->nextInFocusChain()) {
        if (tab->isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void MainWindow::switchTab(int step) {
    const int count = m_tabs->count();
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
}

// A line under the tabs that shows only while there is something to say: long
// work and how far it got, or a database that cannot be reached.
void MainWindow::buildWorkStatus() {
    m_workStatus = new QWidget(this);
    m_workStatus->setObjectName(QStringLiteral("workStatus"));
    m_workText = new QLabel(m_workStatus);
    m_workText->setObjectName(QStringLiteral("workText"));
    m_workProgress = new QProgressBar(m_workStatus);
    m_workProgress->setObjectName(QStringLiteral("workProgress"));
    m_workProgress->setMaximumWidth(240);
    auto* layout = new QHBoxLayout(m_workStatus);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(m_workText, 1);
    layout->addWidget(m_workProgress);
    m_workProgress->hide();
    m_workStatus->hide();
    m_progressDelay = new QTimer(this);
    m_progressDelay->setSingleShot(true);
    m_progressDelay->setInterval(kProgressDelayMs);
    connect(m_progressDelay, &QTimer::timeout, this, [this] {
        m_workProgress->show();
        m_workStatus->show();
    });
}

void MainWindow::connectLogbook() {
    const Logbook& logbook = m_logbook;
    connect(&logbook, &Logbook::prepared, this, &MainWindow::showReady);
    connect(&logbook, &Logbook::startFailed, this, &MainWindow::failStart);
    connect(&logbook, &Logbook::serverDatabaseMissing, this,
            &MainWindow::askToCreateServerDatabase);
    connect(&logbook, &Logbook::changed, this, [this](Logbook::Changes what) {
        if (!what.testFlag(Logbook::Change::Rows))
            return;
        m_logbook.reloadViews();
        m_reminder->datesChanged();
        if (!m_expectedWithStore)
            expectReadingsAgain();
    });
    connect(&logbook, &Logbook::busy, this, &MainWindow::showWork);
    connect(&logbook, &Logbook::idle, this, &MainWindow::endWork);
    connect(&logbook, &Logbook::failed, this, &MainWindow::showFailure);
    connect(&logbook, &Logbook::lost, this, [this] {
        m_databaseLost = true;
        showProblem(databaseLostText(), m_workText->toolTip());
    });
    connectBackupResults();
    connect(&logbook, &Logbook::prepared, m_reminder, &ReadingReminder::start);
    connect(&logbook, &Logbook::reachableAgain, this, [this] {
        m_databaseLost = false;
        m_problemShown = false;
        m_workText->setText(tr("Ühendus andmebaasiga on taastatud."));
        m_workText->setToolTip(QString());
    });
}

void MainWindow::start() {
    if (m_startRequested)
        return;
    m_startRequested = true;
    // The portal is opened only once the database can take its pages.
    m_monitor->startTimer().stop();
    // Looked at before the consent is stored again, which keeps the file to
    // the user from then on.
    m_settingsExposed = m_settings.passwordReadableByOthers();
    m_portalTab->loadConsent();
    restoreChoices();
    m_logbook.prepare();
}

void MainWindow::showReady() {
    if (!isVisible())
        showAtStart();
    // The built-in start address is no real portal: until the user has
    // given one, the portal is not opened but asked for.
    if (!m_settings.value(Settings::Key::StartAddress).isValid()) {
        m_portalTab->showStatus(tr("Ootan portaali aadressi: sisesta see avanenud aknasse."));
        QTimer::singleShot(0, this, &MainWindow::askForStartAddress);
        return;
    }
    m_monitor->startTimer().start();
    m_portalTab->showStatus(tr("Palun oodake...avan lehekülge %1").arg(m_settings.startAddress()));
}

// Without an address the program's own start page says where to give one
// later; the placeholder address is never opened.
void MainWindow::askForStartAddress() {
    if (openSettings(SettingsDialog::Purpose::FirstStart) != QDialog::Accepted) {
        m_portalTab->openStartPage();
        return;
    }
    m_portalTab->showStatus(tr("Palun oodake...avan lehekülge %1").arg(m_settings.startAddress()));
    m_monitor->startTimer().start();
}

// The window comes back as the user left it; at the very first start it is
// as large as the consumption tab needs, or maximised where the screen is
// smaller. A window manager may show a window it was asked to maximise at its
// normal size instead: that size fits the screen too, with room for the
// window's frame.
void MainWindow::showAtStart() {
    const QByteArray geometry = m_settings.value(Settings::Key::WindowGeometry).toByteArray();
    if (!geometry.isEmpty() && restoreGeometry(geometry)) {
        show();
        return;
    }
    const QRect available = screen()->availableGeometry();
    const QSize wanted = sizeHint().expandedTo(kFirstSize);
    const QSize fitting = wanted.boundedTo(available.size() - QSize(kFrameRoom, kFrameRoom))
                              .expandedTo(minimumSize());
    resize(fitting);
    move(available.center() - QPoint(fitting.width() / 2, fitting.height() / 2));
    if (wanted.width() > available.width() || wanted.height() > available.height())
        showMaximized();
    else
        show();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    focusShownTab();
    // A browser made before the first show can cancel a request to show
    // maximised; it is made again once the window is up.
    if (windowState() & Qt::WindowMaximized)
        QTimer::singleShot(0, this, &QWidget::showMaximized);
}

// A password others could read at the start is said at the first page, where
// the status line keeps it until the next page; afterwards the page is asked
// for.
QString MainWindow::pageShownStatus() {
    if (m_settingsExposed) {
        m_settingsExposed = false;
        return tr("Seadete fail %1 koos andmebaasi parooliga oli teistele kasutajatele loetav. "
                  "Hoia see ainult enda loetavana: chmod 600 %1")
            .arg(m_settings.fileName());
    }
    return tr("Näitude logimiseks valige lehekülg näidud !");
}

// An address given while the program's own start page shows opens at once.
int MainWindow::openSettings(SettingsDialog::Purpose purpose) {
    const QString folder = m_logbook.dataFolder();
    SettingsDialog dialog(m_settings, purpose, m_logbook.databasePath(),
                          m_settings.traceFile(folder), m_settings.backupFolder(folder), this);
    connectBackups(dialog);
    const int result = dialog.exec();
    if (result == QDialog::Accepted && purpose == SettingsDialog::Purpose::Settings &&
        m_portalTab->showsLocalStartPage())
        m_portalTab->openStartPage();
    return result;
}

// After a failed start nothing else runs: the portal is not opened, no page
// is read, nothing is stored; one message, then the program ends. The window
// itself is never shown.
void MainWindow::failStart(const QString& engineText) {
    m_monitor->stop();
    const StartupProblem problem = StartupProblem::fromEngineText(
        engineText, m_logbook.databasePath(), m_logbook.dataFolder());
    hide();
    // Also for whoever started the program from a terminal.
    QTextStream(stderr) << problem.summary << Qt::endl;
    showMessage(problem.summary, problem.details);
    QCoreApplication::exit(EXIT_FAILURE);
}

// A database the server does not hold may only be out of its reach for a
// while (a disk not mounted on the server): an empty one made in its place
// would split the history in two, so only the user's word makes one.
void MainWindow::askToCreateServerDatabase(const QString& engineText) {
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("Serveris ei ole andmebaasi %1.\n\nKui see peaks seal olema (näiteks "
                       "serveri ketas on ühendamata), vali „Lõpeta“ ja paranda server. „Loo uus "
                       "andmebaas“ loob serverisse uue tühja andmebaasi.")
                        .arg(m_settings.databaseLocation()),
                    QMessageBox::NoButton, isVisible() ? this : nullptr);
    box.setObjectName(QStringLiteral("createDatabaseBox"));
    box.setDetailedText(engineText);
    QPushButton* create = box.addButton(tr("Loo uus andmebaas"), QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(tr("Lõpeta"), QMessageBox::RejectRole));
    box.exec();
    if (box.clickedButton() == create) {
        m_logbook.prepare(Database::MissingOnServer::Create);
        return;
    }
    m_monitor->stop();
    hide();
    QTextStream(stderr) << engineText << Qt::endl;
    QCoreApplication::exit(EXIT_FAILURE);
}

void MainWindow::showMessage(const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.setObjectName(QStringLiteral("messageBox"));
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

// A failure of the database is a state: said under the tabs, with the
// engine's own words for whoever points at it. Storing says its own. While
// the database cannot be reached, every failure is that one: the line keeps
// saying so, and that it tries again, until it answers.
void MainWindow::showFailure(const QString& engineText) {
    showProblem(m_databaseLost ? databaseLostText()
                               : tr("Andmebaasi viga. Mida andmebaas ütles, näitab kohtspikker."),
                engineText);
}

// A problem stays in view until the database answers again.
void MainWindow::showProblem(const QString& text, const QString& engineText) {
    m_problemShown = true;
    m_workText->setText(text);
    m_workText->setToolTip(engineText);
    m_workStatus->show();
}

void MainWindow::showWork(Logbook::Work work, int done, int total) {
    forgetSeenNotice();
    if (!m_problemShown)
        m_workText->setText(workText(work));
    m_workProgress->setRange(0, total);
    m_workProgress->setValue(done);
    if (!m_progressDelay->isActive() && !m_workProgress->isVisible())
        m_progressDelay->start();
}

void MainWindow::endWork() {
    m_progressDelay->stop();
    m_workProgress->hide();
    if (m_problemShown)
        return;
    if (m_notice.isEmpty()) {
        m_workStatus->hide();
        return;
    }
    m_workText->setText(m_notice);
    m_workStatus->show();
    m_noticeSeen = true;
}

// Notices of one stretch of work are said together, in the order they came.
void MainWindow::showNotice(const QString& text) {
    forgetSeenNotice();
    m_notice = m_notice.isEmpty() ? text : m_notice + QLatin1Char(' ') + text;
    m_problemShown = false;
    m_workText->setText(m_notice);
    m_workText->setToolTip(QString());
    m_workStatus->show();
}

void MainWindow::forgetSeenNotice() {
    if (!m_noticeSeen)
        return;
    m_notice.clear();
    m_noticeSeen = false;
}

// A problem with what the user asked for that replaces the data: said in the
// line and in a box.
void MainWindow::showProblemInBox(const QString& text, const QString& details) {
    showProblem(text, details);
    showMessage(text, details);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_portalTab->allowBrowserClose();
    if (m_shown)
        keepWindowState();
    QWidget::closeEvent(event);
}

// What showAtStart and restoreChoices bring back at the next start. A
// setting that cannot be written only costs the user the layout.
void MainWindow::keepWindowState() const {
    m_settings.setValue(Settings::Key::WindowGeometry, saveGeometry());
    QVariantMap splitters;
    for (const QSplitter* splitter : findChildren<QSplitter*>()) {
        if (!splitter->objectName().isEmpty())
            splitters.insert(splitter->objectName(), splitter->saveState());
    }
    m_settings.setValue(Settings::Key::WindowSplitters, splitters);
    m_settings.setValue(Settings::Key::WindowTab, m_tabs->currentIndex());
    m_settings.setValue(Settings::Key::SelectedPoint, m_selection.first);
    m_settings.setValue(Settings::Key::SelectedMeter, m_selection.second);
}

void MainWindow::restoreChoices() {
    const QVariantMap splitters = m_settings.value(Settings::Key::WindowSplitters).toMap();
    for (QSplitter* splitter : findChildren<QSplitter*>()) {
        if (splitters.contains(splitter->objectName()))
            splitter->restoreState(splitters.value(splitter->objectName()).toByteArray());
    }
    m_storedDataTab->keepSelection(m_settings.value(Settings::Key::SelectedPoint).toLongLong(),
                                   m_settings.value(Settings::Key::SelectedMeter).toLongLong());
    const QVariant tab = m_settings.value(Settings::Key::WindowTab);
    if (tab.isValid() && tab.toInt() >= 0 && tab.toInt() < m_tabs->count())
        m_tabs->setCurrentIndex(tab.toInt());
}

// Stores the page if the user allows it. The capture stays in flight until
// the logbook says the page is stored.
void MainWindow::storePage(const QString& address, const QString& markup) {
    if (!m_logbook.isPrepared() || m_storing || !PageLog::recognise(address))
        return;
    if (!m_portalTab->loggingAllowed()) {
        m_portalTab->showStatus(tr("Logimine on välja lülitatud"));
        return;
    }
    m_storingAddress = address;
    m_storing = true;
    m_monitor->holdCapture();
    // A meter-reading page not seen before is read once, for what it stores
    // and for what its meters should read today.
    m_expectedWithStore =
        PageLog::recognise(address) == PageLog::Page::Readings && markup != m_expectedMarkup;
    if (m_expectedWithStore)
        m_expectedMarkup = markup;
    m_logbook.storePage(address, markup).then(this, [this](const PageLog::Outcome& outcome) {
        finishStoring(outcome);
    });
}

void MainWindow::expectReadings(const QString& address, const QString& markup) {
    if (PageLog::recognise(address) != PageLog::Page::Readings) {
        m_expectedMarkup.clear();
        m_portalTab->showExpectedReadings({});
        return;
    }
    if (!m_logbook.isPrepared() || markup == m_expectedMarkup)
        return;
    m_expectedMarkup = markup;
    showExpectedReadings();
}

// What is expected today follows the readings: those of the page just stored
// once the box is ticked, one typed in, a file brought in.
void MainWindow::expectReadingsAgain() {
    if (!m_expectedMarkup.isEmpty() && m_logbook.isPrepared())
        showExpectedReadings();
}

void MainWindow::showExpectedReadings() {
    showExpectedReadings(m_logbook.expectReadings(m_expectedMarkup, QDate::currentDate()));
}

void MainWindow::showExpectedReadings(
    QFuture<Reply<std::vector<MeterExpectations::Display>>> expected) {
    expected.then(this, [this](const Reply<std::vector<MeterExpectations::Display>>& reply) {
        if (reply.succeeded())
            m_portalTab->showExpectedReadings(reply.outcome());
    });
}

// The status line says what was stored. A failure is shown once: the same
// failure of the same page read again at the next poll only stays in the
// status line.
void MainWindow::finishStoring(const PageLog::Outcome& outcome) {
    m_storing = false;
    // What a failed page did not answer is asked for again at the next one;
    // a stored one answers from the blocks it was read into.
    if (m_expectedWithStore) {
        if (outcome.result.failed())
            m_expectedMarkup.clear();
        else
            showExpectedReadings(
                m_logbook.expectReadings(outcome.meterBlocks, QDate::currentDate()));
    }
    m_expectedWithStore = false;
    m_monitor->endHeldCapture();
    m_portalTab->showStatus(statusOf(outcome));
    if (!outcome.result.failure) {
        m_lastFailure.clear();
        m_problemShown = false;
        return;
    }
    // A database error reads the same whatever the engine said: its words tell failures apart.
    const QString failure = m_storingAddress + QLatin1Char('\n') + *outcome.result.failure +
                            QLatin1Char('\n') + outcome.result.failureDetails;
    if (failure == m_lastFailure)
        return;
    m_lastFailure = failure;
    showMessage(readingFailedText(*outcome.result.failure), outcome.result.failureDetails);
}

QString MainWindow::statusOf(const PageLog::Outcome& outcome) {
    const StoreResult& result = outcome.result;
    if (result.failure)
        return readingFailedText(*result.failure);
    if (outcome.page == PageLog::Page::Agreement && result.changedRows())
        return tr("Salvestatud %1 ja %n muudetud tarbimiskohta", "%1: the new ones",
                  result.updatedRows)
            .arg(tr("%n uut", "new consumption points", result.addedRows));
    if (result.addedReadings > 0)
        return tr("Salvestatud %n uut näitu (%1)", "%1: the meters", result.addedReadings)
            .arg(tr("%n arvestit", "", result.metersWithNewReadings));
    if (result.addedRows > 0)
        return tr("Salvestatud %n uut kirjet", "", result.addedRows);
    return tr("Uusi andmeid ei leitud");
}

QString MainWindow::readingFailedText(const QString& reason) {
    return tr("Lugemine ebaõnnestus: %1").arg(reason);
}

QString MainWindow::databaseLostText() {
    return tr("Andmebaasiga ei saa ühendust. Proovin uuesti järgmise lehekülje juures; midagi ei "
              "lähe kaotsi.");
}

QString MainWindow::workText(Logbook::Work work) {
    switch (work) {
    case Logbook::Work::Preparing:
        return tr("Avan andmebaasi…");
    case Logbook::Work::Completing:
        return tr("Arvutan arvestusi…");
    case Logbook::Work::Storing:
        return tr("Salvestan lehekülje andmeid…");
    case Logbook::Work::Pricing:
        return tr("Arvutan arvestuste hinnad ümber…");
    case Logbook::Work::Exporting:
        return tr("Ekspordin tööraamatut ja CSV-faile…");
    case Logbook::Work::Reading:
        return tr("Loen arvestusi…");
    case Logbook::Work::BackingUp:
        return tr("Teen andmebaasist varukoopiat…");
    case Logbook::Work::Restoring:
        return tr("Taastan andmebaasi varukoopiast…");
    case Logbook::Work::Importing:
        return tr("Impordin CSV-faili…");
    }
    return QString();
}

// Backups and restores: asked for in the settings dialog, run by the
// logbook, said in the line under the tabs.
void MainWindow::connectBackups(SettingsDialog& dialog) {
    connect(&dialog, &SettingsDialog::backupRequested, this, [this] { m_logbook.backUpNow(); });
    connect(&dialog, &SettingsDialog::restoreRequested, this, &MainWindow::restoreFrom);
}

void MainWindow::restoreFrom(const QString& backupFile) {
    m_logbook.restoreFrom(backupFile).then(this, [this](const Reply<Logbook::Restored>& reply) {
        if (reply.succeeded())
            showRestored(reply.outcome());
    });
}

// A restore replaces everything: what became of it is said in a box too.
void MainWindow::showRestored(const Logbook::Restored& restored) {
    if (const auto* error = std::get_if<BackupError>(&restored)) {
        showProblemInBox(BackupMessages::problem(*error), error->details());
        return;
    }
    const QString keptAs = std::get<QString>(restored);
    const QString said = keptAs.isEmpty() ? tr("Andmebaas on varukoopiast taastatud.")
                                          : tr("Andmebaas on varukoopiast taastatud.") +
                                                QLatin1Char(' ') + BackupMessages::keptAs(keptAs);
    showNotice(said);
    showMessage(said);
}

void MainWindow::connectBackupResults() {
    const Logbook& logbook = m_logbook;
    connect(&logbook, &Logbook::backupMade, this,
            [this](const QString& file) { showNotice(BackupMessages::made(file)); });
    connect(&logbook, &Logbook::backupFailed, this, [this](const BackupError& error) {
        showProblem(BackupMessages::problem(error), error.details());
    });
    connect(&logbook, &Logbook::futureBackupFound, this,
            [this](const QString& file) { showNotice(BackupMessages::fromTheFuture(file)); });
    connect(&logbook, &Logbook::changeRefused, this,
            [this](Logbook::Work, const BackupError& error) {
                showProblemInBox(BackupMessages::changeRefused(error), error.details());
            });
}
