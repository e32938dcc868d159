// The reckoning rules without a database: reading sequences into pairs,
// amounts and remarks; what a meter's registers count as; days into months
// and years; prices into costs.
#include "figures/ConsumptionSummary.h"
#include "figures/DayShares.h"
#include "figures/MeterRegisters.h"
#include "figures/PriceList.h"
#include "figures/ReadingPairs.h"
#include "figures/ReckoningRemarks.h"
#include "logbook/TariffLog.h"
#include "store/Schema.h"

#include <QtTest>

namespace {

// QLatin1String reads the literal byte by byte, so only plain ASCII dates belong here; bad input
// gives an invalid QDate.
QDate day(const char* iso) {
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}

// The day the sequences are reckoned on: plausible days end a year after it.
const QDate kToday(2024, 12, 31);

// Readings written "yyyy-MM-dd reading", stored in the order listed.
std::vector<DatedReading> readings(const QStringList& lines) {
    // Ids count up from 1 in the order listed, so the list order is the stored order that same-day
    // rows rely on.
    std::vector<DatedReading> list;
    int id = 0;
    for (const QString& line : lines) {
        // Only the first blank splits the line: everything after it, further blanks included, is
        // kept as the stored reading text.
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        list.push_back(
            {++id, QDate::fromString(line.left(blank), Qt::ISODate), line.mid(blank + 1)});
    }
    return list;
}

// The readings are printed as stored, so leading zeros, blanks and decimals in the expected
// strings must match the input exactly.
QStringList describe(const std::vector<ReadingPair>& pairs) {
    QStringList lines;
    for (const ReadingPair& pair : pairs) {
        lines << QStringLiteral("%1 %2 -> %3 %4 = %5 [%6]")
                     .arg(pair.previousDate.toString(Qt::ISODate), pair.previousReading,
                          pair.newDate.toString(Qt::ISODate), pair.newReading)
                     .arg(pair.amount)
                     .arg(pair.comments);
    }
    return lines;
}

// Remarks of one pair are expected joined with the program's own separator, in the order the rows
// list them.
QString joined(const QStringList& remarks) {
    return remarks.join(ReckoningRemarks::separator());
}

// The name is made from the id; a null until gives an invalid QDate, which is how an open-ended
// price is written.
TariffPeriod price(int id, const QString& package, const QString& type, const char* from,
                   const char* until, double euros) {
    return {id,   package,   QStringLiteral("hind %1").arg(id),
            type, day(from), until ? day(until) : QDate(),
            euros};
}

// Id 0 is no stored price's id, so a price built here counts as new unless the id is set later.
TariffPeriod tariff(const QString& package, const QString& type, const QDate& from,
                    const QDate& until, double price) {
    return {0, package, QStringLiteral("hind"), type, from, until, price};
}

// kWh spread over the days from `from` up to `to`, priced by the list: one
// pair of readings.
PricedDays spread(EnergyKind kind, const char* from, const char* to, double kwh,
                  const PriceList& prices = {}) {
    PricedDays days;
    days.kind = kind;
    days.from = day(from);
    days.to = day(to);
    days.kwh = kwh;
    // The prices are cut to the pair's own days, so each PricedDays carries only the price
    // stretches it needs.
    days.prices = prices.stretches(days.from, days.to);
    return days;
}

// The same kWh read monthly: each pair cut into pairs of a calendar month
// at most, the kWh shared by days.
std::vector<PricedDays> monthly(const std::vector<PricedDays>& pairs) {
    // Each part keeps the pair's kind, prices and ids and gets kWh in proportion to its days: 429
    // kWh from 2023-01-01 to 2024-03-05 is 1 a day, 31 for January and 4 for March 2024.
    std::vector<PricedDays> cut;
    for (const PricedDays& pair : pairs) {
        const double perDay = pair.kwh / static_cast<double>(pair.from.daysTo(pair.to));
        // A pair whose from equals its to gives no parts, so its per-day figure, a division by
        // zero, is never used.
        for (QDate from = pair.from; from < pair.to;) {
            // The first of the next month ends a part unless the pair ends sooner: from 2024-03-05
            // the bound is 2024-04-01.
            const QDate to = std::min(pair.to, QDate(from.year(), from.month(), 1).addMonths(1));
            PricedDays part = pair;
            part.from = from;
            part.to = to;
            part.kwh = perDay * static_cast<double>(from.daysTo(to));
            cut.push_back(part);
            from = to;
        }
    }
    return cut;
}

// The figures of readings that end by `today`.
ConsumptionFigures figuresOf(const std::vector<PricedDays>& counted,
                             const QDate& today = QDate(2030, 1, 1)) {
    // No tariff rows are passed, so no monthly fee is counted; today defaults to 2030, after every
    // sequence these tests build.
    return ConsumptionSummary(counted, {}, today).household();
}

// One price for every package from 1990-01-01 with no end, applied to no package and the all-day
// kind, so every day of any later pair has it.
PriceList everyDayAt(double euros) {
    return PriceList({price(1, "", "24h", "1990-01-01", nullptr, euros)})
        .applying(QString(), EnergyKind::AllDay);
}

} // namespace

// These declarations let the types be test columns and be read back by QFETCH.
Q_DECLARE_METATYPE(TariffLog::Problem)
Q_DECLARE_METATYPE(EnergyKind)
Q_DECLARE_METATYPE(ReckoningFlags)

class ReckoningTest : public QObject {
    Q_OBJECT
private slots:
    void readingSequences_data();
    void readingSequences();
    void pairsCarryTheirMarksAsData_data();
    void pairsCarryTheirMarksAsData();
    void meterRegisters_data();
    void meterRegisters();
    void monthShares_data();
    void monthShares();
    void windowShares_data();
    void windowShares();
    void pricePeriods_data();
    void pricePeriods();
    void yearsAddUpTheirMonthsByKind();
    void monthsTakeEachDayAtItsPrice();
    void yearsComparedOverTheSameDays_data();
    void yearsComparedOverTheSameDays();
    void monthsComparedWithTheMonthAYearEarlier_data();
    void monthsComparedWithTheMonthAYearEarlier();
    void yearForecastLeansOnTheYearBefore_data();
    void yearForecastLeansOnTheYearBefore();
    void figuresFollowTheDaysCoveredUpToToday_data();
    void figuresFollowTheDaysCoveredUpToToday();
    void invalidPricesAreRefused_data();
    void invalidPricesAreRefused();
    void theEditorTakesWhatTheColumnsHold();
};

