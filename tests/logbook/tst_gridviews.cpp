// The rows the stored-data grids show, read from a real database file: the
// points with their address twice over, the meters, and only the chosen
// meter's readings, newest first.
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/GridViews.h"
#include "store/Database.h"

#include <QTest>

class GridViewsTest : public QObject {
    Q_OBJECT
private slots:
    void viewsHoldWhatTheGridsShow();
};

void GridViewsTest::viewsHoldWhatTheGridsShow() {
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    Database database(home.settings());
    database.prepare();
    DatabaseConnection& connection = database.connection();
    connection.execute("insert into cp (id, addr, voltage) values (1, :A, 0.4)",
                       {{"A", "Pärnu mnt 5, Tallinn"}});
    connection.execute("insert into cp (id, addr, valid) values (2, 'Vana 1', 0)");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (11, 1, 'M-11')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(100, 10, '1.8.0', '24h')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(110, 11, '1.8.0', '24h')");
    TestSupport::addReading(connection, 100, QDate(2024, 1, 1), "100");
    TestSupport::addReading(connection, 100, QDate(2024, 2, 1), "131");
    TestSupport::addReading(connection, 110, QDate(2024, 1, 1), "7");

    GridViews views(connection);
    views.reload();
    RecordDataset& points = views.points();
    QCOMPARE(points.recordCount(), 1);
    QCOMPARE(points.valueAt(0, points.fieldIndex("DUMMY")).toString(),
             QString("Pärnu mnt 5, Tallinn"));
    QCOMPARE(points.valueAt(0, points.fieldIndex("VOLTAGE")).toDouble(), 0.4);
    QCOMPARE(views.meters().recordCount(), 2);
    QCOMPARE(views.readings().recordCount(), 0);

    views.showReadingsOfMeter(10);
    RecordDataset& readings = views.readings();
    QCOMPARE(readings.recordCount(), 2);
    QCOMPARE(readings.valueAt(0, readings.fieldIndex("READING")).toString(), QString("131"));
    QCOMPARE(readings.valueAt(0, readings.fieldIndex("DUMMY")).toString(),
             readings.valueAt(0, readings.fieldIndex("RDTYPE")).toString());
    views.showReadingsOfMeter(11);
    QCOMPARE(readings.recordCount(), 1);
    QCOMPARE(readings.valueAt(0, readings.fieldIndex("READING")).toString(), QString("7"));
}

QTEST_GUILESS_MAIN(GridViewsTest)
#include "tst_gridviews.moc"
