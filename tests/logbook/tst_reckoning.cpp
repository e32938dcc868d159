// The reckoning rules without a database: reading sequences into pairs,
// amounts and remarks; what a meter's registers count as; days into months
// and years; prices into costs.
#include "logbook/DayShares.h"
#include "logbook/MeterRegisters.h"
#include "logbook/MonthComparison.h"
#include "logbook/MonthlyTotals.h"
#include "logbook/PriceList.h"
#include "logbook/ReadingPairs.h"
#include "logbook/ReckoningRemarks.h"
#include "logbook/TariffLog.h"
#include "logbook/YearComparison.h"
#include "logbook/YearForecast.h"
#include "store/Schema.h"

#include <QtTest>

namespace {

// Parses an ISO "yyyy-MM-dd" literal. A string Qt cannot parse gives an invalid QDate rather than
// failing.
QDate day(const char* iso) {
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}

// The day the sequences are reckoned on: plausible days end a year after it.
const QDate kToday(2024, 12, 31);

// Readings written "yyyy-MM-dd reading", stored in the order listed.
std::vector<DatedReading> readings(const QStringList& lines) {
    std::vector<DatedReading> list;
    // Ids count up from 1 in listed order, so a line listed later always has a higher id. The
    // same-day rows below rely on that id as the stored order.
    int id = 0;
    for (const QString& line : lines) {
        // The date is everything before the first blank and the reading is everything after it,
        // kept verbatim. So "2024-01-01  4 512 " yields the reading " 4 512 " with its inner and
        // trailing blanks.
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        list.push_back(
            {++id, QDate::fromString(line.left(blank), Qt::ISODate), line.mid(blank + 1)});
    }
    return list;
}

// Renders each pair as "previous date reading -> new date reading = amount [remarks]". A whole
// sequence then compares as one string list, and a mismatch shows the differing pair in full.
QStringList describe(const std::vector<ReadingPair>& pairs) {
    QStringList lines;
    for (const ReadingPair& pair : pairs) {
        // The four-string arg fills %1 to %4 in one pass. Each later single arg fills the lowest
        // placeholder left, so the amount lands in %5 and the remarks in %6.
        lines << QStringLiteral("%1 %2 -> %3 %4 = %5 [%6]")
                     .arg(pair.previousDate.toString(Qt::ISODate), pair.previousReading,
                          pair.newDate.toString(Qt::ISODate), pair.newReading)
                     .arg(pair.amount)
                     .arg(pair.comments);
    }
    return lines;
}

// The remarks of one pair are expected in one string, joined by the reckoning's own separator in
// the order given here.
QString joined(const QStringList& remarks) {
    return remarks.join(ReckoningRemarks::separator());
}

// Builds a stored price row for the PriceList cases. The name "hind <id>" keeps names distinct. A
// null `until` becomes an invalid QDate, which the cases use for a price with no end; "one price"
// is still priced through January 2024.
TariffPeriod price(int id, const QString& package, const QString& type, const char* from,
                   const char* until, double euros) {
    return {id,   package,   QStringLiteral("hind %1").arg(id),
            type, day(from), until ? day(until) : QDate(),
            euros};
}

// Builds a price as the editor would enter it. Its id 0 differs from the stored row's id 7 in
// invalidPricesAreRefused, so the check sees it as new until that test copies the stored id.
TariffPeriod tariff(const QString& package, const QString& type, const QDate& from,
                    const QDate& until, double price) {
    return {0, package, QStringLiteral("hind"), type, from, until, price};
}

// kWh spread over the days from `from` up to `to`, priced by the list.
PricedDays spread(EnergyKind kind, const char* from, const char* to, double kwh,
                  const PriceList& prices = {}) {
    // The price stretches are cut from the list over the same days as the kWh. With the default
    // empty list no day has a price, which the year comparisons use because they read kWh only.
    return {kind, day(from), day(to), kwh, prices.stretches(day(from), day(to))};
}

// One open-ended 24h price for every package (empty package) from 1990-01-01, applied for no
// package to the all-day kind. Every day the cases use then costs `euros` per kWh.
PriceList everyDayAt(double euros) {
    return PriceList({price(1, "", "24h", "1990-01-01", nullptr, euros)})
        .applying(QString(), EnergyKind::AllDay);
}

} // namespace

// QTest::addColumn and QFETCH take only types known to the meta-type system, and these three
// appear as data columns.
Q_DECLARE_METATYPE(TariffLog::Problem)
Q_DECLARE_METATYPE(EnergyKind)
Q_DECLARE_METATYPE(ReckoningFlags)

class ReckoningTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each private slot as a test. A slot named X_data supplies the rows that QFETCH
    // reads in X, which runs once per row.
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
    void invalidPricesAreRefused_data();
    void invalidPricesAreRefused();
    void theEditorTakesWhatTheColumnsHold();
};

