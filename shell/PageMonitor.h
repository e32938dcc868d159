#pragma once

#include <QObject>
#include <QString>

class QTimer;
class QWebEnginePage;
class Settings;

// Watches the browser: opens the portal's start page once, shortly after the
// program starts; and captures the page shown (its address and body markup)
// after every finished load and at every poll tick while the browser is idle
// and polling is allowed. One capture at a time: a capture asked for while
// one is in flight is dropped. A failed load's error page is never captured.
class PageMonitor : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollInterval = 20000;
    static constexpr int kStartDelay = 3000;
    // How long a capture waits for the page to answer before it gives up.
    static constexpr int kAnswerWait = 10000;

    // Both timers start counting at once.
    PageMonitor(QWebEnginePage& page, const Settings& settings, QObject* parent = nullptr);

    // Stops both timers for good: nothing more is opened or captured.
    void stop();
    // Polling happens only while allowed (the portal tab is showing).
    void setPollingAllowed(bool allowed) { m_pollingAllowed = allowed; }
    // Captures the page shown, unless a capture is in flight or the page
    // is a failed load's.
    void capture();
    // What the poll timer does at each tick: a capture while the browser is
    // idle and polling is allowed.
    void poll();
    bool capturing() const { return m_capturing; }

    // Called while pageCaptured is handled: the capture stays in flight (no
    // other begins) until endHeldCapture, for a page stored over a while.
    void holdCapture() { m_held = m_capturing; }
    void endHeldCapture();

    QTimer& pollTimer() { return *m_pollTimer; }
    QTimer& startTimer() { return *m_startTimer; }

signals:
    // The page's address and the markup of its body.
    void pageCaptured(const QString& address, const QString& markup);
    // A capture has ended, however it ended; address is the page's address
    // as read, empty when none could be read.
    void captureFinished(const QString& address);

private:
    void openStartPage();
    void takeLoadFinished(bool ok);
    void takeAnswer(unsigned capture, const QVariant& answer);
    void giveUpWaiting();
    void endCapture(const QString& address);

    QWebEnginePage& m_page;
    const Settings& m_settings;
    QTimer* m_pollTimer;
    QTimer* m_startTimer;
    QTimer* m_answerTimer;
    bool m_pollingAllowed = true;
    bool m_capturing = false;
    bool m_held = false;
    bool m_stopped = false;
    QString m_heldAddress;
    bool m_showsFailedLoad = false;
    unsigned m_captureNumber = 0; // so that a late answer is known
};
