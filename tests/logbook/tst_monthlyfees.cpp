// Fixed monthly fees through the logbook over a real database file: written
// on its worker like prices, checked like them, and counted in the months
// and years of a meter's view and of the whole household's, a fee a month
// per point it is charged at, by days where it holds or is counted only in
// part.
#include "Answer.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/Logbook.h"
#include "store/Database.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Fees = QList<TariffPeriod>;

TariffPeriod fee(const char* name, int pointId, double euros, const QDate& from,
                 const QDate& until = QDate()) {
    TariffPeriod period{0,     QString(), QString::fromUtf8(name), QStringLiteral("kuutasu"), from,
                        until, euros};
    period.pointId = pointId;
    return period;
}

const QDate kJanuary(2024, 1, 1);

// Point 1 has meters 10 and 11, point 2 meter 20; a 24h display each, 1 kWh
// a day, at 0.10 € per kWh. The meters of point 1 are read from 1 January
// to 1 April 2024; point 2 from 16 January, so that only 16 of January's
// days are counted for it.
void fillFixture(const TempHome& home) {
    Database database(home.settings());
    database.openExisting();
    DatabaseConnection& connection = database.connection();
    connection.execute(QStringLiteral("insert into cp (id, addr) values (1, 'Kuuse 3')"));
    connection.execute(QStringLiteral("insert into cp (id, addr) values (2, 'Kase 1')"));
    for (const auto& [meter, point, display] :
         {std::tuple(10, 1, 100), std::tuple(11, 1, 110), std::tuple(20, 2, 200)}) {
        const QVariantMap values{{QStringLiteral("M"), meter},
                                 {QStringLiteral("P"), point},
                                 {QStringLiteral("D"), display},
                                 {QStringLiteral("N"), QStringLiteral("M-%1").arg(meter)}};
        connection.execute(QStringLiteral("insert into cp_meters (id, cp_id, meternr) values "
                                          "(:M, :P, :N)"),
                           values);
        connection.execute(QStringLiteral("insert into mdisplay (id, meter_id, displaynr, mrtype) "
                                          "values (:D, :M, '1.8.0', '24h')"),
                           values);
        const QDate first = point == 1 ? kJanuary : QDate(2024, 1, 16);
        for (const QDate& day : {first, QDate(2024, 2, 1), QDate(2024, 3, 1), QDate(2024, 4, 1)})
            TestSupport::addReading(connection, display, day,
                                    QString::number(first.daysTo(day) + 1000));
    }
}

} // namespace

class MonthlyFeesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void feesAreCountedByMonthAndPoint_data();
    void feesAreCountedByMonthAndPoint();
    void feeChangedAndEndedLikeAPrice();

private:
    bool waitUntilIdle() const;
    // The problem the logbook's worker found with the fee.
    TariffLog::Problem add(const TariffPeriod& tariff);
    // The fees of January, February and March 2024 in that view, and the
    // view's months and year.
    struct Read {
        QList<double> monthFees;
        ConsumptionFigures figures;
    };
    Read read(int meterId);

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Logbook> m_logbook;
};

void MonthlyFeesTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    {
        Database database(m_home->settings());
        database.prepare();
    }
    fillFixture(*m_home);
    m_logbook = std::make_unique<Logbook>(m_home->settings());
    QSignalSpy prepared(m_logbook.get(), &Logbook::prepared);
    m_logbook->prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    QVERIFY(waitUntilIdle());
    m_logbook->addTariff(
        {0, QString(), QStringLiteral("24h"), QStringLiteral("24h"), kJanuary, QDate(), 0.10});
    QVERIFY(waitUntilIdle());
}

void MonthlyFeesTest::cleanup() {
    m_logbook.reset();
    m_home.reset();
}

bool MonthlyFeesTest::waitUntilIdle() const {
    QSignalSpy idle(m_logbook.get(), &Logbook::idle);
    while (m_logbook->isWorking()) {
        if (!idle.wait(TestSupport::kHangGuardMs))
            return false;
    }
    return true;
}

TariffLog::Problem MonthlyFeesTest::add(const TariffPeriod& tariff) {
    const auto written = TestSupport::answerOf(m_logbook->addTariff(tariff));
    if (!written || !written->succeeded() || !waitUntilIdle())
        return TariffLog::Problem::NotFound;
    return written->outcome();
}

MonthlyFeesTest::Read MonthlyFeesTest::read(int meterId) {
    const auto consumption = TestSupport::answerOf(m_logbook->readConsumption(meterId));
    Read result;
    if (!consumption || !consumption->succeeded())
        return result;
    result.figures = consumption->outcome().figures;
    for (const ConsumptionFigures::Month& month : result.figures.months)
        result.monthFees << std::round(month.fees * 100) / 100;
    return result;
}