// A meterDigits of 0 leaves the register's width to the readings themselves.
void ReckoningTest::readingSequences_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<int>("meterDigits"); // 0: not set

    QTest::newRow("plain") << QStringList{"2024-01-01 100", "2024-02-01 250", "2024-03-01 400"}
                           << QStringList{"2024-01-01 100 -> 2024-02-01 250 = 150 []",
                                          "2024-02-01 250 -> 2024-03-01 400 = 150 []"}
                           << 0;
    // One reading, or none, makes no pair.
    QTest::newRow("one reading only") << QStringList{"2024-01-01 100"} << QStringList{} << 0;
    QTest::newRow("no readings") << QStringList{} << QStringList{} << 0;
    // Pairs follow the days, not the order the readings were stored in.
    QTest::newRow("listed out of order")
        << QStringList{"2024-03-01 400", "2024-01-01 100", "2024-02-01 250"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 250 = 150 []",
                       "2024-02-01 250 -> 2024-03-01 400 = 150 []"}
        << 0;
    // Over six digits the step is 1000000 − 999950 + 120 = 170.
    QTest::newRow("rollover over zero")
        << QStringList{"2024-01-01 999950", "2024-02-01 000120"}
        << QStringList{"2024-01-01 999950 -> 2024-02-01 000120 = 170 [" +
                       ReckoningRemarks::rollover(6) + "]"}
        << 0;
    // Read as a rollover this drop would be 1000000 − 45123 + 12 = 954889 kWh, more than half the
    // six-digit range, so the pair counts 0 and is named an exchange.
    QTest::newRow("drop past half the range is an exchange")
        << QStringList{"2024-01-01 045123", "2024-02-01 000012"}
        << QStringList{"2024-01-01 045123 -> 2024-02-01 000012 = 0 [" +
                       ReckoningRemarks::exchange() + "]"}
        << 0;
    // A rollover from 4512 to 4500 would be 999988 kWh, so this too counts 0 with the exchange
    // remark, and the next pair counts from 4500 again.
    QTest::newRow("small drop is a correction")
        << QStringList{"2024-01-01 004512", "2024-02-01 004500", "2024-03-01 004600"}
        << QStringList{"2024-01-01 004512 -> 2024-02-01 004500 = 0 [" +
                           ReckoningRemarks::exchange() + "]",
                       "2024-02-01 004500 -> 2024-03-01 004600 = 100 []"}
        << 0;
    // The longest reading has five digits: 100000 − 99980 + 220 = 240.
    QTest::newRow("a rollover whose leading zeros the portal dropped")
        << QStringList{"2024-01-01 99980", "2024-02-01 220"}
        << QStringList{"2024-01-01 99980 -> 2024-02-01 220 = 240 [" +
                       ReckoningRemarks::rollover(5) + "]"}
        << 0;
    QTest::newRow("a rollover with some leading zeros left")
        << QStringList{"2024-01-01 99950", "2024-02-01 0120"}
        << QStringList{"2024-01-01 99950 -> 2024-02-01 0120 = 170 [" +
                       ReckoningRemarks::rollover(5) + "]"}
        << 0;
    // 09000 shows five digits, so the register is five digits wide: 9980 to 220 would be 100000 −
    // 9980 + 220 = 90240, past half, hence an exchange; four digits would have made it a rollover
    // of 240.
    QTest::newRow("the register's digits are the most any reading shows")
        << QStringList{"2023-12-01 09000", "2024-01-01 9980", "2024-02-01 220"}
        << QStringList{"2023-12-01 09000 -> 2024-01-01 9980 = 980 []",
                       "2024-01-01 9980 -> 2024-02-01 220 = 0 [" + ReckoningRemarks::exchange() +
                           "]"}
        << 0;
    // Six digits set for the meter make the same step 900240, past half of a million, so it is an
    // exchange.
    QTest::newRow("the meter's digits when set")
        << QStringList{"2024-01-01 99980", "2024-02-01 220"}
        << QStringList{"2024-01-01 99980 -> 2024-02-01 220 = 0 [" + ReckoningRemarks::exchange() +
                       "]"}
        << 6;
    // A rise counts as a plain step whatever the digits shown: 4600 − 4512 = 88.
    QTest::newRow("rise with other digits counts")
        << QStringList{"2024-01-01 4512", "2024-02-01 004600"}
        << QStringList{"2024-01-01 4512 -> 2024-02-01 004600 = 88 []"} << 0;
    // A text reading is skipped: the pair spans from the reading before it to the one after, and
    // the remark names the text and its day.
    QTest::newRow("not a number in between")
        << QStringList{"2024-01-01 100", "2024-02-01 x12", "2024-03-01 300"}
        << QStringList{"2024-01-01 100 -> 2024-03-01 300 = 200 [" +
                       ReckoningRemarks::notANumber("x12", day("2024-02-01")) + "]"}
        << 0;
    // A text before the first number has no pair of its own, so the first pair carries its remark.
    QTest::newRow("not a number first goes to the first pair")
        << QStringList{"2023-12-01 -", "2024-01-01 100", "2024-02-01 150", "2024-03-01 170"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 150 = 50 [" +
                           ReckoningRemarks::notANumber("-", day("2023-12-01")) + "]",
                       "2024-02-01 150 -> 2024-03-01 170 = 20 []"}
        << 0;
    // A text after the last number is named in no pair.
    QTest::newRow("not a number last is in no pair")
        << QStringList{"2024-01-01 100", "2024-02-01 150", "2024-03-01 abc"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 150 = 50 []"} << 0;
    // Both texts and the rollover, 10000 − 9990 + 10 = 20 over four digits, land in the one pair,
    // in this order.
    QTest::newRow("two not numbers and a rollover in one pair")
        << QStringList{"2024-01-01 9990", "2024-02-01 ?", "2024-03-01 1.2.3", "2024-04-01 0010"}
        << QStringList{"2024-01-01 9990 -> 2024-04-01 0010 = 20 [" +
                       joined({ReckoningRemarks::notANumber("?", day("2024-02-01")),
                               ReckoningRemarks::notANumber("1.2.3", day("2024-03-01")),
                               ReckoningRemarks::rollover(4)}) +
                       "]"}
        << 0;
    // Two numbers on one day: the one stored later ends and starts pairs, and the earlier one is
    // named.
    QTest::newRow("same day: the later stored counts")
        << QStringList{"2024-01-01 100", "2024-02-01 200", "2024-02-01 210"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 210 = 110 [" +
                       ReckoningRemarks::replacedSameDay("200", day("2024-02-01")) + "]"}
        << 0;
    // The 200 stored after the 210 counts even though it is lower, so the steps are 100 and 100.
    QTest::newRow("same day: stored order, not value order")
        << QStringList{"2024-01-01 100", "2024-02-01 210", "2024-02-01 200", "2024-03-01 300"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 200 = 100 [" +
                           ReckoningRemarks::replacedSameDay("210", day("2024-02-01")) + "]",
                       "2024-02-01 200 -> 2024-03-01 300 = 100 []"}
        << 0;
    // 01100 − 100 = 1000; the text stored after the number on that day is named but does not
    // replace it.
    QTest::newRow("same day: a number counts, a text stored after it is named")
        << QStringList{"2024-01-01 100", "2024-02-01 01100", "2024-02-01 viga", "2024-03-01 1300"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 01100 = 1000 [" +
                           ReckoningRemarks::notANumber("viga", day("2024-02-01")) + "]",
                       "2024-02-01 01100 -> 2024-03-01 1300 = 200 []"}
        << 0;
    QTest::newRow("same day: a number counts, a text stored before it is named")
        << QStringList{"2024-01-01 100", "2024-02-01 n/a", "2024-02-01 200", "2024-03-01 300"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 200 = 100 [" +
                           ReckoningRemarks::notANumber("n/a", day("2024-02-01")) + "]",
                       "2024-02-01 200 -> 2024-03-01 300 = 100 []"}
        << 0;
    // A day of texts only gives no reading, so the pair spans across it and names both texts.
    QTest::newRow("same day: texts only go to the next pair")
        << QStringList{"2024-01-01 100", "2024-02-01 a", "2024-02-01 b", "2024-03-01 300"}
        << QStringList{"2024-01-01 100 -> 2024-03-01 300 = 200 [" +
                       joined({ReckoningRemarks::notANumber("a", day("2024-02-01")),
                               ReckoningRemarks::notANumber("b", day("2024-02-01"))}) +
                       "]"}
        << 0;
    // 0001-01-01, 1989-12-31, 2026-01-01 and 9999-12-31 are left out and named in the first pair
    // in day order; 2025-12-31, a year after kToday, still counts.
    QTest::newRow("days no reading can have are in no pair, named in the first")
        << QStringList{"2024-01-01 100", "9999-12-31 5",   "2024-02-01 150", "0001-01-01 7",
                       "1989-12-31 3",   "2024-03-01 170", "2025-12-31 180", "2026-01-01 190"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 150 = 50 [" +
                           joined({ReckoningRemarks::implausibleDate("7", day("0001-01-01")),
                                   ReckoningRemarks::implausibleDate("3", day("1989-12-31")),
                                   ReckoningRemarks::implausibleDate("190", day("2026-01-01")),
                                   ReckoningRemarks::implausibleDate("5", day("9999-12-31"))}) +
                           "]",
                       "2024-02-01 150 -> 2024-03-01 170 = 20 []",
                       "2024-03-01 170 -> 2025-12-31 180 = 10 []"}
        << 0;
    // 1990-01-01 is the first day a reading may carry.
    QTest::newRow("the first plausible day")
        << QStringList{"1990-01-01 100", "1990-02-01 150"}
        << QStringList{"1990-01-01 100 -> 1990-02-01 150 = 50 []"} << 0;
    // Ordinary and no-break blanks inside a reading are ignored: 4612 − 4512 = 100.
    QTest::newRow("blanks are removed")
        << QStringList{"2024-01-01  4 512 ", QStringLiteral("2024-02-01 4\u00a0612")}
        << QStringList{"2024-01-01  4 512  -> 2024-02-01 4\u00a0612 = 100 []"} << 0;
    // The part after a comma or a dot is dropped, so the step is 4612 − 4512 = 100.
    QTest::newRow("decimals are dropped")
        << QStringList{"2024-01-01 4512,7", "2024-02-01 4612.2"}
        << QStringList{"2024-01-01 4512,7 -> 2024-02-01 4612.2 = 100 []"} << 0;
    // A step this size gives an amount of 0 and the implausible remark instead of a number.
    QTest::newRow("a step no amount can hold")
        << QStringList{"2024-01-01 0", "2024-02-01 99999999999"}
        << QStringList{"2024-01-01 0 -> 2024-02-01 99999999999 = 0 [" +
                       ReckoningRemarks::implausible() + "]"}
        << 0;
}

void ReckoningTest::readingSequences() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, pairs);
    QFETCH(int, meterDigits);
    const std::vector<ReadingPair> all = ReadingPairs::of(readings(stored), {meterDigits, kToday});
    QCOMPARE(describe(all), pairs);

    // Reckoned again from any pair's end on, with the register's digits, the
    // pairs after it come out the same: what keeping in step relies on.
    const int digits =
        meterDigits > 0 ? meterDigits : ReadingPairs::digitsShown(readings(stored), kToday);
    // For each pair, reckoning from its new date must give exactly the pairs after it, flags and
    // remarks included.
    for (size_t i = 0; i < all.size(); ++i) {
        const std::vector<ReadingPair> after =
            ReadingPairs::from(readings(stored), all[i].newDate, {digits, kToday});
        QCOMPARE(describe(after),
                 describe({all.begin() + static_cast<qsizetype>(i) + 1, all.end()}));
    }
}

void ReckoningTest::pairsCarryTheirMarksAsData_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<ReckoningFlags>>("flags"); // of each pair

    using F = ReckoningFlag;
    QTest::newRow("plain") << QStringList{"2024-01-01 100", "2024-02-01 250"}
                           << QList<ReckoningFlags>{{}};
    QTest::newRow("rollover") << QStringList{"2024-01-01 999950", "2024-02-01 000120"}
                              << QList<ReckoningFlags>{F::Rollover};
    QTest::newRow("exchange") << QStringList{"2024-01-01 045123", "2024-02-01 000012"}
                              << QList<ReckoningFlags>{F::Exchange};
    QTest::newRow("a step no amount can hold")
        << QStringList{"2024-01-01 0", "2024-02-01 99999999999"}
        << QList<ReckoningFlags>{F::ImplausibleAmount};
    // The text between 100 and 200 and the 200 replaced by 210 on 2024-03-01 both mark the first
    // pair, 100 to 210.
    QTest::newRow("not a number and a reading replaced the same day")
        << QStringList{"2024-01-01 100", "2024-02-01 x", "2024-03-01 200", "2024-03-01 210",
                       "2024-04-01 300"}
        << QList<ReckoningFlags>{F::NotANumber | F::ReplacedSameDay, {}};
    QTest::newRow("an implausible day marks the first pair only")
        << QStringList{"2024-01-01 100", "9999-12-31 5", "2024-02-01 150", "2024-03-01 170"}
        << QList<ReckoningFlags>{F::ImplausibleDate, {}};
    // 2024-01-01 to 2024-03-03 is 62 days and gets no mark; 2024-03-03 to 2024-05-05 is 63 days
    // and is marked an estimate.
    QTest::newRow("62 days are no estimate, 63 are")
        << QStringList{"2024-01-01 100", "2024-03-03 200", "2024-05-05 300"}
        << QList<ReckoningFlags>{{}, F::Estimate};
    // With kToday 2024-12-31 a pair ending on that day is not marked; the pair up to 2025-01-01
    // is, and the one to 2025-06-01, 151 days long, is also an estimate.
    QTest::newRow("a reading dated after today")
        << QStringList{"2024-12-01 100", "2024-12-31 150", "2025-01-01 160", "2025-06-01 300"}
        << QList<ReckoningFlags>{{}, F::AfterToday, F::AfterToday | F::Estimate};
}

// What the remarks say to people, the flags say to readers: each remark
// comes with its mark, and the marks no remark carries are there too.
void ReckoningTest::pairsCarryTheirMarksAsData() {
    QFETCH(QStringList, stored);
    QFETCH(QList<ReckoningFlags>, flags);
    const std::vector<ReadingPair> pairs = ReadingPairs::of(readings(stored), {0, kToday});
    QList<ReckoningFlags> found;
    for (const ReadingPair& pair : pairs)
        found << pair.flags;
    QCOMPARE(found, flags);
    // Reckoned again from the first pair's end on, the later pairs keep them.
    if (!pairs.empty()) {
        const std::vector<ReadingPair> after =
            ReadingPairs::from(readings(stored), pairs.front().newDate,
                               {ReadingPairs::digitsShown(readings(stored), kToday), kToday});
        // Reckoning from the first pair's end leaves one pair fewer, and each keeps its flags.
        QCOMPARE(qsizetype(after.size()), flags.size() - 1);
        for (size_t i = 0; i < after.size(); ++i)
            QCOMPARE(after[i].flags, flags[qsizetype(i) + 1]);
    }
}

void ReckoningTest::meterRegisters_data() {
    QTest::addColumn<QStringList>("meter");
    QTest::addColumn<QString>("type");
    QTest::addColumn<EnergyKind>("countsAs");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<EnergyKind>("workedOut"); // the meter's part worked out of its total
    const QStringList dayNightTotal{"päev", "öö", "üld"};
    // Other stands both for a register counted in no kind and for a meter with nothing worked out.
    const EnergyKind none = EnergyKind::Other;
    const QString check = ReckoningRemarks::checkRegister();

    // A lone total register counts as the whole day.
    QTest::newRow("total register alone counts")
        << QStringList{"24h"} << "24h" << EnergyKind::AllDay << QString() << none;
    QTest::newRow("day beside night counts")
        << dayNightTotal << "päev" << EnergyKind::Day << QString() << none;
    QTest::newRow("night beside day counts")
        << dayNightTotal << "öö" << EnergyKind::Night << QString() << none;
    // Beside day and night registers a total counts in no kind and gets the check remark.
    QTest::newRow("total beside day and night checks")
        << dayNightTotal << "üld" << EnergyKind::Other << check << none;
    // Register names match whatever their case: 24h beside Päev and ÖÖ is a check register, so
    // those two are taken as day and night.
    QTest::newRow("24h beside day and night checks")
        << QStringList{"24h", "Päev", "ÖÖ"} << "24h" << EnergyKind::Other << check << none;
    // With a total and only a day register, the total is a check and the meter's night part is
    // worked out of it.
    QTest::newRow("total beside day alone: night is worked out of it")
        << QStringList{"päev", "24h"} << "24h" << EnergyKind::Other << check << EnergyKind::Night;
    QTest::newRow("day beside a total counts") << QStringList{"päev", "24h"} << "päev"
                                               << EnergyKind::Day << QString() << EnergyKind::Night;
    QTest::newRow("total beside night alone: day is worked out of it")
        << QStringList{"üld", "öö"} << "üld" << EnergyKind::Other << check << EnergyKind::Day;
    QTest::newRow("day alone counts")
        << QStringList{"päev"} << "päev" << EnergyKind::Day << QString() << none;
    // A control register counts in no kind and gets the check remark.
    QTest::newRow("control register")
        << QStringList{"24h", "contr"} << "contr" << EnergyKind::Other << check << none;
    // An unrecognised register name gets a remark that names it and counts in no kind.
    QTest::newRow("a kind the program does not know")
        << QStringList{"päev", "tagastus", "öö"} << "tagastus" << EnergyKind::Other
        << ReckoningRemarks::unknownKind("tagastus") << none;
}

void ReckoningTest::meterRegisters() {
    QFETCH(QStringList, meter);
    QFETCH(QString, type);
    QFETCH(EnergyKind, countsAs);
    QFETCH(QString, remark);
    QFETCH(EnergyKind, workedOut);
    const EnergyKind kind = MeterRegisters(meter).countsAs(type);
    QCOMPARE(kind, countsAs);
    // A register that counts gets an empty remark; one that counts in no kind gets the check or
    // unknown-kind remark.
    QCOMPARE(MeterRegisters::remarkFor(type, kind), remark);
    QCOMPARE(MeterRegisters(meter).workedOut(), workedOut);
}

void ReckoningTest::monthShares_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("shares");

    QTest::newRow("inside one month")
        << day("2024-03-05") << day("2024-03-25") << 20.0 << QStringList{"2024-03 20"};
    QTest::newRow("whole month") << day("2024-03-01") << day("2024-04-01") << 31.0
                                 << QStringList{"2024-03 31"};
    // 2024-01-21 to 2024-02-10 is 20 days, 10 a day: January gets 11 days, 110, and February 9
    // days, 90.
    QTest::newRow("over a month end") << day("2024-01-21") << day("2024-02-10") << 200.0
                                      << QStringList{"2024-01 110", "2024-02 90"};
    QTest::newRow("over a year end") << day("2023-12-17") << day("2024-01-06") << 40.0
                                     << QStringList{"2023-12 30", "2024-01 10"};
    // One January day and all 29 days of leap February: 300 over 30 days is 10 a day.
    QTest::newRow("leap February") << day("2024-01-31") << day("2024-03-01") << 300.0
                                   << QStringList{"2024-01 10", "2024-02 290"};
    QTest::newRow("three months") << day("2023-11-16") << day("2024-01-16") << 61.0
                                  << QStringList{"2023-11 15", "2023-12 31", "2024-01 15"};
    // A span of no days gives no shares at all.
    QTest::newRow("same day") << day("2024-03-05") << day("2024-03-05") << 10.0 << QStringList{};
}

void ReckoningTest::monthShares() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(double, value);
    QFETCH(QStringList, shares);
    QStringList found;
    for (const DayShares::MonthShare& share : DayShares::byMonth(from, to, value))
        found << share.month.toString(QStringLiteral("yyyy-MM")) + QLatin1Char(' ') +
                     QString::number(share.value, 'g', 10);
    QCOMPARE(found, shares);
}

void ReckoningTest::windowShares_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<double>("part");

    // The window: 2024-01-01 up to 2025-01-01.
    QTest::newRow("inside") << day("2024-03-01") << day("2024-04-01") << 310.0;
    // 31 days at 10 a day, of which 20 fall on or after 2024-01-01: 200.
    QTest::newRow("starts before") << day("2023-12-21") << day("2024-01-21") << 200.0;
    // Only 10 of the 31 days fall before 2025-01-01, the window's end, which is not counted.
    QTest::newRow("ends after") << day("2024-12-22") << day("2025-01-22") << 100.0;
    // A span ending on the window's first day has no day in it.
    QTest::newRow("before") << day("2023-11-01") << day("2024-01-01") << 0.0;
    // The window takes 366 of the span's 368 days.
    QTest::newRow("around") << day("2023-12-31") << day("2025-01-02") << 310.0 * 366 / 368;
}

