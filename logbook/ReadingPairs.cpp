/*
 * Turns one display's dated readings into pairs of consecutive numeric readings, each with the
 * amount consumed between them and remarks about readings left out. of and from first drop undated
 * readings and those on implausible days, sort the rest by day and then id, and settle the
 * register's digit count. pairsOf then walks the readings day by day and lets the last number on
 * each day count. stepBetween turns each step into an amount. Remarks gather in a pending list and
 * are joined into the next pair made; from rebuilds only the pairs after a given day.
 */
#include "ReadingPairs.h"

#include "ReadingDays.h"
#include "ReadingNumber.h"
#include "ReckoningRemarks.h"

#include <algorithm>
#include <limits>

namespace {

// An empty remark means a plain upward step.
struct Step {
    qint64 amount = 0;
    QString remark;
};

// With zero or fewer digits the loop does not run and the result is 1.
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
        if (overZero <= range / 2)
            step = {overZero, ReckoningRemarks::rollover(wheels)};
        else
            step.remark = ReckoningRemarks::exchange();
    }
    // Checked after both branches, so any step above the 32-bit maximum counts 0, and its remark
    // replaces a rollover remark.
    if (step.amount > std::numeric_limits<qint32>::max())
        step = {0, ReckoningRemarks::implausible()};
    return step;
}

QDate dayOrToday(const QDate& today) {
    // An invalid date, such as a default QDate in the rules, means the current date.
    return today.isValid() ? today : QDate::currentDate();
}

// The readings without a day, which cannot be placed between others, and
// those of days no reading can have are taken out; the second are returned.
std::vector<DatedReading> takeOutImplausible(std::vector<DatedReading>& readings,
                                             const QDate& today) {
    std::erase_if(readings, [](const DatedReading& reading) { return !reading.date.isValid(); });
    // stable_partition keeps plausible readings at the front in their order; the tail from
    // implausible on is copied out, then erased.
    const auto implausible =
        std::stable_partition(readings.begin(), readings.end(), [&](const DatedReading& reading) {
            return ReadingDays::plausible(reading.date, today);
        });
    std::vector<DatedReading> outside(implausible, readings.end());
    readings.erase(implausible, readings.end());
    return outside;
}

// The pairs of readings sorted by day; `pending` holds remarks for the first pair.
std::vector<ReadingPair> pairsOf(const std::vector<DatedReading>& readings, int digits,
                                 QStringList pending) {
    // Each reading is parsed once; a reading that is no number gives nullopt.
    std::vector<std::optional<ReadingNumber>> numbers;
    numbers.reserve(readings.size());
    for (const DatedReading& reading : readings)
        numbers.push_back(ReadingNumber::parse(reading.reading));

    std::vector<ReadingPair> pairs;
    std::optional<size_t> previous;
    for (size_t first = 0; first < readings.size();) {
        size_t end = first;
        // Readings must be sorted by day already, so that one day's readings lie next to each
        // other between first and end.
        while (end < readings.size() && readings[end].date == readings[first].date)
            ++end;
        std::optional<size_t> counting; // the day's last stored number
        // Searching backward finds the day's last reading that parses; with sortByDay's id
        // tiebreak, that is the last one stored.
        for (size_t i = end; i-- > first && !counting;) {
            if (numbers[i])
                counting = i;
        }
        // On a day with no number, each of its readings is named here as not a number.
        for (size_t i = first; i < end; ++i) {
            if (i == counting)
                continue;
            const DatedReading& other = readings[i];
            pending << (numbers[i] ? ReckoningRemarks::replacedSameDay(other.reading, other.date)
                                   : ReckoningRemarks::notANumber(other.reading, other.date));
        }
        // A day without a number leaves previous unchanged, so the next pair steps over it and
        // carries its remarks.
        if (counting) {
            // The first counting number only sets previous; remarks gathered before it wait for
            // the first pair.
            if (previous) {
                const Step step = stepBetween(*numbers[*previous], *numbers[*counting], digits);
                if (!step.remark.isEmpty())
                    pending << step.remark;
                pairs.push_back({readings[*previous].date, readings[*previous].reading,
                                 readings[*counting].date, readings[*counting].reading, step.amount,
                                 pending.join(ReckoningRemarks::separator())});
                // Cleared so that each remark lands in one pair only; remarks after the last
                // number join no pair.
                pending.clear();
            }
            previous = counting;
        }
        first = end;
    }
    return pairs;
}

} // namespace

namespace ReadingPairs {

qint64 amountGoingRound(const ReadingNumber& previous, const ReadingNumber& next, int digits) {
    // An upward or equal step gives 0 here, and so does a downward one taken as an exchange.
    return next.value < previous.value ? stepBetween(previous, next, digits).amount : 0;
}

void sortByDay(std::vector<DatedReading>& readings) {
    std::sort(readings.begin(), readings.end(), [](const DatedReading& a, const DatedReading& b) {
        // Within a day ties go by id, so the later stored reading sorts last and counts in
        // pairsOf.
        return a.date != b.date ? a.date < b.date : a.id < b.id;
    });
}

int digitsShown(const std::vector<DatedReading>& readings, const QDate& today) {
    const QDate reference = dayOrToday(today);
    int digits = 0;
    for (const DatedReading& reading : readings) {
        // Readings on implausible days do not raise the count. The result is 0 when none parses,
        // and stepBetween then uses only the readings' own digits.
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
    // Sorted so that the remarks about implausible readings come oldest first in the first pair.
    sortByDay(outside);
    QStringList pending;
    for (const DatedReading& reading : outside)
        pending << ReckoningRemarks::implausibleDate(reading.reading, reading.date);
    // Digits given by the rules win; 0 or less means they are taken from the readings.
    const int digits = rules.digits > 0 ? rules.digits : digitsShown(readings, today);
    return pairsOf(readings, digits, pending);
}

std::vector<ReadingPair> from(std::vector<DatedReading> readings, const QDate& day,
                              const Rules& rules) {
    const QDate today = dayOrToday(rules.today);
    // Named in the first pair, which is not among these.
    takeOutImplausible(readings, today);
    sortByDay(readings);
    // dayStart and dayEnd bound the readings of that day; both are the same position when it has
    // none.
    const auto dayStart =
        std::find_if(readings.begin(), readings.end(),
                     [&](const DatedReading& reading) { return reading.date >= day; });
    const auto dayEnd = std::find_if(
        dayStart, readings.end(), [&](const DatedReading& reading) { return reading.date > day; });
    // Of that day only the number that counts: the others belong to the
    // unchanged pair that ends there.
    auto counting = dayEnd;
    // Steps back past readings that are no number; counting then stands just after the day's last
    // number.
    while (counting != dayStart && !ReadingNumber::parse((counting - 1)->reading))
        --counting;
    std::vector<DatedReading> window;
    // With a number, only that number starts the window. Without one, all of the day's readings go
    // in, and pairsOf names them in the first pair's remarks.
    if (counting != dayStart)
        window.push_back(*(counting - 1));
    else
        window.assign(dayStart, dayEnd);
    window.insert(window.end(), dayEnd, readings.end());
    // Digits come from the window only, so readings before the day do not change them.
    const int digits = rules.digits > 0 ? rules.digits : digitsShown(window, today);
    return pairsOf(window, digits, {});
}

} // namespace ReadingPairs