// A meterDigits of 0 leaves the register's width to the readings: the most digits any reading
// shows, leading zeros included.
void ReckoningTest::readingSequences_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<int>("meterDigits"); // 0: not set

    QTest::newRow("plain") << QStringList{"2024-01-01 100", "2024-02-01 250", "2024-03-01 400"}
                           << QStringList{"2024-01-01 100 -> 2024-02-01 250 = 150 []",
                                          "2024-02-01 250 -> 2024-03-01 400 = 150 []"}
                           << 0;
    QTest::newRow("one reading only") << QStringList{"2024-01-01 100"} << QStringList{} << 0;
    QTest::newRow("no readings") << QStringList{} << QStringList{} << 0;
    QTest::newRow("listed out of order")
        << QStringList{"2024-03-01 400", "2024-01-01 100", "2024-02-01 250"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 250 = 150 []",
                       "2024-02-01 250 -> 2024-03-01 400 = 150 []"}
        << 0;
    // Six digits give a range of 1000000, so 999950 to 000120 counts 1000000 - 999950 + 120 = 170.
    QTest::newRow("rollover over zero")
        << QStringList{"2024-01-01 999950", "2024-02-01 000120"}
        << QStringList{"2024-01-01 999950 -> 2024-02-01 000120 = 170 [" +
                       ReckoningRemarks::rollover(6) + "]"}
        << 0;
    // As a rollover this would count 1000000 - 45123 + 12 = 954889. That is more than half the
    // 1000000 range, so the drop is taken as a meter exchange and the pair counts 0.
    QTest::newRow("drop past half the range is an exchange")
        << QStringList{"2024-01-01 045123", "2024-02-01 000012"}
        << QStringList{"2024-01-01 045123 -> 2024-02-01 000012 = 0 [" +
                       ReckoningRemarks::exchange() + "]"}
        << 0;
    // The drop of 12, read as a rollover, would be 999988, past half the range. It is marked as an
    // exchange with 0, and the next pair counts on from 004500.
    QTest::newRow("small drop is a correction")
        << QStringList{"2024-01-01 004512", "2024-02-01 004500", "2024-03-01 004600"}
        << QStringList{"2024-01-01 004512 -> 2024-02-01 004500 = 0 [" +
                           ReckoningRemarks::exchange() + "]",
                       "2024-02-01 004500 -> 2024-03-01 004600 = 100 []"}
        << 0;
    // The most digits shown are five, so the range is 100000 and 99980 to 220 counts 100000 -
    // 99980 + 220 = 240.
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
    // "09000" sets five digits. From 9980 to 220 a rollover would then be 100000 - 9980 + 220 =
    // 90240, past half of 100000, so the drop is an exchange.
    QTest::newRow("the register's digits are the most any reading shows")
        << QStringList{"2023-12-01 09000", "2024-01-01 9980", "2024-02-01 220"}
        << QStringList{"2023-12-01 09000 -> 2024-01-01 9980 = 980 []",
                       "2024-01-01 9980 -> 2024-02-01 220 = 0 [" + ReckoningRemarks::exchange() +
                           "]"}
        << 0;
    // With six digits set, 99980 to 220 would roll over by 1000000 - 99980 + 220 = 900240, past
    // half the range. So the readings that count 240 with five shown digits count 0 here, as an
    // exchange.
    QTest::newRow("the meter's digits when set")
        << QStringList{"2024-01-01 99980", "2024-02-01 220"}
        << QStringList{"2024-01-01 99980 -> 2024-02-01 220 = 0 [" + ReckoningRemarks::exchange() +
                       "]"}
        << 6;
    QTest::newRow("rise with other digits counts")
        << QStringList{"2024-01-01 4512", "2024-02-01 004600"}
        << QStringList{"2024-01-01 4512 -> 2024-02-01 004600 = 88 []"} << 0;
    // A reading that is not a number is skipped. The pair spans the numbers on both sides, 300 -
    // 100 = 200, and names the skipped text and its day.
    QTest::newRow("not a number in between")
        << QStringList{"2024-01-01 100", "2024-02-01 x12", "2024-03-01 300"}
        << QStringList{"2024-01-01 100 -> 2024-03-01 300 = 200 [" +
                       ReckoningRemarks::notANumber("x12", day("2024-02-01")) + "]"}
        << 0;
    // A text before the first number has no pair of its own, so it is named in the first pair.
    QTest::newRow("not a number first goes to the first pair")
        << QStringList{"2023-12-01 -", "2024-01-01 100", "2024-02-01 150", "2024-03-01 170"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 150 = 50 [" +
                           ReckoningRemarks::notANumber("-", day("2023-12-01")) + "]",
                       "2024-02-01 150 -> 2024-03-01 170 = 20 []"}
        << 0;
    // A text after the last number starts no pair and is named nowhere.
    QTest::newRow("not a number last is in no pair")
        << QStringList{"2024-01-01 100", "2024-02-01 150", "2024-03-01 abc"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 150 = 50 []"} << 0;
    // "9990" and "0010" give four digits, so the amount is 10000 - 9990 + 10 = 20. The remarks
    // come in date order, with the skipped texts before the rollover.
    QTest::newRow("two not numbers and a rollover in one pair")
        << QStringList{"2024-01-01 9990", "2024-02-01 ?", "2024-03-01 1.2.3", "2024-04-01 0010"}
        << QStringList{"2024-01-01 9990 -> 2024-04-01 0010 = 20 [" +
                       joined({ReckoningRemarks::notANumber("?", day("2024-02-01")),
                               ReckoningRemarks::notANumber("1.2.3", day("2024-03-01")),
                               ReckoningRemarks::rollover(4)}) +
                       "]"}
        << 0;
    // Of two numbers on one day, the one stored later (the higher id) ends the pair, 210 - 100 =
    // 110, and the one it replaced is named.
    QTest::newRow("same day: the later stored counts")
        << QStringList{"2024-01-01 100", "2024-02-01 200", "2024-02-01 210"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 210 = 110 [" +
                       ReckoningRemarks::replacedSameDay("200", day("2024-02-01")) + "]"}
        << 0;
    QTest::newRow("same day: stored order, not value order")
        << QStringList{"2024-01-01 100", "2024-02-01 210", "2024-02-01 200", "2024-03-01 300"}
        << QStringList{"2024-01-01 100 -> 2024-02-01 200 = 100 [" +
                           ReckoningRemarks::replacedSameDay("210", day("2024-02-01")) + "]",
                       "2024-02-01 200 -> 2024-03-01 300 = 100 []"}
        << 0;
    // A number on the day wins over a text on the same day, whichever was stored first. The text
    // is named in the pair ending on that day, and 01100 - 100 = 1000.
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
    // With only texts on 2024-02-01, no pair ends there. Both texts are named, in stored order, in
    // the pair that spans the day.
    QTest::newRow("same day: texts only go to the next pair")
        << QStringList{"2024-01-01 100", "2024-02-01 a", "2024-02-01 b", "2024-03-01 300"}
        << QStringList{"2024-01-01 100 -> 2024-03-01 300 = 200 [" +
                       joined({ReckoningRemarks::notANumber("a", day("2024-02-01")),
                               ReckoningRemarks::notANumber("b", day("2024-02-01"))}) +
                       "]"}
        << 0;
    // Plausible days run from 1990-01-01 to a year after kToday, 2025-12-31, which still ends a
    // pair while 2026-01-01 does not. The days outside that range are named in date order, not
    // stored order, and only in the first pair.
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
    // The first plausible day itself, 1990-01-01, starts a pair.
    QTest::newRow("the first plausible day")
        << QStringList{"1990-01-01 100", "1990-02-01 150"}
        << QStringList{"1990-01-01 100 -> 1990-02-01 150 = 50 []"} << 0;
    // An ordinary blank and a no-break space inside the number are both removed before it is read,
    // so 4512 to 4612 is 100. The description still shows the text as stored.
    QTest::newRow("blanks are removed")
        << QStringList{"2024-01-01  4 512 ", QStringLiteral("2024-02-01 4\u00a0612")}
        << QStringList{"2024-01-01  4 512  -> 2024-02-01 4\u00a0612 = 100 []"} << 0;
    // A comma or a point both start a fraction that is dropped, so 4512,7 and 4612.2 read as 4512
    // and 4612.
    QTest::newRow("decimals are dropped")
        << QStringList{"2024-01-01 4512,7", "2024-02-01 4612.2"}
        << QStringList{"2024-01-01 4512,7 -> 2024-02-01 4612.2 = 100 []"} << 0;
    // A rise of 99999999999 is expected to give 0 with the implausible remark instead of an
    // amount.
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
    // Reckoned with the set width, or with 0 to take it from the readings, and with kToday
    // deciding which days are plausible.
    const std::vector<ReadingPair> all = ReadingPairs::of(readings(stored), {meterDigits, kToday});
    QCOMPARE(describe(all), pairs);

    // Reckoned again from any pair's end on, with the register's digits, the
    // pairs after it come out the same: what keeping in step relies on.
    const int digits =
        meterDigits > 0 ? meterDigits : ReadingPairs::digitsShown(readings(stored), kToday);
    // For each pair i, ReadingPairs::from starting at that pair's end date must give exactly pairs
    // i+1 onward; for the last pair that is an empty list. This also checks that remarks kept for
    // the first pair, such as implausible days or a leading text, do not reappear in a pair
    // reckoned later.
    for (size_t i = 0; i < all.size(); ++i) {
        const std::vector<ReadingPair> after =
            ReadingPairs::from(readings(stored), all[i].newDate, {digits, kToday});
        QCOMPARE(describe(after),
                 describe({all.begin() + static_cast<qsizetype>(i) + 1, all.end()}));
    }
}

// Each list holds one ReckoningFlags value per expected pair; {} is a pair with no mark.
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
    // The first pair, 100 to 210, passes both the text on 02-01 and the replaced 200 on 03-01, so
    // both marks combine on it.
    QTest::newRow("not a number and a reading replaced the same day")
        << QStringList{"2024-01-01 100", "2024-02-01 x", "2024-03-01 200", "2024-03-01 210",
                       "2024-04-01 300"}
        << QList<ReckoningFlags>{F::NotANumber | F::ReplacedSameDay, {}};
    QTest::newRow("an implausible day marks the first pair only")
        << QStringList{"2024-01-01 100", "9999-12-31 5", "2024-02-01 150", "2024-03-01 170"}
        << QList<ReckoningFlags>{F::ImplausibleDate, {}};
    // 2024-01-01 to 2024-03-03 is 31 + 29 + 2 = 62 days and is not an estimate. 2024-03-03 to
    // 2024-05-05 is 63 days and is.
    QTest::newRow("62 days are no estimate, 63 are")
        << QStringList{"2024-01-01 100", "2024-03-03 200", "2024-05-05 300"}
        << QList<ReckoningFlags>{{}, F::Estimate};
    // The pair ending on kToday itself, 2024-12-31, has no mark. The pair ending 2025-01-01 is
    // after today, and the 151 days from there to 2025-06-01 also make an estimate.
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
        // Uses the width taken from all stored readings, as a later reckoning would. The tail must
        // hold one pair fewer than the expected flags and match them shifted by one.
        const std::vector<ReadingPair> after =
            ReadingPairs::from(readings(stored), pairs.front().newDate,
                               {ReadingPairs::digitsShown(readings(stored), kToday), kToday});
        QCOMPARE(qsizetype(after.size()), flags.size() - 1);
        for (size_t i = 0; i < after.size(); ++i)
            QCOMPARE(after[i].flags, flags[qsizetype(i) + 1]);
    }
}

