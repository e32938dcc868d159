#include "ReckoningSource.h"

#include "PriceList.h"
#include "ReadingPairs.h"
#include "ReckoningRemarks.h"
#include "SqlValues.h"
#include "TariffLog.h"
#include "store/DatabaseConnection.h"
#include "store/PreparedStatement.h"

#include <QHash>
#include <QSqlQuery>
#include <cmath>

namespace {

// COMMENTS holds 200 characters.
constexpr qsizetype kCommentsLength = 200;

QString fitted(const QString& comments) {
    return comments.size() <= kCommentsLength ? comments
                                              : comments.left(kCommentsLength - 1) + QChar(0x2026);
}

double roundedTo4(double value) {
    return std::round(value * 10000.0) / 10000.0;
}

} // namespace

std::vector<ReckoningSource::Display>
ReckoningSource::loadDisplays(const std::optional<std::vector<int>>& displayIds) {
    QVariantMap parameters;
    QString sql =
        QStringLiteral("select d.ID, d.METER_ID, d.DISPLAYNR, d.MRTYPE, m.CP_ID, c.ENPACKAGE "
                       "from MDISPLAY d join CP_METERS m on m.ID = d.METER_ID and m.VALID = 1 "
                       "left join CP c on c.ID = m.CP_ID and c.VALID = 1 where d.VALID = 1");
    if (displayIds)
        sql += QStringLiteral(" and d.ID in (") +
               SqlValues::boundList(QStringLiteral("D"), *displayIds, parameters) +
               QLatin1Char(')');
    sql += QStringLiteral(" order by m.CP_ID, d.METER_ID, d.ID");
    QSqlQuery query = m_connection.execute(sql, parameters);
    std::vector<Display> displays;
    while (query.next()) {
        Display display;
        display.displayId = query.value(0).toInt();
        display.meterId = query.value(1).toInt();
        display.pointId = query.value(4).toInt();
        display.displayNumber = query.value(2).toString();
        display.displayType = query.value(3).toString();
        display.package = query.value(5).toString();
        displays.push_back(std::move(display));
    }
    return displays;
}

ReckoningSource::Result ReckoningSource::compute(const std::optional<std::vector<int>>& displayIds,
                                                 const QHash<int, QDate>& from) {
    Result result;
    if (displayIds && displayIds->empty())
        return result;
    result.displays = loadDisplays(displayIds);

    const QString select = QStringLiteral(
        "select MDISPLAY_ID, ID, cast(RDDATE as date), READING from READINGS where VALID = 1");
    const auto take = [&result](QSqlQuery& query) {
        while (query.next()) {
            result.readings[query.value(0).toInt()].push_back(
                {query.value(1).toInt(), query.value(2).toDate(), query.value(3).toString()});
        }
    };
    if (displayIds) {
        // Display by display, so that each reads only its readings from its
        // day on along the index, however long its history.
        PreparedStatement after(m_connection,
                                select + QStringLiteral(" and MDISPLAY_ID = ? and RDDATE >= ?"));
        PreparedStatement whole(m_connection, select + QStringLiteral(" and MDISPLAY_ID = ?"));
        for (const int display : *displayIds) {
            const auto start = from.constFind(display);
            take(start != from.constEnd() ? after.run({display, SqlValues::midnight(*start)})
                                          : whole.run({display}));
        }
    } else {
        QSqlQuery all = m_connection.execute(select);
        take(all);
    }
    for (std::vector<DatedReading>& readings : result.readings)
        ReadingPairs::sortByDay(readings);

    const PriceList prices(TariffLog::load(m_connection));
    for (const Display& display : result.displays) {
        const auto found = result.readings.constFind(display.displayId);
        if (found == result.readings.constEnd())
            continue;
        const PriceList displayPrices =
            prices.applying(display.package, EnergyKinds::of(display.displayType));
        const auto start = from.constFind(display.displayId);
        for (ReadingPair& pair : ReadingPairs::of(
                 start == from.constEnd() ? *found : ReadingPairs::fromDay(*found, *start))) {
            const PriceList::Cost cost =
                displayPrices.costOf(pair.previousDate, pair.newDate, pair.amount);
            // Wholly unpriced is said by the price itself; a gap is worth a remark.
            if (cost.unpricedDays > 0 && cost.unpricedDays < pair.days()) {
                pair.comments +=
                    (pair.comments.isEmpty() ? QString() : ReckoningRemarks::separator()) +
                    ReckoningRemarks::unpricedDays(cost.unpricedDays);
            }
            pair.comments = fitted(pair.comments);
            result.reckonings.push_back(
                {display, std::move(pair), roundedTo4(cost.averagePrice), roundedTo4(cost.total)});
        }
    }
    return result;
}
