// What the window makes of the household's own history while the portal is
// browsed: the reading each display should have today under the
// meter-reading page, and a reading far outside its range marked in the
// readings grid.
#include "ProgramUnderTest.h"
#include "store/RecordDataset.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <QtTest>

namespace {

QString daysAgo(int days) {
    return QDate::currentDate().addDays(-days).toString(QStringLiteral("dd.MM.yyyy"));
}

// 10 kWh a day; the last reading ten days ago.
QStringList steadyHistory() {
    return {daysAgo(10) + QStringLiteral(" 1800"), daysAgo(30) + QStringLiteral(" 1600"),
            daysAgo(60) + QStringLiteral(" 1300"), daysAgo(90) + QStringLiteral(" 1000")};
}

} // namespace

class ExpectedOnPortalTest : public QObject {
    Q_OBJECT
private slots:
    void meterReadingPageShowsTheReadingExpectedToday();
    void aReadingFarOutsideItsRangeIsMarkedInTheGrid();
    void tickingTheBoxWhilePageIsShownExpectsFromItsReadings();
    void aVisitReadsThePageOnceAndTheGridsOnce();
};

void ExpectedOnPortalTest::meterReadingPageShowsTheReadingExpectedToday() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    program.portal.setPage(QString::fromLatin1(ProgramUnderTest::kCountPath),
                           TestSupport::monthlyCountPage(steadyHistory()).toUtf8());
    QVERIFY(program.start());
    const QLabel* expected = child<QLabel>(*program.window, "expectedReadings");
    QVERIFY(expected);
    QVERIFY(!expected->isVisibleTo(program.window.get()));

    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)));
    QVERIFY(program.waitUntilIdle());
    QTRY_VERIFY_WITH_TIMEOUT(expected->isVisibleTo(program.window.get()),
                             TestSupport::kHangGuardMs);
    QCOMPARE(expected->text(),
             QStringLiteral("Arvesti 55667788, näidik 1.8.0 (24h): viimane näit 1800 (%1); täna "
                            "oodatav 1900 (vahemik 1880–1920)")
                 .arg(daysAgo(10)));

    // Another page of the portal: the strip goes.
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    QVERIFY(!expected->isVisibleTo(program.window.get()));
}

// The page is read before the box is ticked: its meter is not stored yet and
// nothing is expected. Ticking the box stores its readings, and the strip
// follows them without the page being shown again.
void ExpectedOnPortalTest::tickingTheBoxWhilePageIsShownExpectsFromItsReadings() {
    ProgramUnderTest program;
    program.portal.setPage(QString::fromLatin1(ProgramUnderTest::kCountPath),
                           TestSupport::monthlyCountPage(steadyHistory()).toUtf8());
    QVERIFY(program.start());
    const QLabel* expected = child<QLabel>(*program.window, "expectedReadings");
    QVERIFY(expected);
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)));
    QVERIFY(program.waitUntilIdle());
    QVERIFY(!expected->isVisibleTo(program.window.get()));

    child<QCheckBox>(*program.window, "staton")->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(expected->isVisibleTo(program.window.get()),
                             TestSupport::kHangGuardMs);
    QCOMPARE(expected->text(),
             QStringLiteral("Arvesti 55667788, näidik 1.8.0 (24h): viimane näit 1800 (%1); täna "
                            "oodatav 1900 (vahemik 1880–1920)")
                 .arg(daysAgo(10)));
}

void ExpectedOnPortalTest::aReadingFarOutsideItsRangeIsMarkedInTheGrid() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    program.portal.setPage(QString::fromLatin1(ProgramUnderTest::kCountPath),
                           TestSupport::monthlyCountPage(
                               QStringList{daysAgo(0) + QStringLiteral(" 9000")} + steadyHistory())
                               .toUtf8());
    QVERIFY(program.start());
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)));
    QVERIFY(program.waitUntilIdle());

    child<QTabWidget>(*program.window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(*program.window, "fp2"));
    const QTableView* readings = child<QTableView>(*program.window, "DBGrid3");
    QTRY_COMPARE_WITH_TIMEOUT(readings->model()->rowCount(), 5, TestSupport::kHangGuardMs);
    int readingColumn = 0;
    while (readings->model()->headerData(readingColumn, Qt::Horizontal).toString() !=
           QStringLiteral("Näit"))
        ++readingColumn;
    QStringList marked;
    for (int row = 0; row < readings->model()->rowCount(); ++row) {
        const QModelIndex index = readings->model()->index(row, readingColumn);
        if (!index.data(Qt::ToolTipRole).toString().isEmpty()) {
            QVERIFY(index.data(Qt::BackgroundRole).isValid());
            marked << index.data().toString();
        }
    }
    QCOMPARE(marked, QStringList{QStringLiteral("9000")});
}

// Everything a visit of the meter-reading page needs comes from one reading
// of the page: its blocks are stored, and what is expected today follows
// from them and the readings just stored. Each grid is read again once for
// the change; the next poll of the same page changes nothing and reads
// nothing again.
void ExpectedOnPortalTest::aVisitReadsThePageOnceAndTheGridsOnce() {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    const QString path = QString::fromLatin1(ProgramUnderTest::kCountPath);
    program.portal.setPage(path, TestSupport::monthlyCountPage(steadyHistory()).toUtf8());
    QVERIFY(program.start());
    Logbook& logbook = *program.logbook;
    // Each request the worker takes announces itself once, before anything is done.
    QStringList requests;
    QObject::connect(&logbook, &Logbook::busy,
                     [&requests](Logbook::Work work, int done, int total) {
                         if (done == 0 && total == 0)
                             requests << QVariant::fromValue(work).toString();
                     });
    QSignalSpy points(&logbook.pointsView(), &RecordDataset::rowsReset);
    QSignalSpy meters(&logbook.metersView(), &RecordDataset::rowsReset);
    QSignalSpy readings(&logbook.readingsView(), &RecordDataset::rowsReset);

    QVERIFY(program.visit(path));
    QVERIFY(program.waitUntilIdle());
    QCOMPARE(requests.count(QStringLiteral("Storing")), 1);
    QCOMPARE(requests.count(QStringLiteral("Reading")), 1);
    QCOMPARE(points.count(), 1);
    QCOMPARE(meters.count(), 1);
    QCOMPARE(readings.count(), 1);

    program.window->pageMonitor().poll();
    QVERIFY(program.waitForInspection(program.portal.url(path).toString()));
    QVERIFY(program.waitUntilIdle());
    QCOMPARE(requests.count(QStringLiteral("Storing")), 2);
    QCOMPARE(requests.count(QStringLiteral("Reading")), 1);
    QCOMPARE(points.count(), 1);
    QCOMPARE(meters.count(), 1);
    QCOMPARE(readings.count(), 1);
}

QTEST_MAIN(ExpectedOnPortalTest)
#include "tst_expectedonportal.moc"
