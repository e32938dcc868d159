/*
 * Picks out the consumption points whose stored next-reading date is near a given day.
 * ofPointsView reads each point's address and date text from the points view; `of` parses each
 * text and keeps those inside the window, sorted by date.
 */
#include "DueReadings.h"

#include "Columns.h"
#include "readers/ReadingDate.h"
#include "store/RecordDataset.h"

#include <algorithm>

namespace DueReadings {

std::optional<QDate> dateOf(const QString& text) {
    // Blanks around the text do not stop it from being read as a date.
    return wholeYearDayOf(QStringView(text).trimmed());
}

std::vector<Due> of(const std::vector<NextReading>& points, const QDate& today) {
    std::vector<Due> due;
    for (const NextReading& point : points) {
        const std::optional<QDate> date = dateOf(point.dateText);
        if (!date)
            continue;
        const qint64 daysLeft = today.daysTo(*date);
        // With today Jan 10, Jan 13 (3 days left) is due and Jan 14 is not; Dec 11 (-30) is due
        // and Dec 10 (-31) is not.
        if (daysLeft <= kDaysAhead && daysLeft >= -kDaysOverdue)
            due.push_back({point.address, *date, daysLeft});
    }
    // Stable, so points with the same date keep the view's order.
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.date < b.date; });
    return due;
}

std::vector<NextReading> ofPointsView(const RecordDataset& points) {
    std::vector<NextReading> read;
    if (!points.active())
        return read;
    const int address = points.fieldIndex(Columns::ConsumptionPoint::address);
    const int date = points.fieldIndex(Columns::ConsumptionPoint::nextReadingDate);
    // A view without either column gives an empty list.
    if (address < 0 || date < 0)
        return read;
    for (int row = 0; row < points.recordCount(); ++row)
        read.push_back(
            {points.valueAt(row, address).toString(), points.valueAt(row, date).toString()});
    return read;
}

} // namespace DueReadings
