// The rows the stored-data grids show, read from a real database file: the
// points with their address twice over, the meters, and only the chosen
// meter's readings, newest first.
#include "TempHome.h"
#include "TestSupport.h"
#include "figures/ReckoningFlags.h"
#include "figures/ReckoningRemarks.h"
#include "logbook/Columns.h"
#include "logbook/GridViews.h"
#include "store/Database.h"
#include "store/DatabaseConnection.h"
#include "store/SqlTrace.h"

#include <QTest>
#include <algorithm>

// Each test copies a prepared database into a fresh TempHome, fills its tables with plain
// statements and reads them back through GridViews, whose datasets hold the rows the grids show.
class GridViewsTest : public QObject {
    Q_OBJECT
private slots:
    void viewsHoldWhatTheGridsShow();
    void readingsOutsideTheirRangeAreFoundByTheirMark_data();
    void readingsOutsideTheirRangeAreFoundByTheirMark();
    void readingsReadAgainAreThoseOfTheWholeHistory_data();
    void readingsReadAgainAreThoseOfTheWholeHistory();
    void firstPageIsThatOfTheWholeHistory_data();
    void firstPageIsThatOfTheWholeHistory();
};

namespace {

// The ids of the readings a view holds, in its order.
QStringList readingIds(RecordDataset& readings) {
    QStringList ids;
    // The column is looked up once by name, so the ids follow the view's row order whatever its
    // column order is.
    const int id = readings.fieldIndex("READING_ID");
    for (int row = 0; row < readings.recordCount(); ++row)
        ids << readings.valueAt(row, id).toString();
    return ids;
}

// Point 1 with meter 10 of a day display (100) and a night display (101).
void addDayAndNightMeter(DatabaseConnection& connection) {
    connection.execute("insert into cp (id, addr) values (1, 'Pikk 1')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(100, 10, '1.8.1', 'päev')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(101, 10, '1.8.2', 'öö')");
}

// Readings of displays 100 and 101 in turn, both on each day, the days apart
// as given and the newest on the last day.
void addReadings(DatabaseConnection& connection, int readings, int daysApart, const QDate& last) {
    // One statement runs the whole loop inside the database rather than sending one insert per
    // reading. i counts down from the number asked: odd i goes to display 101, even i to display
    // 100, and the day is i / 2 steps of daysApart before the last day. With 5 readings a day
    // apart, i 5 and 4 fall two days back, 3 and 2 one day back, and 1 (display 101) on the last
    // day. The reading stored is i.
    connection.executeDirect(
        QStringLiteral("execute block as declare i integer = %1; begin "
                       "while (i > 0) do begin "
                       "insert into readings (mdisplay_id, rddate, reading) values "
                       "(100 + mod(:i, 2), dateadd(-(:i / 2) * %2 day to timestamp '%3'), "
                       ":i); i = i - 1; end end")
            .arg(readings)
            .arg(daysApart)
            .arg(last.toString(Qt::ISODate)));
}

// Statements that read the readings view whole, not from a day on.
int wholeReadingsReads(const SqlTrace& trace) {
    const QStringList entries = trace.entries();
    // A prepared execute that joins READINGS R without the :SINCE parameter reads the whole
    // history; a read from a day on carries :SINCE.
    return static_cast<int>(std::ranges::count_if(entries, [](const QString& entry) {
        return entry.contains("cat: Execute prepared") && entry.contains("INNER JOIN READINGS R") &&
               !entry.contains(":SINCE");
    }));
}

} // namespace

