// The same portal pages give the same database whatever the locale the
// program runs in: each run stores the fixture pages in a process of its own
// started under another LC_ALL, since the locale a process reads its numbers
// by is fixed when it starts.
#include "ReaderTestSupport.h"
#include "TempHome.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "store/TableDescription.h"

#include <QProcess>
#include <QtTest>

using namespace ReaderTestSupport;

namespace {

const QString kAgreementAddress = QStringLiteral("http://127.0.0.1/et/electricity/agreement");
const QString kCountAddress = QStringLiteral("http://127.0.0.1/et/electricity/count");

// Every stored page: the agreement pages first, so that the readings pages
// find their points.
const QStringList kPages{
    kAgreementAddress, QStringLiteral("portal-agreement.html"),
    kAgreementAddress, QStringLiteral("agreement.html"),
    kAgreementAddress, QStringLiteral("agreement-kilovolts.html"),
    kCountAddress,     QStringLiteral("portal-count.html"),
    kCountAddress,     QStringLiteral("count-one-meter.html"),
    kCountAddress,     QStringLiteral("count-three-meters.html"),
    kCountAddress,     QStringLiteral("count-monthly.html"),
    kCountAddress,     QStringLiteral("count-solar-meter.html"),
};

// Every table's rows, sorted, without the moments a row is stamped with when
// it is written: they differ between any two runs.
QStringList contents(DatabaseConnection& connection) {
    QStringList all;
    for (const TableDescription& table : Schema::tables()) {
        QStringList columns;
        for (const TableColumn& column : table.columns()) {
            if (column.type != TableColumn::Type::Timestamp ||
                column.defaultValue != QLatin1String("CURRENT_TIMESTAMP"))
                columns << QString(column.name);
        }
        QStringList rows = databaseRows(
            connection,
            QStringLiteral("select %1 from %2").arg(columns.join(QLatin1Char(',')), table.name()));
        rows.sort();
        for (const QString& row : rows)
            all << QString(table.name()) + QLatin1Char('|') + row;
    }
    return all;
}

} // namespace

class PageLocalesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theSamePagesGiveTheSameDatabase_data();
    void theSamePagesGiveTheSameDatabase();

private:
    // What the pages give when stored by a process started in the region.
    static QStringList storedUnder(const QString& region);

    QStringList m_estonian;
};

QStringList PageLocalesTest::storedUnder(const QString& region) {
    TempHome home;
    if (!home.copyPreparedDatabase())
        return {QStringLiteral("no prepared database")};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto* name : {"LANGUAGE", "LC_NUMERIC", "LC_MONETARY", "LC_TIME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), region);
    environment.insert(QStringLiteral("LANG"), region);
    QProcess storing;
    storing.setProcessEnvironment(environment);
    storing.start(QStringLiteral(STORE_FIXTURE_PAGES_PATH), kPages);
    if (!storing.waitForFinished(TestSupport::kHangGuardMs))
        return {QStringLiteral("storing hung")};
    const QString said = QString::fromUtf8(storing.readAllStandardOutput()).trimmed();
    if (storing.exitCode() != 0 || said != QLatin1String("stored"))
        return {said + QString::fromUtf8(storing.readAllStandardError())};
    Database database(home.settings());
    database.prepare();
    return contents(database.connection());
}

void PageLocalesTest::initTestCase() {
    m_estonian = storedUnder(QStringLiteral("et_EE.UTF-8"));
    // The pages hold numbers with decimals that the locales write apart.
    QVERIFY2(m_estonian.size() > 20, qPrintable(m_estonian.join(QLatin1Char('\n'))));
    const QStringList points = m_estonian.filter(QRegularExpression(QStringLiteral("^CP\\|")));
    QVERIFY2(!points.filter(QStringLiteral("|0.4|")).isEmpty(),
             qPrintable(points.join(QLatin1Char('\n'))));
    QVERIFY2(!points.filter(QStringLiteral("|6.3")).isEmpty(),
             qPrintable(points.join(QLatin1Char('\n'))));
}

void PageLocalesTest::theSamePagesGiveTheSameDatabase_data() {
    QTest::addColumn<QString>("region");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("en_US") << QStringLiteral("en_US.UTF-8");
    QTest::newRow("ru_RU") << QStringLiteral("ru_RU.UTF-8");
    QTest::newRow("et_EE") << QStringLiteral("et_EE.UTF-8");
}

void PageLocalesTest::theSamePagesGiveTheSameDatabase() {
    QFETCH(QString, region);
    QCOMPARE(storedUnder(region), m_estonian);
}

QTEST_GUILESS_MAIN(PageLocalesTest)
#include "tst_pagelocales.moc"