void MonthlyFeesTest::feesAreCountedByMonthAndPoint_data() {
    QTest::addColumn<Fees>("fees");
    QTest::addColumn<int>("meterId");
    // January, February and March 2024, to the cent.
    QTest::addColumn<QList<double>>("monthFees");

    const int household = Logbook::kWholeHousehold;
    const Fees everyPoint{fee("võrk", 0, 3.10, kJanuary)};
    QTest::newRow("whole months, the point's first meter")
        << everyPoint << 10 << QList<double>{3.10, 3.10, 3.10};
    QTest::newRow("the point's second meter carries none")
        << everyPoint << 11 << QList<double>{0, 0, 0};
    // Point 2 is counted from 16 January: 16 of 31 days.
    QTest::newRow("every point, each once in the household")
        << everyPoint << household << QList<double>{4.70, 6.20, 6.20};
    QTest::newRow("a fee of one point only")
        << Fees{fee("võrk", 2, 3.10, kJanuary)} << household << QList<double>{1.60, 3.10, 3.10};
    QTest::newRow("another point's fee is not the meter's")
        << Fees{fee("võrk", 2, 3.10, kJanuary)} << 10 << QList<double>{0, 0, 0};
    QTest::newRow("two points, each its own")
        << Fees{fee("võrk", 1, 2.00, kJanuary), fee("võrk", 2, 6.20, kJanuary)} << household
        << QList<double>{5.20, 8.20, 8.20};
    QTest::newRow("two fees of one point add up")
        << Fees{fee("võrk", 1, 2.00, kJanuary), fee("müük", 0, 1.50, kJanuary)} << 10
        << QList<double>{3.50, 3.50, 3.50};
    // 15 of February's 29 days.
    QTest::newRow("starting mid-month")
        << Fees{fee("võrk", 1, 2.90, QDate(2024, 2, 15))} << 10 << QList<double>{0, 1.50, 2.90};
    // 10 of March's 31 days.
    QTest::newRow("ended mid-month") << Fees{fee("võrk", 1, 3.10, kJanuary, QDate(2024, 3, 10))}
                                     << 10 << QList<double>{3.10, 3.10, 1.00};
    QTest::newRow("a new fee from a day beside the ended one")
        << Fees{fee("võrk", 1, 3.10, kJanuary, QDate(2024, 1, 31)),
                fee("võrk", 1, 5.80, QDate(2024, 2, 1))}
        << 10 << QList<double>{3.10, 5.80, 5.80};
    QTest::newRow("ended before the readings")
        << Fees{fee("võrk", 1, 3.10, QDate(2023, 1, 1), QDate(2023, 12, 31))} << 10
        << QList<double>{0, 0, 0};
}

// The months' fees, and the year's: its euros are the energy's and the fees'.
void MonthlyFeesTest::feesAreCountedByMonthAndPoint() {
    QFETCH(Fees, fees);
    QFETCH(int, meterId);
    QFETCH(QList<double>, monthFees);
    for (const TariffPeriod& tariff : fees)
        QCOMPARE(add(tariff), TariffLog::Problem::None);

    const Read result = read(meterId);
    QCOMPARE(result.monthFees, monthFees);
    QCOMPARE(result.figures.years.size(), size_t(1));
    const ConsumptionFigures::Year& year = result.figures.years.front();
    double feesOfTheYear = 0;
    double energy = 0;
    for (const ConsumptionFigures::Month& month : result.figures.months) {
        feesOfTheYear += month.fees;
        energy += month.cost;
        QCOMPARE(month.totalCost(), month.cost + month.fees);
    }
    QVERIFY(energy > 0);
    QVERIFY(qAbs(year.fees - feesOfTheYear) < 1e-9);
    QVERIFY(qAbs(year.cost - (energy + feesOfTheYear)) < 1e-9);
}

// A fee is checked like a price: two of one name at one point must not
// share a day; the same name at another point, or for every point, is
// another fee. A fee changed or ended is counted as it is then.
void MonthlyFeesTest::feeChangedAndEndedLikeAPrice() {
    QCOMPARE(add(fee("võrk", 1, 3.10, kJanuary)), TariffLog::Problem::None);
    QCOMPARE(add(fee("VÕRK ", 1, 1.00, QDate(2024, 3, 1))), TariffLog::Problem::Overlaps);
    QCOMPARE(add(fee("võrk", 2, 1.00, QDate(2024, 3, 1))), TariffLog::Problem::None);
    QCOMPARE(add(fee("võrk", 0, 1.00, QDate(2024, 3, 1))), TariffLog::Problem::None);
    QCOMPARE(add(fee("", 1, 1.00, kJanuary)), TariffLog::Problem::NoName);
    QCOMPARE(add(fee("müük", 1, 0, kJanuary)), TariffLog::Problem::FeeOutOfRange);
    QCOMPARE(add(fee("müük", 1, 1000.01, kJanuary)), TariffLog::Problem::FeeOutOfRange);
    // A fee above the most a price per kWh may be is a fee all the same.
    QCOMPARE(add(fee("müük", 1, 12.40, QDate(2024, 3, 1), QDate(2024, 3, 31))),
             TariffLog::Problem::None);
    QCOMPARE(read(10).monthFees, (QList<double>{3.10, 3.10, 16.50}));

    const std::vector<TariffPeriod> stored = m_logbook->tariffs();
    const auto first = std::find_if(stored.begin(), stored.end(), [](const TariffPeriod& t) {
        return t.isFee() && t.pointId == 1 && t.name == QStringLiteral("võrk");
    });
    QVERIFY(first != stored.end());
    QCOMPARE(first->price, 3.10);
    TariffPeriod changed = *first;
    changed.price = 6.20;
    const auto changing = m_logbook->changeTariff(*first, changed);
    const auto ended = TestSupport::answerOf(m_logbook->endTariff(first->id, QDate(2024, 1, 31)));
    QVERIFY(waitUntilIdle());
    QVERIFY(changing.isFinished() && changing.result().succeeded());
    QCOMPARE(changing.result().outcome(), TariffLog::Problem::None);
    QVERIFY(ended && ended->succeeded());
    QCOMPARE(ended->outcome(), TariffLog::Problem::None);
    QCOMPARE(read(10).monthFees, (QList<double>{6.20, 0, 13.40}));
}

QTEST_GUILESS_MAIN(MonthlyFeesTest)
#include "tst_monthlyfees.moc"