// Each row gives all registers of one meter, the register asked about, what it counts as, the
// remark it gets, and which kind the meter works out of its total. Other stands for none in the
// last column.
void ReckoningTest::meterRegisters_data() {
    QTest::addColumn<QStringList>("meter");
    QTest::addColumn<QString>("type");
    QTest::addColumn<EnergyKind>("countsAs");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<EnergyKind>("workedOut"); // the meter's part worked out of its total
    const QStringList dayNightTotal{"päev", "öö", "üld"};
    const EnergyKind none = EnergyKind::Other;
    const QString check = ReckoningRemarks::checkRegister();

    QTest::newRow("total register alone counts")
        << QStringList{"24h"} << "24h" << EnergyKind::AllDay << QString() << none;
    QTest::newRow("day beside night counts")
        << dayNightTotal << "päev" << EnergyKind::Day << QString() << none;
    QTest::newRow("night beside day counts")
        << dayNightTotal << "öö" << EnergyKind::Night << QString() << none;
    // A total counts as all-day only when it is alone. Beside both day and night it only checks
    // them, so it counts as Other with the check remark.
    QTest::newRow("total beside day and night checks")
        << dayNightTotal << "üld" << EnergyKind::Other << check << none;
    // Register names match regardless of case: "Päev" and "ÖÖ" are day and night.
    QTest::newRow("24h beside day and night checks")
        << QStringList{"24h", "Päev", "ÖÖ"} << "24h" << EnergyKind::Other << check << none;
    // With a total and only a day register, the total counts as Other, yet the meter works the
    // night out of it. The day register itself still counts as Day, as the next row shows.
    QTest::newRow("total beside day alone: night is worked out of it")
        << QStringList{"päev", "24h"} << "24h" << EnergyKind::Other << check << EnergyKind::Night;
    QTest::newRow("day beside a total counts") << QStringList{"päev", "24h"} << "päev"
                                               << EnergyKind::Day << QString() << EnergyKind::Night;
    // "üld" is taken as a total just like "24h", here with the day worked out of it.
    QTest::newRow("total beside night alone: day is worked out of it")
        << QStringList{"üld", "öö"} << "üld" << EnergyKind::Other << check << EnergyKind::Day;
    QTest::newRow("day alone counts")
        << QStringList{"päev"} << "päev" << EnergyKind::Day << QString() << none;
    QTest::newRow("control register")
        << QStringList{"24h", "contr"} << "contr" << EnergyKind::Other << check << none;
    // An unknown register type counts as Other and gets a remark naming the type, not the check
    // remark.
    QTest::newRow("a kind the program does not know")
        << QStringList{"päev", "tagastus", "öö"} << "tagastus" << EnergyKind::Other
        << ReckoningRemarks::unknownKind("tagastus") << none;
}

