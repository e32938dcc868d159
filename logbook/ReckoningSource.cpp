#include "ReckoningSource.h"

#include "Columns.h"
#include "ExpectedReading.h"
#include "MeterRegisters.h"
#include "ReadingPairs.h"
#include "ReckoningRemarks.h"
#include "SqlValues.h"
#include "TariffLog.h"
#include "store/NamedColumns.h"
#include "store/PreparedStatement.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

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

// Which of the pairs lie far outside what the pairs before them led to
// expect. Each is judged against the three years before it only, which keeps
// a long daily history from being read over and over. With `earlier` holding
// only the pairs of the season and of the recent months, nothing is judged
// when a judgement could lean on others.
std::optional<std::vector<bool>> outliersAmong(const std::vector<ReadingPair>& earlierPairs,
                                               const std::vector<ReadingPair>& pairs,
                                               bool seasonAndRecentOnly) {
    using Figures = ExpectedReading::Figures;
    std::vector<Figures> earlier = ExpectedReading::figuresOf(earlierPairs);
    earlier.reserve(earlier.size() + pairs.size());
    std::vector<bool> outliers;
    size_t first = 0;
    for (const ReadingPair& pair : pairs) {
        const Figures judged = Figures::of(pair);
        const qint64 historyStart = pair.previousDate.addYears(-3).toJulianDay();
        while (first < earlier.size() && earlier[first].previousDay < historyStart)
            ++first;
        const std::span<const Figures> before = std::span(earlier).subspan(first);
        if (seasonAndRecentOnly && !ExpectedReading::leansOnSeasonAndRecentPairs(judged, before))
            return std::nullopt;
        outliers.push_back(ExpectedReading::isOutlier(judged, before));
        earlier.push_back(judged);
    }
    return outliers;
}

void remarkOutliers(const std::vector<bool>& outliers, std::vector<ReadingPair>& pairs) {
    for (size_t index = 0; index < pairs.size(); ++index) {
        if (outliers[index])
            addRemark(pairs[index].comments, ReckoningRemarks::outsideExpectedRange());
    }
}

// The remark on the price of a pair of a display that counts.
QString priceRemark(const PriceList::Cost& cost, int days) {
    if (cost.unpricedDays >= days)
        return ReckoningRemarks::noPrice();
    return cost.unpricedDays > 0 ? ReckoningRemarks::unpricedDays(cost.unpricedDays) : QString();
}

} // namespace

// The displays asked for (every display without a list). What a display
// counts as depends on the other displays of its meter: those are read only
// for a meter whose total register is asked for without its day and night
// registers, as when a page lists the total register alone.
ReckoningSource::Displays
ReckoningSource::loadDisplays(const std::optional<std::vector<int>>& displayIds) {
    QString sql = kDisplaySelect;
    QVariantList values;
    if (displayIds) {
        sql += QStringLiteral(" and d.ID in (%1)").arg(SqlValues::placeholders(displayIds->size()));
        values = valuesOf(*displayIds);
    }
    sql += QStringLiteral(" order by m.CP_ID, d.METER_ID, d.ID");
    PreparedStatement select(m_connection, sql);
    QSqlQuery& query = select.run(values);
    const NamedColumns column(query);
    const int id = column["ID"];
    const int meter = column["METER_ID"];
    const int number = column["DISPLAYNR"];
    const int type = column["MRTYPE"];
    const int point = column["CP_ID"];
    const int digits = column["DIGITS"];
    const int package = column["ENPACKAGE"];
    Displays loaded;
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
        loaded.asked.push_back(std::move(display));
    }
    if (displayIds)
        addOtherTypes(meterTypes);
    for (Display& display : loaded.asked) {
        display.countsAs =
            MeterRegisters(meterTypes.value(display.meterId)).countsAs(display.displayType);
    }
    return loaded;
}

// The types of every display of the meters whose asked displays do not
// settle what each counts as.
void ReckoningSource::addOtherTypes(QHash<int, QStringList>& meterTypes) {
    QVariantList unsettled;
    for (auto it = meterTypes.cbegin(); it != meterTypes.cend(); ++it) {
        const bool total = std::ranges::any_of(
            *it, [](const QString& type) { return EnergyKinds::of(type) == EnergyKind::AllDay; });
        if (total && !MeterRegisters(*it).hasDayAndNight())
            unsettled << it.key();
    }
    if (unsettled.isEmpty())
        return;
    PreparedStatement select(
        m_connection, QStringLiteral("select METER_ID, MRTYPE from MDISPLAY where VALID = 1 and "
                                     "METER_ID in (%1)")
                          .arg(SqlValues::placeholders(static_cast<size_t>(unsettled.size()))));
    QSqlQuery& query = select.run(unsettled);
    const NamedColumns column(query);
    const int meter = column["METER_ID"];
    const int type = column["MRTYPE"];
    for (const QVariant& id : std::as_const(unsettled))
        meterTypes[id.toInt()].clear();
    while (query.next())
        meterTypes[query.value(meter).toInt()] << query.value(type).toString();
}

