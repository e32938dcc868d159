#include "ReckoningSource.h"

#include "MeterRegisters.h"
#include "ReadingPairs.h"
#include "ReckoningRemarks.h"
#include "SqlValues.h"
#include "TariffLog.h"
#include "store/PreparedStatement.h"

#include <QHash>
#include <QSqlQuery>
#include <cmath>

namespace {

// COMMENTS holds 200 characters.
constexpr qsizetype kCommentsLength = 200;

const QString kDisplaySelect =
    QStringLiteral("select d.ID, d.METER_ID, d.DISPLAYNR, d.MRTYPE, m.CP_ID, m.DIGITS, c.ENPACKAGE "
                   "from MDISPLAY d join CP_METERS m on m.ID = d.METER_ID and m.VALID = 1 "
                   "left join CP c on c.ID = m.CP_ID and c.VALID = 1 where d.VALID = 1");

const QString kReadingSelect =
    QStringLiteral("select MDISPLAY_ID, ID, cast(RDDATE as date) as READING_DAY, READING "
                   "from READINGS where VALID = 1");

QString fitted(const QString& comments) {
    return comments.size() <= kCommentsLength ? comments
                                              : comments.left(kCommentsLength - 1) + QChar(0x2026);
}

double roundedTo4(double value) {
    return std::round(value * 10000.0) / 10000.0;
}

QVariantList valuesOf(const std::vector<int>& ids) {
    QVariantList values;
    for (const int id : ids)
        values << id;
    return values;
}

void addRemark(QString& comments, const QString& remark) {
    if (remark.isEmpty())
        return;
    comments += (comments.isEmpty() ? QString() : ReckoningRemarks::separator()) + remark;
}

// The remark on the price of a pair of a display that counts.
QString priceRemark(const PriceList::Cost& cost, int days) {
    if (cost.unpricedDays >= days)
        return ReckoningRemarks::noPrice();
    return cost.unpricedDays > 0 ? ReckoningRemarks::unpricedDays(cost.unpricedDays) : QString();
}

} // namespace

// The displays asked for, with every display of their meters behind them:
// what a display counts as depends on the others.
ReckoningSource::Displays
ReckoningSource::loadDisplays(const std::optional<std::vector<int>>& displayIds) {
    QString sql = kDisplaySelect;
    QVariantList meters;
    if (displayIds) {
        PreparedStatement metersOf(m_connection,
                                   QStringLiteral("select distinct METER_ID from MDISPLAY "
                                                  "where ID in (%1)")
                                       .arg(SqlValues::placeholders(displayIds->size())));
        QSqlQuery& found = metersOf.run(valuesOf(*displayIds));
        while (found.next())
            meters << found.value(0);
        if (meters.isEmpty())
            return {};
        sql += QStringLiteral(" and d.METER_ID in (%1)")
                   .arg(SqlValues::placeholders(static_cast<size_t>(meters.size())));
    }
    sql += QStringLiteral(" order by m.CP_ID, d.METER_ID, d.ID");
    PreparedStatement select(m_connection, sql);
    QSqlQuery& query = select.run(meters);
    const int id = SqlValues::column(query, QLatin1String("ID"));
    const int meter = SqlValues::column(query, QLatin1String("METER_ID"));
    const int number = SqlValues::column(query, QLatin1String("DISPLAYNR"));
    const int type = SqlValues::column(query, QLatin1String("MRTYPE"));
    const int point = SqlValues::column(query, QLatin1String("CP_ID"));
    const int digits = SqlValues::column(query, QLatin1String("DIGITS"));
    const int package = SqlValues::column(query, QLatin1String("ENPACKAGE"));
    Displays loaded;
    std::vector<Display> all;
    QHash<int, QStringList> meterTypes;
    while (query.next()) {
        Display display;
        display.displayId = query.value(id).toInt();
        display.meterId = query.value(meter).toInt();
        display.pointId = query.value(point).toInt();
        display.displayNumber = query.value(number).toString();
        display.displayType = query.value(type).toString();
        display.package = query.value(package).toString();
        meterTypes[display.meterId] << display.displayType;
        if (const int set = query.value(digits).toInt(); set > 0)
            loaded.meterDigits.insert(display.meterId, set);
        all.push_back(std::move(display));
    }
    const QSet<int> asked =
        displayIds ? QSet<int>(displayIds->begin(), displayIds->end()) : QSet<int>();
    for (Display& display : all) {
        if (displayIds && !asked.contains(display.displayId))
            continue;
        display.countsAs =
            MeterRegisters(meterTypes.value(display.meterId)).countsAs(display.displayType);
        loaded.asked.push_back(std::move(display));
    }
    return loaded;
}

