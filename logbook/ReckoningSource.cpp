#include "ReckoningSource.h"

#include "Columns.h"
#include "SqlValues.h"
#include "TariffLog.h"
#include "figures/DayShares.h"
#include "figures/ExpectedReading.h"
#include "figures/MeterRegisters.h"
#include "figures/ReadingPairs.h"
#include "figures/ReckoningRemarks.h"
#include "store/NamedColumns.h"
#include "store/PreparedStatement.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>

namespace {

const QString kDisplaySelect =
    QStringLiteral("select d.ID, d.METER_ID, d.DISPLAYNR, d.MRTYPE, m.CP_ID, m.DIGITS, c.ENPACKAGE "
                   "from MDISPLAY d join CP_METERS m on m.ID = d.METER_ID and m.VALID = 1 "
                   "left join CP c on c.ID = m.CP_ID and c.VALID = 1 where d.VALID = 1");

// A display's own stored pairs, the worked-out part of a total register
// left out; the conditions follow.
const QString kStoredPairSelect =
    QStringLiteral("select PRVDATE, NEWDATE, AMOUNT, COMMENTS, %2 from SIMRECKONING where %1 = ? "
                   "and VALID = 1 and bin_and(%2, %3) = 0 and ")
        .arg(Columns::Reckoning::displayId, Columns::Reckoning::flags)
        .arg(static_cast<int>(ReckoningFlag::WorkedOut));

const QString kDisplayOrder = QStringLiteral(" order by m.CP_ID, d.METER_ID, d.ID");

const QString kReadingSelect =
    QStringLiteral("select MDISPLAY_ID, ID, cast(RDDATE as date) as READING_DAY, READING "
                   "from READINGS where VALID = 1");

// Remarks longer than COMMENTS holds end in an ellipsis.
QString fitted(const QString& comments) {
    static const qsizetype length = Schema::reckonings().textLength(Columns::Reckoning::comments);
    return comments.size() <= length ? comments : comments.left(length - 1) + QChar(0x2026);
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

void addRemark(ReadingPair& pair, const QString& remark, ReckoningFlags flags) {
    pair.flags |= flags;
    if (remark.isEmpty())
        return;
    pair.comments += (pair.comments.isEmpty() ? QString() : ReckoningRemarks::separator()) + remark;
}

// The displays a statement of kDisplaySelect found, and the digits of their
// meters where set.
std::vector<DisplayPlace> displaysOf(QSqlQuery& query, QHash<int, int>& meterDigits) {
    const NamedColumns column(query);
    const int id = column["ID"];
    const int meter = column["METER_ID"];
    const int number = column["DISPLAYNR"];
    const int type = column["MRTYPE"];
    const int point = column["CP_ID"];
    const int digits = column["DIGITS"];
    const int package = column["ENPACKAGE"];
    std::vector<DisplayPlace> displays;
    while (query.next()) {
        DisplayPlace display;
        display.displayId = query.value(id).toInt();
        display.meterId = query.value(meter).toInt();
        display.pointId = query.value(point).toInt();
        display.displayNumber = query.value(number).toString();
        display.displayType = query.value(type).toString();
        display.package = query.value(package).toString();
        if (const int set = query.value(digits).toInt(); set > 0)
            meterDigits.insert(display.meterId, set);
        displays.push_back(std::move(display));
    }
    return displays;
}

QHash<int, QStringList> typesByMeter(const std::vector<DisplayPlace>& displays) {
    QHash<int, QStringList> types;
    for (const DisplayPlace& display : displays)
        types[display.meterId] << display.displayType;
    return types;
}

// The kWh the known part's pairs (each spread evenly over its days) give on
// the days of a total register's pairs, which come oldest first. Pairs of
// one register follow one another, so each list is walked once.
class KnownPart {
public:
    explicit KnownPart(std::vector<const std::vector<ReadingPair>*> registers)
        : m_registers(std::move(registers)), m_first(m_registers.size(), 0) {}

    qint64 within(const QDate& from, const QDate& to) {
        double kwh = 0;
        for (size_t index = 0; index < m_registers.size(); ++index) {
            const std::vector<ReadingPair>& pairs = *m_registers[index];
            size_t& first = m_first[index];
            while (first < pairs.size() && pairs[first].newDate <= from)
                ++first;
            for (size_t at = first; at < pairs.size() && pairs[at].previousDate < to; ++at) {
                const ReadingPair& pair = pairs[at];
                kwh += DayShares::within(pair.previousDate, pair.newDate, double(pair.amount), from,
                                         to);
            }
        }
        return std::llround(kwh);
    }

private:
    std::vector<const std::vector<ReadingPair>*> m_registers;
    std::vector<size_t> m_first;
};

// The part of each total pair the meter has no register for: the total
// minus the known part over the same days, never below 0.
std::vector<ReadingPair> workedOutPairs(const std::vector<ReadingPair>& totals, KnownPart known) {
    std::vector<ReadingPair> parts;
    parts.reserve(totals.size());
    for (const ReadingPair& total : totals) {
        ReadingPair part;
        part.previousDate = total.previousDate;
        part.newDate = total.newDate;
        part.amount =
            std::max<qint64>(0, total.amount - known.within(total.previousDate, total.newDate));
        part.flags = total.flags & (ReckoningFlag::Estimate | ReckoningFlag::AfterToday);
        addRemark(part, ReckoningRemarks::workedOut(), ReckoningFlag::WorkedOut);
        parts.push_back(std::move(part));
    }
    return parts;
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
            addRemark(pairs[index], ReckoningRemarks::outsideExpectedRange(),
                      ReckoningFlag::Outlier);
    }
}

// The remark on the price of a pair of a display that counts.
void remarkPrice(ReadingPair& pair, const PriceList::Cost& cost) {
    if (cost.unpricedDays >= pair.days())
        addRemark(pair, ReckoningRemarks::noPrice(), ReckoningFlag::NoPrice);
    else if (cost.unpricedDays > 0)
        addRemark(pair, ReckoningRemarks::unpricedDays(cost.unpricedDays),
                  ReckoningFlag::UnpricedDays);
}

// The worked-out part of a total register: rows of the total's display that
// count as the part the meter has no register for.
DisplayPlace workedOutDisplay(const DisplayPlace& total, EnergyKind part) {
    DisplayPlace display = total;
    display.displayType = EnergyKinds::typeName(part);
    display.countsAs = part;
    return display;
}

// The pairs of the meter's registers that count: the part it has.
KnownPart knownPartOf(int meterId, const QHash<int, std::vector<ReadingPair>>& pairs,
                      const std::vector<DisplayPlace>& displays) {
    std::vector<const std::vector<ReadingPair>*> registers;
    for (const DisplayPlace& display : displays) {
        if (display.meterId == meterId && display.countsAs != EnergyKind::Other) {
            const auto found = pairs.constFind(display.displayId);
            if (found != pairs.constEnd())
                registers.push_back(&*found);
        }
    }
    return KnownPart(std::move(registers));
}

} // namespace

