// The three views behind the grids and their master-detail filters.
#include "TempHome.h"
#include "store/DatabaseError.h"
#include "store/Tdmodule.h"

#include <QTest>
#include <memory>

class ViewsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyDatabaseFiltersOnZero();
    void selectionFiltersTheLowerViews();
    void consumptionPointWithoutMetersShowsNoReadings();
    void readingsComeNewestFirstThenByDisplayNumberAsText();
    void reloadMakesTheFirstPointCurrentAndKeepsFilters();
    void failedReloadLeavesScrollEventsOn();

private:
    void addCp(int id, const QString& address);
    void addMeter(int id, int cpId, const QString& number);
    void addDisplay(int id, int meterId, const QString& number);
    void addReading(int displayId, const QDate& date, const QString& reading);
    QStringList column(RecordDataset& view, const QString& field);

    std::unique_ptr<TempHome> fHome;
    std::unique_ptr<Tdmodule> fDm;
};

void ViewsTest::init() {
    // The home is made before the module and torn down after it.
    fHome = std::make_unique<TempHome>();
    fDm = std::make_unique<Tdmodule>();
    // Every test starts from the database this prepares. It then adds rows straight through the
    // module's connection, and the views see them only after ReloadViews.
    fDm->PrepareDatabase();
}

void ViewsTest::cleanup() {
    fDm.reset();
    fHome.reset();
}

void ViewsTest::addCp(int id, const QString& address) {
    fDm->fbConnection.execute("insert into cp (id, addr) values (:ID, :ADDR)",
                              {{"ID", id}, {"ADDR", address}});
}

void ViewsTest::addMeter(int id, int cpId, const QString& number) {
    fDm->fbConnection.execute("insert into cp_meters (id, cp_id, meternr) values (:ID, :CP, :NR)",
                              {{"ID", id}, {"CP", cpId}, {"NR", number}});
}

void ViewsTest::addDisplay(int id, int meterId, const QString& number) {
    // Every display gets the same fixed type text.
    fDm->fbConnection.execute(
        "insert into mdisplay (id, meter_id, displaynr, mrtype) values (:ID, :M, :NR, 'päev')",
        {{"ID", id}, {"M", meterId}, {"NR", number}});
}

// Readings are stored at midnight of the given day with a fixed type, which
// readingsComeNewestFirstThenByDisplayNumberAsText expects in the readings' DUMMY column.
void ViewsTest::addReading(int displayId, const QDate& date, const QString& reading) {
    fDm->fbConnection.execute(
        "insert into readings (mdisplay_id, rddate, rdtype, reading) values (:D, :DT, 'öö', :R)",
        {{"D", displayId}, {"DT", QDateTime(date, QTime(0, 0))}, {"R", reading}});
}

QStringList ViewsTest::column(RecordDataset& view, const QString& field) {
    QStringList values;
    // The field index is looked up once. Every record's value is then read as text, in view order.
    const int col = view.fieldIndex(field);
    for (int i = 0; i < view.recordCount(); ++i)
        values << view.valueAt(i, col).toString();
    return values;
}

// Even with no consumption point, the lower views are filtered, on id 0, so they show nothing
// rather than every row. The skip flag must end false.
void ViewsTest::emptyDatabaseFiltersOnZero() {
    QCOMPARE(fDm->qryUICP.recordCount(), 0);
    QCOMPARE(fDm->qryUIMeters.filter(), QString("CP_ID=0"));
    QVERIFY(fDm->qryUIMeters.filtered());
    QCOMPARE(fDm->qryUIReadings.filter(), QString("METER_ID=0"));
    QVERIFY(fDm->qryUIReadings.filtered());
    QCOMPARE(fDm->qryUIMeters.recordCount(), 0);
    QCOMPARE(fDm->qryUIReadings.recordCount(), 0);
    QVERIFY(!fDm->FSkipScrollEvents);
}

