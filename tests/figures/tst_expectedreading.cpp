// The reading a display should show on a day, and when a stored pair lies far
// outside what its earlier pairs led to expect.
#include "figures/ExpectedReading.h"

#include <QtTest>

namespace {

// Qt::ISODate wants yyyy-MM-dd, and QDate::fromString gives an invalid date for any other text, so
// a mistyped day in a row turns into an invalid QDate rather than a failed parse.
QDate day(const QString& iso) {
    return QDate::fromString(iso, Qt::ISODate);
}

// Pairs written "from to kWh [mark] [remark words]", the days in ISO form; a
// mark is "exchange" or "implausible", the remark what people read.
std::vector<ReadingPair> pairs(const QStringList& lines) {
    // Fields are split on single blanks, so every line needs at least the three fields from, to
    // and kWh; a mark, when given, is the fourth field and the rest is the remark.
    std::vector<ReadingPair> list;
    for (const QString& line : lines) {
        QStringList parts = line.split(QLatin1Char(' '));
        ReadingPair pair;
        pair.previousDate = day(parts[0]);
        pair.newDate = day(parts[1]);
        // toLongLong yields 0 for text that is not a whole number.
        pair.amount = parts[2].toLongLong();
        parts = parts.mid(3);
        // QStringList::value gives an empty string past the end, so a line of only three fields
        // gets no mark and an empty remark.
        if (parts.value(0) == QLatin1String("exchange"))
            pair.flags = ReckoningFlag::Exchange;
        else if (parts.value(0) == QLatin1String("implausible"))
            pair.flags = ReckoningFlag::ImplausibleAmount;
        // Flags are set only by the two known marks, so only a mark word is dropped; any other
        // fourth word starts the remark.
        if (pair.flags)
            parts.removeFirst();
        // The remark is rebuilt with single blanks, so the words of a remark such as "näit \"x\"
        // (20.03.2024) pole…" come through unchanged.
        pair.comments = parts.join(QLatin1Char(' '));
        list.push_back(pair);
    }
    return list;
}

// Three months at 10 kWh a day.
const QStringList kWinterOf2024{
    QStringLiteral("2024-01-01 2024-02-01 310"),
    QStringLiteral("2024-02-01 2024-03-01 290"),
    QStringLiteral("2024-03-01 2024-04-01 310"),
};

} // namespace

class ExpectedReadingTest : public QObject {
    Q_OBJECT
private slots:
    void expectation_data();
    void expectation();
    void outlier_data();
    void outlier();
};

void ExpectedReadingTest::expectation_data() {
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QString>("lastDay");
    QTest::addColumn<QString>("expectedOn");
    QTest::addColumn<int>("basis");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<qint64>("low");
    QTest::addColumn<qint64>("high");

    // The basis goes into an int column, so each enum value is cast here and cast again in
    // expectation() before comparing.
    const auto none = int(ExpectedReading::Basis::None);
    const auto season = int(ExpectedReading::Basis::SameSeason);
    const auto recent = int(ExpectedReading::Basis::RecentMonths);

    // With no pairs the basis is None, and the zeros given for the three figures are never
    // compared because expectation() returns once known() is false.
    QTest::newRow("no pairs") << QStringList() << "2024-04-01"
                              << "2024-04-11" << none << qint64(0) << qint64(0) << qint64(0);
    // Equal daily figures: the range is the least spread, 20 % either side.
    QTest::newRow("recent months without an earlier year")
        << kWinterOf2024 << "2024-04-01"
        << "2024-04-11" << recent << qint64(1100) << qint64(1080) << qint64(1120);
    // The year-earlier pair runs 150 kWh over 30 days, 5 a day; 20 days after the 1000 reading
    // that gives 1100, so it wins over the recent 10 a day, which would give 1200.
    QTest::newRow("the same months a year earlier come first")
        << (QStringList(kWinterOf2024) << QStringLiteral("2023-04-01 2023-05-01 150"))
        << "2024-04-01"
        << "2024-04-21" << season << qint64(1100) << qint64(1080) << qint64(1120);
    // 4 and 8 kWh a day over 30 days each: 6 a day, range 4 to 8.
    QTest::newRow("the range spans the daily figures")
        << QStringList{QStringLiteral("2022-06-01 2022-07-01 120"),
                       QStringLiteral("2023-06-01 2023-07-01 240"),
                       QStringLiteral("2024-05-01 2024-06-01 620")}
        << "2024-06-01"
        << "2024-06-11" << season << qint64(1060) << qint64(1040) << qint64(1080);
    // 2022-12-15 to 2023-01-15 is 155 kWh over 31 days, 5 a day; 20 days from 2023-12-20 give 100
    // kWh, while the autumn pairs at 1 and 2 a day would give far less.
    QTest::newRow("a season that crosses the new year")
        << QStringList{QStringLiteral("2022-12-15 2023-01-15 155"),
                       QStringLiteral("2023-09-01 2023-10-01 30"),
                       QStringLiteral("2023-11-01 2023-12-01 60")}
        << "2023-12-20"
        << "2024-01-09" << season << qint64(1100) << qint64(1080) << qint64(1120);
    // A 0 kWh exchange over 17 days would pull the daily figure down if it counted; the
    // expectation stays at 10 a day.
    QTest::newRow("an exchange says nothing of the use")
        << (QStringList(kWinterOf2024) << QStringLiteral("2024-03-15 2024-04-01 0 exchange"))
        << "2024-04-01"
        << "2024-04-11" << recent << qint64(1100) << qint64(1080) << qint64(1120);
    // The remarks were cut at the column's length before the exchange's.
    QTest::newRow("an exchange whose remark was cut off")
        << (QStringList(kWinterOf2024)
            << QStringLiteral("2024-03-15 2024-04-01 0 exchange näit \"x\" (20.03.2024) pole…"))
        << "2024-04-01"
        << "2024-04-11" << recent << qint64(1100) << qint64(1080) << qint64(1120);
    QTest::newRow("a step too large says nothing of the use")
        << (QStringList(kWinterOf2024) << QStringLiteral("2024-03-15 2024-04-01 0 implausible"))
        << "2024-04-01"
        << "2024-04-11" << recent << qint64(1100) << qint64(1080) << qint64(1120);
    // The 2020 pair, 100 kWh a day, is four years back; counted, it would move the 1100 a long
    // way.
    QTest::newRow("years older than three are left out")
        << (QStringList(kWinterOf2024) << QStringLiteral("2020-04-01 2020-05-01 3000"))
        << "2024-04-01"
        << "2024-04-11" << recent << qint64(1100) << qint64(1080) << qint64(1120);
    // The newest pair, 155 kWh over 31 days, is 5 a day: 10 days add 50, and 20 % of 50 either
    // side gives 1040 to 1060; the June pair at 2 a day is not used.
    QTest::newRow("without recent months the last pair counts")
        << QStringList{QStringLiteral("2023-06-01 2023-07-01 60"),
                       QStringLiteral("2023-07-01 2023-08-01 155")}
        << "2024-02-01"
        << "2024-02-11" << recent << qint64(1050) << qint64(1040) << qint64(1060);
    // A day before the last reading expects exactly that reading, with a range of no width.
    QTest::newRow("a day before the last reading expects the last reading")
        << kWinterOf2024 << "2024-04-01"
        << "2024-03-20" << recent << qint64(1000) << qint64(1000) << qint64(1000);
}