// The displays asked for (every display without a list). What a display
// counts as depends on the other displays of its meter: those are read for a
// meter whose asked displays lack a day or a night register, as when a page
// lists the total register alone. A meter that works a part out of its total
// register is reckoned whole, every display of it: each part leans on the
// others' pairs.
ReckoningSource::Displays
ReckoningSource::loadDisplays(const std::optional<std::vector<int>>& displayIds) {
    QString sql = kDisplaySelect;
    QVariantList values;
    if (displayIds) {
        sql += QStringLiteral(" and d.ID in (%1)").arg(SqlValues::placeholders(displayIds->size()));
        values = valuesOf(*displayIds);
    }
    sql += kDisplayOrder;
    Displays loaded;
    {
        PreparedStatement select(m_connection, sql);
        loaded.asked = displaysOf(select.run(values), loaded.meterDigits);
    }
    QHash<int, QStringList> meterTypes = typesByMeter(loaded.asked);
    if (displayIds)
        addUnsettledMeters(meterTypes, loaded);
    for (auto it = meterTypes.cbegin(); it != meterTypes.cend(); ++it) {
        if (const EnergyKind part = MeterRegisters(*it).workedOut(); part != EnergyKind::Other)
            loaded.workedOut.insert(it.key(), part);
    }
    for (Display& display : loaded.asked) {
        display.countsAs =
            MeterRegisters(meterTypes.value(display.meterId)).countsAs(display.displayType);
    }
    return loaded;
}

