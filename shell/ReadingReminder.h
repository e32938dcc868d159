#pragma once

#include "logbook/DueReadings.h"

#include <QDate>
#include <QObject>
#include <functional>
#include <vector>

class DesktopNotifier;
class QTimer;
class Settings;

// Reminds of a reading the portal soon expects or has been waiting for
// (DueReadings): at start, once a day while the program runs and whenever
// the stored dates change, in the status line, and by one desktop
// notification a day at most, unless a point that was not due becomes due
// when its date is stored. The day of the last notification is kept in the
// settings, so that a start later the same day does not notify again. The
// settings can turn the reminder off.
//
// A reading overdue is told apart from one still to come, with the days in
// words: "3 päeva üle tähtaja", "2 päeva pärast", "täna".
class ReadingReminder : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDate()>;
    using Points = std::function<std::vector<DueReadings::NextReading>()>;
    static constexpr int kCheckInterval = 24 * 60 * 60 * 1000;

    ReadingReminder(const Settings& settings, Points points, Clock today,
                    QObject* parent = nullptr);

    // Checks now and from now on once a day.
    void start();
    void check();
    // The stored dates changed: they are judged at once.
    void datesChanged();
    QTimer& dailyTimer() { return *m_daily; }

    // The status line's words for the due readings; empty for none.
    static QString statusText(const std::vector<DueReadings::Due>& due);

signals:
    // What the status line should say now: empty when nothing is due.
    void statusChanged(const QString& text);
    // A notification was given (whether or not the desktop could show it).
    void notified(const QString& text);

private:
    // The due readings of today, said in the status line; none while the
    // reminder is off.
    std::vector<DueReadings::Due> judge();
    static QString whenText(const DueReadings::Due& reading);
    void notifyOncePerDay(const QString& text, const QDate& today);
    void notify(const QString& text, const QDate& today);

    const Settings& m_settings;
    Points m_points;
    Clock m_today;
    QTimer* m_daily;
    DesktopNotifier* m_notifier;
    // What was due at the last judgement.
    std::vector<DueReadings::Due> m_due;
};
