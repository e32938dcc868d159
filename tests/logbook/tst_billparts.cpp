// The parts of a bill, reckoned as the household's bill does: a price table
// like a real one (the energy for every register, the network's day and
// night prices changing on a date of their own, the renewable-energy fee and
// the excise, a network connection fee and a contract fee), and the months
// it gives, reckoned by hand.
#include "figures/ConsumptionSummary.h"
#include "figures/PriceList.h"
#include "figures/Reckoning.h"

#include <QTest>

namespace {

const QString kPackage = QStringLiteral("Börsihind");

TariffPeriod price(BillPart part, const char* type, double euros, const QDate& from,
                   const QDate& until = QDate(), const QString& package = QString()) {
    TariffPeriod tariff{0,     package, QStringLiteral("hind"), QString::fromUtf8(type), from,
                        until, euros};
    tariff.part = part;
    return tariff;
}

TariffPeriod fee(BillPart part, double euros, const QDate& from) {
    TariffPeriod tariff{
        0, QString(), QStringLiteral("kuutasu"), QStringLiteral("kuutasu"), from, QDate(), euros};
    tariff.part = part;
    return tariff;
}

// Ids in the order entered, as the table gives them.
std::vector<TariffPeriod> billTable() {
    const QDate start(2024, 1, 1);
    const QDate networkChange(2024, 2, 15);
    std::vector<TariffPeriod> tariffs{
        price(BillPart::Energy, "kõik", 0.10, start),
        price(BillPart::Network, "päev", 0.05, start, networkChange.addDays(-1)),
        price(BillPart::Network, "öö", 0.03, start, networkChange.addDays(-1)),
        price(BillPart::Network, "päev", 0.06, networkChange),
        price(BillPart::Network, "öö", 0.04, networkChange),
        price(BillPart::RenewableFee, "kõik", 0.0107, start),
        price(BillPart::Excise, "kõik", 0.0021, start),
        // The point's own package, for the day register only, from March.
        price(BillPart::Energy, "päev", 0.12, QDate(2024, 3, 1), QDate(), kPackage),
        fee(BillPart::Network, 6.00, start),
        fee(BillPart::Energy, 1.50, QDate(2024, 2, 1)),
    };
    for (size_t i = 0; i < tariffs.size(); ++i)
        tariffs[i].id = static_cast<int>(i) + 1;
    return tariffs;
}

Reckoning reckoning(int displayId, EnergyKind kind, const QDate& from, const QDate& to,
                    qint64 kwhADay) {
    Reckoning counted;
    counted.display = {
        displayId, 10,  1, QStringLiteral("1.8.%1").arg(displayId), EnergyKinds::typeName(kind),
        kPackage,  kind};
    counted.pair.previousDate = from;
    counted.pair.newDate = to;
    counted.pair.amount = kwhADay * from.daysTo(to);
    return counted;
}

// A day and night meter read on the first of each month: 10 kWh a day by
// day, 5 by night.
std::vector<Reckoning> dayAndNightMeter() {
    std::vector<Reckoning> reckonings;
    for (int month = 1; month <= 3; ++month) {
        const QDate from(2024, month, 1);
        reckonings.push_back(reckoning(100, EnergyKind::Day, from, from.addMonths(1), 10));
        reckonings.push_back(reckoning(101, EnergyKind::Night, from, from.addMonths(1), 5));
    }
    return reckonings;
}

using Parts = QList<double>;

Parts listOf(const BillParts::Euros& parts) {
    return Parts(parts.begin(), parts.end());
}

} // namespace

Q_DECLARE_METATYPE(EnergyKind)

class BillPartsTest : public QObject {
    Q_OBJECT
private slots:
    void dayPriceIsTheSumOfItsParts_data();
    void dayPriceIsTheSumOfItsParts();
    void monthsPartsAddUpToTheCent_data();
    void monthsPartsAddUpToTheCent();
};