void ReckoningTest::windowShares() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(double, part);
    QCOMPARE(DayShares::within(from, to, 310.0, day("2024-01-01"), day("2025-01-01")), part);
}

void ReckoningTest::pricePeriods_data() {
    QTest::addColumn<std::vector<TariffPeriod>>("tariffs");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("displayType");
    QTest::addColumn<double>("average");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("unpriced");

    // Every case prices 310 kWh over January 2024 (31 days).
    const QString day24 = QStringLiteral("24h");
    // 310 kWh at 0.15 is 46.5.
    QTest::newRow("one price") << std::vector{price(1, "", "24h", "2023-01-01", nullptr, 0.15)}
                               << "Üldpakett" << day24 << 0.15 << 46.5 << 0;
    // The first price holds up to and including 2024-01-15: 15 days at 0.10 and 16 at 0.20 make 15
    // + 32 = 47, an average of 4.7/31 a kWh.
    QTest::newRow("price changes mid-way")
        << std::vector{price(1, "", "päev", "2023-01-01", "2024-01-15", 0.10),
                       price(2, "", "päev", "2024-01-16", nullptr, 0.20)}
        << ""
        << "päev" << 4.7 / 31 << 47.0 << 0;
    // The package is matched without regard to case or the trailing blank, and its own price beats
    // the price for every package: 310 × 0.20 = 62.
    QTest::newRow("own package before every package")
        << std::vector{price(1, "Börsipakett", "öö", "2023-01-01", nullptr, 0.20),
                       price(2, "", "öö", "2023-01-01", nullptr, 0.10)}
        << "börsipakett "
        << "öö" << 0.20 << 62.0 << 0;
    QTest::newRow("another package's price is not used")
        << std::vector{price(1, "Börsipakett", "öö", "2023-01-01", nullptr, 0.20),
                       price(2, "", "öö", "2023-01-01", nullptr, 0.10)}
        << "Üldpakett"
        << "öö" << 0.10 << 31.0 << 0;
    // The price ends on 2024-01-10, so 10 days at 10 kWh and 0.31 make 31 and 21 days stay
    // unpriced; the average is spread over all 310 kWh, giving 0.1.
    QTest::newRow("gap without price")
        << std::vector{price(1, "", "24h", "2023-01-01", "2024-01-10", 0.31)} << "" << day24 << 0.1
        << 31.0 << 21;
    // A price from 2024-01-22 covers the last 10 days of January, again 31 euros and 21 unpriced
    // days.
    QTest::newRow("starts within") << std::vector{price(1, "", "24h", "2024-01-22", nullptr, 0.31)}
                                   << "" << day24 << 0.1 << 31.0 << 21;
    QTest::newRow("no price") << std::vector<TariffPeriod>{} << "" << day24 << 0.0 << 0.0 << 31;
    QTest::newRow("price of another type")
        << std::vector{price(1, "", "öö", "2023-01-01", nullptr, 0.10)} << ""
        << "päev" << 0.0 << 0.0 << 31;
    // A total register named üld is priced with the 24h price.
    QTest::newRow("üld takes the 24h price")
        << std::vector{price(1, "", "24h", "2023-01-01", nullptr, 0.15)} << ""
        << "üld" << 0.15 << 46.5 << 0;
    QTest::newRow("control register has no price")
        << std::vector{price(1, "", "24h", "2023-01-01", nullptr, 0.15)} << ""
        << "contr" << 0.0 << 0.0 << 31;
    // A price of 0 from 2024-01-17 neither prices those days nor hides the 0.15 price under it.
    QTest::newRow("a price of 0 is no price and hides none")
        << std::vector{price(1, "", "24h", "2023-01-01", nullptr, 0.15),
                       price(2, "", "24h", "2024-01-17", nullptr, 0.0)}
        << "" << day24 << 0.15 << 46.5 << 0;
    QTest::newRow("a price below 0 is no price")
        << std::vector{price(1, "", "24h", "2023-01-01", nullptr, -0.15)} << "" << day24 << 0.0
        << 0.0 << 31;
    // From 2024-01-17 on the later price wins: 16 days at 0.10 and 15 at 0.20 make 16 + 30 = 46.
    QTest::newRow("later start wins where prices overlap")
        << std::vector{price(1, "", "24h", "2023-01-01", nullptr, 0.10),
                       price(2, "", "24h", "2024-01-17", nullptr, 0.20)}
        << "" << day24 << (16 * 0.10 + 15 * 0.20) / 31 << 46.0 << 0;
}