// countsAs depends on the meter's other registers, remarkFor only on the type and the kind found,
// and workedOut on the meter as a whole.
void ReckoningTest::meterRegisters() {
    QFETCH(QStringList, meter);
    QFETCH(QString, type);
    QFETCH(EnergyKind, countsAs);
    QFETCH(QString, remark);
    QFETCH(EnergyKind, workedOut);
    const EnergyKind kind = MeterRegisters(meter).countsAs(type);
    QCOMPARE(kind, countsAs);
    QCOMPARE(MeterRegisters::remarkFor(type, kind), remark);
    QCOMPARE(MeterRegisters(meter).workedOut(), workedOut);
}

// The value is spread evenly over the days from `from` up to but not including `to`, and each
// month gets its days' part.
void ReckoningTest::monthShares_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("shares");

    QTest::newRow("inside one month")
        << day("2024-03-05") << day("2024-03-25") << 20.0 << QStringList{"2024-03 20"};
    QTest::newRow("whole month") << day("2024-03-01") << day("2024-04-01") << 31.0
                                 << QStringList{"2024-03 31"};
    // 20 days at 10 a day: 21 to 31 January is 11 days (110), and 1 to 9 February is 9 days (90).
    QTest::newRow("over a month end") << day("2024-01-21") << day("2024-02-10") << 200.0
                                      << QStringList{"2024-01 110", "2024-02 90"};
    // 20 days at 2 a day: 17 to 31 December is 15 days (30), and 1 to 5 January is 5 days (10).
    QTest::newRow("over a year end") << day("2023-12-17") << day("2024-01-06") << 40.0
                                     << QStringList{"2023-12 30", "2024-01 10"};
    // 30 days at 10 a day: one day of January (10) and all 29 days of the leap February (290).
    QTest::newRow("leap February") << day("2024-01-31") << day("2024-03-01") << 300.0
                                   << QStringList{"2024-01 10", "2024-02 290"};
    // 61 days at 1 a day: 16 to 30 November is 15, December is 31, and 1 to 15 January is 15.
    QTest::newRow("three months") << day("2023-11-16") << day("2024-01-16") << 61.0
                                  << QStringList{"2023-11 15", "2023-12 31", "2024-01 15"};
    // Zero days give no shares at all, not a share of 10.
    QTest::newRow("same day") << day("2024-03-05") << day("2024-03-05") << 10.0 << QStringList{};
}

void ReckoningTest::monthShares() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(double, value);
    QFETCH(QStringList, shares);
    QStringList found;
    // 'g' with ten significant digits prints whole shares such as 110 without a decimal point.
    for (const DayShares::MonthShare& share : DayShares::byMonth(from, to, value))
        found << share.month.toString(QStringLiteral("yyyy-MM")) + QLatin1Char(' ') +
                     QString::number(share.value, 'g', 10);
    QCOMPARE(found, shares);
}