void ReckoningSource::readReadings(const std::optional<std::vector<int>>& displayIds,
                                   const QHash<int, Reckoned>& from, const Displays& displays,
                                   Result& result) {
    const auto take = [&result](QSqlQuery& query) {
        const int display = SqlValues::column(query, QLatin1String("MDISPLAY_ID"));
        const int id = SqlValues::column(query, QLatin1String("ID"));
        const int day = SqlValues::column(query, QLatin1String("READING_DAY"));
        const int reading = SqlValues::column(query, QLatin1String("READING"));
        while (query.next()) {
            const DatedReading read{query.value(id).toInt(), query.value(day).toDate(),
                                    query.value(reading).toString()};
            result.highestReadingId = std::max(result.highestReadingId, read.id);
            result.readings[query.value(display).toInt()].push_back(read);
        }
    };
    if (!displayIds) {
        PreparedStatement all(m_connection, kReadingSelect);
        take(all.run({}));
        return;
    }
    // Display by display, so that each reads only its readings from its
    // day on along the index, however long its history.
    PreparedStatement after(
        m_connection, kReadingSelect + QStringLiteral(" and MDISPLAY_ID = ? and RDDATE >= ?"));
    PreparedStatement whole(m_connection, kReadingSelect + QStringLiteral(" and MDISPLAY_ID = ?"));
    const QDate today = QDate::currentDate();
    for (const Display& display : displays.asked) {
        const int id = display.displayId;
        const auto start = from.constFind(id);
        if (start != from.constEnd()) {
            take(after.run({id, SqlValues::midnight(start->day)}));
            const int digits = displays.meterDigits.value(
                display.meterId, std::max(start->digits, ReadingPairs::digitsShown(
                                                             result.readings.value(id), today)));
            if (digits == start->digits) {
                result.from.insert(id, start->day);
                continue;
            }
            // A reading shows more digits than the pairs were reckoned
            // with: each of them may come out otherwise.
            result.readings.remove(id);
        }
        take(whole.run({id}));
    }
}

void ReckoningSource::reckon(const Display& display, int meterDigits,
                             const QHash<int, Reckoned>& from, Result& result) {
    const auto found = result.readings.constFind(display.displayId);
    if (found == result.readings.constEnd())
        return;
    const QDate today = QDate::currentDate();
    const auto start = result.from.constFind(display.displayId);
    ReadingPairs::Rules rules{meterDigits, today};
    if (rules.digits == 0) {
        rules.digits = start != result.from.constEnd() ? from.value(display.displayId).digits
                                                       : ReadingPairs::digitsShown(*found, today);
    }
    std::vector<ReadingPair> pairs = start != result.from.constEnd()
                                         ? ReadingPairs::from(*found, *start, rules)
                                         : ReadingPairs::of(*found, rules);
    const PriceList displayPrices = result.prices.applying(display.package, display.countsAs);
    const QString roleRemark = MeterRegisters::remarkFor(display.displayType, display.countsAs);
    for (ReadingPair& pair : pairs) {
        const PriceList::Cost cost =
            displayPrices.costOf(pair.previousDate, pair.newDate, pair.amount);
        addRemark(pair.comments,
                  roleRemark.isEmpty() ? priceRemark(cost, pair.days()) : roleRemark);
        pair.comments = fitted(pair.comments);
        result.reckonings.push_back({display, std::move(pair), roundedTo4(cost.averagePrice),
                                     roundedTo4(cost.total), rules.digits});
    }
}

ReckoningSource::Result ReckoningSource::compute(const std::optional<std::vector<int>>& displayIds,
                                                 const QHash<int, Reckoned>& from) {
    Result result;
    if (displayIds && displayIds->empty())
        return result;
    const Displays displays = loadDisplays(displayIds);
    result.displays = displays.asked;
    readReadings(displayIds, from, displays, result);
    for (std::vector<DatedReading>& readings : result.readings)
        ReadingPairs::sortByDay(readings);
    result.prices = PriceList(TariffLog::load(m_connection));
    for (const Display& display : result.displays)
        reckon(display, displays.meterDigits.value(display.meterId), from, result);
    return result;
}