void ExpectedReadingTest::expectation() {
    QFETCH(QStringList, history);
    QFETCH(QString, lastDay);
    QFETCH(QString, expectedOn);
    QFETCH(int, basis);
    QFETCH(qint64, expected);
    QFETCH(qint64, low);
    QFETCH(qint64, high);

    // Every row counts from a reading of 1000 on lastDay, which is why the figures above are 1000
    // plus the expected use.
    const ExpectedReading expectation =
        ExpectedReading::of(pairs(history), day(lastDay), 1000, day(expectedOn));
    QCOMPARE(int(expectation.basis()), basis);
    // known() has to agree with the basis: it is false exactly when the basis is None.
    QCOMPARE(expectation.known(), basis != int(ExpectedReading::Basis::None));
    if (!expectation.known())
        return;
    QCOMPARE(expectation.expected(), expected);
    QCOMPARE(expectation.low(), low);
    QCOMPARE(expectation.high(), high);
}

void ExpectedReadingTest::outlier_data() {
    QTest::addColumn<QStringList>("earlier");
    QTest::addColumn<QString>("pair");
    QTest::addColumn<bool>("outlier");

    // A month at 10 kWh a day expects 248 to 372 kWh.
    QTest::newRow("within the range") << kWinterOf2024 << "2024-04-01 2024-05-02 310" << false;
    QTest::newRow("above the range but not twice its end")
        << kWinterOf2024 << "2024-04-01 2024-05-02 700" << false;
    // The range ends at 372; twice that is 744, and 1000 lies beyond it.
    QTest::newRow("more than twice the range's end")
        << kWinterOf2024 << "2024-04-01 2024-05-02 1000" << true;
    // Half of the range's start of 248 is 124, and 100 lies below it.
    QTest::newRow("less than half the range's start")
        << kWinterOf2024 << "2024-04-01 2024-05-02 100" << true;
    // Only the February and March pairs are left, and with them no pair is judged, however far
    // off.
    QTest::newRow("two earlier pairs are too few")
        << kWinterOf2024.mid(1) << "2024-04-01 2024-05-02 1000" << false;
    // About 0.1 kWh a day expects some 3 kWh for the month; 12 kWh is four times that but is still
    // not an outlier.
    QTest::newRow("a few kWh are no outlier however far off")
        << QStringList{QStringLiteral("2024-01-01 2024-02-01 3"),
                       QStringLiteral("2024-02-01 2024-03-01 3"),
                       QStringLiteral("2024-03-01 2024-04-01 3")}
        << "2024-04-01 2024-05-02 12" << false;
    QTest::newRow("an exchange is not judged")
        << kWinterOf2024 << QStringLiteral("2024-04-01 2024-05-02 0 exchange") << false;
    // The two later pairs at 30000 kWh are handed in as earlier ones; they must not move the
    // expectation for the April pair.
    QTest::newRow("later pairs are not among the earlier ones")
        << (QStringList(kWinterOf2024) << QStringLiteral("2024-05-02 2024-06-01 30000")
                                       << QStringLiteral("2024-06-01 2024-07-01 30000"))
        << "2024-04-01 2024-05-02 310" << false;
}

void ExpectedReadingTest::outlier() {
    QFETCH(QStringList, earlier);
    QFETCH(QString, pair);
    QFETCH(bool, outlier);
    // pairs({pair}).front() turns the single line into the pair that is judged.
    QCOMPARE(ExpectedReading::isOutlier(pairs({pair}).front(), pairs(earlier)), outlier);
}

QTEST_GUILESS_MAIN(ExpectedReadingTest)
#include "tst_expectedreading.moc"