void ReckoningTest::pricePeriods() {
    QFETCH(std::vector<TariffPeriod>, tariffs);
    QFETCH(QString, package);
    QFETCH(QString, displayType);
    QFETCH(double, average);
    QFETCH(double, total);
    QFETCH(int, unpriced);
    // EnergyKinds::of turns the display's type into the kind the prices are chosen by.
    const PriceList prices = PriceList(tariffs).applying(package, EnergyKinds::of(displayType));
    // The end day, 2024-02-01, is not counted, so January's 31 days share the 310 kWh.
    const PriceList::Cost cost = prices.costOf(day("2024-01-01"), day("2024-02-01"), 310);
    QCOMPARE(cost.averagePrice, average);
    QCOMPARE(cost.total, total);
    QCOMPARE(cost.unpricedDays, unpriced);
}

void ReckoningTest::yearsAddUpTheirMonthsByKind() {
    // The day pair is 40 kWh over 20 days, 2 a day: 30 in December and 10 in January; the 1000 kWh
    // of the Other kind must appear in no figure.
    const ConsumptionFigures figures =
        figuresOf({spread(EnergyKind::Day, "2023-12-17", "2024-01-06", 40, everyDayAt(0.2)),
                   spread(EnergyKind::Night, "2024-01-01", "2024-02-01", 31, everyDayAt(0.1)),
                   spread(EnergyKind::Other, "2024-01-01", "2024-02-01", 1000, everyDayAt(0.1))});
    const std::vector<ConsumptionFigures::Month>& months = figures.months;
    QCOMPARE(months.size(), size_t(2));
    QCOMPARE(months[0].month, day("2023-12-01"));
    // kwh[1] holds the day kind and kwh[2] the night kind here.
    QCOMPARE(months[0].kwh[1], 30.0);
    QCOMPARE(months[1].kwh[1], 10.0);
    QCOMPARE(months[1].kwh[2], 31.0);
    QCOMPARE(months[1].totalKwh(), 41.0);
    // January costs 10 kWh at 0.2 plus 31 at 0.1; the Other register's kWh add no cost.
    QCOMPARE(months[1].cost, 2.0 + 3.1);
    const std::vector<ConsumptionFigures::Year>& years = figures.years;
    QCOMPARE(years.size(), size_t(2));
    QCOMPARE(years[0].year, 2023);
    QCOMPARE(years[0].kwh, 30.0);
    QCOMPARE(years[1].kwh, 41.0);
    QCOMPARE(years[1].cost, 5.1);
}

