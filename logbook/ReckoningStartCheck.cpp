#include "ReckoningStartCheck.h"

#include "Columns.h"
#include "SqlValues.h"
#include "store/PreparedStatement.h"

#include <QSqlQuery>

int ReckoningStartCheck::readingsReckoned() {
    PreparedStatement highest(m_connection,
                              QStringLiteral("select max(%1) as MARK from CP_CONSUMPTION where "
                                             "VALID = 1")
                                  .arg(Columns::Consumption::readingsReckoned));
    QSqlQuery& query = highest.run({});
    return query.next() ? query.value(SqlValues::column(query, QLatin1String("MARK"))).toInt() : 0;
}

std::optional<std::vector<NewReading>> ReckoningStartCheck::readingsAbove(int mark, int most) {
    // In the order of the primary key, so that the engine walks it and stops.
    PreparedStatement above(m_connection,
                            QStringLiteral("select first %1 ID, MDISPLAY_ID, cast(RDDATE as date) "
                                           "as READING_DAY from READINGS where ID > ? and "
                                           "VALID = 1 order by ID")
                                .arg(most + 1));
    QSqlQuery& query = above.run({mark});
    const int id = SqlValues::column(query, QLatin1String("ID"));
    const int display = SqlValues::column(query, QLatin1String("MDISPLAY_ID"));
    const int day = SqlValues::column(query, QLatin1String("READING_DAY"));
    std::vector<NewReading> readings;
    while (query.next()) {
        if (static_cast<int>(readings.size()) == most)
            return std::nullopt;
        readings.push_back(
            {query.value(display).toInt(), query.value(day).toDate(), query.value(id).toInt()});
    }
    return readings;
}

std::vector<int> ReckoningStartCheck::pointsOutOfDate() {
    PreparedStatement outOfDate(
        m_connection,
        QStringLiteral("select c.ID from CP c left join CP_CONSUMPTION k on k.CP_ID = c.ID and "
                       "k.VALID = 1 where c.VALID = 1 and (k.ID is null or k.LASTTIMECALC is "
                       "null or cast(k.LASTTIMECALC as date) <> ?)"));
    QSqlQuery& query = outOfDate.run({QDate::currentDate()});
    const int id = SqlValues::column(query, QLatin1String("ID"));
    std::vector<int> points;
    while (query.next())
        points.push_back(query.value(id).toInt());
    return points;
}
