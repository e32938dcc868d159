/*
 * Reads every valid meter whose consumption point is also valid, ordered by the point's address,
 * then the meter number, then the meter id.
 */
#include "MeterPlace.h"

#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"

#include <QSqlQuery>

std::vector<MeterPlace> MeterPlace::allStored(DatabaseConnection& connection) {
    QSqlQuery query = connection.execute(QStringLiteral(
        "select c.ID as POINT_ID, c.ADDR, m.ID as METER_ID, m.METERNR from CP_METERS m "
        "join CP c on c.ID = m.CP_ID and c.VALID = 1 where m.VALID = 1 "
        "order by c.ADDR, m.METERNR, m.ID"));
    // Columns are found by their alias names, so the order of the select list does not matter.
    const NamedColumns column(query);
    std::vector<MeterPlace> places;
    while (query.next()) {
        places.push_back(
            {query.value(column["POINT_ID"]).toInt(), query.value(column["ADDR"]).toString(),
             query.value(column["METER_ID"]).toInt(), query.value(column["METERNR"]).toString()});
    }
    return places;
}