// 10 kWh a day from 15 May to 14 June 2023; the price doubles on 1 June.
// Spread evenly, each month would get the pair's average price (24.68 and
// 20.32 euros); by the day, May has 17 days at 0.10 and June 14 at 0.20.
void ReckoningTest::monthsTakeEachDayAtItsPrice() {
    const PriceList prices = PriceList({price(1, "", "päev", "2023-01-01", "2023-05-31", 0.10),
                                        price(2, "", "päev", "2023-06-01", nullptr, 0.20)})
                                 .applying(QString(), EnergyKind::Day);
    // Priced as a whole the pair costs 17 × 10 × 0.10 + 14 × 10 × 0.20 = 45, the same total as the
    // two months' costs below.
    QCOMPARE(prices.costOf(day("2023-05-15"), day("2023-06-15"), 310).total, 45.0);
    const std::vector<ConsumptionFigures::Month> months =
        figuresOf({spread(EnergyKind::Day, "2023-05-15", "2023-06-15", 310, prices)}).months;
    QCOMPARE(months.size(), size_t(2));
    QCOMPARE(months[0].kwh[1], 170.0);
    QCOMPARE(months[0].cost, 17.0);
    QCOMPARE(months[1].kwh[1], 140.0);
    QCOMPARE(months[1].cost, 28.0);
}

void ReckoningTest::yearsComparedOverTheSameDays_data() {
    QTest::addColumn<std::vector<PricedDays>>("counted");
    QTest::addColumn<QStringList>("years"); // "year first..last kWh [| first..last kWh before]"

    // 1 kWh a day.
    QTest::newRow("a year so far against the same days of the year before")
        << monthly({spread(EnergyKind::AllDay, "2022-01-01", "2023-01-01", 365),
                    spread(EnergyKind::AllDay, "2023-01-01", "2024-03-05", 429)})
        << QStringList{"2022 01-01..12-31 365", "2023 01-01..12-31 365 | 01-01..12-31 365",
                       "2024 01-01..03-04 64 | 01-01..03-04 63"};
    // 2022 begins on 1 June, so its days cannot match a whole 2023, and 2022 has no year before at
    // all.
    QTest::newRow("a history begun within a year: that year and the next compare with nothing")
        << monthly({spread(EnergyKind::AllDay, "2022-06-01", "2024-01-01", 579)})
        << QStringList{"2022 06-01..12-31 214", "2023 01-01..12-31 365"};
    // Day and night both run 396 kWh over 396 days, 1 a day each, so 2023 holds 730; the Other
    // register's 1827 kWh are left out.
    QTest::newRow("day and night together; a check register counts in none")
        << monthly({spread(EnergyKind::Day, "2023-01-01", "2024-02-01", 396),
                    spread(EnergyKind::Night, "2023-01-01", "2024-02-01", 396),
                    spread(EnergyKind::Other, "2020-01-01", "2025-01-01", 1827)})
        << QStringList{"2023 01-01..12-31 730", "2024 01-01..01-31 62 | 01-01..01-31 62"};
    // The days up to 29 February 2024 are compared with those up to 28 February 2023: 60 against
    // 59.
    QTest::newRow("a year ending on 29 February against 28 February")
        << monthly({spread(EnergyKind::AllDay, "2023-01-01", "2024-03-01", 425)})
        << QStringList{"2023 01-01..12-31 365", "2024 01-01..02-29 60 | 01-01..02-28 59"};
}

