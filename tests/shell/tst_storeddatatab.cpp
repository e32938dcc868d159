// The stored-data tab over a real database file: the three views behind the
// grids, and the consumption point and meter selected deciding what the
// grids below them show.
#include "TempHome.h"
#include "shell/DatasetTableModel.h"
#include "shell/StoredDataTab.h"
#include "store/Database.h"
#include "store/DatabaseError.h"

#include <QAbstractItemModelTester>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <memory>

class StoredDataTabTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyDatabaseFiltersOnZero();
    void selectionFiltersTheLowerGrids();
    void consumptionPointWithoutMetersShowsNoReadings();
    void readingsComeNewestFirstThenByDisplayNumberAsText();
    void readingsAreReadOnceTheTabIsShown();
    void readingsComeAPageAtATimeInTheSameOrder();
    void reloadSelectsTheFirstPointAgain();
    void failedReloadRaisesAndLeavesTheGridsUsable();

private:
    void addCp(int id, const QString& address);
    void addMeter(int id, int cpId, const QString& number);
    void addDisplay(int id, int meterId, const QString& number);
    void addReading(int displayId, const QDate& date, const QString& reading);
    QTableView* grid(const char* name) const;
    DatasetTableModel* model(const char* name) const;
    QStringList column(const char* gridName, int column) const;
    void select(const char* gridName, int row) const;

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<StoredDataTab> m_tab;
};

void StoredDataTabTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_tab = std::make_unique<StoredDataTab>();
    m_tab->showDatabase(*m_database);
    m_tab->show();
    m_database->prepare();
}

void StoredDataTabTest::cleanup() {
    m_tab.reset();
    m_database.reset();
    m_home.reset();
}

void StoredDataTabTest::addCp(int id, const QString& address) {
    m_database->connection().execute("insert into cp (id, addr) values (:ID, :ADDR)",
                                     {{"ID", id}, {"ADDR", address}});
}

void StoredDataTabTest::addMeter(int id, int cpId, const QString& number) {
    m_database->connection().execute(
        "insert into cp_meters (id, cp_id, meternr) values (:ID, :CP, :NR)",
        {{"ID", id}, {"CP", cpId}, {"NR", number}});
}

void StoredDataTabTest::addDisplay(int id, int meterId, const QString& number) {
    m_database->connection().execute(
        "insert into mdisplay (id, meter_id, displaynr, mrtype) values (:ID, :M, :NR, 'päev')",
        {{"ID", id}, {"M", meterId}, {"NR", number}});
}

void StoredDataTabTest::addReading(int displayId, const QDate& date, const QString& reading) {
    m_database->connection().execute(
        "insert into readings (mdisplay_id, rddate, rdtype, reading) values (:D, :DT, 'öö', :R)",
        {{"D", displayId}, {"DT", QDateTime(date, QTime(0, 0))}, {"R", reading}});
}

QTableView* StoredDataTabTest::grid(const char* name) const {
    return m_tab->findChild<QTableView*>(QString::fromLatin1(name));
}

DatasetTableModel* StoredDataTabTest::model(const char* name) const {
    return qobject_cast<DatasetTableModel*>(grid(name)->model());
}

QStringList StoredDataTabTest::column(const char* gridName, int column) const {
    QStringList values;
    const QAbstractItemModel* shown = grid(gridName)->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        values << shown->index(row, column).data().toString();
    return values;
}

void StoredDataTabTest::select(const char* gridName, int row) const {
    QTableView* view = grid(gridName);
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
}

void StoredDataTabTest::emptyDatabaseFiltersOnZero() {
    QAbstractItemModelTester pointsTester(model("DBGrid1"));
    QCOMPARE(model("DBGrid1")->rowCount(), 0);
    QCOMPARE(model("DBGrid2")->parentId(), 0);
    QCOMPARE(model("DBGrid3")->parentId(), 0);
    QCOMPARE(model("DBGrid2")->rowCount(), 0);
    QCOMPARE(model("DBGrid3")->rowCount(), 0);
}

void StoredDataTabTest::selectionFiltersTheLowerGrids() {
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
    m_database->reloadViews();
    QAbstractItemModelTester metersTester(model("DBGrid2"));
    QAbstractItemModelTester readingsTester(model("DBGrid3"));

    QCOMPARE(column("DBGrid1", 0), QStringList({"Pärnu mnt 5", "Õie 7"}));
    QCOMPARE(column("DBGrid2", 0), QStringList({"A-10", "A-11"}));
    QCOMPARE(column("DBGrid3", 3), QStringList({"100"}));

    select("DBGrid2", 1);
    QCOMPARE(model("DBGrid3")->parentId(), 11);
    QCOMPARE(column("DBGrid3", 3), QStringList({"110"}));
    QCOMPARE(grid("DBGrid1")->selectionModel()->currentIndex().row(), 0);

    select("DBGrid1", 1);
    QCOMPARE(model("DBGrid2")->parentId(), 2);
    QCOMPARE(column("DBGrid2", 0), QStringList({"B-20"}));
    QCOMPARE(column("DBGrid3", 3), QStringList({"200"}));
}

