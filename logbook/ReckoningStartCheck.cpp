/*
 * Reads from the database what a start compares against stored work: readings whose id lies above
 * the highest reckoned mark in CP_CONSUMPTION, consumption points with no consumption row or one
 * last calculated on another day, and displays whose newest reckoning carries the AfterToday flag.
 * Each method builds a PreparedStatement on the shared connection and runs it with its bound
 * values. It then looks up the column positions by name once through NamedColumns and walks the
 * rows. None of them writes, and they need no order among themselves.
 */
#include "ReckoningStartCheck.h"

#include "Columns.h"
#include "figures/ReckoningFlags.h"
#include "store/NamedColumns.h"
#include "store/PreparedStatement.h"

#include <QSqlQuery>
#include <limits>

std::optional<std::vector<NewReading>> ReckoningStartCheck::unreckonedReadings(int most,
                                                                               int below) {
    // In the order of the primary key from the mark on, so that the engine
    // walks the key and stops.
    PreparedStatement above(
        m_connection,
        QStringLiteral("select first %1 ID, MDISPLAY_ID, cast(RDDATE as date) as READING_DAY "
                       "from READINGS where ID > (select coalesce(max(%2), 0) from "
                       "CP_CONSUMPTION where VALID = 1) and ID < ? and VALID = 1 order by ID")
            .arg(most + 1)
            .arg(Columns::Consumption::readingsReckoned));
    // A below of 0 or less binds the largest int, so the ID < ? test keeps every reading above the
    // mark.
    QSqlQuery& query = above.run({below > 0 ? below : std::numeric_limits<int>::max()});
    // Column positions are resolved once, before the loop, and reused for every row.
    const NamedColumns column(query);
    const int id = column["ID"];
    const int display = column["MDISPLAY_ID"];
    const int day = column["READING_DAY"];
    std::vector<NewReading> readings;
    while (query.next()) {
        // The statement asks for most + 1 rows so that one extra row tells "more than most" from
        // "exactly most": with most = 3 and four readings above the mark, the fourth row arrives
        // while the vector already holds 3, and nullopt is returned.
        if (static_cast<int>(readings.size()) == most)
            return std::nullopt;
        readings.push_back(
            {query.value(display).toInt(), query.value(day).toDate(), query.value(id).toInt()});
    }
    // An empty vector means nothing lies above the mark, which differs from nullopt (too many).
    return readings;
}

std::vector<int> ReckoningStartCheck::pointsOutOfDate() {
    // The left join keeps points that have no valid consumption row, and k.ID is null picks them
    // out. A point with more than one valid consumption row can come back once per row that fails
    // the test.
    PreparedStatement outOfDate(
        m_connection,
        QStringLiteral("select c.ID from CP c left join CP_CONSUMPTION k on k.CP_ID = c.ID and "
                       "k.VALID = 1 where c.VALID = 1 and (k.ID is null or k.LASTTIMECALC is "
                       "null or cast(k.LASTTIMECALC as date) <> ?)"));
    // Today is taken from the local clock, and LASTTIMECALC is compared by day only.
    QSqlQuery& query = outOfDate.run({QDate::currentDate()});
    const int id = NamedColumns(query)["ID"];
    std::vector<int> points;
    while (query.next())
        points.push_back(query.value(id).toInt());
    return points;
}

// A reckoning that ended after its day is always reckoned again with the
// display's next readings (ReckoningRows::reckonedBefore), so such
// reckonings are the display's newest ones.
std::vector<int> ReckoningStartCheck::displaysReckonedAhead() {
    // The subquery takes each display's newest valid reckoning by NEWDATE. Coalesce turns "no
    // reckoning" into 0, so such displays never pass the bit test.
    PreparedStatement ahead(
        m_connection,
        QStringLiteral("select d.ID from MDISPLAY d where d.VALID = 1 and bin_and(coalesce(("
                       "select first 1 s.%2 from SIMRECKONING s where s.%1 = d.ID and "
                       "s.VALID = 1 order by s.%1 desc, s.NEWDATE desc), 0), ?) <> 0")
            .arg(Columns::Reckoning::displayId, Columns::Reckoning::flags));
    // The flag is bound as its int value, so bin_and tests just that bit.
    QSqlQuery& query = ahead.run({static_cast<int>(ReckoningFlag::AfterToday)});
    const int id = NamedColumns(query)["ID"];
    std::vector<int> displays;
    while (query.next())
        displays.push_back(query.value(id).toInt());
    return displays;
}