void GridViewsTest::viewsHoldWhatTheGridsShow() {
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    Database database(home.settings());
    database.prepare();
    DatabaseConnection& connection = database.connection();
    // The address is bound as a parameter and holds non-ASCII letters and a comma.
    connection.execute("insert into cp (id, addr, voltage) values (1, :A, 0.4)",
                       {{"A", "Pärnu mnt 5, Tallinn"}});
    // Point 2 is stored with valid 0.
    connection.execute("insert into cp (id, addr, valid) values (2, 'Vana 1', 0)");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (11, 1, 'M-11')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(100, 10, '1.8.0', '24h')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(110, 11, '1.8.0', '24h')");
    // Meter 10 gets two readings a month apart, and meter 11 gets one.
    TestSupport::addReading(connection, 100, QDate(2024, 1, 1), "100");
    TestSupport::addReading(connection, 100, QDate(2024, 2, 1), "131");
    TestSupport::addReading(connection, 110, QDate(2024, 1, 1), "7");

    GridViews views(connection);
    views.reload();
    RecordDataset& points = views.points();
    // Only point 1 is expected in the points view, not point 2, which was stored with valid 0.
    QCOMPARE(points.recordCount(), 1);
    // DUMMY carries the address a second time.
    QCOMPARE(points.valueAt(0, points.fieldIndex("DUMMY")).toString(),
             QString("Pärnu mnt 5, Tallinn"));
    QCOMPARE(points.valueAt(0, points.fieldIndex("VOLTAGE")).toDouble(), 0.4);
    QCOMPARE(views.meters().recordCount(), 2);
    // Before any meter is chosen, the readings view holds no rows.
    QCOMPARE(views.readings().recordCount(), 0);

    views.showReadingsOfMeter(10);
    RecordDataset& readings = views.readings();
    QCOMPARE(readings.recordCount(), 2);
    // Newest first, so row 0 is the February reading.
    QCOMPARE(readings.valueAt(0, readings.fieldIndex("READING")).toString(), QString("131"));
    // For readings, DUMMY repeats the reading type.
    QCOMPARE(readings.valueAt(0, readings.fieldIndex("DUMMY")).toString(),
             readings.valueAt(0, readings.fieldIndex("RDTYPE")).toString());
    // readings refers to the dataset GridViews holds, so choosing another meter refills that same
    // object, and the rows of meter 10 must be gone.
    views.showReadingsOfMeter(11);
    QCOMPARE(readings.recordCount(), 1);
    QCOMPARE(readings.valueAt(0, readings.fieldIndex("READING")).toString(), QString("7"));
}

void GridViewsTest::readingsOutsideTheirRangeAreFoundByTheirMark_data() {
    QTest::addColumn<QString>("comments");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("outside");
    // The flags column holds the enum's integer value.
    const auto outlier = static_cast<int>(ReckoningFlag::Outlier);
    const QString remark = ReckoningRemarks::outsideExpectedRange();
    QTest::newRow("marked and remarked") << remark << outlier << true;
    // Remarks are cut at the column's length; the mark stays whole.
    QTest::newRow("marked, the remark cut off")
        << QString(199, QChar('x')) + QChar(0x2026) << outlier << true;
    // With neither a remark nor a mark, the reading is not outside.
    QTest::newRow("neither") << QString() << 0 << false;
    // A mark other than Outlier, with its own remark, must not count as outside.
    QTest::newRow("another mark") << ReckoningRemarks::exchange()
                                  << static_cast<int>(ReckoningFlag::Exchange) << false;
}

// The readings grid colours the reading whose reckoning carries the mark,
// whatever its remarks say.
void GridViewsTest::readingsOutsideTheirRangeAreFoundByTheirMark() {
    QFETCH(QString, comments);
    QFETCH(int, flags);
    QFETCH(bool, outside);
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    Database database(home.settings());
    database.prepare();
    DatabaseConnection& connection = database.connection();
    addDayAndNightMeter(connection);
    TestSupport::addReading(connection, 100, QDate(2024, 1, 1), "100");
    TestSupport::addReading(connection, 100, QDate(2024, 2, 1), "900");
    // One reckoning of meter 10 runs from the January reading to the February one. It is tied to
    // display 100 through the display id column and carries the row's comments and flags, which
    // are bound as parameters.
    connection.execute(
        QStringLiteral("insert into SIMRECKONING (CP_ID, METER_ID, DISPLAYNR, PRVREADING, "
                       "PRVDATE, NEWREADING, NEWDATE, AMOUNT, COMMENTS, %1, %2) values (1, 10, "
                       "'1.8.1', '100', timestamp '2024-01-01 00:00', '900', "
                       "timestamp '2024-02-01 00:00', 800, :C, 100, :F)")
            .arg(Columns::Reckoning::displayId, Columns::Reckoning::flags),
        {{"C", comments}, {"F", flags}});

    GridViews views(connection);
    views.reload();
    views.showReadingsOfMeter(10);
    RecordDataset& readings = views.readings();
    QCOMPARE(readings.recordCount(), 2);
    const int outsideRange = readings.fieldIndex("OUTSIDE_RANGE");
    QCOMPARE(readings.valueAt(0, readings.fieldIndex("READING")).toString(), QString("900"));
    // The test expects a positive OUTSIDE_RANGE on row 0, the newer reading that ends the
    // reckoning, exactly when the flags carry Outlier.
    QCOMPARE(readings.valueAt(0, outsideRange).toInt() > 0, outside);
    // The older reading starts the reckoning but is never marked.
    QCOMPARE(readings.valueAt(1, outsideRange).toInt(), 0);
}