// Each row spreads 310 over its days and expects the part inside the window, whose end day is
// excluded.
void ReckoningTest::windowShares_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<double>("part");

    // The window: 2024-01-01 up to 2025-01-01.
    QTest::newRow("inside") << day("2024-03-01") << day("2024-04-01") << 310.0;
    // 31 days at 10 a day, of which 20 fall on or after 1 January: 200.
    QTest::newRow("starts before") << day("2023-12-21") << day("2024-01-21") << 200.0;
    QTest::newRow("ends after") << day("2024-12-22") << day("2025-01-22") << 100.0;
    // A spread ending on the window's first day adds nothing, since its end day is not counted.
    QTest::newRow("before") << day("2023-11-01") << day("2024-01-01") << 0.0;
    // 368 days, of which all 366 days of leap 2024 are inside: 310 × 366 / 368.
    QTest::newRow("around") << day("2023-12-31") << day("2025-01-02") << 310.0 * 366 / 368;
}

void ReckoningTest::windowShares() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(double, part);
    // QCOMPARE on doubles compares fuzzily, so the quotient in "around" need not match to the last
    // bit.
    QCOMPARE(DayShares::within(from, to, 310.0, day("2024-01-01"), day("2025-01-01")), part);
}

// Every row prices 310 kWh over 31 days, which is 10 kWh a day. The average is the total over all
// 310 kWh, unpriced days included.
void ReckoningTest::pricePeriods_data() {
    QTest::addColumn<std::vector<TariffPeriod>>("tariffs");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("displayType");
    QTest::addColumn<double>("average");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("unpriced");

    // Every case prices 310 kWh over January 2024 (31 days).
    const QString day24 = QStringLiteral("24h");
    QTest::newRow("one price") << std::vector{price(1, "", "24h", "2023-01-01", nullptr, 0.15)}
                               << "Üldpakett" << day24 << 0.15 << 46.5 << 0;
    // The first price runs through its `until` day. 15 days at 0.10 (15.0) and 16 days at 0.20
    // (32.0) make 47.0, an average of 47 / 310 = 4.7 / 31.
    QTest::newRow("price changes mid-way")
        << std::vector{price(1, "", "päev", "2023-01-01", "2024-01-15", 0.10),
                       price(2, "", "päev", "2024-01-16", nullptr, 0.20)}
        << ""
        << "päev" << 4.7 / 31 << 47.0 << 0;
    // The package matches regardless of case and of a trailing blank, and its own price wins over
    // the every-package price: 310 × 0.20 = 62.
    QTest::newRow("own package before every package")
        << std::vector{price(1, "Börsipakett", "öö", "2023-01-01", nullptr, 0.20),
                       price(2, "", "öö", "2023-01-01", nullptr, 0.10)}
        << "börsipakett "
        << "öö" << 0.20 << 62.0 << 0;
    // Another package's own price is skipped, and the every-package price applies: 310 × 0.10 =
    // 31.
    QTest::newRow("another package's price is not used")
        << std::vector{price(1, "Börsipakett", "öö", "2023-01-01", nullptr, 0.20),
                       price(2, "", "öö", "2023-01-01", nullptr, 0.10)}
        << "Üldpakett"
        << "öö" << 0.10 << 31.0 << 0;
    // Priced 1 to 10 January only: 100 kWh × 0.31 = 31, an average of 31 / 310 = 0.1, with 21 days
    // unpriced.
    QTest::newRow("gap without price")
        << std::vector{price(1, "", "24h", "2023-01-01", "2024-01-10", 0.31)} << "" << day24 << 0.1
        << 31.0 << 21;
    // Priced from 22 January only: 10 days give 31, and the 21 days before are unpriced.
    QTest::newRow("starts within") << std::vector{price(1, "", "24h", "2024-01-22", nullptr, 0.31)}
                                   << "" << day24 << 0.1 << 31.0 << 21;
    QTest::newRow("no price") << std::vector<TariffPeriod>{} << "" << day24 << 0.0 << 0.0 << 31;
    QTest::newRow("price of another type")
        << std::vector{price(1, "", "öö", "2023-01-01", nullptr, 0.10)} << ""
        << "päev" << 0.0 << 0.0 << 31;
    QTest::newRow("üld takes the 24h price")
        << std::vector{price(1, "", "24h", "2023-01-01", nullptr, 0.15)} << ""
        << "üld" << 0.15 << 46.5 << 0;
    QTest::newRow("control register has no price")
        << std::vector{price(1, "", "24h", "2023-01-01", nullptr, 0.15)} << ""
        << "contr" << 0.0 << 0.0 << 31;
    // The price of 0 from 17 January neither prices those days nor ends the 0.15 price, so all 31
    // days cost 0.15.
    QTest::newRow("a price of 0 is no price and hides none")
        << std::vector{price(1, "", "24h", "2023-01-01", nullptr, 0.15),
                       price(2, "", "24h", "2024-01-17", nullptr, 0.0)}
        << "" << day24 << 0.15 << 46.5 << 0;
    QTest::newRow("a price below 0 is no price")
        << std::vector{price(1, "", "24h", "2023-01-01", nullptr, -0.15)} << "" << day24 << 0.0
        << 0.0 << 31;
    // The later start takes over from 17 January. 16 days at 0.10 give 16.0 and 15 days at 0.20
    // give 30.0, 46.0 in all.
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
    // The display type is turned into a kind first, so "üld" prices as 24h and "contr" finds no
    // price.
    const PriceList prices = PriceList(tariffs).applying(package, EnergyKinds::of(displayType));
    const PriceList::Cost cost = prices.costOf(day("2024-01-01"), day("2024-02-01"), 310);
    QCOMPARE(cost.averagePrice, average);
    QCOMPARE(cost.total, total);
    QCOMPARE(cost.unpricedDays, unpriced);
}

