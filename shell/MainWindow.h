#pragma once

#include "SettingsDialog.h"
#include "logbook/PageLog.h"

#include <QWidget>
#include <memory>
#include <optional>

class ConsumptionTab;
class Database;
class PageMonitor;
class PortalTab;
class QTabWidget;
class QTimer;
class Settings;
class StoredDataTab;

// The program's one window. It puts together the portal tab, the stored-data
// tab, the consumption tab and the page monitor, prepares the database when it
// is first shown (a failure ends the program), and stores every captured
// portal page that the user allows to be logged.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // How long storing may hold the event loop at a time.
    static constexpr int kStoringTurnMs = 30;

    explicit MainWindow(const Settings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The database comes to life after the window; from now on the grids
    // show its views and captured pages are stored in it.
    void setDatabase(Database& database);

    // Stores the page if the user allows logging at this moment and its
    // address names the meter-reading or the agreement page; the page
    // monitor's capture ends when the page is stored.
    void storePage(const QString& address, const QString& markup);

    // Whether a page is being stored.
    bool storing() const { return m_storing.has_value(); }

    PageMonitor& pageMonitor() const { return *m_monitor; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void storeSomeItems();
    void finishStoring();
    static QString statusOf(const PageLog::Outcome& outcome);
    bool prepareDatabase();
    QString pageShownStatus();
    void openSettings(SettingsDialog::Purpose purpose);
    void failStart(const QString& engineText);
    void showMessage(const QString& text, const QString& details = {});

    const Settings& m_settings;
    QTabWidget* m_tabs = nullptr;
    PortalTab* m_portalTab = nullptr;
    StoredDataTab* m_storedDataTab = nullptr;
    ConsumptionTab* m_consumptionTab = nullptr;
    PageMonitor* m_monitor = nullptr;
    Database* m_database = nullptr;
    std::optional<PageLog> m_pageLog;
    // The page being stored, an item per turn of the event loop, so that the
    // window keeps answering while a large page is stored.
    std::optional<PageLog::Job> m_storing;
    QTimer* m_storeTimer = nullptr;
    QString m_storingAddress;
    QString m_lastFailure; // address and message of the failure shown last
    bool m_shown = false;
    bool m_settingsExposed = false; // others could read the password at the start
};
