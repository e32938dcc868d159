/*
 * Turns counted reading pairs into per-meter daily arrays of kWh, euros and flags, then sums a
 * chosen set of meters into monthly rows, yearly rows and a forecast. The constructor first
 * spreads each pair evenly over its days, then marks the days every register of a meter covers,
 * then charges each point's fees on days already marked as read, so this order must hold.
 * household, ofPoint and ofMeter pick meters and pass them to figuresOf. figuresOf builds a
 * ScopeDays of summed days and running counts, which monthsOf, yearsOf and forecastOf query by day
 * index from m_first.
 */
#include "ConsumptionSummary.h"

#include "PriceList.h"
#include "Reckoning.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// Sums of a stretch of days.
struct DaySums {
    // kWh by position in EnergyKinds::counted, as in Day.
    std::array<double, 3> kwh{};
    double cost = 0;
    double fees = 0;
    BillParts::Euros parts{}; // the cost and the fees by part of the bill

    double totalKwh() const { return kwh[0] + kwh[1] + kwh[2]; }
};

// Running counts of days, so that the days of any period are counted at once.
class DayCounts {
public:
    // Running sums: m_before[d] is the number of counted days before day d. For counted days 0 and
    // 2 of 3, m_before is {0,1,1,2} and within(1,3) is 1.
    explicit DayCounts(size_t days) : m_before(days + 1, 0) {}
    // Each entry builds on the one before it, so days must be added in order from 0.
    void add(size_t day, bool counted) { m_before[day + 1] = m_before[day] + (counted ? 1 : 0); }
    // Those from day `from` up to, not including, `to`; both within the days.
    int within(int from, int to) const { return m_before[to] - m_before[from]; }

private:
    std::vector<int> m_before; // counted before each day
};

// The days a meter or a point covers: some of its registers, or all.
struct Unit {
    // Days on which some meter of the unit has a reading.
    DayCounts any;
    // Days the unit covers fully; a period is whole for the unit only when this equals its length.
    DayCounts complete;
};

// A NaN, infinite, zero or negative price charges nothing.
bool isChargedFee(const TariffPeriod& tariff, int pointId) {
    return tariff.isFee() && std::isfinite(tariff.price) && tariff.price > 0 &&
           tariff.chargedAtPoint(pointId);
}

// The euros of the fees on a day, by part: a day of February weighs more than
// one of March, so that a whole month carries a fee once.
BillParts::Euros feesOn(const std::vector<TariffPeriod>& fees, const QDate& day) {
    // A price of 2.80 adds 0.10 on each day of a 28-day February but about 0.0903 on each day of
    // March.
    BillParts::Euros euros{};
    for (const TariffPeriod& fee : fees) {
        if (fee.covers(day))
            euros[BillParts::indexOf(fee.part)] += fee.price / day.daysInMonth();
    }
    return euros;
}

// Serves both Day and DaySums, which share a parts array.
template <typename Sums> void addParts(Sums& sums, const BillParts::Euros& parts) {
    for (size_t part = 0; part < BillParts::count; ++part)
        sums.parts[part] += parts[part];
}

} // namespace

// The first pass finds the span of the history and registers each (point, meter) pair. Because the
// map is sorted, m_meters ends up ordered by point, then meter. chargeFees and figuresOf rely on
// that order to find a point's meters as one run.
ConsumptionSummary::ConsumptionSummary(const std::vector<PricedDays>& counted,
                                       const std::vector<TariffPeriod>& tariffs, const QDate& today)
    : m_today(today) {
    QDate first;
    QDate end;
    std::map<std::pair<int, int>, size_t> meterIndex; // by point and meter
    for (const PricedDays& days : counted) {
        // Other kinds and pairs without a day are ignored. The second pass applies the same test,
        // so meterIndex.at always finds its key.
        if (days.kind == EnergyKind::Other || days.from.daysTo(days.to) <= 0)
            continue;
        // A default QDate is invalid, which marks that no pair has been seen yet.
        first = first.isValid() ? std::min(first, days.from) : days.from;
        end = end.isValid() ? std::max(end, days.to) : days.to;
        meterIndex.emplace(std::pair(days.pointId, days.meterId), 0);
    }
    // Today is not over: a reading dated later completes nothing.
    if (!first.isValid() || today <= first)
        return;
    m_first = first;
    // From the first day up to the earlier of the last reading and today, today excluded. For
    // first Jan 1, end Mar 1 and today Feb 10, this gives 40 days.
    m_dayCount = indexOf(std::min(end, today));
    // Indices are assigned in map order only after all keys are known.
    for (auto& [meter, index] : meterIndex) {
        index = m_meters.size();
        m_meters.push_back({meter.first, meter.second, std::vector<Day>(size_t(m_dayCount))});
    }

    // The days each register covers, by meter, display and kind.
    std::map<std::tuple<size_t, int, EnergyKind>, std::vector<char>> registers;
    for (const PricedDays& days : counted) {
        if (days.kind == EnergyKind::Other || days.from.daysTo(days.to) <= 0)
            continue;
        const size_t meter = meterIndex.at({days.pointId, days.meterId});
        // One coverage vector per register, created on its first pair.
        std::vector<char>& covered = registers[{meter, days.displayId, days.kind}];
        if (covered.empty())
            covered.resize(size_t(m_dayCount), 0);
        spread(days, m_meters[meter], covered);
    }
    // complete starts as any and is then narrowed by each register. A day stays complete only when
    // every register the meter ever had in the history covers it.
    for (MeterDays& meter : m_meters) {
        for (Day& day : meter.days)
            day.complete = day.any;
    }
    for (const auto& [key, covered] : registers) {
        std::vector<Day>& days = m_meters[std::get<0>(key)].days;
        for (size_t day = 0; day < days.size(); ++day)
            days[day].complete = days[day].complete && covered[day];
    }
    // Fees need day.any, which only spread sets.
    chargeFees(tariffs);
}

