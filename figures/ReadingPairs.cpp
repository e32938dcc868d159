/*
 * Turns a display's stored readings into pairs of consecutive days, each with its kWh and the
 * remarks and marks that explain it. Readings without a day are dropped and those of impossible
 * days set aside; the rest are sorted by day and stored order, and of each day only the last
 * stored number counts. Every reading passed over leaves a remark that waits in a Pending until
 * the next pair is made. A step down is read as going over zero or as an exchange, judged by the
 * number of wheels, given or taken from the readings.
 */
#include "ReadingPairs.h"

#include "ReadingDays.h"
#include "ReadingNumber.h"
#include "ReckoningRemarks.h"

#include <algorithm>
#include <limits>

namespace {

// A pair's kWh, with a remark and a mark when it is not the plain difference.
struct Step {
    qint64 amount = 0;
    QString remark;
    ReckoningFlags flags;
};

// Remarks waiting for the pair they belong to, with their marks.
struct Pending {
    QStringList remarks;
    ReckoningFlags flags;

    void add(const QString& remark, ReckoningFlag flag) {
        remarks << remark;
        flags |= flag;
    }
};

qint64 powerOfTen(int digits) {
    qint64 result = 1;
    for (int i = 0; i < digits; ++i)
        result *= 10;
    return result;
}

Step stepBetween(const ReadingNumber& previous, const ReadingNumber& next, int digits) {
    Step step;
    if (next.value >= previous.value) {
        step.amount = next.value - previous.value;
    } else {
        // A register never shows fewer wheels than a reading of it does.
        const int wheels = std::max({digits, previous.digits, next.digits});
        const qint64 range = powerOfTen(wheels);
        const qint64 overZero = next.value + range - previous.value;
        // A step down of at most half the range reads as going over zero: with 5 wheels, 99950
        // then 30 gives 30 + 100000 - 99950 = 80 kWh; 40000 then 100 gives 60100, more than 50000,
        // so an exchange at 0.
        if (overZero <= range / 2)
            step = {overZero, ReckoningRemarks::rollover(wheels), ReckoningFlag::Rollover};
        else
            step = {0, ReckoningRemarks::exchange(), ReckoningFlag::Exchange};
    }
    // Checked after both paths: an amount above the 32-bit limit is set to 0 and marked.
    if (step.amount > std::numeric_limits<qint32>::max())
        step = {0, ReckoningRemarks::implausible(), ReckoningFlag::ImplausibleAmount};
    return step;
}

// An invalid today stands for the current date.
QDate dayOrToday(const QDate& today) {
    return today.isValid() ? today : QDate::currentDate();
}

// The readings without a day, which cannot be placed between others, and
// those of days no reading can have are taken out; the second are returned.
std::vector<DatedReading> takeOutImplausible(std::vector<DatedReading>& readings,
                                             const QDate& today) {
    // Dropped with no remark, unlike the readings of impossible days returned below.
    std::erase_if(readings, [](const DatedReading& reading) { return !reading.date.isValid(); });
    const auto implausible =
        std::stable_partition(readings.begin(), readings.end(), [&](const DatedReading& reading) {
            return ReadingDays::plausible(reading.date, today);
        });
    std::vector<DatedReading> outside(implausible, readings.end());
    readings.erase(implausible, readings.end());
    return outside;
}

// The marks a pair's days give: whether its months are an estimate, and
// whether it ends after today.
ReckoningFlags spanFlags(const QDate& previous, const QDate& next, const QDate& today) {
    ReckoningFlags flags;
    if (previous.daysTo(next) > ReckoningFlagRules::kEstimateDays)
        flags |= ReckoningFlag::Estimate;
    if (next > today)
        flags |= ReckoningFlag::AfterToday;
    return flags;
}

// The pairs of readings sorted by day; `pending` holds remarks for the first pair.
std::vector<ReadingPair> pairsOf(const std::vector<DatedReading>& readings, int digits,
                                 const QDate& today, Pending pending) {
    std::vector<std::optional<ReadingNumber>> numbers;
    numbers.reserve(readings.size());
    for (const DatedReading& reading : readings)
        numbers.push_back(ReadingNumber::parse(reading.reading));

    std::vector<ReadingPair> pairs;
    std::optional<size_t> previous;
    for (size_t first = 0; first < readings.size();) {
        size_t end = first;
        // The readings are sorted, so one day's readings sit together: [first, end) is the day.
        while (end < readings.size() && readings[end].date == readings[first].date)
            ++end;
        std::optional<size_t> counting; // the day's last stored number
        // Searched from the day's end, so the highest id that parses wins; a day with no number
        // adds no reading, and its remarks wait for the next pair.
        for (size_t i = end; i-- > first && !counting;) {
            if (numbers[i])
                counting = i;
        }
        for (size_t i = first; i < end; ++i) {
            if (i == counting)
                continue;
            const DatedReading& other = readings[i];
            if (numbers[i])
                pending.add(ReckoningRemarks::replacedSameDay(other.reading, other.date),
                            ReckoningFlag::ReplacedSameDay);
            else
                pending.add(ReckoningRemarks::notANumber(other.reading, other.date),
                            ReckoningFlag::NotANumber);
        }
        if (counting) {
            // The first counting reading only opens the chain; remarks gathered before it go into
            // the first pair.
            if (previous) {
                const Step step = stepBetween(*numbers[*previous], *numbers[*counting], digits);
                // The step's remark joins the waiting ones; its flag is added on its own beside
                // the span's, and everything is cleared once the pair holds it.
                if (!step.remark.isEmpty())
                    pending.remarks << step.remark;
                const QDate& previousDay = readings[*previous].date;
                const QDate& newDay = readings[*counting].date;
                pairs.push_back(
                    {previousDay, readings[*previous].reading, newDay, readings[*counting].reading,
                     step.amount, pending.remarks.join(ReckoningRemarks::separator()),
                     pending.flags | step.flags | spanFlags(previousDay, newDay, today)});
                pending = {};
            }
            previous = counting;
        }
        first = end;
    }
    return pairs;
}

} // namespace

