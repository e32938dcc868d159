/*
 * Works out which consumption points have readings due, shows them as a status line and raises
 * desktop notifications. The points and today's date come from the two callables given to the
 * constructor. judge joins them through DueReadings, keeps the result in m_due and emits it as
 * text. start runs the first check and starts the repeating timer. Each check notifies at most
 * once a day, through a date kept in the settings, while datesChanged notifies at once when a
 * reading newly falls due.
 */
#include "ReadingReminder.h"

#include "Convention.h"
#include "DesktopNotifier.h"
#include "store/Settings.h"

#include <QStringList>
#include <QTimer>
#include <algorithm>

ReadingReminder::ReadingReminder(const Settings& settings, Points points, Clock today,
                                 QObject* parent)
    : QObject(parent), m_settings(settings), m_points(std::move(points)), m_today(std::move(today)),
      m_daily(new QTimer(this)), m_notifier(new DesktopNotifier(this)) {
    m_daily->setObjectName(QStringLiteral("reminderTimer"));
    // The timer repeats at this interval, so checks go on for as long as the object runs.
    m_daily->setInterval(kCheckInterval);
    connect(m_daily, &QTimer::timeout, this, &ReadingReminder::check);
}

void ReadingReminder::start() {
    m_daily->start();
    check();
}

std::vector<DueReadings::Due> ReadingReminder::judge() {
    // With reminders off, the list is empty and so is the emitted text, which clears the status.
    m_due = m_settings.reminderEnabled() ? DueReadings::of(m_points(), m_today())
                                         : std::vector<DueReadings::Due>();
    emit statusChanged(statusText(m_due));
    return m_due;
}

void ReadingReminder::check() {
    if (!judge().empty())
        notifyOncePerDay(statusText(m_due), m_today());
}

// A point newly due is worth a notification of its own, even on a day the
// others were notified.
void ReadingReminder::datesChanged() {
    const std::vector<DueReadings::Due> before = m_due;
    const std::vector<DueReadings::Due> due = judge();
    // A reading counts as new when no earlier entry has the same address and date, so a due date
    // that moved counts as new too.
    const bool newlyDue = std::any_of(due.begin(), due.end(), [&before](const auto& reading) {
        return std::none_of(before.begin(), before.end(), [&reading](const auto& known) {
            return known.address == reading.address && known.date == reading.date;
        });
    });
    if (newlyDue)
        notify(statusText(due), m_today());
}

// Overdue readings come first, as the earliest dates do.
QString ReadingReminder::statusText(const std::vector<DueReadings::Due>& due) {
    QStringList overdue;
    QStringList coming;
    for (const DueReadings::Due& reading : due) {
        (reading.daysLeft < 0 ? overdue : coming)
            << QStringLiteral("%1 (%2, %3)")
                   .arg(reading.address, Convention::day(reading.date), whenText(reading));
    }
    QStringList said;
    if (!overdue.isEmpty())
        said << tr("Näit on teatamata: %1").arg(overdue.join(QStringLiteral("; ")));
    if (!coming.isEmpty())
        said << tr("Näidu teatamise aeg: %1").arg(coming.join(QStringLiteral("; ")));
    return said.join(QStringLiteral(". "));
}

QString ReadingReminder::whenText(const DueReadings::Due& reading) {
    const auto days = static_cast<int>(reading.daysLeft);
    // -3 gives "3 days overdue", 0 gives "today" and 5 gives "in 5 days"; %n picks the plural
    // form.
    if (days < 0)
        return tr("%n päeva üle tähtaja", "days overdue", -days);
    if (days == 0)
        return tr("täna");
    return tr("%n päeva pärast", "days from today", days);
}

// A day's notification is kept before it is given: a settings file that
// cannot be written costs a repeat, never a flood at every check.
void ReadingReminder::notifyOncePerDay(const QString& text, const QDate& today) {
    // Compared as ISO date text, so a missing or different stored value lets the notification
    // through.
    if (m_settings.text(Settings::Key::ReminderLastShown) != today.toString(Qt::ISODate))
        notify(text, today);
}

void ReadingReminder::notify(const QString& text, const QDate& today) {
    m_settings.setValue(Settings::Key::ReminderLastShown, today.toString(Qt::ISODate));
    m_notifier->notify(tr("Voltiva: näidu teatamine"), text);
    emit notified(text);
}