// After the reload the first point is current. Meters show only those of point 1, and readings
// only those of its first meter, 10.
void ViewsTest::selectionFiltersTheLowerViews() {
    addCp(1, "Pärnu mnt 5");
    addCp(2, "Õie 7");
    addMeter(10, 1, "A-10");
    addMeter(11, 1, "A-11");
    addMeter(20, 2, "B-20");
    addDisplay(100, 10, "1");
    addDisplay(110, 11, "1");
    addDisplay(200, 20, "1");
    addReading(100, QDate(2024, 3, 5), "100");
    addReading(110, QDate(2024, 3, 5), "110");
    addReading(200, QDate(2024, 3, 5), "200");
    fDm->ReloadViews();

    QCOMPARE(column(fDm->qryUICP, "DUMMY"), QStringList({"Pärnu mnt 5", "Õie 7"}));
    QCOMPARE(column(fDm->qryUIMeters, "METERNR"), QStringList({"A-10", "A-11"}));
    QCOMPARE(column(fDm->qryUIReadings, "READING"), QStringList({"100"}));

    // Moving within meters refilters readings to meter 11 and leaves the current point where it
    // was.
    fDm->qryUIMeters.moveTo(1);
    QCOMPARE(fDm->qryUIReadings.filter(), QString("METER_ID=11"));
    QCOMPARE(column(fDm->qryUIReadings, "READING"), QStringList({"110"}));
    QCOMPARE(fDm->qryUICP.currentIndex(), 0);

    // Moving to point 2 refilters meters to CP_ID=2, and readings follow to that point's only
    // meter, 20.
    fDm->qryUICP.moveTo(1);
    QCOMPARE(fDm->qryUIMeters.filter(), QString("CP_ID=2"));
    QCOMPARE(column(fDm->qryUIMeters, "METERNR"), QStringList({"B-20"}));
    QCOMPARE(column(fDm->qryUIReadings, "READING"), QStringList({"200"}));
}

// Point 1 has no meters, since meter 10 belongs to point 99, so the readings filter falls back to
// METER_ID=0. Display 100 belongs to meter 0, so its reading shows: a filter on 0 still matches
// rows stored with 0.
void ViewsTest::consumptionPointWithoutMetersShowsNoReadings() {
    addCp(1, "Tühi 1");
    addMeter(10, 99, "orphan");
    addDisplay(100, 0, "1");
    addReading(100, QDate(2024, 3, 5), "5");
    fDm->ReloadViews();
    QCOMPARE(fDm->qryUIMeters.recordCount(), 0);
    QCOMPARE(fDm->qryUIReadings.filter(), QString("METER_ID=0"));
    QCOMPARE(fDm->qryUIReadings.recordCount(),
             1); // a display of meter 0 would show: that is the filter
}

void ViewsTest::readingsComeNewestFirstThenByDisplayNumberAsText() {
    addCp(1, "Kuuse 1");
    addMeter(10, 1, "M");
    addDisplay(100, 10, "2");
    addDisplay(101, 10, "10");
    addReading(100, QDate(2024, 1, 1), "old-2");
    addReading(100, QDate(2024, 2, 1), "new-2");
    addReading(101, QDate(2024, 2, 1), "new-10");
    fDm->ReloadViews();
    // Newest date comes first. On the same date, display numbers are compared as text, where "10"
    // sorts before "2", so new-10 precedes new-2, and old-2 comes last.
    QCOMPARE(column(fDm->qryUIReadings, "READING"), QStringList({"new-10", "new-2", "old-2"}));
    QCOMPARE(column(fDm->qryUIReadings, "DUMMY"), QStringList({"öö", "öö", "öö"}));
}

void ViewsTest::reloadMakesTheFirstPointCurrentAndKeepsFilters() {
    addCp(1, "Esimene 1");
    addCp(2, "Teine 2");
    addMeter(20, 2, "B");
    fDm->ReloadViews();
    // Point 2 is made current, and its one meter shows.
    fDm->qryUICP.moveTo(1);
    QCOMPARE(fDm->qryUIMeters.recordCount(), 1);

    addCp(3, "Kolmas 3");
    // A reload makes the first point current again and refilters meters to it, even though point 2
    // was current before. The filter stays on, so point 1, which has no meters, shows none.
    fDm->ReloadViews();
    QCOMPARE(fDm->qryUICP.recordCount(), 3);
    QCOMPARE(fDm->qryUICP.currentIndex(), 0);
    QCOMPARE(fDm->qryUIMeters.filter(), QString("CP_ID=1"));
    QVERIFY(fDm->qryUIMeters.filtered());
    QCOMPARE(fDm->qryUIMeters.recordCount(), 0);
}

void ViewsTest::failedReloadLeavesScrollEventsOn() {
    // With the connection closed, the reload must throw. The skip flag must still be cleared on
    // that failure path.
    fDm->fbConnection.close();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, fDm->ReloadViews());
    QVERIFY(!fDm->FSkipScrollEvents);
}

QTEST_GUILESS_MAIN(ViewsTest)
#include "tst_views.moc"