void ReckoningTest::yearsComparedOverTheSameDays() {
    QFETCH(std::vector<PricedDays>, counted);
    QFETCH(QStringList, years);
    QStringList found;
    const QString days = QStringLiteral("MM-dd");
    for (const ConsumptionFigures::Year& year : figuresOf(counted).years) {
        QString line = QStringLiteral("%1 %2..%3 %4")
                           .arg(year.year)
                           .arg(year.first.toString(days), year.last.toString(days))
                           .arg(year.kwh);
        // A year prints the days it is compared over only when an earlier year covered them.
        if (year.before) {
            line += QStringLiteral(" | %1..%2 %3")
                        .arg(year.beforeFirst.toString(days), year.beforeLast.toString(days))
                        .arg(year.before->kwh);
        }
        found << line;
    }
    QCOMPARE(found, years);
}

// 1 kWh a day in the year before at 0.10 euros, 2 kWh a day since at 0.20.
std::vector<PricedDays> yearBeforeAndSince(const char* from, const char* to) {
    std::vector<PricedDays> counted;
    // Days before 2024 get 1 kWh a day at 0.10, as many kWh as days.
    if (day(from) < day("2024-01-01"))
        counted.push_back(spread(EnergyKind::AllDay, from, "2024-01-01",
                                 static_cast<double>(day(from).daysTo(day("2024-01-01"))),
                                 everyDayAt(0.1)));
    // The second part starts at 2024 or later, and is made only when it has a day before to.
    const QDate since = std::max(day(from), day("2024-01-01"));
    if (since < day(to))
        counted.push_back(spread(EnergyKind::AllDay, qPrintable(since.toString(Qt::ISODate)), to,
                                 2.0 * static_cast<double>(since.daysTo(day(to))),
                                 everyDayAt(0.2)));
    // Both parts are cut into calendar months, as readings a month apart would give them.
    return monthly(counted);
}

// One decimal, or a dash where no change can be given.
QString percent(const std::optional<double>& change) {
    return change ? QString::number(*change, 'f', 1) : QStringLiteral("-");
}

void ReckoningTest::monthsComparedWithTheMonthAYearEarlier_data() {
    QTest::addColumn<std::vector<PricedDays>>("counted");
    // "month kWh whole|part [| kWh a year earlier, change of kWh, change of euros]",
    // the latest three months.
    QTest::addColumn<QStringList>("months");

    QTest::newRow("no year before")
        << yearBeforeAndSince("2024-01-01", "2024-04-01")
        << QStringList{"2024-01 62 whole", "2024-02 58 whole", "2024-03 62 whole"};
    // February 2024 has 29 days at 2, 58 kWh, against 28 a year earlier: (58 − 28) / 28 = 107.1 %;
    // in euros 11.6 against 2.8 is 314.3 %.
    QTest::newRow("a leap February against 28 days; euros doubled again by the price")
        << yearBeforeAndSince("2023-01-01", "2024-04-01")
        << QStringList{"2024-01 62 whole | 31 100.0 300.0", "2024-02 58 whole | 28 107.1 314.3",
                       "2024-03 62 whole | 31 100.0 300.0"};
    // March 2024 is counted only up to 15 March: 28 kWh; the 31 of March 2023 are shown but no
    // change is worked out.
    QTest::newRow("a month so far: the month a year earlier, but no change")
        << yearBeforeAndSince("2023-01-01", "2024-03-15")
        << QStringList{"2024-01 62 whole | 31 100.0 300.0", "2024-02 58 whole | 28 107.1 314.3",
                       "2024-03 28 part | 31 - -"};
    // The year before starts on 10 February 2023, so January and February have no month a year
    // earlier, and March has.
    QTest::newRow("a month a year earlier counted from within it, or not at all, is none")
        << yearBeforeAndSince("2023-02-10", "2024-04-01")
        << QStringList{"2024-01 62 whole", "2024-02 58 whole", "2024-03 62 whole | 31 100.0 300.0"};
    // No prices are given, so the cost change is a dash; 28 against 29 kWh is −3.4 %.
    QTest::newRow("the February after a leap one")
        << monthly({spread(EnergyKind::AllDay, "2024-01-01", "2025-03-01", 425)})
        << QStringList{"2024-12 31 whole", "2025-01 31 whole | 31 0.0 -",
                       "2025-02 28 whole | 29 -3.4 -"};
}

void ReckoningTest::monthsComparedWithTheMonthAYearEarlier() {
    QFETCH(std::vector<PricedDays>, counted);
    QFETCH(QStringList, months);
    QStringList found;
    for (const ConsumptionFigures::Month& month : figuresOf(counted).months) {
        QString line = QStringLiteral("%1 %2 %3")
                           .arg(month.month.toString(QStringLiteral("yyyy-MM")))
                           .arg(month.totalKwh(), 0, 'f', 0)
                           .arg(month.whole ? QStringLiteral("whole") : QStringLiteral("part"));
        if (month.yearBefore) {
            line += QStringLiteral(" | %1 %2 %3")
                        .arg(month.yearBefore->kwh, 0, 'f', 0)
                        .arg(percent(month.kwhChange()), percent(month.costChange()));
        }
        found << line;
    }
    // Only the latest three months are compared.
    QCOMPARE(found.mid(found.size() - 3), months);
}

void ReckoningTest::yearForecastLeansOnTheYearBefore_data() {
    QTest::addColumn<std::vector<PricedDays>>("counted");
    QTest::addColumn<QString>("forecast"); // "year kWh so far, kWh, euros", or "none"

    QTest::newRow("no year before")
        << yearBeforeAndSince("2024-01-01", "2024-06-01") << QStringLiteral("none");
    // 182 days at 2 kWh, then July to December 2023 at 1.
    QTest::newRow("mid-year") << yearBeforeAndSince("2023-01-01", "2024-07-01")
                              << QStringLiteral("2024 364 548 91.2");
    // And 16 of July's 31 days as July 2023 had them.
    QTest::newRow("within a month")
        << yearBeforeAndSince("2023-01-01", "2024-07-16") << QStringLiteral("2024 394 563 95.7");
    // 10 days of 2024 at 2 make 20; the other 21 days of January and February to December 2023,
    // 355 days at 1, give 375; euros 4.0 + 35.5 = 39.5.
    QTest::newRow("January") << yearBeforeAndSince("2023-01-01", "2024-01-11")
                             << QStringLiteral("2024 20 375 39.5");
    // With today on 2025-01-01 the year 2024 is done, so it has no forecast.
    QTest::newRow("the whole year done")
        << yearBeforeAndSince("2023-01-01", "2025-01-01") << QStringLiteral("none");
    // The year before is counted only from August, so the March to December 2023 it would lean on
    // are not all there.
    QTest::newRow("the year before counted from after a month leaned on")
        << yearBeforeAndSince("2023-08-01", "2024-03-01") << QStringLiteral("none");
    // 60 days at 2 make 120; March to December 2023, 306 days at 1, make 426; euros 24 + 30.6 =
    // 54.6.
    QTest::newRow("the year before counted from the month leaned on")
        << yearBeforeAndSince("2023-03-01", "2024-03-01") << QStringLiteral("2024 120 426 54.6");
}

void ReckoningTest::yearForecastLeansOnTheYearBefore() {
    QFETCH(std::vector<PricedDays>, counted);
    QFETCH(QString, forecast);
    // Today is the day of the newest reading.
    const std::optional<ConsumptionFigures::Forecast> found =
        figuresOf(counted, counted.back().to).forecast;
    QCOMPARE(found ? QStringLiteral("%1 %2 %3 %4")
                         .arg(found->year)
                         .arg(found->kwhSoFar, 0, 'f', 0)
                         .arg(found->kwh, 0, 'f', 0)
                         .arg(found->cost, 0, 'f', 1)
                   : QStringLiteral("none"),
             forecast);
}

