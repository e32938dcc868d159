#include "PageMonitor.h"

#include "store/Settings.h"

#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <utility>

namespace {

// Address and body markup come in one answer: asked for one after the other,
// they could belong to two different pages when a navigation starts between.
const QString kAddressAndBodyScript =
    QStringLiteral("[location.href, document.body ? document.body.innerHTML : null]");

QTimer* makeTimer(const QString& name, int interval, QObject* parent) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(interval);
    return timer;
}

} // namespace

PageMonitor::PageMonitor(QWebEnginePage& page, const Settings& settings, QObject* parent)
    : QObject(parent), m_page(page), m_settings(settings),
      m_pollTimer(makeTimer(QStringLiteral("Timer1"), kPollInterval, this)),
      m_startTimer(makeTimer(QStringLiteral("Timer2"), kStartDelay, this)),
      m_answerTimer(makeTimer(QStringLiteral("AnswerWait"), kAnswerWait, this)) {
    connect(m_pollTimer, &QTimer::timeout, this, &PageMonitor::poll);
    connect(m_startTimer, &QTimer::timeout, this, &PageMonitor::openStartPage);
    m_answerTimer->setSingleShot(true);
    connect(m_answerTimer, &QTimer::timeout, this, &PageMonitor::giveUpWaiting);
    connect(&m_page, &QWebEnginePage::loadFinished, this, &PageMonitor::takeLoadFinished);
    m_pollTimer->start();
    m_startTimer->start();
}

void PageMonitor::stop() {
    m_pollTimer->stop();
    m_startTimer->stop();
    m_stopped = true;
}

void PageMonitor::openStartPage() {
    m_startTimer->stop();
    m_page.load(QUrl(m_settings.startAddress()));
}

void PageMonitor::poll() {
    if (m_page.isLoading() || !m_pollingAllowed)
        return;
    capture();
}

void PageMonitor::takeLoadFinished(bool ok) {
    // A failed load shows an error page (the server's or the engine's own),
    // which is never read as a portal page.
    m_showsFailedLoad = !ok;
    capture();
}

void PageMonitor::capture() {
    if (m_capturing || m_showsFailedLoad || m_stopped)
        return;
    m_capturing = true;
    const unsigned captureNumber = ++m_captureNumber;
    m_answerTimer->start();
    m_page.runJavaScript(
        kAddressAndBodyScript, QWebEngineScript::ApplicationWorld,
        [this, captureNumber](const QVariant& answer) { takeAnswer(captureNumber, answer); });
}

void PageMonitor::takeAnswer(unsigned captureNumber, const QVariant& answer) {
    if (!m_capturing || captureNumber != m_captureNumber)
        return; // came after the wait had run out
    m_answerTimer->stop();
    QString address;
    const QVariantList parts = answer.toList();
    if (parts.size() == 2) {
        address = parts.at(0).toString();
        // No body: the markup arrives as an invalid value.
        if (parts.at(1).typeId() == QMetaType::QString)
            emit pageCaptured(address, parts.at(1).toString());
    }
    if (m_held)
        m_heldAddress = address;
    else
        endCapture(address);
}

void PageMonitor::endHeldCapture() {
    if (!m_held)
        return;
    m_held = false;
    endCapture(std::exchange(m_heldAddress, QString()));
}

void PageMonitor::giveUpWaiting() {
    if (!m_capturing)
        return;
    ++m_captureNumber;
    endCapture({});
}

void PageMonitor::endCapture(const QString& address) {
    m_capturing = false;
    emit captureFinished(address);
}
