/*
 * Gathers what ReadingCheck needs about one display: its meter's digits and the daily limit from
 * the point's fuse, the reading before a day, the highest daily use of its reckonings, and the
 * reading ExpectedReading gives. read calls the helpers in order: the meter comes first, because
 * its id selects the reckonings, and the previous reading comes before the expectation, which is
 * built from it.
 */
#include "DisplayRecord.h"

#include "SqlValues.h"
#include "StoredReckonings.h"
#include "figures/ExpectedReading.h"
#include "figures/ReadingNumber.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

// Id 0 means no reading is left out; the invalid date it gives turns off the day filter in read.
QDate dayOfReading(DatabaseConnection& connection, int readingId) {
    if (readingId == 0)
        return {};
    QSqlQuery query = connection.execute(
        QStringLiteral("select cast(RDDATE as date) as READING_DAY from READINGS where ID = :ID"),
        {{QStringLiteral("ID"), readingId}});
    return query.next() ? query.value(NamedColumns(query)["READING_DAY"]).toDate() : QDate();
}

void readPrevious(DatabaseConnection& connection, int displayId, const QDate& day,
                  int ignoredReadingId, DisplayRecord& found) {
    // Only days before `day` count, the latest first and, within a day, the highest id first; a
    // text that is no number is skipped, so the first one that parses is taken.
    QSqlQuery query = connection.execute(
        QStringLiteral("select cast(RDDATE as date) as READING_DAY, READING from READINGS where "
                       "MDISPLAY_ID = :D and RDDATE < :DAY and VALID = 1 and ID <> :ID "
                       "order by MDISPLAY_ID desc, RDDATE desc, ID desc"),
        {{QStringLiteral("D"), displayId},
         {QStringLiteral("DAY"), SqlValues::midnight(day)},
         {QStringLiteral("ID"), ignoredReadingId}});
    const NamedColumns column(query);
    while (query.next()) {
        const QString text = query.value(column["READING"]).toString();
        if (const std::optional<ReadingNumber> number = ReadingNumber::parse(text)) {
            found.previousReading = text;
            found.record.previousReading = number->value;
            found.record.previousDay = query.value(column["READING_DAY"]).toDate();
            // If no earlier text parses, previousReading stays unset and read builds no
            // expectation.
            return;
        }
    }
}

// The meter's digits and its point's fuse, phases and voltage.
void readMeterAndFuse(DatabaseConnection& connection, int displayId, DisplayRecord& found,
                      int& meterId) {
    QSqlQuery query = connection.execute(
        QStringLiteral("select m.ID, m.DIGITS, c.CP_FUSE, c.PHASES, c.VOLTAGE from MDISPLAY d "
                       "join CP_METERS m on m.ID = d.METER_ID "
                       "left join CP c on c.ID = m.CP_ID where d.ID = :D"),
        {{QStringLiteral("D"), displayId}});
    // A display with no row here leaves meterId 0, the digits 0 and fusePerDay as it was.
    if (!query.next())
        return;
    const NamedColumns column(query);
    meterId = query.value(column["ID"]).toInt();
    found.meterDigits = query.value(column["DIGITS"]).toInt();
    found.record.fusePerDay = ReadingCheck::fusePerDay(query.value(column["CP_FUSE"]).toDouble(),
                                                       query.value(column["PHASES"]).toInt(),
                                                       query.value(column["VOLTAGE"]).toDouble());
}

} // namespace

DisplayRecord DisplayRecord::read(DatabaseConnection& connection, int displayId, const QDate& day,
                                  int ignoredReadingId) {
    DisplayRecord found;
    int meterId = 0;
    readMeterAndFuse(connection, displayId, found, meterId);
    readPrevious(connection, displayId, day, ignoredReadingId, found);

    const QDate ignoredDay = dayOfReading(connection, ignoredReadingId);
    std::vector<ReadingPair> pairs;
    for (const Reckoning& reckoning : StoredReckonings::ofMeter(connection, meterId)) {
        const ReadingPair& pair = reckoning.pair;
        // Skipped: reckonings of the meter's other displays, those flagged WorkedOut, and those
        // that begin or end on the day of the reading being changed, so a corrected reading is not
        // measured against itself.
        if (reckoning.display.displayId != displayId || reckoning.has(ReckoningFlag::WorkedOut) ||
            (ignoredDay.isValid() &&
             (pair.previousDate == ignoredDay || pair.newDate == ignoredDay)))
            continue;
        pairs.push_back(pair);
        const ExpectedReading::Figures figures = ExpectedReading::Figures::of(pair);
        // Only reckonings that measure use raise the record; 300 kWh over 30 days gives 10 a day.
        if (figures.measuresUse)
            found.record.highestPerDay =
                std::max(found.record.highestPerDay, double(figures.amount) / figures.days());
    }
    // Without a previous reading nothing is expected, and an expectation that is not known leaves
    // expectedReading empty.
    if (found.record.previousReading) {
        const ExpectedReading expectation = ExpectedReading::of(pairs, found.record.previousDay,
                                                                *found.record.previousReading, day);
        if (expectation.known())
            found.expectedReading = expectation.expected();
    }
    return found;
}
