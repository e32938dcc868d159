#pragma once

#include "ReadingPair.h"

#include <QDate>
#include <QtGlobal>
#include <span>
#include <vector>

// The reading a display should show on a day, from its last reading and its
// earlier pairs, so that a number can be checked before it is sent.
//
// The daily figure is the display's kWh per day in the same season: the
// pairs whose middle day falls, in an earlier year (more than 300 days before
// the last reading), in one of the calendar months from the last reading's
// day to the day asked for. Without such a pair it is the recent months: the
// pairs that end within three months before the last reading, else the last
// pair alone. Only pairs of the three years before the last reading count,
// and never a pair whose amount was set to 0 (an exchange, an implausible
// step). The figure is the pairs' kWh over their days together; the range
// runs from the lowest to the highest daily figure of those pairs, and never
// narrower than 20 % either side of it. Readings, range and expectation are
// whole kWh; a register that will go over zero meanwhile is not allowed for.
class ExpectedReading {
public:
    enum class Basis { None, SameSeason, RecentMonths };

    // What an expectation needs of a pair, worked out once: judging a
    // history looks at each pair again for every pair of the three years
    // after it.
    struct Figures {
        qint64 previousDay = 0; // Julian days
        qint64 newDay = 0;
        qint64 middleDay = 0;
        int middleMonth = 0;
        qint64 amount = 0;
        bool measuresUse = false;

        static Figures of(const ReadingPair& pair);
        int days() const { return static_cast<int>(newDay - previousDay); }
    };
    static std::vector<Figures> figuresOf(std::span<const ReadingPair> pairs);

    static ExpectedReading of(std::span<const ReadingPair> pairs, const QDate& lastDay,
                              qint64 lastReading, const QDate& day);
    static ExpectedReading of(std::span<const Figures> pairs, const QDate& lastDay,
                              qint64 lastReading, const QDate& day);

    // A pair is far outside the range expected from the pairs before it when
    // its kWh is below half the range's low end or above twice its high end,
    // and at least kOutlierMarginKwh from the range; judged only when the
    // display has at least kPairsForOutliers earlier pairs that measure use.
    static bool isOutlier(const ReadingPair& pair, std::span<const ReadingPair> earlier);
    static bool isOutlier(const Figures& pair, std::span<const Figures> earlier);
    static constexpr qint64 kOutlierMarginKwh = 10;
    static constexpr int kPairsForOutliers = 3;
    // Whether the pair's judgement leans only on earlier pairs of its season
    // and of the recent months, and on enough of them: then earlier pairs of
    // other days may be left out without changing it.
    static bool leansOnSeasonAndRecentPairs(const Figures& pair, std::span<const Figures> earlier);
    // The calendar months from the first day to the last whose earlier years
    // are the day's season (bit n for month n).
    static unsigned seasonMonths(const QDate& first, const QDate& last);

    bool known() const { return m_basis != Basis::None; }
    Basis basis() const { return m_basis; }
    int pairsUsed() const { return m_pairsUsed; }
    int days() const { return m_days; }
    double perDay() const { return m_perDay; }
    qint64 expected() const { return m_expected; }
    qint64 low() const { return m_low; }
    qint64 high() const { return m_high; }

private:
    Basis m_basis = Basis::None;
    int m_pairsUsed = 0;
    int m_measured = 0; // pairs of the three years that measure use
    bool m_fromNewestPairAlone = false;
    int m_days = 0;
    double m_perDay = 0;
    qint64 m_expected = 0;
    qint64 m_low = 0;
    qint64 m_high = 0;
};