ConsumptionSummary ConsumptionSummary::of(const std::vector<Reckoning>& reckonings,
                                          const std::vector<TariffPeriod>& tariffs,
                                          const QDate& today) {
    return {PricedDays::ofCounted(reckonings, PriceList(tariffs)), tariffs, today};
}

void ConsumptionSummary::spread(const PricedDays& counted, MeterDays& meter,
                                std::vector<char>& registerDays) {
    const int kind = EnergyKinds::indexOf(counted.kind);
    const qint64 pairDays = counted.from.daysTo(counted.to);
    // 300 kWh over 30 days gives 10 kWh on each day. A pair reaching past today still divides by
    // its full length, so the days cut off take their share with them.
    const double perDay = counted.kwh / static_cast<double>(pairDays);
    const bool estimate = pairDays > ConsumptionFigures::kLongestMeasuredPair;
    // Clipped to the history, so days before m_first and from today on are dropped.
    const int from = std::max(0, indexOf(counted.from));
    const int to = std::min(m_dayCount, indexOf(counted.to));
    // kWh and euros land only on days inside a price stretch, at that stretch's price and per-part
    // prices.
    for (const PriceList::Stretch& stretch : counted.prices) {
        const int stretchEnd = std::min(to, indexOf(stretch.to));
        for (int index = std::max(from, indexOf(stretch.from)); index < stretchEnd; ++index) {
            Day& day = meter.days[size_t(index)];
            day.kwh[size_t(kind)] += perDay;
            day.cost += perDay * stretch.price;
            for (size_t part = 0; part < BillParts::count; ++part)
                day.parts[part] += perDay * stretch.parts[part];
            // A day is unpriced when kWh fell on it at a price of zero or less.
            day.unpriced = day.unpriced || (stretch.price <= 0 && counted.kwh > 0);
        }
    }
    // Coverage and the estimate flag cover every day of the pair, whether or not a stretch priced
    // it.
    for (int index = from; index < to; ++index) {
        Day& day = meter.days[size_t(index)];
        day.any = true;
        day.estimate = day.estimate || estimate;
        registerDays[size_t(index)] = 1;
    }
}

// A point's fees once a day, on its lowest meter read that day.
void ConsumptionSummary::chargeFees(const std::vector<TariffPeriod>& tariffs) {
    // Walks each run of meters that share a point. This relies on m_meters being sorted by point.
    for (auto point = m_meters.begin(); point != m_meters.end();) {
        const auto pointEnd = std::find_if(point, m_meters.end(), [&](const MeterDays& meter) {
            return meter.pointId != point->pointId;
        });
        std::vector<TariffPeriod> fees;
        std::copy_if(
            tariffs.begin(), tariffs.end(), std::back_inserter(fees),
            [&](const TariffPeriod& tariff) { return isChargedFee(tariff, point->pointId); });
        // A point with no chargeable fee is skipped whole.
        for (int index = 0; !fees.empty() && index < m_dayCount; ++index) {
            // The first meter of the run read that day, which is the lowest meter id given the
            // sort order.
            const auto read = std::find_if(point, pointEnd, [index](const MeterDays& meter) {
                return meter.days[size_t(index)].any;
            });
            if (read == pointEnd)
                continue;
            Day& day = read->days[size_t(index)];
            const BillParts::Euros charged = feesOn(fees, m_first.addDays(index));
            day.fees += BillParts::sum(charged);
            addParts(day, charged);
        }
        point = pointEnd;
    }
}

