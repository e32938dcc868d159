// When a new reading looks like a typing error: below the one before, or far
// beyond the display's record or what its fuse lets through.
#include "figures/ReadingCheck.h"

#include <QtTest>

Q_DECLARE_METATYPE(ReadingCheck::Finding)

namespace {

const QDate kPrevious(2026, 11, 15);

ReadingCheck::Record record(double highestPerDay, double fusePerDay) {
    return {qint64(18000), kPrevious, highestPerDay, fusePerDay};
}

} // namespace

class ReadingCheckTest : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void firstReadingPasses();
    void stepOverZeroIsJudgedAsUse();
    void fusePerDay_data();
    void fusePerDay();
};

void ReadingCheckTest::check_data() {
    QTest::addColumn<double>("highestPerDay");
    QTest::addColumn<double>("fusePerDay");
    QTest::addColumn<qint64>("reading");
    QTest::addColumn<int>("days");
    QTest::addColumn<ReadingCheck::Finding>("finding");
    QTest::addColumn<qint64>("kwh");
    QTest::addColumn<qint64>("mostKwh");

    using Finding = ReadingCheck::Finding;
    // A record of 20 kWh a day: 31 days allow 5 × 20 × 31 = 3100 kWh.
    QTest::newRow("within the record")
        << 20.0 << 0.0 << qint64(18990) << 31 << Finding::Plausible << qint64(990) << qint64(3100);
    QTest::newRow("five times the record is still taken")
        << 20.0 << 0.0 << qint64(21100) << 31 << Finding::Plausible << qint64(3100) << qint64(3100);
    QTest::newRow("one kWh past five times the record")
        << 20.0 << 0.0 << qint64(21101) << 31 << Finding::FarAbove << qint64(3101) << qint64(3100);
    QTest::newRow("a digit too many") << 20.0 << 0.0 << qint64(190000) << 31 << Finding::FarAbove
                                      << qint64(172000) << qint64(3100);
    QTest::newRow("the same value")
        << 20.0 << 0.0 << qint64(18000) << 31 << Finding::Plausible << qint64(0) << qint64(3100);
    QTest::newRow("below the one before")
        << 20.0 << 0.0 << qint64(17999) << 31 << Finding::Lower << qint64(-1) << qint64(0);
    // Without a record the fuse alone: 100 kWh a day over 10 days.
    QTest::newRow("no record, within the fuse")
        << 0.0 << 100.0 << qint64(19000) << 10 << Finding::Plausible << qint64(1000)
        << qint64(1000);
    QTest::newRow("no record, beyond the fuse")
        << 0.0 << 100.0 << qint64(19001) << 10 << Finding::FarAbove << qint64(1001) << qint64(1000);
    // Both known: the lower of the two limits.
    QTest::newRow("the fuse below five times the record")
        << 50.0 << 100.0 << qint64(19001) << 10 << Finding::FarAbove << qint64(1001)
        << qint64(1000);
    QTest::newRow("the record below the fuse")
        << 10.0 << 1000.0 << qint64(18501) << 10 << Finding::FarAbove << qint64(501) << qint64(500);
    QTest::newRow("neither record nor fuse")
        << 0.0 << 0.0 << qint64(990000) << 1 << Finding::Plausible << qint64(972000) << qint64(0);
    // 200 kWh over 61 days, five times over 30 days: 491.8 kWh.
    QTest::newRow("a limit that is no whole number, kept")
        << 200.0 / 61 << 0.0 << qint64(18491) << 30 << Finding::Plausible << qint64(491)
        << qint64(491);
    QTest::newRow("a limit that is no whole number, passed")
        << 200.0 / 61 << 0.0 << qint64(18492) << 30 << Finding::FarAbove << qint64(492)
        << qint64(491);
    // 16 A × 3 × 0,4 kV over 30 days is 13824 kWh, whatever the last bit.
    QTest::newRow("a limit of decimals met exactly")
        << 0.0 << ReadingCheck::fusePerDay(16, 3, 0.4) << qint64(31824) << 30 << Finding::Plausible
        << qint64(13824) << qint64(13824);
}

void ReadingCheckTest::check() {
    QFETCH(double, highestPerDay);
    QFETCH(double, fusePerDay);
    QFETCH(qint64, reading);
    QFETCH(int, days);
    const ReadingCheck::Result result =
        ReadingCheck::check(record(highestPerDay, fusePerDay), reading, kPrevious.addDays(days));
    QTEST(result.finding, "finding");
    QTEST(result.kwh, "kwh");
    QCOMPARE(result.days, days);
    QTEST(result.mostKwh, "mostKwh");
}

void ReadingCheckTest::firstReadingPasses() {
    const ReadingCheck::Record nothingBefore{std::nullopt, QDate(), 1.0, 1.0};
    const ReadingCheck::Result result =
        ReadingCheck::check(nothingBefore, 990000, QDate(2026, 12, 16));
    QVERIFY(result.plausible());
}

// A step the user said went over zero counts what it means, not the drop.
void ReadingCheckTest::stepOverZeroIsJudgedAsUse() {
    const ReadingCheck::Record known = record(20.0, 0.0);
    QVERIFY(ReadingCheck::checkUse(known, 500, 31).plausible());
    const ReadingCheck::Result wrong = ReadingCheck::checkUse(known, 981000, 31);
    QCOMPARE(wrong.finding, ReadingCheck::Finding::FarAbove);
    QCOMPARE(wrong.kwh, qint64(981000));
    // A step on the previous reading's day is judged as one day's use.
    QCOMPARE(ReadingCheck::checkUse(known, 101, 0).finding, ReadingCheck::Finding::FarAbove);
}

void ReadingCheckTest::fusePerDay_data() {
    QTest::addColumn<double>("amps");
    QTest::addColumn<int>("phases");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("kwhPerDay");

    // 25 A × 3 × 230 V = 17.25 kW, 414 kWh a day.
    QTest::newRow("volts") << 25.0 << 3 << 230.0 << 414.0;
    QTest::newRow("kilovolts") << 25.0 << 3 << 0.23 << 414.0;
    QTest::newRow("0,4 kV") << 16.0 << 1 << 0.4 << 153.6;
    QTest::newRow("no fuse") << 0.0 << 3 << 230.0 << 0.0;
    QTest::newRow("no phases") << 25.0 << 0 << 230.0 << 0.0;
    QTest::newRow("no voltage") << 25.0 << 3 << 0.0 << 0.0;
}

void ReadingCheckTest::fusePerDay() {
    QFETCH(double, amps);
    QFETCH(int, phases);
    QFETCH(double, voltage);
    QFETCH(double, kwhPerDay);
    QCOMPARE(ReadingCheck::fusePerDay(amps, phases, voltage), kwhPerDay);
}

QTEST_APPLESS_MAIN(ReadingCheckTest)
#include "tst_readingcheck.moc"
