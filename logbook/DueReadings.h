#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class RecordDataset;

// The readings the portal soon expects: the next reading dates the agreement
// page lists, as stored (NEXTRDATE, the portal's text, day.month.year).
//
// A date is due from three days before it, and while it is overdue for up to
// thirty days after it: a date older than that is one the portal moved on
// from long ago while its agreement page was not looked at. A text that is no
// such date (empty, a word) is never due and is shown as it is.
namespace DueReadings {

constexpr int kDaysAhead = 3;
constexpr int kDaysOverdue = 30;

struct NextReading {
    QString address;
    QString dateText; // as the portal wrote it
};
struct Due {
    QString address;
    QDate date;
    // From the day judged on to the date: below 0 while overdue.
    qint64 daysLeft = 0;
};

// The day a stored text names; none for a text that names no day.
std::optional<QDate> dateOf(const QString& text);
// The due ones, the earliest first.
std::vector<Due> of(const std::vector<NextReading>& points, const QDate& today);
// Each consumption point of the points grid's view with its stored date.
std::vector<NextReading> ofPointsView(const RecordDataset& points);

} // namespace DueReadings
