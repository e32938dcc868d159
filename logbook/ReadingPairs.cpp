#include "ReadingPairs.h"

#include "ReadingNumber.h"
#include "ReckoningRemarks.h"

#include <algorithm>
#include <limits>

namespace {

struct Step {
    qint64 amount = 0;
    QString remark;
};

qint64 powerOfTen(int digits) {
    qint64 result = 1;
    for (int i = 0; i < digits; ++i)
        result *= 10;
    return result;
}

Step stepBetween(const ReadingNumber& previous, const ReadingNumber& next) {
    Step step;
    if (next.value >= previous.value) {
        step.amount = next.value - previous.value;
    } else if (next.digits == previous.digits) {
        const qint64 range = powerOfTen(next.digits);
        const qint64 overZero = next.value + range - previous.value;
        if (overZero <= range / 2)
            step = {overZero, ReckoningRemarks::rollover(next.digits)};
        else
            step.remark = ReckoningRemarks::exchange();
    } else {
        step.remark = ReckoningRemarks::exchange();
    }
    if (step.amount > std::numeric_limits<qint32>::max())
        step = {0, ReckoningRemarks::implausible()};
    return step;
}

} // namespace

namespace ReadingPairs {

void sortByDay(std::vector<DatedReading>& readings) {
    std::sort(readings.begin(), readings.end(), [](const DatedReading& a, const DatedReading& b) {
        return a.date != b.date ? a.date < b.date : a.id < b.id;
    });
}

std::vector<DatedReading> fromDay(const std::vector<DatedReading>& readings, const QDate& day) {
    auto first = std::find_if(readings.begin(), readings.end(),
                              [&](const DatedReading& reading) { return reading.date >= day; });
    // Of that day only the last stored counts; the others belong to the
    // unchanged pair that ends there.
    while (first != readings.end() && first + 1 != readings.end() && first->date == day &&
           (first + 1)->date == day)
        ++first;
    return {first, readings.end()};
}

std::vector<ReadingPair> of(std::vector<DatedReading> readings) {
    // A reading without a day cannot be placed between others.
    std::erase_if(readings, [](const DatedReading& reading) { return !reading.date.isValid(); });
    sortByDay(readings);

    std::vector<ReadingPair> pairs;
    QStringList pending; // remarks for the next pair
    const DatedReading* previous = nullptr;
    std::optional<ReadingNumber> previousNumber;
    for (size_t i = 0; i < readings.size(); ++i) {
        const DatedReading& reading = readings[i];
        if (i + 1 < readings.size() && readings[i + 1].date == reading.date) {
            pending << ReckoningRemarks::replacedSameDay(reading.reading, reading.date);
            continue;
        }
        const std::optional<ReadingNumber> number = ReadingNumber::parse(reading.reading);
        if (!number) {
            pending << ReckoningRemarks::notANumber(reading.reading, reading.date);
            continue;
        }
        if (previous) {
            const Step step = stepBetween(*previousNumber, *number);
            if (!step.remark.isEmpty())
                pending << step.remark;
            pairs.push_back({previous->date, previous->reading, reading.date, reading.reading,
                             step.amount, pending.join(ReckoningRemarks::separator())});
            pending.clear();
        }
        previous = &reading;
        previousNumber = number;
    }
    return pairs;
}

} // namespace ReadingPairs
