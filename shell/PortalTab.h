#pragma once

#include "logbook/MeterExpectations.h"

#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;
class Settings;

// The first tab: the consent checkbox, a navigation bar (back, forward,
// reload, stop, home, the address, the settings), the portal in the
// program's browser, the version caption with the link label, and the
// status line. The consent
// is remembered in the settings. While the program runs, no page may close
// the browser.
class PortalTab : public QWidget {
    Q_OBJECT
public:
    PortalTab(const Settings& settings, QWidget* parent = nullptr);
    ~PortalTab() override;
    PortalTab(const PortalTab&) = delete;
    PortalTab& operator=(const PortalTab&) = delete;

    QWebEnginePage& page() const;
    bool loggingAllowed() const;
    // Ticks the box as the settings say; a missing or unreadable value
    // leaves logging off for this run.
    void loadConsent();
    void showStatus(const QString& text);
    // A reading the portal soon expects, kept in the status line beside the
    // page's words; empty clears it.
    void showReminder(const QString& text);
    // Under the browser, while the meter-reading page is shown: the reading
    // each of its displays should have today. An empty list hides the strip.
    void showExpectedReadings(const std::vector<MeterExpectations::Display>& displays);
    static QString expectedReadingText(const MeterExpectations::Display& display);
    // The settings, which the window offers by its key on every tab.
    QAction* settingsAction() const { return m_settingsAction; }
    // Opens the start address, or, while the user has given none, the
    // program's own page that says how to give one.
    void openStartPage();
    // Whether the browser shows the program's own start page.
    bool showsLocalStartPage() const;
    // From now on a page's request to close the browser is granted.
    void allowBrowserClose() { m_browserMayClose = true; }
    // Takes out of a browser context menu what leads nowhere here: the page
    // source, new windows, downloads, the inspector.
    static void removeDeadEnds(QMenu& menu, QWebEngineView& browser);

signals:
    // The user ticked or cleared the consent box.
    void consentChanged(bool allowed);
    // The user asked for the settings.
    void settingsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBrowser(QWidget* parent);
    QToolBar* buildNavigationBar(QWidget* parent);
    void openTypedAddress();
    void storeConsent();
    void openLinkAddress();
    void showLocalStartPage();
    void followLayoutInTabOrder(QToolBar* bar);
    static void makeReachableByTab(QToolBar* bar, QAction* action);

    const Settings& m_settings;
    std::unique_ptr<QWebEngineProfile> m_profile;
    QCheckBox* m_consent = nullptr;
    QWebEngineView* m_browser = nullptr;
    QLabel* m_link = nullptr;
    QLabel* m_caption = nullptr;
    QLineEdit* m_address = nullptr;
    QStatusBar* m_status = nullptr;
    QLabel* m_reminder = nullptr;
    QLabel* m_expected = nullptr;
    QAction* m_settingsAction = nullptr;
    bool m_browserMayClose = false;
};
