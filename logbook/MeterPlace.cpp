#include "MeterPlace.h"

#include "store/DatabaseConnection.h"

#include <QSqlQuery>

std::vector<MeterPlace> MeterPlace::allStored(DatabaseConnection& connection) {
    QSqlQuery query = connection.execute(
        QStringLiteral("select c.ID, c.ADDR, m.ID, m.METERNR from CP_METERS m "
                       "join CP c on c.ID = m.CP_ID and c.VALID = 1 where m.VALID = 1 "
                       "order by c.ADDR, m.METERNR, m.ID"));
    std::vector<MeterPlace> places;
    while (query.next()) {
        places.push_back({query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt(),
                          query.value(3).toString()});
    }
    return places;
}