void ReckoningTest::yearsAddUpTheirMonthsByKind() {
    MonthlyTotals totals;
    // 40 day kWh over 2023-12-17 to 2024-01-06 splits into 30 for December and 10 for January, as
    // in monthShares.
    totals.add(spread(EnergyKind::Day, "2023-12-17", "2024-01-06", 40, everyDayAt(0.2)));
    totals.add(spread(EnergyKind::Night, "2024-01-01", "2024-02-01", 31, everyDayAt(0.1)));
    // The Other spread of 1000 kWh counts in no month: January holds only 10 day and 31 night kWh,
    // 41 in all.
    totals.add(spread(EnergyKind::Other, "2024-01-01", "2024-02-01", 1000, everyDayAt(0.1)));
    const std::vector<MonthlyTotals::Month> months = totals.months();
    QCOMPARE(months.size(), size_t(2));
    QCOMPARE(months[0].month, day("2023-12-01"));
    // Going by these values, kwh[1] holds day kWh and kwh[2] holds night kWh.
    QCOMPARE(months[0].kwh[1], 30.0);
    QCOMPARE(months[1].kwh[1], 10.0);
    QCOMPARE(months[1].kwh[2], 31.0);
    QCOMPARE(months[1].totalKwh(), 41.0);
    // January's cost is 10 × 0.2 + 31 × 0.1. The Other kWh would have added 100 at 0.1.
    QCOMPARE(months[1].cost, 2.0 + 3.1);
    // Years sum their months: 2023 holds only December's 30 kWh, and 2024 holds 41 kWh and 5.1
    // euros.
    const std::vector<MonthlyTotals::Year> years = totals.years();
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
    QCOMPARE(prices.costOf(day("2023-05-15"), day("2023-06-15"), 310).total, 45.0);
    // The month totals are built from the spread with its price stretches, not from the 45.0
    // total, so each day's price stays with its month.
    MonthlyTotals totals;
    totals.add(spread(EnergyKind::Day, "2023-05-15", "2023-06-15", 310, prices));
    const std::vector<MonthlyTotals::Month> months = totals.months();
    QCOMPARE(months.size(), size_t(2));
    QCOMPARE(months[0].kwh[1], 170.0);
    QCOMPARE(months[0].cost, 17.0);
    QCOMPARE(months[1].kwh[1], 140.0);
    QCOMPARE(months[1].cost, 28.0);
}

// Each row adds spreads of 1 kWh a day. In the first row, 2024 runs to 4 March, 31 + 29 + 4 = 64
// days. It is set against 1 January to 4 March 2023, 63 days: the same calendar days, not the same
// count.
void ReckoningTest::yearsComparedOverTheSameDays_data() {
    QTest::addColumn<std::vector<PricedDays>>("counted");
    QTest::addColumn<QStringList>("years"); // "year first..last kWh [| first..last kWh before]"

    // 1 kWh a day.
    QTest::newRow("a year so far against the same days of the year before")
        << std::vector{spread(EnergyKind::AllDay, "2022-01-01", "2023-01-01", 365),
                       spread(EnergyKind::AllDay, "2023-01-01", "2024-03-05", 429)}
        << QStringList{"2022 01-01..12-31 365", "2023 01-01..12-31 365 | 01-01..12-31 365",
                       "2024 01-01..03-04 64 | 01-01..03-04 63"};
    // 1 June to 31 December 2022 is 214 days. 2023 has nothing to compare with because 2022 was
    // not counted from its first day.
    QTest::newRow("a history begun within a year: that year and the next compare with nothing")
        << std::vector{spread(EnergyKind::AllDay, "2022-06-01", "2024-01-01", 579)}
        << QStringList{"2022 06-01..12-31 214", "2023 01-01..12-31 365"};
    // Day and night each give 1 kWh a day, so 2023 holds 730. The Other spread over 2020 to 2024
    // adds no kWh and no years.
    QTest::newRow("day and night together; a check register counts in none")
        << std::vector{spread(EnergyKind::Day, "2023-01-01", "2024-02-01", 396),
                       spread(EnergyKind::Night, "2023-01-01", "2024-02-01", 396),
                       spread(EnergyKind::Other, "2020-01-01", "2025-01-01", 1827)}
        << QStringList{"2023 01-01..12-31 730", "2024 01-01..01-31 62 | 01-01..01-31 62"};
    // 2023-01-01 to 2024-03-01 is 425 days. 2024 ends on 29 February with 60 days and is compared
    // with 1 January to 28 February 2023, 59 days.
    QTest::newRow("a year ending on 29 February against 28 February")
        << std::vector{spread(EnergyKind::AllDay, "2023-01-01", "2024-03-01", 425)}
        << QStringList{"2023 01-01..12-31 365", "2024 01-01..02-29 60 | 01-01..02-28 59"};
}