// A meter of two displays with more readings than the grid reads at first:
// after a change, reading the view again gives the rows that reading it
// whole and sorted would.
void GridViewsTest::readingsReadAgainAreThoseOfTheWholeHistory_data() {
    QTest::addColumn<QString>("change");
    // This is the number of readings the test body adds: one page plus a hundred.
    const int first = GridViews::kReadingsPageSize + 100;
    // This change adds a day after every held reading, on the meter's second display.
    QTest::newRow("a newer day") << "insert into readings (mdisplay_id, rddate, reading) values "
                                    "(101, '2030-01-01', 'new')";
    // Days count back from 2030: the 250th day before is the oldest held.
    QTest::newRow("the oldest day held, the first display")
        << QStringLiteral("insert into readings (mdisplay_id, rddate, reading) values "
                          "(100, dateadd(-250 day to timestamp '2030-01-01'), 'same day')");
    QTest::newRow("a day older than those held")
        << "insert into readings (mdisplay_id, rddate, reading) values "
           "(100, '2000-01-01', 'old')";
    // This change invalidates the readings on the newest day held.
    QTest::newRow("a held reading made invalid")
        << "update readings set valid = 0 where rddate = (select max(rddate) from readings)";
    QTest::newRow("a held reading removed")
        << QStringLiteral("delete from readings where id = (select max(id) from readings "
                          "where rddate < dateadd(-%1 day to timestamp '2030-01-01'))")
               .arg(first / 8);
    // The new reading belongs to meter 11, so meter 10's rows must come out unchanged.
    QTest::newRow("a reading of another meter")
        << "insert into readings (mdisplay_id, rddate, reading) values "
           "(110, '2030-01-01', 'other')";
}

void GridViewsTest::readingsReadAgainAreThoseOfTheWholeHistory() {
    QFETCH(QString, change);
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    Database database(home.settings());
    database.prepare();
    DatabaseConnection& connection = database.connection();
    addDayAndNightMeter(connection);
    // A second meter with its own display gives the last change a meter to go to.
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (11, 1, 'M-11')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(110, 11, '1.8.0', '24h')");
    // The history runs a day apart up to 2030-01-01 and is longer than one page.
    addReadings(connection, GridViews::kReadingsPageSize + 100, 1, QDate(2030, 1, 1));

    GridViews views(connection);
    views.reload();
    views.showReadingsOfMeter(10);
    // Only the first page is read when the meter is chosen.
    QCOMPARE(views.readings().recordCount(), GridViews::kReadingsPageSize);
    connection.executeDirect(change);
    // The second reload, after the change, is the one under test.
    views.reload();

    // A second GridViews that has never read the view gives the reference rows for the same meter.
    GridViews whole(connection);
    whole.showReadingsOfMeter(10);
    QCOMPARE(readingIds(views.readings()), readingIds(whole.readings()));
    // Both views must also agree on whether more pages remain.
    QCOMPARE(views.readings().canFetchMore(), whole.readings().canFetchMore());
}

