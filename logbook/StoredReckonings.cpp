/*
 * Reads SIMRECKONING rows back into Reckoning values. ofMeter first loads the meter's context: its
 * valid point's energy package and the MRTYPE of each valid display, wrapped in MeterRegisters. It
 * then selects the meter's valid reckonings, joined to MDISPLAY, and fills each Reckoning's place,
 * pair, price, total and digits. ofHousehold and ofPointOfMeter share ofMeters, which lists meter
 * ids by a statement, calls ofMeter for each and merges the results newest first.
 */
#include "StoredReckonings.h"

#include "Columns.h"
#include "SqlValues.h"
#include "figures/MeterRegisters.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"
#include "store/PreparedStatement.h"

#include <QSqlQuery>
#include <algorithm>
#include <iterator>

namespace StoredReckonings {

namespace {

struct Meter {
    QString package;
    // Starts with no displays; meterOf always replaces it, even when the meter has no valid
    // display.
    MeterRegisters registers{QStringList()};
};

Meter meterOf(DatabaseConnection& connection, int meterId) {
    PreparedStatement packageOf(connection,
                                QStringLiteral("select c.ENPACKAGE from CP_METERS m join CP c on "
                                               "c.ID = m.CP_ID and c.VALID = 1 where m.ID = ?"));
    Meter meter;
    QSqlQuery& package = packageOf.run({meterId});
    // No row comes back when the meter is unknown or its point is not valid; the package then
    // stays an empty string.
    if (package.next())
        meter.package = package.value(NamedColumns(package)["ENPACKAGE"]).toString();
    PreparedStatement typesOf(
        connection, QStringLiteral("select MRTYPE from MDISPLAY where METER_ID = ? and VALID = 1"));
    QSqlQuery& types = typesOf.run({meterId});
    const NamedColumns typesColumns(types);
    const int type = typesColumns["MRTYPE"];
    QStringList all;
    while (types.next())
        all << types.value(type).toString();
    // Built from the types of every valid display of the meter, in the order the engine returns
    // them.
    meter.registers = MeterRegisters(all);
    return meter;
}

} // namespace

std::vector<Reckoning> ofMeter(DatabaseConnection& connection, int meterId) {
    const Meter meter = meterOf(connection, meterId);
    PreparedStatement select(
        connection,
        QStringLiteral("select s.CP_ID, s.%1 as DISPLAY_ID, s.DISPLAYNR, d.MRTYPE, "
                       "cast(s.PRVDATE as date) as PRV_DAY, s.PRVREADING, "
                       "cast(s.NEWDATE as date) as NEW_DAY, s.NEWREADING, s.AMOUNT, s.COMMENTS, "
                       "cast(s.TARIFF as double precision) as TARIFF, "
                       "cast(s.TOTALSUM as double precision) as TOTALSUM, s.%2 as DIGITS, "
                       "s.%3 as FLAGS "
                       "from SIMRECKONING s left join MDISPLAY d on d.ID = s.%1 "
                       "where s.METER_ID = ? and s.VALID = 1 "
                       "order by s.NEWDATE desc, s.DISPLAYNR, s.%1")
            .arg(Columns::Reckoning::displayId, Columns::Reckoning::registerDigits,
                 Columns::Reckoning::flags));
    QSqlQuery& query = select.run({meterId});
    const NamedColumns column(query);
    const int point = column["CP_ID"];
    const int display = column["DISPLAY_ID"];
    const int number = column["DISPLAYNR"];
    const int type = column["MRTYPE"];
    const int previousDay = column["PRV_DAY"];
    const int previousReading = column["PRVREADING"];
    const int newDay = column["NEW_DAY"];
    const int newReading = column["NEWREADING"];
    const int amount = column["AMOUNT"];
    const int comments = column["COMMENTS"];
    const int price = column["TARIFF"];
    const int totalSum = column["TOTALSUM"];
    const int digits = column["DIGITS"];
    const int flags = column["FLAGS"];
    std::vector<Reckoning> reckonings;
    while (query.next()) {
        Reckoning reckoning;
        DisplayPlace& place = reckoning.display;
        place.pointId = query.value(point).toInt();
        place.meterId = meterId;
        place.displayId = query.value(display).toInt();
        place.displayNumber = query.value(number).toString();
        place.displayType = query.value(type).toString();
        place.package = meter.package;
        // The pair's fields follow the order previous day, previous reading, new day, new reading,
        // amount, comments, flags; readings are kept as text.
        reckoning.pair = {query.value(previousDay).toDate(),
                          query.value(previousReading).toString(),
                          query.value(newDay).toDate(),
                          query.value(newReading).toString(),
                          query.value(amount).toLongLong(),
                          query.value(comments).toString(),
                          ReckoningFlags::fromInt(query.value(flags).toInt())};
        // The worked-out part of a total register counts as that part.
        if (reckoning.has(ReckoningFlag::WorkedOut)) {
            // A WorkedOut row takes the meter's worked-out kind, and its type name is replaced by
            // that kind's name instead of the stored MRTYPE.
            place.countsAs = meter.registers.workedOut();
            place.displayType = EnergyKinds::typeName(place.countsAs);
        } else {
            // Otherwise what the display counts as is found from its stored type among the meter's
            // registers.
            place.countsAs = meter.registers.countsAs(place.displayType);
        }
        reckoning.price = query.value(price).toDouble();
        reckoning.totalSum = query.value(totalSum).toDouble();
        reckoning.digits = query.value(digits).toInt();
        reckonings.push_back(std::move(reckoning));
    }
    return reckonings;
}

namespace {

// The reckonings of the meters the statement selects (their ids), newest first.
std::vector<Reckoning> ofMeters(DatabaseConnection& connection, const QString& sql,
                                const QVariantMap& values = {}) {
    // All meter ids are read before any ofMeter call, so the per-meter statements run after this
    // query has been walked.
    QSqlQuery meters = connection.execute(sql, values);
    std::vector<int> meterIds;
    while (meters.next())
        meterIds.push_back(meters.value(0).toInt());
    std::vector<Reckoning> reckonings;
    for (const int meterId : meterIds) {
        std::vector<Reckoning> ofOne = ofMeter(connection, meterId);
        reckonings.insert(reckonings.end(), std::make_move_iterator(ofOne.begin()),
                          std::make_move_iterator(ofOne.end()));
    }
    // The sort is stable: rows with the same new date keep their order, first by meter id as
    // listed and then by display number within a meter. A reckoning of meter 3 and one of meter 7
    // on the same day stay in that order.
    std::stable_sort(
        reckonings.begin(), reckonings.end(),
        [](const Reckoning& a, const Reckoning& b) { return a.pair.newDate > b.pair.newDate; });
    return reckonings;
}

} // namespace

std::vector<Reckoning> ofHousehold(DatabaseConnection& connection) {
    // Only meters of valid points are listed, ordered by id.
    return ofMeters(connection,
                    QStringLiteral("select m.ID from CP_METERS m join CP c on c.ID = m.CP_ID and "
                                   "c.VALID = 1 where m.VALID = 1 order by m.ID"));
}

std::vector<Reckoning> ofPointOfMeter(DatabaseConnection& connection, int meterId) {
    // The subquery finds the given meter's point whatever that meter's VALID. For an unknown meter
    // it yields NULL, no meter matches, and the result is empty.
    return ofMeters(connection,
                    QStringLiteral("select m.ID from CP_METERS m where m.VALID = 1 and m.CP_ID = "
                                   "(select CP_ID from CP_METERS where ID = :meter) order by m.ID"),
                    {{QStringLiteral("meter"), meterId}});
}

} // namespace StoredReckonings