// Every display of the meters whose asked displays do not settle what each
// counts as: their types, and the displays themselves where a part is worked
// out of the total register.
void ReckoningSource::addUnsettledMeters(QHash<int, QStringList>& meterTypes, Displays& loaded) {
    QVariantList unsettled;
    for (auto it = meterTypes.cbegin(); it != meterTypes.cend(); ++it) {
        if (!MeterRegisters(*it).hasDayAndNight())
            unsettled << it.key();
    }
    if (unsettled.isEmpty())
        return;
    PreparedStatement select(
        m_connection, kDisplaySelect +
                          QStringLiteral(" and d.METER_ID in (%1)")
                              .arg(SqlValues::placeholders(static_cast<size_t>(unsettled.size()))) +
                          kDisplayOrder);
    const std::vector<Display> all = displaysOf(select.run(unsettled), loaded.meterDigits);
    const QHash<int, QStringList> allTypes = typesByMeter(all);
    QSet<int> asked;
    for (const Display& display : loaded.asked)
        asked.insert(display.displayId);
    bool added = false;
    for (const Display& display : all) {
        if (MeterRegisters(allTypes.value(display.meterId)).workedOut() == EnergyKind::Other)
            continue;
        loaded.whole.insert(display.displayId);
        if (!asked.contains(display.displayId)) {
            loaded.asked.push_back(display);
            added = true;
        }
    }
    if (added) {
        std::ranges::sort(loaded.asked, {}, [](const Display& display) {
            return std::tuple(display.pointId, display.meterId, display.displayId);
        });
    }
    for (auto it = allTypes.cbegin(); it != allTypes.cend(); ++it)
        meterTypes.insert(it.key(), *it);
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
        const auto start = displays.whole.contains(id) ? from.constEnd() : from.constFind(id);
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

// The display's pairs with their remarks on the readings, on the register's
// digits and on outliers; nothing yet on prices.
std::vector<ReadingPair> ReckoningSource::pairsOfDisplay(const Display& display, int meterDigits,
                                                         const QHash<int, Reckoned>& from,
                                                         const Result& result, int& digits) {
    const auto found = result.readings.constFind(display.displayId);
    if (found == result.readings.constEnd())
        return {};
    const QDate today = QDate::currentDate();
    const auto start = result.from.constFind(display.displayId);
    ReadingPairs::Rules rules{meterDigits, today};
    if (rules.digits == 0) {
        rules.digits = start != result.from.constEnd() ? from.value(display.displayId).digits
                                                       : ReadingPairs::digitsShown(*found, today);
    }
    digits = rules.digits;
    std::vector<ReadingPair> pairs = start != result.from.constEnd()
                                         ? ReadingPairs::from(*found, *start, rules)
                                         : ReadingPairs::of(*found, rules);
    if (start != result.from.constEnd())
        remarkOutliersAfter(display.displayId, *start, pairs);
    else
        remarkOutliers(*outliersAmong({}, pairs, false), pairs);
    return pairs;
}

// Each pair priced at the display's prices, or said to count nowhere.
void ReckoningSource::addPriced(const Display& display, std::vector<ReadingPair> pairs, int digits,
                                Result& result) {
    const PriceList displayPrices = result.prices.applying(display.package, display.countsAs);
    const QString roleRemark = MeterRegisters::remarkFor(display.displayType, display.countsAs);
    const ReckoningFlags roleFlags =
        MeterRegisters::flagsFor(display.displayType, display.countsAs);
    for (ReadingPair& pair : pairs) {
        const PriceList::Cost cost =
            displayPrices.costOf(pair.previousDate, pair.newDate, pair.amount);
        if (display.countsAs != EnergyKind::Other)
            remarkPrice(pair, cost);
        else
            addRemark(pair, roleRemark, roleFlags);
        pair.comments = fitted(pair.comments);
        result.reckonings.push_back({display, std::move(pair), roundedTo4(cost.averagePrice),
                                     roundedTo4(cost.total), digits});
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
    PreparedStatement select(m_connection,
                             kStoredPairSelect + QStringLiteral("NEWDATE <= ? and NEWDATE >= ? and "
                                                                "PRVDATE >= ? order by NEWDATE"));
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
        kStoredPairSelect +
            QStringLiteral(
                "NEWDATE <= ? and NEWDATE >= ? and PRVDATE >= ? and (NEWDATE > ? or "
                "bin_and(?, bin_shl(1, extract(month from dateadd(datediff(day from PRVDATE to "
                "NEWDATE) / 2 day to PRVDATE)))) <> 0) order by NEWDATE"));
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
    const int flags = column[Columns::Reckoning::flags];
    std::vector<ReadingPair> pairs;
    while (query.next()) {
        ReadingPair pair;
        pair.previousDate = query.value(previousDate).toDate();
        pair.newDate = query.value(newDate).toDate();
        pair.amount = query.value(amount).toLongLong();
        pair.comments = query.value(comments).toString();
        pair.flags = ReckoningFlags::fromInt(query.value(flags).toInt());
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
    QHash<int, std::vector<ReadingPair>> pairs; // by display
    QHash<int, int> digits;                     // by display
    for (const Display& display : result.displays) {
        int used = 0;
        pairs.insert(display.displayId,
                     pairsOfDisplay(display, displays.meterDigits.value(display.meterId), from,
                                    result, used));
        digits.insert(display.displayId, used);
    }
    for (const Display& display : result.displays) {
        const int id = display.displayId;
        addPriced(display, pairs.value(id), digits.value(id), result);
        const auto part = displays.workedOut.constFind(display.meterId);
        if (part != displays.workedOut.constEnd() &&
            EnergyKinds::of(display.displayType) == EnergyKind::AllDay)
            addPriced(workedOutDisplay(display, *part),
                      workedOutPairs(pairs.value(id),
                                     knownPartOf(display.meterId, pairs, result.displays)),
                      digits.value(id), result);
    }
    return result;
}