ConsumptionFigures ConsumptionSummary::household() const {
    std::vector<const MeterDays*> all;
    for (const MeterDays& meter : m_meters)
        all.push_back(&meter);
    return figuresOf(all, true);
}

ConsumptionFigures ConsumptionSummary::ofPoint(int pointId) const {
    std::vector<const MeterDays*> ofPoint;
    for (const MeterDays& meter : m_meters) {
        if (meter.pointId == pointId)
            ofPoint.push_back(&meter);
    }
    return figuresOf(ofPoint, true);
}

// The same meter id under several points yields several units, one per entry, since units here are
// single meters.
ConsumptionFigures ConsumptionSummary::ofMeter(int meterId) const {
    std::vector<const MeterDays*> ofMeter;
    for (const MeterDays& meter : m_meters) {
        if (meter.meterId == meterId)
            ofMeter.push_back(&meter);
    }
    return figuresOf(ofMeter, false);
}

std::vector<std::pair<int, int>> ConsumptionSummary::meters() const {
    std::vector<std::pair<int, int>> all;
    for (const MeterDays& meter : m_meters)
        all.emplace_back(meter.pointId, meter.meterId);
    return all;
}

namespace {

// The days of the meters of one view, summed, with what tells whole periods.
class ScopeDays {
public:
    // Holds the per-day sums of one view, the running counts of covered, estimated and unpriced
    // days, and one Unit per meter or point. count must run after the flags are known; until then
    // the counting queries return 0.
    ScopeDays(const QDate& first, int dayCount)
        : m_first(first), m_dayCount(dayCount), m_days(size_t(dayCount)),
          m_covered(size_t(dayCount)), m_estimate(size_t(dayCount)), m_unpriced(size_t(dayCount)) {}

    template <typename Day> void add(const std::vector<Day>& days) {
        for (size_t index = 0; index < days.size(); ++index) {
            const Day& day = days[index];
            DaySums& sum = m_days[index];
            for (size_t kind = 0; kind < sum.kwh.size(); ++kind)
                sum.kwh[kind] += day.kwh[kind];
            sum.cost += day.cost;
            sum.fees += day.fees;
            addParts(sum, day.parts);
        }
    }
    void count(const std::vector<char>& covered, const std::vector<char>& estimate,
               const std::vector<char>& unpriced) {
        for (size_t index = 0; index < size_t(m_dayCount); ++index) {
            m_covered.add(index, covered[index]);
            m_estimate.add(index, estimate[index]);
            m_unpriced.add(index, unpriced[index]);
        }
    }
    void addUnit(Unit unit) { m_units.push_back(std::move(unit)); }

    int dayCount() const { return m_dayCount; }
    int indexOf(const QDate& day) const { return static_cast<int>(m_first.daysTo(day)); }
    QDate dayAt(int index) const { return m_first.addDays(index); }
    // Periods reaching outside the history count only their inside days. A month that starts
    // before m_first has a negative from, which becomes 0.
    int clipped(int index) const { return std::clamp(index, 0, m_dayCount); }
    int covered(int from, int to) const { return m_covered.within(clipped(from), clipped(to)); }
    int estimated(int from, int to) const { return m_estimate.within(clipped(from), clipped(to)); }
    int unpriced(int from, int to) const { return m_unpriced.within(clipped(from), clipped(to)); }
    // Not clipped: index must lie within the history.
    bool isCovered(int index) const { return m_covered.within(index, index + 1) > 0; }

    DaySums sum(int from, int to) const {
        DaySums sums;
        for (int index = clipped(from); index < clipped(to); ++index) {
            const DaySums& day = m_days[size_t(index)];
            for (size_t kind = 0; kind < sums.kwh.size(); ++kind)
                sums.kwh[kind] += day.kwh[kind];
            sums.cost += day.cost;
            sums.fees += day.fees;
            addParts(sums, day.parts);
        }
        return sums;
    }