void BillPartsTest::dayPriceIsTheSumOfItsParts_data() {
    QTest::addColumn<QString>("package");
    QTest::addColumn<EnergyKind>("kind");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<Parts>("parts"); // energy, network, renewable, excise, other
    QTest::newRow("day register in January") << kPackage << EnergyKind::Day << QDate(2024, 1, 10)
                                             << Parts{0.10, 0.05, 0.0107, 0.0021, 0};
    QTest::newRow("night register after the network's change")
        << kPackage << EnergyKind::Night << QDate(2024, 2, 20)
        << Parts{0.10, 0.04, 0.0107, 0.0021, 0};
    QTest::newRow("last day of the old network price")
        << kPackage << EnergyKind::Day << QDate(2024, 2, 14)
        << Parts{0.10, 0.05, 0.0107, 0.0021, 0};
    QTest::newRow("own package and register before every package and register")
        << kPackage << EnergyKind::Day << QDate(2024, 3, 5) << Parts{0.12, 0.06, 0.0107, 0.0021, 0};
    QTest::newRow("the own register's price leaves the night alone")
        << kPackage << EnergyKind::Night << QDate(2024, 3, 5)
        << Parts{0.10, 0.04, 0.0107, 0.0021, 0};
    QTest::newRow("another package keeps the price of every package")
        << QStringLiteral("Fikseeritud") << EnergyKind::Day << QDate(2024, 3, 5)
        << Parts{0.10, 0.06, 0.0107, 0.0021, 0};
    QTest::newRow("24h register: no network price is for it")
        << kPackage << EnergyKind::AllDay << QDate(2024, 3, 5) << Parts{0.10, 0, 0.0107, 0.0021, 0};
    QTest::newRow("before every price")
        << kPackage << EnergyKind::Day << QDate(2023, 12, 31) << Parts{0, 0, 0, 0, 0};
}

// The reckoning's stored price is that of the parts together.
void BillPartsTest::dayPriceIsTheSumOfItsParts() {
    QFETCH(QString, package);
    QFETCH(EnergyKind, kind);
    QFETCH(QDate, day);
    QFETCH(Parts, parts);
    const PriceList prices = PriceList(billTable()).applying(package, kind);
    const std::vector<PriceList::Stretch> stretches = prices.stretches(day, day.addDays(1));
    QCOMPARE(stretches.size(), size_t(1));
    QCOMPARE(listOf(stretches.front().parts), parts);
    double sum = 0;
    for (const double part : parts)
        sum += part;
    QCOMPARE(stretches.front().price, sum);
    QCOMPARE(prices.costOf(day, day.addDays(1), 100).total, 100 * sum);
}

void BillPartsTest::monthsPartsAddUpToTheCent_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<Parts>("parts"); // each to the cent
    QTest::addColumn<double>("total");
    // January: 310 kWh by day, 155 by night.
    //   energy     465 x 0.10                                      = 46.50
    //   network    310 x 0.05 + 155 x 0.03 + 6.00 fee              = 26.15
    //   renewable  465 x 0.0107 = 4.9755                           =  4.98
    //   excise     465 x 0.0021 = 0.9765                           =  0.98
    // The parts unrounded make 78.602, 78.60; the bill adds its rounded
    // parts, 78.61.
    QTest::newRow("January") << 1 << Parts{46.50, 26.15, 4.98, 0.98, 0} << 78.61;
    // February, 29 days: 290 kWh by day, 145 by night; the network's price
    // changes on the 15th (14 days before, 15 after).
    //   energy     435 x 0.10 + 1.50 contract fee                  = 45.00
    //   network    140 x 0.05 + 150 x 0.06 + 70 x 0.03 + 75 x 0.04
    //              + 6.00 fee = 7.00 + 9.00 + 2.10 + 3.00 + 6.00   = 27.10
    //   renewable  435 x 0.0107 = 4.6545                           =  4.65
    //   excise     435 x 0.0021 = 0.9135                           =  0.91
    QTest::newRow("February, network price changed")
        << 2 << Parts{45.00, 27.10, 4.65, 0.91, 0} << 77.66;
    // March: the package's own day price of energy.
    //   energy     310 x 0.12 + 155 x 0.10 + 1.50 = 37.20 + 15.50 + 1.50 = 54.20
    //   network    310 x 0.06 + 155 x 0.04 + 6.00                = 30.80
    //   renewable 4.98, excise 0.98 as in January
    QTest::newRow("March, own package's day price")
        << 3 << Parts{54.20, 30.80, 4.98, 0.98, 0} << 90.96;
}

void BillPartsTest::monthsPartsAddUpToTheCent() {
    QFETCH(int, month);
    QFETCH(Parts, parts);
    QFETCH(double, total);
    const ConsumptionSummary summary =
        ConsumptionSummary::of(dayAndNightMeter(), billTable(), QDate(2024, 6, 1));
    for (const ConsumptionFigures& figures : {summary.household(), summary.ofMeter(10)}) {
        QCOMPARE(figures.months.size(), size_t(3));
        const ConsumptionFigures::Month& shown = figures.months[size_t(month - 1)];
        QCOMPARE(shown.month, QDate(2024, month, 1));
        QCOMPARE(listOf(shown.partsToCents()), parts);
        QCOMPARE(shown.billTotal(), total);
        // Unrounded, the parts are the month's energy and fees.
        QVERIFY(qAbs(BillParts::sum(shown.parts) - shown.totalCost()) < 1e-9);
    }
}

QTEST_APPLESS_MAIN(BillPartsTest)
#include "tst_billparts.moc"