void ReckoningTest::yearsComparedOverTheSameDays() {
    QFETCH(std::vector<PricedDays>, counted);
    QFETCH(QStringList, years);
    QStringList found;
    const QString days = QStringLiteral("MM-dd");
    for (const YearComparison::Year& year : YearComparison::of(counted)) {
        QString line = QStringLiteral("%1 %2..%3 %4")
                           .arg(year.year)
                           .arg(year.first.toString(days), year.last.toString(days))
                           .arg(year.kwh);
        // Only a year with a counted year before it has `before`. The line then adds that span and
        // its kWh after a bar.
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
    // The part before 2024 is added only when `from` is earlier, at 1 kWh for each of its days.
    if (day(from) < day("2024-01-01"))
        counted.push_back(spread(EnergyKind::AllDay, from, "2024-01-01",
                                 static_cast<double>(day(from).daysTo(day("2024-01-01"))),
                                 everyDayAt(0.1)));
    // The part since starts at the later of `from` and 2024-01-01. It is added only if at least
    // one day remains before `to`, at 2 kWh a day.
    const QDate since = std::max(day(from), day("2024-01-01"));
    if (since < day(to))
        counted.push_back(spread(EnergyKind::AllDay, qPrintable(since.toString(Qt::ISODate)), to,
                                 2.0 * static_cast<double>(since.daysTo(day(to))),
                                 everyDayAt(0.2)));
    return counted;
}

MonthlyTotals totalsOf(const std::vector<PricedDays>& counted) {
    MonthlyTotals totals;
    for (const PricedDays& days : counted)
        totals.add(days);
    return totals;
}

// Prints one decimal, or "-" when no change is given.
QString percent(const std::optional<double>& change) {
    return change ? QString::number(*change, 'f', 1) : QStringLiteral("-");
}

void ReckoningTest::monthsComparedWithTheMonthAYearEarlier_data() {
    QTest::addColumn<std::vector<PricedDays>>("counted");
    // "month kWh whole|part [| kWh a year earlier, change of kWh, change of euros]",
    // the latest three months.
    QTest::addColumn<QStringList>("months");

    // Counting starts in 2024, so no month has one a year earlier. January and March hold 31 × 2 =
    // 62 kWh and the leap February 29 × 2 = 58.
    QTest::newRow("no year before")
        << yearBeforeAndSince("2024-01-01", "2024-04-01")
        << QStringList{"2024-01 62 whole", "2024-02 58 whole", "2024-03 62 whole"};
    // January's 62 kWh against 31 is +100.0%, and 12.4 against 3.1 euros is +300.0%. February's 58
    // against 28 is +107.1%, and 11.6 against 2.8 euros is +314.3%.
    QTest::newRow("a leap February against 28 days; euros doubled again by the price")
        << yearBeforeAndSince("2023-01-01", "2024-04-01")
        << QStringList{"2024-01 62 whole | 31 100.0 300.0", "2024-02 58 whole | 28 107.1 314.3",
                       "2024-03 62 whole | 31 100.0 300.0"};
    // Counted up to 15 March, March holds 14 days at 2, 28 kWh, as a part month. The month a year
    // earlier is shown, but no change is worked out.
    QTest::newRow("a month so far: the month a year earlier, but no change")
        << yearBeforeAndSince("2023-01-01", "2024-03-15")
        << QStringList{"2024-01 62 whole | 31 100.0 300.0", "2024-02 58 whole | 28 107.1 314.3",
                       "2024-03 28 part | 31 - -"};
    // February 2023, counted only from the 10th, is no month to compare with, so February 2024 has
    // none. January 2023 was not counted at all.
    QTest::newRow("a month a year earlier counted from within it, or not at all, is none")
        << yearBeforeAndSince("2023-02-10", "2024-04-01")
        << QStringList{"2024-01 62 whole", "2024-02 58 whole", "2024-03 62 whole | 31 100.0 300.0"};
    // The spread has no prices. January 2025 is 31 against 31, 0.0%, with no cost change given.
    // February's 28 against the leap February's 29 is -1 / 29, -3.4%.
    QTest::newRow("the February after a leap one")
        << std::vector{spread(EnergyKind::AllDay, "2024-01-01", "2025-03-01", 425)}
        << QStringList{"2024-12 31 whole", "2025-01 31 whole | 31 0.0 -",
                       "2025-02 28 whole | 29 -3.4 -"};
}

void ReckoningTest::monthsComparedWithTheMonthAYearEarlier() {
    QFETCH(std::vector<PricedDays>, counted);
    QFETCH(QStringList, months);
    const std::vector<MonthComparison::Month> compared =
        MonthComparison::of(totalsOf(counted).months(), CountedSpan::of(counted));
    QStringList found;
    for (const MonthComparison::Month& month : compared) {
        QString line = QStringLiteral("%1 %2 %3")
                           .arg(month.month.toString(QStringLiteral("yyyy-MM")))
                           .arg(month.kwh, 0, 'f', 0)
                           .arg(month.whole ? QStringLiteral("whole") : QStringLiteral("part"));
        if (month.yearBefore) {
            line += QStringLiteral(" | %1 %2 %3")
                        .arg(month.yearBefore->kwh, 0, 'f', 0)
                        .arg(percent(month.kwhChange()), percent(month.costChange()));
        }
        found << line;
    }
    // Only the latest three months are checked against the row.
    QCOMPARE(found.mid(found.size() - 3), months);
}

// Mid-year: 364 kWh so far and 184 from July to December 2023 make 548 kWh, costing 72.8 + 18.4 =
// 91.2. Up to 16 July: 394 so far, plus July 2023's last 16 days and 153 days from August on, make
// 563 kWh, costing 78.8 + 1.6 + 15.3 = 95.7.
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
    // Ten days at 2 give 20 kWh so far. The other 21 days of January 2023 and February to December
    // 2023, 334 days, add 355 kWh at 0.10: 375 kWh in all, costing 4.0 + 35.5 = 39.5 euros.
    QTest::newRow("January") << yearBeforeAndSince("2023-01-01", "2024-01-11")
                             << QStringLiteral("2024 20 375 39.5");
    // Counted through all of 2024 and nothing of 2025, no forecast is made.
    QTest::newRow("the whole year done")
        << yearBeforeAndSince("2023-01-01", "2025-01-01") << QStringLiteral("none");
    // The forecast leans on March to December 2023, but counting began only in August, so there is
    // none.
    QTest::newRow("the year before counted from after a month leaned on")
        << yearBeforeAndSince("2023-08-01", "2024-03-01") << QStringLiteral("none");
    // January and February 2024 give 60 days at 2 = 120 kWh so far. March to December 2023 add 306
    // kWh: 426 kWh, costing 24.0 + 30.6 = 54.6 euros.
    QTest::newRow("the year before counted from the month leaned on")
        << yearBeforeAndSince("2023-03-01", "2024-03-01") << QStringLiteral("2024 120 426 54.6");
}

