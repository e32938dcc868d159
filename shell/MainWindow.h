#pragma once

#include "SettingsDialog.h"
#include "logbook/Logbook.h"
#include "logbook/PageLog.h"

#include <QSize>
#include <QWidget>
#include <memory>
#include <utility>

class ConsumptionTab;
class PageMonitor;
class PortalTab;
class QLabel;
class QProgressBar;
class ReadingReminder;
class QTabWidget;
class QTimer;
class Settings;
class StoredDataTab;

// The program's one window. It puts together the portal tab, the stored-data
// tab, the consumption tab and the page monitor, has the logbook prepare the
// database at start (the window shows once it is ready; a failure ends the
// program with a message and no window), and hands every captured portal page
// that the user allows to be logged to the logbook. Long work runs on the
// logbook's worker; the window says what it is and how far it got.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Work shorter than this shows no progress.
    static constexpr int kProgressDelayMs = 1000;
    // At the first start the window is at least this large, where the screen
    // has room: the consumption tab shows a year of months and every year.
    static constexpr QSize kFirstSize{1280, 800};
    // What a window's frame may take beyond its size.
    static constexpr int kFrameRoom = 48;

    // The grids show the logbook's views and captured pages are stored
    // through it.
    MainWindow(const Settings& settings, Logbook& logbook, QWidget* parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Prepares the database and shows the window once it is ready: as the
    // user left it, or at the first start as large as its tabs need.
    void start();
    // Puts the backup in the database's place, and says what became of it.
    void restoreFrom(const QString& backupFile);

    // Stores the page if the user allows logging at this moment and its
    // address names the meter-reading or the agreement page; the page
    // monitor's capture ends when the page is stored.
    void storePage(const QString& address, const QString& markup);
    // While the meter-reading page is shown, what its displays should read
    // today is asked for once per page seen; other pages hide it.
    void expectReadings(const QString& address, const QString& markup);
    void expectReadingsAgain();
    // Asks what the page shown should read today, and shows it when it comes.
    void showExpectedReadings();
    void showExpectedReadings(QFuture<Reply<std::vector<MeterExpectations::Display>>> expected);
    ReadingReminder& readingReminder() const { return *m_reminder; }

    // Whether a page is being stored.
    bool storing() const { return m_storing; }

    PageMonitor& pageMonitor() const { return *m_monitor; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWorkStatus();
    void addTabKeys();
    void switchTab(int step);
    void focusShownTab();
    void showReady();
    void showAtStart();
    void askForStartAddress();
    void keepWindowState() const;
    void restoreChoices();
    void finishStoring(const PageLog::Outcome& outcome);
    void connectBackups(SettingsDialog& dialog);
    void connectLogbook();
    void connectBackupResults();
    void showRestored(const Logbook::Restored& restored);
    static QString statusOf(const PageLog::Outcome& outcome);
    static QString readingFailedText(const QString& reason);
    static QString databaseLostText();
    static QString workText(Logbook::Work work);
    QString pageShownStatus();
    int openSettings(SettingsDialog::Purpose purpose);
    void failStart(const QString& engineText);
    void askToCreateServerDatabase(const QString& engineText);
    void showFailure(const QString& engineText);
    void showProblem(const QString& text, const QString& engineText);
    void showWork(Logbook::Work work, int done, int total);
    void endWork();
    void showMessage(const QString& text, const QString& details = {});
    void showNotice(const QString& text);
    void forgetSeenNotice();
    void showProblemInBox(const QString& text, const QString& details);

    const Settings& m_settings;
    Logbook& m_logbook;
    QTabWidget* m_tabs = nullptr;
    PortalTab* m_portalTab = nullptr;
    StoredDataTab* m_storedDataTab = nullptr;
    ConsumptionTab* m_consumptionTab = nullptr;
    PageMonitor* m_monitor = nullptr;
    ReadingReminder* m_reminder = nullptr;
    QString m_expectedMarkup; // of the meter-reading page last asked about
    // The page being stored answers what is expected of its meters.
    bool m_expectedWithStore = false;
    QWidget* m_workStatus = nullptr;
    QLabel* m_workText = nullptr;
    QProgressBar* m_workProgress = nullptr;
    QTimer* m_progressDelay = nullptr;
    bool m_storing = false;
    bool m_problemShown = false;
    // What the line says once the work is over (a backup made, a restore),
    // until the work after that begins.
    QString m_notice;
    bool m_noticeSeen = false;
    bool m_databaseLost = false; // from lost() until reachableAgain()
    bool m_startRequested = false;
    QString m_storingAddress;
    QString m_lastFailure; // address and message of the failure shown last
    bool m_shown = false;
    bool m_settingsExposed = false;        // others could read the password at the start
    std::pair<int, int> m_selection{0, 0}; // the consumption point and meter selected
};
