/*
 * Predicts a meter reading on a given day from the daily use of earlier reading pairs, together
 * with a low-to-high band. It also flags pairs whose amount falls far outside that band. Figures
 * reduces each pair to day numbers, a middle month and an amount. of prefers pairs from the same
 * months of earlier years, then those of the last few months, then the newest pair alone.
 * isOutlier and leansOnSeasonAndRecentPairs run of over the earlier pairs, from a pair's first day
 * to its last with a reading of 0, so the band is in kWh for that pair alone.
 */
#include "ExpectedReading.h"

#include "ReckoningFlags.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEarlierYearDays = 300;
constexpr int kHistoryYears = 3;
constexpr int kRecentMonths = 3;
constexpr double kLeastSpread = 0.2;
constexpr double kOutlierFactor = 2.0;

// The calendar months from the first day to the last (bit n for month n).
unsigned monthsBetween(const QDate& first, const QDate& last) {
    unsigned months = 0;
    int count = 0;
    for (QDate month(first.year(), first.month(), 1); month <= last && count < 12;
         month = month.addMonths(1), ++count)
        months |= 1u << month.month();
    // When first's month starts after last, only last's month is set.
    return months != 0 ? months : 1u << last.month();
}

// Kilowatt-hours and days of the pairs chosen, with their lowest and highest
// daily figure. Summed in one pass, without copies: outliers are judged for
// every pair of a history, each against the years before it.
struct Use {
    qint64 kwh = 0;
    qint64 days = 0;
    int pairs = 0;
    double lowest = 0;
    double highest = 0;

    void add(const ExpectedReading::Figures& pair) {
        const double perDay = double(pair.amount) / pair.days();
        // The first pair added sets both lowest and highest.
        lowest = pairs == 0 ? perDay : std::min(lowest, perDay);
        highest = pairs == 0 ? perDay : std::max(highest, perDay);
        kwh += pair.amount;
        days += pair.days();
        ++pairs;
    }
};

} // namespace

// An amount the reckoning set to 0 (an exchange, an implausible step) says
// nothing about the household's use.
ExpectedReading::Figures ExpectedReading::Figures::of(const ReadingPair& pair) {
    Figures figures;
    figures.previousDay = pair.previousDate.toJulianDay();
    figures.newDay = pair.newDate.toJulianDay();
    // Halved with integer division, so a 31-day pair's middle is 15 days after its start.
    const QDate middle = pair.previousDate.addDays(pair.days() / 2);
    figures.middleDay = middle.toJulianDay();
    figures.middleMonth = middle.month();
    figures.amount = pair.amount;
    figures.measuresUse =
        pair.days() > 0 &&
        !(pair.flags & (ReckoningFlag::Exchange | ReckoningFlag::ImplausibleAmount));
    return figures;
}

std::vector<ExpectedReading::Figures>
ExpectedReading::figuresOf(std::span<const ReadingPair> pairs) {
    std::vector<Figures> figures;
    figures.reserve(pairs.size());
    for (const ReadingPair& pair : pairs)
        figures.push_back(Figures::of(pair));
    return figures;
}

ExpectedReading ExpectedReading::of(std::span<const ReadingPair> pairs, const QDate& lastDay,
                                    qint64 lastReading, const QDate& day) {
    return of(figuresOf(pairs), lastDay, lastReading, day);
}

