#include "ReadingReminder.h"

#include "Convention.h"
#include "DesktopNotifier.h"
#include "store/Settings.h"

#include <QStringList>
#include <QTimer>

ReadingReminder::ReadingReminder(const Settings& settings, Points points, Clock today,
                                 QObject* parent)
    : QObject(parent), m_settings(settings), m_points(std::move(points)), m_today(std::move(today)),
      m_daily(new QTimer(this)), m_notifier(new DesktopNotifier(this)) {
    m_daily->setObjectName(QStringLiteral("reminderTimer"));
    m_daily->setInterval(kCheckInterval);
    connect(m_daily, &QTimer::timeout, this, &ReadingReminder::check);
}

void ReadingReminder::start() {
    m_daily->start();
    check();
}

void ReadingReminder::check() {
    if (!m_settings.reminderEnabled()) {
        emit statusChanged(QString());
        return;
    }
    const QDate today = m_today();
    const QString text = statusText(DueReadings::of(m_points(), today));
    emit statusChanged(text);
    if (!text.isEmpty())
        notifyOncePerDay(text, today);
}

QString ReadingReminder::statusText(const std::vector<DueReadings::Due>& due) {
    QStringList points;
    for (const DueReadings::Due& reading : due) {
        points << QStringLiteral("%1 (%2)").arg(reading.address, Convention::day(reading.date));
    }
    if (points.isEmpty())
        return {};
    return tr("Näidu teatamise aeg: %1").arg(points.join(QStringLiteral("; ")));
}

// A day's notification is kept before it is given: a settings file that
// cannot be written costs a repeat, never a flood at every check.
void ReadingReminder::notifyOncePerDay(const QString& text, const QDate& today) {
    const QString day = today.toString(Qt::ISODate);
    if (m_settings.text(Settings::Key::ReminderLastShown) == day)
        return;
    m_settings.setValue(Settings::Key::ReminderLastShown, day);
    m_notifier->notify(tr("Voltiva: näidu teatamine"), text);
    emit notified(text);
}
