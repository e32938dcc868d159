#pragma once

#include <QObject>
#include <QString>

class QSystemTrayIcon;

// One message on the desktop: through the freedesktop notification service
// on the session bus where it runs, else as a tray icon's balloon where there
// is a tray; nowhere, and without a word, where there is neither (as in a
// test or a build machine). Never waits for the desktop's answer.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    // Whether the message went anywhere.
    bool notify(const QString& title, const QString& text);

private:
    static bool notifyOverBus(const QString& title, const QString& text);
    bool notifyInTray(const QString& title, const QString& text);

    QSystemTrayIcon* m_tray = nullptr;
};