    // Every meter or point with a day counted in the period covers all its days.
    bool whole(int from, int to) const {
        // A period reaching before the first day or past the last is never whole, so a history's
        // first partial month or year is never whole.
        if (from < 0 || to > m_dayCount || from >= to)
            return false;
        bool any = false;
        // Units with no day in the period do not matter. A unit read on 10 of a 31-day period's
        // days, but complete on only those 10, fails the period.
        for (const Unit& unit : m_units) {
            if (unit.any.within(from, to) == 0)
                continue;
            any = true;
            if (unit.complete.within(from, to) != to - from)
                return false;
        }
        // A period no unit touched is not whole.
        return any;
    }
    // Whole, and measured on every day.
    bool comparable(int from, int to) const { return whole(from, to) && estimated(from, to) == 0; }
    ConsumptionFigures::Totals totals(int from, int to) const {
        const DaySums sums = sum(from, to);
        // The euros include the fees, and the figures count as priced only when no day is
        // unpriced.
        return {sums.totalKwh(), sums.cost + sums.fees, unpriced(from, to) == 0};
    }

private:
    QDate m_first;
    int m_dayCount;
    std::vector<DaySums> m_days;
    DayCounts m_covered;
    DayCounts m_estimate;
    DayCounts m_unpriced;
    std::vector<Unit> m_units;
};

std::vector<ConsumptionFigures::Month> monthsOf(const ScopeDays& scope) {
    std::vector<ConsumptionFigures::Month> months;
    const QDate first = scope.dayAt(0);
    const QDate end = scope.dayAt(scope.dayCount());
    std::map<QDate, size_t> byMonth;
    // Calendar months from the first day's month until the end. The first month's from may be
    // negative and is clipped by the queries.
    for (QDate month(first.year(), first.month(), 1); month < end; month = month.addMonths(1)) {
        const int from = scope.indexOf(month);
        const int to = scope.indexOf(month.addMonths(1));
        ConsumptionFigures::Month row;
        row.days = scope.covered(from, to);
        // Months without a covered day get no row and no entry in byMonth.
        if (row.days == 0)
            continue;
        const DaySums sums = scope.sum(from, to);
        row.month = month;
        row.kwh = sums.kwh;
        row.cost = sums.cost;
        row.fees = sums.fees;
        row.parts = sums.parts;
        row.whole = scope.whole(from, to);
        row.estimate = scope.estimated(from, to) > 0;
        row.unpricedDays = scope.unpriced(from, to);
        // The same month a year earlier is used only when it has a row and that row reports
        // comparable().
        const auto earlier = byMonth.find(month.addYears(-1));
        if (earlier != byMonth.end() && months[earlier->second].comparable()) {
            const ConsumptionFigures::Month& before = months[earlier->second];
            row.yearBefore = {before.totalKwh(), before.totalCost(), before.unpricedDays == 0};
        }
        byMonth[month] = months.size();
        months.push_back(row);
    }
    return months;
}

// The latest covered index below to, or -1 when there is none.
int lastCoveredBefore(const ScopeDays& scope, int to) {
    int last = scope.clipped(to) - 1;
    while (last >= 0 && !scope.isCovered(last))
        --last;
    return last;
}

std::vector<ConsumptionFigures::Year> yearsOf(const ScopeDays& scope) {
    std::vector<ConsumptionFigures::Year> years;
    const int lastOfAll = lastCoveredBefore(scope, scope.dayCount());
    if (lastOfAll < 0)
        return years;
    // Calendar years from the first day's year up to the year of the last covered day.
    for (int number = scope.dayAt(0).year(); number <= scope.dayAt(lastOfAll).year(); ++number) {
        const int from = scope.indexOf(QDate(number, 1, 1));
        const int to = scope.indexOf(QDate(number + 1, 1, 1));
        ConsumptionFigures::Year year;
        year.year = number;
        year.days = scope.covered(from, to);
        if (year.days == 0)
            continue;
        int first = scope.clipped(from);
        // The loop ends because year.days > 0 guarantees a covered day in the year at or after
        // clipped(from).
        while (!scope.isCovered(first))
            ++first;
        const int last = lastCoveredBefore(scope, to);
        year.first = scope.dayAt(first);
        year.last = scope.dayAt(last);
        const DaySums sums = scope.sum(from, to);
        year.kwh = sums.totalKwh();
        year.cost = sums.cost + sums.fees;
        year.fees = sums.fees;
        year.whole = scope.whole(from, to);
        year.estimate = scope.estimated(from, to) > 0;
        year.unpricedDays = scope.unpriced(from, to);
        // A whole year, or the history's last one whole so far, against the
        // same days of the year before.
        const bool soFar = last == lastOfAll || last + 1 == to;
        // A year that begins before m_first has a negative from and is never compared.
        if (soFar && scope.comparable(from, last + 1)) {
            // The same days a year earlier, both ends inclusive. For a last covered day of June
            // 30, this runs from January 1 to June 30 of the year before.
            const QDate beforeFirst(number - 1, 1, 1);
            const QDate beforeLast = year.last.addYears(-1);
            const int beforeFrom = scope.indexOf(beforeFirst);
            const int beforeTo = scope.indexOf(beforeLast) + 1;
            if (scope.comparable(beforeFrom, beforeTo)) {
                year.before = scope.totals(beforeFrom, beforeTo);
                year.beforeFirst = beforeFirst;
                year.beforeLast = beforeLast;
            }
        }
        years.push_back(year);
    }
    return years;
}

std::optional<ConsumptionFigures::Forecast> forecastOf(const ScopeDays& scope, const QDate& today) {
    // The forecast works from the last covered day of the whole history.
    const int last = lastCoveredBefore(scope, scope.dayCount());
    if (last < 0)
        return std::nullopt;
    // The day after the last covered day.
    const QDate end = scope.dayAt(last + 1); // the newest reading counted
    const QDate newYear(today.year(), 1, 1);
    const QDate nextYear = newYear.addYears(1);
    const QDate partMonth(end.year(), end.month(), 1);
    // No forecast when the newest reading is more than two months old or falls outside today's
    // year. None either when this year so far is not comparable, or the year before is not
    // comparable from the current month onward.
    if (end < today.addMonths(-2) || end <= newYear || end >= nextYear ||
        !scope.comparable(scope.indexOf(newYear), last + 1) ||
        !scope.comparable(scope.indexOf(partMonth.addYears(-1)),
                          scope.indexOf(nextYear.addYears(-1))))
        return std::nullopt;
    ConsumptionFigures::Forecast forecast;
    forecast.year = today.year();
    forecast.lastDay = end.addDays(-1);
    const ConsumptionFigures::Totals soFar = scope.totals(scope.indexOf(newYear), last + 1);
    forecast.kwhSoFar = soFar.kwh;
    forecast.costSoFar = soFar.cost;
    forecast.kwh = soFar.kwh;
    forecast.cost = soFar.cost;
    // Each month from the current one to December adds last year's totals for that month, scaled
    // by the share of the month still to come. For end = April 11, April adds 20/30 of last April,
    // and May to December each add a whole month.
    for (QDate month = partMonth; month < nextYear; month = month.addMonths(1)) {
        const QDate next = month.addMonths(1);
        const ConsumptionFigures::Totals before =
            scope.totals(scope.indexOf(month.addYears(-1)), scope.indexOf(next.addYears(-1)));
        const double left = static_cast<double>(std::max(month, end).daysTo(next)) /
                            static_cast<double>(month.daysTo(next));
        forecast.kwh += before.kwh * left;
        forecast.cost += before.cost * left;
    }
    return forecast;
}

} // namespace

