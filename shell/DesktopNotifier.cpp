/*
 * Puts one message on the desktop. It first tries the Notify call of the freedesktop notification
 * service on the session bus, and falls back to a tray icon balloon only when that service is
 * missing or the send fails. The tray icon is created on first use and kept as a child for later
 * messages.
 */
#include "DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// How long a message stays up, in milliseconds: the Notify expire timeout and also the balloon's
// duration.
constexpr int kShownMs = 10000;

} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

bool DesktopNotifier::notify(const QString& title, const QString& text) {
    return notifyOverBus(title, text) || notifyInTray(title, text);
}

bool DesktopNotifier::notifyOverBus(const QString& title, const QString& text) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The service must be registered before the call is made, so a session without a notification
    // service falls through to the tray.
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(kService).value())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // Notify's arguments in order: application name, id to replace (0 for a new message), icon
    // name, summary, body, actions, hints and timeout. send() does not wait for a reply, so true
    // means only that the call went out.
    call << QGuiApplication::applicationDisplayName() << 0u << QStringLiteral("voltiva") << title
         << text << QStringList() << QVariantMap() << kShownMs;
    return bus.send(call);
}

bool DesktopNotifier::notifyInTray(const QString& title, const QString& text) {
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return false;
    if (!m_tray) {
        m_tray = new QSystemTrayIcon(QGuiApplication::windowIcon(), this);
        // Shown once, when it is created; a balloon needs a visible tray icon.
        m_tray->show();
    }
    m_tray->showMessage(title, text, QSystemTrayIcon::Information, kShownMs);
    return true;
}