void ReckoningSource::readReadings(const std::optional<std::vector<int>>& displayIds,
                                   const QHash<int, Reckoned>& from, const Displays& displays,
                                   Result& result) {
    const auto take = [&result](QSqlQuery& query) {
        const NamedColumns queryColumns(query);
        const int display = queryColumns["MDISPLAY_ID"];
        const int id = queryColumns["ID"];
        const int day = queryColumns["READING_DAY"];
        const int reading = queryColumns["READING"];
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
    if (start != result.from.constEnd())
        remarkOutliersAfter(display.displayId, *start, pairs);
    else
        remarkOutliers(*outliersAmong({}, pairs, false), pairs);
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

// New pairs are judged against the stored ones of their season and of the
// recent months first: a few dozen rows, where three years of a daily
// history are a thousand. The three years are read only when a judgement
// could lean on other pairs.
void ReckoningSource::remarkOutliersAfter(int displayId, const QDate& start,
                                          std::vector<ReadingPair>& pairs) {
    unsigned months = 0;
    for (const ReadingPair& pair : pairs)
        months |= ExpectedReading::seasonMonths(pair.previousDate, pair.newDate);
    std::optional<std::vector<bool>> outliers =
        outliersAmong(storedPairsOfSeason(displayId, start, months), pairs, true);
    if (!outliers)
        outliers = outliersAmong(storedPairsBefore(displayId, start), pairs, false);
    remarkOutliers(*outliers, pairs);
}

// The display's stored pairs that end on or before the day, oldest first, as
// far back as an outlier is judged against. The lower bound on NEWDATE
// follows from the one on PRVDATE; written out, it keeps the engine on the
// index's three years instead of the display's whole history.
std::vector<ReadingPair> ReckoningSource::storedPairsBefore(int displayId, const QDate& day) {
    PreparedStatement select(
        m_connection, QStringLiteral("select PRVDATE, NEWDATE, AMOUNT, COMMENTS from SIMRECKONING "
                                     "where %1 = ? and VALID = 1 and NEWDATE <= ? and NEWDATE >= ? "
                                     "and PRVDATE >= ? order by NEWDATE")
                          .arg(Columns::Reckoning::displayId));
    const QVariant historyStart = SqlValues::midnight(day.addYears(-3));
    return pairsOf(select.run({displayId, SqlValues::midnight(day), historyStart, historyStart}));
}

// Of those, the pairs of the last three months before the day and the pairs
// whose middle day falls in one of the months (bit n for month n): all that a
// judgement of a pair from the day on leans on, unless it leans on the newest
// pair alone or on too few.
std::vector<ReadingPair> ReckoningSource::storedPairsOfSeason(int displayId, const QDate& day,
                                                              unsigned months) {
    PreparedStatement select(
        m_connection,
        QStringLiteral(
            "select PRVDATE, NEWDATE, AMOUNT, COMMENTS from SIMRECKONING "
            "where %1 = ? and VALID = 1 and NEWDATE <= ? and NEWDATE >= ? and "
            "PRVDATE >= ? and (NEWDATE > ? or bin_and(?, bin_shl(1, extract(month from dateadd("
            "datediff(day from PRVDATE to NEWDATE) / 2 day to PRVDATE)))) <> 0) "
            "order by NEWDATE")
            .arg(Columns::Reckoning::displayId));
    const QVariant historyStart = SqlValues::midnight(day.addYears(-3));
    return pairsOf(select.run({displayId, SqlValues::midnight(day), historyStart, historyStart,
                               SqlValues::midnight(day.addMonths(-3)), qlonglong(months)}));
}

std::vector<ReadingPair> ReckoningSource::pairsOf(QSqlQuery& query) {
    const NamedColumns column(query);
    const int previousDate = column[Columns::Reckoning::previousDate];
    const int newDate = column[Columns::Reckoning::newDate];
    const int amount = column[Columns::Reckoning::amount];
    const int comments = column[Columns::Reckoning::comments];
    std::vector<ReadingPair> pairs;
    while (query.next()) {
        ReadingPair pair;
        pair.previousDate = query.value(previousDate).toDate();
        pair.newDate = query.value(newDate).toDate();
        pair.amount = query.value(amount).toLongLong();
        pair.comments = query.value(comments).toString();
        pairs.push_back(std::move(pair));
    }
    return pairs;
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