namespace ReadingPairs {

// 0 for a step up; for a step down, the amount stepBetween gives, which is 0 for an exchange or an
// implausible amount.
qint64 amountGoingRound(const ReadingNumber& previous, const ReadingNumber& next, int digits) {
    return next.value < previous.value ? stepBetween(previous, next, digits).amount : 0;
}

void sortByDay(std::vector<DatedReading>& readings) {
    std::sort(readings.begin(), readings.end(), [](const DatedReading& a, const DatedReading& b) {
        // Ties on a day go by id, so the reading stored later comes last and pairsOf takes it.
        return a.date != b.date ? a.date < b.date : a.id < b.id;
    });
}

int digitsShown(const std::vector<DatedReading>& readings, const QDate& today) {
    const QDate reference = dayOrToday(today);
    int digits = 0;
    for (const DatedReading& reading : readings) {
        // Readings of impossible days are ignored, so such an entry cannot widen the wheels; 0
        // when nothing parses.
        if (!ReadingDays::plausible(reading.date, reference))
            continue;
        if (const std::optional<ReadingNumber> number = ReadingNumber::parse(reading.reading))
            digits = std::max(digits, number->digits);
    }
    return digits;
}

std::vector<ReadingPair> of(std::vector<DatedReading> readings, const Rules& rules) {
    const QDate today = dayOrToday(rules.today);
    std::vector<DatedReading> outside = takeOutImplausible(readings, today);
    sortByDay(readings);
    sortByDay(outside);
    Pending pending;
    // Sorted first, so the set-aside readings are remarked in day order in the first pair.
    for (const DatedReading& reading : outside)
        pending.add(ReckoningRemarks::implausibleDate(reading.reading, reading.date),
                    ReckoningFlag::ImplausibleDate);
    // A positive rules.digits overrides what the readings show.
    const int digits = rules.digits > 0 ? rules.digits : digitsShown(readings, today);
    return pairsOf(readings, digits, today, pending);
}

std::vector<ReadingPair> from(std::vector<DatedReading> readings, const QDate& day,
                              const Rules& rules) {
    const QDate today = dayOrToday(rules.today);
    // Named in the first pair, which is not among these.
    takeOutImplausible(readings, today);
    sortByDay(readings);
    const auto dayStart =
        std::find_if(readings.begin(), readings.end(),
                     [&](const DatedReading& reading) { return reading.date >= day; });
    const auto dayEnd = std::find_if(
        dayStart, readings.end(), [&](const DatedReading& reading) { return reading.date > day; });
    // Of that day only the number that counts: the others belong to the
    // unchanged pair that ends there.
    auto counting = dayEnd;
    // Example: 03.02 holding 250 and then "x", and 01.03 holding 300; from 03.02 gives the single
    // pair 250 to 300.
    while (counting != dayStart && !ReadingNumber::parse((counting - 1)->reading))
        --counting;
    std::vector<DatedReading> window;
    // A day with no number keeps all its entries, so they are remarked in the first pair; a day
    // with no readings at all starts at the next reading.
    if (counting != dayStart)
        window.push_back(*(counting - 1));
    else
        window.assign(dayStart, dayEnd);
    window.insert(window.end(), dayEnd, readings.end());
    // Worked out from the window's readings alone when the rules give none.
    const int digits = rules.digits > 0 ? rules.digits : digitsShown(window, today);
    return pairsOf(window, digits, today, {});
}

} // namespace ReadingPairs