void StoredDataTabTest::consumptionPointWithoutMetersShowsNoReadings() {
    addCp(1, "Tühi 1");
    addMeter(10, 99, "orphan");
    addDisplay(100, 0, "1");
    addReading(100, QDate(2024, 3, 5), "5");
    m_database->reloadViews();
    QCOMPARE(model("DBGrid2")->rowCount(), 0);
    QCOMPARE(model("DBGrid3")->parentId(), 0);
    // A display of meter 0 would show: that is the filter.
    QCOMPARE(model("DBGrid3")->rowCount(), 1);
}

void StoredDataTabTest::readingsComeNewestFirstThenByDisplayNumberAsText() {
    addCp(1, "Kuuse 1");
    addMeter(10, 1, "M");
    addDisplay(100, 10, "2");
    addDisplay(101, 10, "10");
    addReading(100, QDate(2024, 1, 1), "old-2");
    addReading(100, QDate(2024, 2, 1), "new-2");
    addReading(101, QDate(2024, 2, 1), "new-10");
    m_database->reloadViews();
    QCOMPARE(column("DBGrid3", 3), QStringList({"new-10", "new-2", "old-2"}));
    QCOMPARE(column("DBGrid3", 1), QStringList({"öö", "öö", "öö"}));
}

// Years of readings are read as the grid scrolls: every row, once, in order.
// A start with the tab hidden reads no meter's readings; the meter selected
// meanwhile shows its readings when the tab is opened.
void StoredDataTabTest::readingsAreReadOnceTheTabIsShown() {
    m_tab->hide();
    addCp(1, "Kuuse 1");
    addMeter(10, 1, "M");
    addDisplay(100, 10, "1");
    addReading(100, QDate(2024, 1, 1), "7");
    m_database->reloadViews();
    QCOMPARE(model("DBGrid2")->rowCount(), 1);
    QCOMPARE(model("DBGrid3")->parentId(), 10);
    QCOMPARE(model("DBGrid3")->rowCount(), 0);

    m_tab->show();
    QCOMPARE(column("DBGrid3", 3), QStringList({"7"}));
}

void StoredDataTabTest::readingsComeAPageAtATimeInTheSameOrder() {
    addCp(1, "Kuuse 1");
    addMeter(10, 1, "M");
    addDisplay(100, 10, "1");
    addDisplay(101, 10, "2");
    const int total = Database::kReadingsPageSize * 2 + 60;
    m_database->connection().executeDirect(
        QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into readings (mdisplay_id, rddate, reading) values "
                       "(100 + mod(:i, 2), dateadd(:i / 4 day to timestamp '2000-01-01'), :i); "
                       "i = i + 1; end end")
            .arg(total));
    // A grid asks for more rows when it shows its last one.
    m_tab->resize(900, 700);
    m_tab->show();
    m_database->reloadViews();
    DatasetTableModel* readings = model("DBGrid3");
    QCOMPARE(readings->rowCount(), Database::kReadingsPageSize);
    // The tester fetches too, as any view may, and checks each step.
    QAbstractItemModelTester tester(readings);
    while (readings->canFetchMore({}))
        readings->fetchMore({});
    QCOMPARE(readings->rowCount(), total);

    QSqlQuery all = m_database->connection().execute(
        "select r.reading from readings r join mdisplay m on m.id = r.mdisplay_id "
        "order by r.rddate desc, m.displaynr, r.id");
    QStringList expected;
    while (all.next())
        expected << all.value(0).toString();
    QCOMPARE(column("DBGrid3", 3), expected);
}

void StoredDataTabTest::reloadSelectsTheFirstPointAgain() {
    addCp(1, "Esimene 1");
    addCp(2, "Teine 2");
    addMeter(20, 2, "B");
    m_database->reloadViews();
    select("DBGrid1", 1);
    QCOMPARE(model("DBGrid2")->rowCount(), 1);

    addCp(3, "Kolmas 3");
    m_database->reloadViews();
    QCOMPARE(model("DBGrid1")->rowCount(), 3);
    QCOMPARE(grid("DBGrid1")->selectionModel()->currentIndex().row(), 0);
    QCOMPARE(model("DBGrid2")->parentId(), 1);
    QCOMPARE(model("DBGrid2")->rowCount(), 0);
}

void StoredDataTabTest::failedReloadRaisesAndLeavesTheGridsUsable() {
    addCp(1, "Esimene 1");
    m_database->reloadViews();
    m_database->connection().close();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, m_database->reloadViews());
    QCOMPARE(model("DBGrid1")->rowCount(), 0);
    QCOMPARE(model("DBGrid2")->parentId(), 0);
}

QTEST_MAIN(StoredDataTabTest)
#include "tst_storeddatatab.moc"