ExpectedReading ExpectedReading::of(std::span<const Figures> pairs, const QDate& lastDay,
                                    qint64 lastReading, const QDate& day) {
    ExpectedReading expectation;
    // Invalid dates leave the expectation at its defaults.
    if (!lastDay.isValid() || !day.isValid())
        return expectation;
    const qint64 last = lastDay.toJulianDay();
    const qint64 historyStart = lastDay.addYears(-kHistoryYears).toJulianDay();
    const qint64 earlierYear = last - kEarlierYearDays;
    const qint64 recentStart = lastDay.addMonths(-kRecentMonths).toJulianDay();
    const unsigned months = monthsBetween(lastDay, day);
    Use season;
    Use recent;
    const Figures* latest = nullptr;
    for (const Figures& pair : pairs) {
        // Only pairs that measure use, end by lastDay and start no earlier than kHistoryYears
        // before it are counted.
        if (!pair.measuresUse || pair.newDay > last || pair.previousDay < historyStart)
            continue;
        ++expectation.m_measured;
        // Season pairs have their middle more than kEarlierYearDays before lastDay, in one of the
        // months the prediction spans. A pair can also count as recent.
        if (pair.middleDay < earlierYear && (months & (1u << pair.middleMonth)) != 0)
            season.add(pair);
        if (pair.newDay > recentStart)
            recent.add(pair);
        if (!latest || pair.newDay > latest->newDay)
            latest = &pair;
    }
    // When neither group has a pair, the newest one stands in alone.
    if (season.pairs == 0 && recent.pairs == 0 && latest) {
        recent.add(*latest);
        expectation.m_fromNewestPairAlone = true;
    }
    const Use& chosen = season.pairs > 0 ? season : recent;
    if (chosen.pairs == 0)
        return expectation;
    expectation.m_basis = season.pairs > 0 ? Basis::SameSeason : Basis::RecentMonths;
    expectation.m_pairsUsed = chosen.pairs;
    expectation.m_perDay = double(chosen.kwh) / double(chosen.days);
    // The band is at least kLeastSpread on each side of the average. An average of 10 kWh/day with
    // pairs from 9 to 10.5 gives a band of 8 to 12. Over 30 days from 5000, that means expected
    // 5300, low 5240 and high 5360.
    const double lowest = std::min(chosen.lowest, expectation.m_perDay * (1.0 - kLeastSpread));
    const double highest = std::max(chosen.highest, expectation.m_perDay * (1.0 + kLeastSpread));
    // A day before lastDay counts as 0 days.
    expectation.m_days = static_cast<int>(std::max<qint64>(0, lastDay.daysTo(day)));
    const double elapsed = expectation.m_days;
    expectation.m_expected = lastReading + std::llround(expectation.m_perDay * elapsed);
    expectation.m_low = lastReading + static_cast<qint64>(std::floor(lowest * elapsed));
    expectation.m_high = lastReading + static_cast<qint64>(std::ceil(highest * elapsed));
    return expectation;
}

bool ExpectedReading::isOutlier(const ReadingPair& pair, std::span<const ReadingPair> earlier) {
    return isOutlier(Figures::of(pair), figuresOf(earlier));
}

bool ExpectedReading::isOutlier(const Figures& pair, std::span<const Figures> earlier) {
    if (!pair.measuresUse)
        return false;
    const ExpectedReading expectation =
        of(earlier, QDate::fromJulianDay(pair.previousDay), 0, QDate::fromJulianDay(pair.newDay));
    if (!expectation.known() || expectation.m_measured < kPairsForOutliers)
        return false;
    const auto amount = double(pair.amount);
    const double low = double(expectation.low());
    const double high = double(expectation.high());
    // With kOutlierFactor 2 and low 200, only an amount under 100 that is also at least
    // kOutlierMarginKwh short is too low. Both conditions must hold.
    const bool tooLow = amount < low / kOutlierFactor && low - amount >= kOutlierMarginKwh;
    const bool tooHigh = amount > high * kOutlierFactor && amount - high >= kOutlierMarginKwh;
    return tooLow || tooHigh;
}

bool ExpectedReading::leansOnSeasonAndRecentPairs(const Figures& pair,
                                                  std::span<const Figures> earlier) {
    // A pair that measures nothing is reported as true here.
    if (!pair.measuresUse)
        return true;
    const ExpectedReading expectation =
        of(earlier, QDate::fromJulianDay(pair.previousDay), 0, QDate::fromJulianDay(pair.newDay));
    return expectation.known() && expectation.m_measured >= kPairsForOutliers &&
           !expectation.m_fromNewestPairAlone;
}

unsigned ExpectedReading::seasonMonths(const QDate& first, const QDate& last) {
    return monthsBetween(first, last);
}
