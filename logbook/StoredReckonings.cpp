#include "StoredReckonings.h"

#include "store/DatabaseConnection.h"

#include <QSqlQuery>

namespace StoredReckonings {

std::vector<Reckoning> ofMeter(DatabaseConnection& connection, int meterId) {
    QSqlQuery query = connection.execute(
        QStringLiteral("select s.CP_ID, s.RESERVED1, s.DISPLAYNR, d.MRTYPE, "
                       "cast(s.PRVDATE as date), s.PRVREADING, cast(s.NEWDATE as date), "
                       "s.NEWREADING, s.AMOUNT, s.COMMENTS, s.TARIFF, s.TOTALSUM "
                       "from SIMRECKONING s left join MDISPLAY d on d.ID = s.RESERVED1 "
                       "where s.METER_ID = :METER and s.VALID = 1 "
                       "order by s.NEWDATE desc, s.DISPLAYNR, s.RESERVED1"),
        {{QStringLiteral("METER"), meterId}});
    std::vector<Reckoning> reckonings;
    while (query.next()) {
        Reckoning reckoning;
        reckoning.display.pointId = query.value(0).toInt();
        reckoning.display.meterId = meterId;
        reckoning.display.displayId = query.value(1).toInt();
        reckoning.display.displayNumber = query.value(2).toString();
        reckoning.display.displayType = query.value(3).toString();
        reckoning.pair = {query.value(4).toDate(),     query.value(5).toString(),
                          query.value(6).toDate(),     query.value(7).toString(),
                          query.value(8).toLongLong(), query.value(9).toString()};
        reckoning.price = query.value(10).toDouble();
        reckoning.totalSum = query.value(11).toDouble();
        reckonings.push_back(std::move(reckoning));
    }
    return reckonings;
}

} // namespace StoredReckonings