namespace {

// A register's readings a calendar month apart, `perDay` kWh a day.
std::vector<PricedDays> readMonthly(int point, int meter, int display, EnergyKind kind,
                                    const char* from, const char* to, double perDay,
                                    const PriceList& prices = everyDayAt(0.1)) {
    // The pair's kWh are perDay times its days, and it carries the point, meter and display ids
    // before being cut into months.
    PricedDays pair = spread(kind, from, to, perDay * day(from).daysTo(day(to)), prices);
    pair.pointId = point;
    pair.meterId = meter;
    pair.displayId = display;
    return monthly({pair});
}

// Parts are put one after another in the order given.
std::vector<PricedDays> joined(std::initializer_list<std::vector<PricedDays>> parts) {
    std::vector<PricedDays> all;
    for (const std::vector<PricedDays>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A fee with no package and no end, valid from 2020-01-01 for every point.
TariffPeriod monthlyFee(double euros) {
    return {
        0,       QString(), QStringLiteral("võrk"), QStringLiteral("kuutasu"), day("2020-01-01"),
        QDate(), euros};
}

// "2024-03 90 [fee 10.00] whole|part N [estimate] [unpriced N] [| kWh a year
// earlier, change of kWh, change of euros]"
QString describe(const ConsumptionFigures::Month& month) {
    QString line = QStringLiteral("%1 %2")
                       .arg(month.month.toString(QStringLiteral("yyyy-MM")))
                       .arg(month.totalKwh(), 0, 'f', 0);
    if (month.fees > 0)
        line += QStringLiteral(" fee %1").arg(month.fees, 0, 'f', 2);
    // A month only partly counted shows how many of its days were.
    line += month.whole ? QStringLiteral(" whole") : QStringLiteral(" part %1").arg(month.days);
    if (month.estimate)
        line += QStringLiteral(" estimate");
    if (month.unpricedDays > 0)
        line += QStringLiteral(" unpriced %1").arg(month.unpricedDays);
    if (month.yearBefore) {
        line += QStringLiteral(" | %1 %2 %3")
                    .arg(month.yearBefore->kwh, 0, 'f', 0)
                    .arg(percent(month.kwhChange()), percent(month.costChange()));
    }
    return line;
}

// "2024 3650 365 whole|part [| kWh of the same days a year before, change]"
QString describe(const ConsumptionFigures::Year& year) {
    QString line = QStringLiteral("%1 %2 %3 %4")
                       .arg(year.year)
                       .arg(year.kwh, 0, 'f', 0)
                       .arg(year.days)
                       .arg(year.whole ? QStringLiteral("whole") : QStringLiteral("part"));
    if (year.before)
        line += QStringLiteral(" | %1 %2")
                    .arg(year.before->kwh, 0, 'f', 0)
                    .arg(percent(year.kwhChange()));
    return line;
}

} // namespace

void ReckoningTest::figuresFollowTheDaysCoveredUpToToday_data() {
    QTest::addColumn<std::vector<PricedDays>>("counted");
    QTest::addColumn<std::vector<TariffPeriod>>("tariffs");
    QTest::addColumn<QDate>("today");
    // A meterId of 0 asks for the household's figures, any other for that meter's.
    QTest::addColumn<int>("meterId"); // 0: the household
    // The months named here, as describe() writes them; none of the others
    // is looked at.
    QTest::addColumn<QStringList>("months");
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QString>("forecast"); // "year kWh", or "none"

    const EnergyKind allDay = EnergyKind::AllDay;
    // The old flat read up to 10.03.2024, the new one from 01.05.2024; April
    // 2024 nobody read.
    QTest::newRow("a move")
        << joined({readMonthly(1, 10, 100, allDay, "2023-01-01", "2024-03-10", 10),
                   readMonthly(2, 20, 200, allDay, "2024-05-01", "2025-06-01", 10)})
        << std::vector<TariffPeriod>{} << day("2025-06-01") << 0
        << QStringList{"2024-02 290 whole | 280 3.6 3.6",
                       "2024-03 90 part 9 | 310 - -",
                       "2024-05 310 whole | 310 0.0 0.0",
                       "2025-03 310 whole",
                       "2025-04 300 whole",
                       "2025-05 310 whole | 310 0.0 0.0"}
        << QStringList{"2023 3650 365 whole", "2024 3140 314 part", "2025 1510 151 part"}
        << QStringLiteral("2025 3650");
    // Meter 11 took meter 10's place on 01.02.2024; 10 € a month at every point.
    const auto exchange = joined({readMonthly(1, 10, 100, allDay, "2024-01-01", "2024-02-01", 1),
                                  readMonthly(1, 11, 110, allDay, "2024-02-01", "2024-03-01", 1)});
    // Each of the exchange rows counts one fee of 10 per month, whether for one meter or the whole
    // point.
    const std::vector<TariffPeriod> fee{monthlyFee(10)};
    QTest::newRow("an exchange: the old meter's fee")
        << exchange << fee << day("2030-01-01") << 10 << QStringList{"2024-01 31 fee 10.00 whole"}
        << QStringList{"2024 31 31 part"} << QStringLiteral("none");
    QTest::newRow("an exchange: the new meter's fee")
        << exchange << fee << day("2030-01-01") << 11 << QStringList{"2024-02 29 fee 10.00 whole"}
        << QStringList{"2024 29 29 part"} << QStringLiteral("none");
    QTest::newRow("an exchange: the point's fee every month")
        << exchange << fee << day("2030-01-01") << 0
        << QStringList{"2024-01 31 fee 10.00 whole", "2024-02 29 fee 10.00 whole"}
        << QStringList{"2024 60 60 part"} << QStringLiteral("none");
    // The day register's readings end a month before the night register's.
    QTest::newRow("a register missing")
        << joined({readMonthly(1, 10, 100, EnergyKind::Day, "2023-01-01", "2024-02-01", 2),
                   readMonthly(1, 10, 101, EnergyKind::Night, "2023-01-01", "2024-03-01", 1)})
        << std::vector<TariffPeriod>{} << day("2030-01-01") << 10
        << QStringList{"2024-01 93 whole | 93 0.0 0.0", "2024-02 29 part 29 | 84 - -"}
        << QStringList{"2023 1095 365 whole", "2024 122 60 part"} << QStringLiteral("none");
    // Readings dated up to 2026 on a day of May 2024: the days after it are
    // not counted, and the forecast is for 2024.
    QTest::newRow("readings after today")
        << readMonthly(1, 10, 100, allDay, "2023-01-01", "2026-01-01", 1)
        << std::vector<TariffPeriod>{} << day("2024-05-16") << 0
        << QStringList{"2024-04 30 whole | 30 0.0 0.0", "2024-05 15 part 15 | 31 - -"}
        << QStringList{"2023 365 365 whole", "2024 136 136 part | 135 0.7"}
        << QStringLiteral("2024 366");
    // One reading in 1990, the next in 2024, monthly since.
    QTest::newRow("a pair of decades")
        << joined({std::vector{[] {
                       PricedDays pair =
                           spread(allDay, "1990-01-01", "2024-01-01", 46000, everyDayAt(0.1));
                       pair.meterId = 10;
                       pair.displayId = 100;
                       return pair;
                   }()},
                   readMonthly(0, 10, 100, allDay, "2024-01-01", "2025-03-01", 1)})
        << std::vector<TariffPeriod>{} << day("2030-01-01") << 10
        << QStringList{"2023-12 115 whole estimate", "2024-01 31 whole",
                       "2025-01 31 whole | 31 0.0 0.0"}
        << QStringList{"2023 1352 365 whole", "2024 366 366 whole", "2025 59 59 part | 59 0.0"}
        << QStringLiteral("none");
    // The price ends on 09.02.2024: 20 of February's days have none.
    const PriceList priceEnds = PriceList({price(1, "", "24h", "2023-01-01", "2024-02-09", 0.10)})
                                    .applying(QString(), allDay);
    // February's 29 kWh cost what its first 9 days cost and its last 20 days have no price, so no
    // cost change is given; 29 against 28 kWh is 3.6 %.
    QTest::newRow("days without a price")
        << readMonthly(1, 10, 100, allDay, "2023-01-01", "2024-03-01", 1, priceEnds)
        << std::vector<TariffPeriod>{} << day("2030-01-01") << 0
        << QStringList{"2024-01 31 whole | 31 0.0 0.0", "2024-02 29 whole unpriced 20 | 28 3.6 -"}
        << QStringList{"2023 365 365 whole", "2024 60 60 part | 59 1.7"} << QStringLiteral("none");
    // The readings end on 2024-03-10.
    const auto leftFlat = readMonthly(1, 10, 100, allDay, "2023-01-01", "2024-03-10", 1);
    // On 2024-05-11 the last reading is 62 days old and no forecast is made; on 2024-05-09 it is
    // 60 days old and one is.
    QTest::newRow("a flat left: no forecast")
        << leftFlat << std::vector<TariffPeriod>{} << day("2024-05-11") << 0
        << QStringList{"2024-03 9 part 9 | 31 - -"}
        << QStringList{"2023 365 365 whole", "2024 69 69 part | 68 1.5"} << QStringLiteral("none");
    QTest::newRow("a flat read lately: a forecast")
        << leftFlat << std::vector<TariffPeriod>{} << day("2024-05-09") << 0
        << QStringList{"2024-03 9 part 9 | 31 - -"}
        << QStringList{"2023 365 365 whole", "2024 69 69 part | 68 1.5"}
        << QStringLiteral("2024 366");
}

void ReckoningTest::figuresFollowTheDaysCoveredUpToToday() {
    QFETCH(std::vector<PricedDays>, counted);
    QFETCH(std::vector<TariffPeriod>, tariffs);
    QFETCH(QDate, today);
    QFETCH(int, meterId);
    QFETCH(QStringList, months);
    QFETCH(QStringList, years);
    QFETCH(QString, forecast);
    // The tariff rows here add the monthly fees; the kWh are already priced within each
    // PricedDays.
    const ConsumptionSummary summary(counted, tariffs, today);
    const ConsumptionFigures figures = meterId ? summary.ofMeter(meterId) : summary.household();
    QStringList foundMonths;
    for (const ConsumptionFigures::Month& month : figures.months) {
        const QString line = describe(month);
        // Months are matched by their first seven characters, the yyyy-MM, so only the months a
        // row names are compared.
        if (std::any_of(months.begin(), months.end(),
                        [&](const QString& wanted) { return wanted.left(7) == line.left(7); }))
            foundMonths << line;
    }
    QCOMPARE(foundMonths, months);
    // No month after today may appear.
    QVERIFY(figures.months.back().month <= today);
    QStringList foundYears;
    for (const ConsumptionFigures::Year& year : figures.years)
        foundYears << describe(year);
    // The latest years.
    QCOMPARE(foundYears.mid(foundYears.size() - years.size()), years);
    QCOMPARE(figures.forecast ? QStringLiteral("%1 %2")
                                    .arg(figures.forecast->year)
                                    .arg(figures.forecast->kwh, 0, 'f', 0)
                              : QStringLiteral("none"),
             forecast);
}

void ReckoningTest::invalidPricesAreRefused_data() {
    QTest::addColumn<TariffPeriod>("entered");
    QTest::addColumn<TariffLog::Problem>("problem");
    const QDate from(2024, 1, 1);
    using Problem = TariffLog::Problem;

    // Stored already: 24h for every package from 2024-01-01 to 2024-06-30.
    QTest::newRow("fine") << tariff("", "24h", QDate(2024, 7, 1), QDate(), 0.2) << Problem::None;
    QTest::newRow("other type may overlap")
        << tariff("", "öö", from, QDate(), 0.1) << Problem::None;
    QTest::newRow("own package may overlap")
        << tariff("Börsipakett", "24h", from, QDate(), 0.1) << Problem::None;
    // A blank package and 24H match the stored price's package and type, and starting on its last
    // day overlaps it.
    QTest::newRow("overlapping") << tariff(" ", "24H", QDate(2024, 6, 30), QDate(), 0.2)
                                 << Problem::Overlaps;
    QTest::newRow("inside another")
        << tariff("", "24h", QDate(2024, 2, 1), QDate(2024, 2, 2), 0.2) << Problem::Overlaps;
    // A name of blanks counts as no name.
    QTest::newRow("no name") << TariffPeriod{0, "", " ", "24h", from, QDate(), 0.2}
                             << Problem::NoName;
    // 26 characters are refused and 25 taken, for the name and the package alike.
    QTest::newRow("name too long")
        << TariffPeriod{0, "", QString(26, 'n'), "24h", QDate(2025, 1, 1), QDate(), 0.2}
        << Problem::NameTooLong;
    QTest::newRow("longest name and package")
        << TariffPeriod{0,  QString(25, 'p'), QString(25, 'n'), "24h", QDate(2025, 1, 1), QDate(),
                        0.2}
        << Problem::None;
    QTest::newRow("package too long")
        << tariff(QString(26, 'p'), "24h", from, QDate(), 0.2) << Problem::PackageTooLong;
    // A control register takes no price.
    QTest::newRow("unknown type") << tariff("", "contr", from, QDate(), 0.2)
                                  << Problem::UnknownType;
    // Zero, negative prices, 10.01 and NaN are all refused as out of range.
    QTest::newRow("price 0") << tariff("", "öö", from, QDate(), 0.0) << Problem::PriceOutOfRange;
    QTest::newRow("negative price")
        << tariff("", "öö", from, QDate(), -0.1) << Problem::PriceOutOfRange;
    QTest::newRow("price too high")
        << tariff("", "öö", from, QDate(), 10.01) << Problem::PriceOutOfRange;
    QTest::newRow("not a number") << tariff("", "öö", from, QDate(), qQNaN())
                                  << Problem::PriceOutOfRange;
    // An invalid QDate as the start is refused.
    QTest::newRow("no start") << tariff("", "öö", QDate(), QDate(), 0.1) << Problem::NoStart;
    QTest::newRow("ends before it starts")
        << tariff("", "öö", from, from.addDays(-1), 0.1) << Problem::EndsBeforeStart;
}

void ReckoningTest::invalidPricesAreRefused() {
    QFETCH(TariffPeriod, entered);
    QFETCH(TariffLog::Problem, problem);
    // The stored price has id 7, which no entered price in the rows has.
    const TariffPeriod stored{7, "", "kevad", "24h", QDate(2024, 1, 1), QDate(2024, 6, 30), 0.15};
    QCOMPARE(TariffLog::check(entered, {stored}), problem);
    // The stored one itself is no overlap of its own change.
    entered.id = stored.id;
    QCOMPARE(TariffLog::check(entered, {stored}),
             problem == TariffLog::Problem::Overlaps ? TariffLog::Problem::None : problem);
}

// A name the editor takes is one the check takes and the column holds.
void ReckoningTest::theEditorTakesWhatTheColumnsHold() {
    // The name and the package each hold as many characters as TariffLog takes.
    const TableDescription& tariffs = Schema::tariffs();
    QCOMPARE(TariffLog::kMaxTextLength, tariffs.textLength("TARIFF_CODE"));
    QCOMPARE(TariffLog::kMaxTextLength, tariffs.textLength("PACKAGE"));
}

QTEST_APPLESS_MAIN(ReckoningTest)
#include "tst_reckoning.moc"