void ReckoningTest::yearForecastLeansOnTheYearBefore() {
    QFETCH(std::vector<PricedDays>, counted);
    QFETCH(QString, forecast);
    const std::optional<YearForecast> found =
        YearForecast::of(totalsOf(counted).months(), CountedSpan::of(counted));
    // kWh are printed without decimals and euros with one.
    QCOMPARE(found ? QStringLiteral("%1 %2 %3 %4")
                         .arg(found->year)
                         .arg(found->kwhSoFar, 0, 'f', 0)
                         .arg(found->kwh, 0, 'f', 0)
                         .arg(found->cost, 0, 'f', 1)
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
    // A different type on the same days is no overlap.
    QTest::newRow("other type may overlap")
        << tariff("", "öö", from, QDate(), 0.1) << Problem::None;
    QTest::newRow("own package may overlap")
        << tariff("Börsipakett", "24h", from, QDate(), 0.1) << Problem::None;
    // A blank package counts as every package, and type matching ignores case. So " " with "24H"
    // from 30 June overlaps the stored price on its last, included day.
    QTest::newRow("overlapping") << tariff(" ", "24H", QDate(2024, 6, 30), QDate(), 0.2)
                                 << Problem::Overlaps;
    QTest::newRow("inside another")
        << tariff("", "24h", QDate(2024, 2, 1), QDate(2024, 2, 2), 0.2) << Problem::Overlaps;
    // A blank name is no name. This row starts on 1 January and would also overlap, yet NoName is
    // the problem reported, both before and after the id is set.
    QTest::newRow("no name") << TariffPeriod{0, "", " ", "24h", from, QDate(), 0.2}
                             << Problem::NoName;
    // 26 characters are refused while 25, in the next row, are taken. The 2025 start keeps the row
    // clear of the stored price.
    QTest::newRow("name too long")
        << TariffPeriod{0, "", QString(26, 'n'), "24h", QDate(2025, 1, 1), QDate(), 0.2}
        << Problem::NameTooLong;
    QTest::newRow("longest name and package")
        << TariffPeriod{0,  QString(25, 'p'), QString(25, 'n'), "24h", QDate(2025, 1, 1), QDate(),
                        0.2}
        << Problem::None;
    QTest::newRow("package too long")
        << tariff(QString(26, 'p'), "24h", from, QDate(), 0.2) << Problem::PackageTooLong;
    // "contr" is a register that takes no price, so no price can be entered for it.
    QTest::newRow("unknown type") << tariff("", "contr", from, QDate(), 0.2)
                                  << Problem::UnknownType;
    // A price must be above 0; 10.01 is too high, and NaN is refused as out of range too.
    QTest::newRow("price 0") << tariff("", "öö", from, QDate(), 0.0) << Problem::PriceOutOfRange;
    QTest::newRow("negative price")
        << tariff("", "öö", from, QDate(), -0.1) << Problem::PriceOutOfRange;
    QTest::newRow("price too high")
        << tariff("", "öö", from, QDate(), 10.01) << Problem::PriceOutOfRange;
    QTest::newRow("not a number") << tariff("", "öö", from, QDate(), qQNaN())
                                  << Problem::PriceOutOfRange;
    QTest::newRow("no start") << tariff("", "öö", QDate(), QDate(), 0.1) << Problem::NoStart;
    QTest::newRow("ends before it starts")
        << tariff("", "öö", from, from.addDays(-1), 0.1) << Problem::EndsBeforeStart;
}

// Each entry is checked first as a new price, then as a change to the stored row.
void ReckoningTest::invalidPricesAreRefused() {
    QFETCH(TariffPeriod, entered);
    QFETCH(TariffLog::Problem, problem);
    const TariffPeriod stored{7, "", "kevad", "24h", QDate(2024, 1, 1), QDate(2024, 6, 30), 0.15};
    QCOMPARE(TariffLog::check(entered, {stored}), problem);
    // The stored one itself is no overlap of its own change.
    entered.id = stored.id;
    // Only an overlap with the row being changed disappears; every other problem stays.
    QCOMPARE(TariffLog::check(entered, {stored}),
             problem == TariffLog::Problem::Overlaps ? TariffLog::Problem::None : problem);
}

// A name the editor takes is one the check takes and the column holds.
void ReckoningTest::theEditorTakesWhatTheColumnsHold() {
    // The check's limit must equal both text columns' lengths, so a name or package the check
    // accepts fits the table.
    const TableDescription& tariffs = Schema::tariffs();
    QCOMPARE(TariffLog::kMaxTextLength, tariffs.textLength("TARIFF_CODE"));
    QCOMPARE(TariffLog::kMaxTextLength, tariffs.textLength("PACKAGE"));
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(ReckoningTest)
#include "tst_reckoning.moc"