ConsumptionFigures ConsumptionSummary::figuresOf(const std::vector<const MeterDays*>& meters,
                                                 bool unitsArePoints) const {
    ConsumptionFigures figures;
    // An empty scope, or a history of no days, gives empty figures.
    if (meters.empty() || m_dayCount <= 0)
        return figures;
    const auto days = size_t(m_dayCount);
    ScopeDays scope(m_first, m_dayCount);
    std::vector<char> covered(days, 0);
    std::vector<char> estimate(days, 0);
    std::vector<char> unpriced(days, 0);
    // With points as units, each unit is a run of consecutive meters of one point. This relies on
    // the meters arriving in m_meters order.
    for (auto meter = meters.begin(); meter != meters.end();) {
        // A unit is a meter, or a point's meters together.
        const auto unitEnd = unitsArePoints
                                 ? std::find_if(meter, meters.end(),
                                                [&](const MeterDays* other) {
                                                    return other->pointId != (*meter)->pointId;
                                                })
                                 : meter + 1;
        Unit unit{DayCounts(days), DayCounts(days)};
        for (size_t index = 0; index < days; ++index) {
            bool any = false;
            bool complete = false;
            for (auto part = meter; part != unitEnd; ++part) {
                const Day& day = (*part)->days[index];
                // A point has a day, or covers it fully, when any one of its meters does.
                any = any || day.any;
                complete = complete || day.complete;
                // A day counts as an estimate only when a meter read that day.
                estimate[index] = estimate[index] || (day.any && day.estimate);
                unpriced[index] = unpriced[index] || day.unpriced;
            }
            unit.any.add(index, any);
            unit.complete.add(index, complete);
            covered[index] = covered[index] || any;
        }
        for (auto part = meter; part != unitEnd; ++part)
            scope.add((*part)->days);
        scope.addUnit(std::move(unit));
        meter = unitEnd;
    }
    // Counted once all units are merged, so the counts reflect every meter in the view.
    scope.count(covered, estimate, unpriced);
    figures.months = monthsOf(scope);
    figures.years = yearsOf(scope);
    figures.forecast = forecastOf(scope, m_today);
    return figures;
}