// A meter's first page is read from its recent days where they hold one,
// and is then the page that reading the whole history gives; where they hold
// less, the history is read whole. The next page likewise, from the days
// before the oldest held.
void GridViewsTest::firstPageIsThatOfTheWholeHistory_data() {
    QTest::addColumn<int>("readings"); // of two displays, alternately
    QTest::addColumn<int>("daysApart");
    QTest::addColumn<int>("reckonedDaysBeforeTheLast"); // -1: none reckoned
    QTest::addColumn<bool>("readWhole");
    QTest::addColumn<bool>("nextPageReadWhole");
    const int page = GridViews::kReadingsPageSize;
    // With a reckoning on the last day, the recent days hold a page, so neither page reads the
    // whole history.
    QTest::newRow("a reading a day, reckoned") << 3 * page << 1 << 0 << false << false;
    QTest::newRow("a reading a day, reckoned up to a year before")
        << 3 * page << 1 << 365 << false << false;
    // A month apart, the recent days hold less than a page, so both the first page and the next
    // one read the whole history.
    QTest::newRow("a reading a month") << page + 200 << 30 << 0 << true << true;
    // With nothing reckoned, the first page reads the whole history, but the next page is read
    // from a day on.
    QTest::newRow("a reading a day, nothing reckoned, long ago")
        << 3 * page << 1 << -1 << true << false;
}

void GridViewsTest::firstPageIsThatOfTheWholeHistory() {
    QFETCH(int, readings);
    QFETCH(int, daysApart);
    QFETCH(int, reckonedDaysBeforeTheLast);
    QFETCH(bool, readWhole);
    QFETCH(bool, nextPageReadWhole);
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    Database database(home.settings());
    database.prepare();
    DatabaseConnection& connection = database.connection();
    addDayAndNightMeter(connection);
    // The newest readings on the last day of 2000, long before any test runs.
    const QDate last(2000, 12, 31);
    addReadings(connection, readings, daysApart, last);
    // Each display gets one reckoning that ends reckonedDaysBeforeTheLast days before the last day
    // and begins daysApart before that; reserved1 carries the display id.
    if (reckonedDaysBeforeTheLast >= 0) {
        const QDate reckoned = last.addDays(-reckonedDaysBeforeTheLast);
        for (const int display : {100, 101})
            connection.execute("insert into simreckoning (meter_id, reserved1, prvdate, newdate) "
                               "values (10, :D, :PRV, :NEW)",
                               {{"D", display},
                                {"PRV", reckoned.addDays(-daysApart).startOfDay()},
                                {"NEW", reckoned.startOfDay()}});
    }

    GridViews views(connection);
    views.reload();
    // The count is taken after reload, so only reads caused by choosing the meter are compared.
    const int wholeBefore = wholeReadingsReads(database.trace());
    views.showReadingsOfMeter(10);
    QCOMPARE(wholeReadingsReads(database.trace()) > wholeBefore, readWhole);

    // A plain dataset opened fresh with the view's SQL, parameters and page size gives what
    // reading the whole history pages out.
    RecordDataset whole("whole", connection);
    whole.setSql(views.readings().sql());
    whole.setParameters(views.readings().parameters());
    whole.setPageSize(GridViews::kReadingsPageSize);
    whole.open();
    QCOMPARE(readingIds(views.readings()), readingIds(whole));
    QCOMPARE(views.readings().canFetchMore(), whole.canFetchMore());
    // The next page is counted on its own, separately from the first.
    const int wholeBeforeNextPage = wholeReadingsReads(database.trace());
    views.readings().fetchMore();
    QCOMPARE(wholeReadingsReads(database.trace()) > wholeBeforeNextPage, nextPageReadWhole);
    // The reference dataset is moved on by a page as well, so both hold the same span.
    whole.fetchMore();
    // After one more page, at most two pages are held; a shorter history is held whole.
    QCOMPARE(readingIds(views.readings()).size(),
             std::min(readings, 2 * GridViews::kReadingsPageSize));
    QCOMPARE(readingIds(views.readings()), readingIds(whole));
}

// The test class runs without a GUI application.
QTEST_GUILESS_MAIN(GridViewsTest)
#include "tst_gridviews.moc"
