// The stored-data tab over a real database file: the three views behind the
// grids, and the consumption point and meter selected deciding what the
// grids below them show.
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/GridViews.h"
#include "logbook/Logbook.h"
#include "readers/RecordKeys.h"
#include "shell/DatasetTableModel.h"
#include "shell/StoredDataTab.h"
#include "store/Database.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

// Each case gets a fresh home holding a copy of the prepared database, a Logbook over it, and the
// tab built on that logbook. A separate Database connection lets the test insert rows that the tab
// only sees after reloadViews.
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
    void reloadKeepsTheSelectedRows();
    void reloadKeepsTheScrollPosition();
    void selectionOfARowThatWentSelectsTheFirst();
    void failedReloadIsAnnouncedAndLeavesTheGrids();
    void nextReadingDateAndMeterTypeShow();
    void nextReadingDateReadsAsADay_data();
    void nextReadingDateReadsAsADay();
    void connectionShowsWhatIsKnownInVolts_data();
    void connectionShowsWhatIsKnownInVolts();
    void readingsStandToTheRight();
    void everyGridHasAHeading();
    void keptSelectionIsSelectedOnceTheRowsCome();
    void importedFileShowsInTheGridsAndTheStatusLine();
    void cancellingThePreviewStoresNothing();
    void refusedFileListsItsLinesAndStoresNothing();
    void aColumnIsGivenItsRegisterInThePreview();
    void anImportIsTakenBackFromTheListAfterAQuestion();
    void aMeterWithPortalReadingsIsNotRemovedAndTheLineSaysWhy();

private:
    // Says yes to the question the next click asks.
    void answerYes();
    // The texts of a column of the preview's table.
    QStringList cellsOf(const char* tableName, int column) const;
    // The preview of the file, shown once the file was checked.
    QDialog* previewOf(const QString& file);
    static QPushButton* confirmOf(QDialog* preview);
    int rowsIn(const QString& table);
    // These helpers write through the test's own connection with named parameters, bound from the
    // map by name. The grids do not change until the logbook reloads its views.
    void addCp(int id, const QString& address);
    void addMeter(int id, int cpId, const QString& number);
    // Every display added here gets the same fixed mrtype, so tests vary only its id, meter and
    // number.
    void addDisplay(int id, int meterId, const QString& number);
    // The date is stored as midnight of that day, with a fixed rdtype text.
    // readingsComeNewestFirstThenByDisplayNumberAsText reads that rdtype back as column 1 of
    // DBGrid3.
    void addReading(int displayId, const QDate& date, const QString& reading);
    // Looks the grid up by object name below the tab; it returns null when no such view exists.
    QTableView* grid(const char* name) const;
    // The cast yields null if the grid's model is not a DatasetTableModel.
    DatasetTableModel* model(const char* name) const;
    // Reads display-role text through whatever model the view holds, row by row, so it sees only
    // rows the model has fetched so far.
    QStringList column(const char* gridName, int column) const;
    // Makes the row current and selects the whole row with ClearAndSelect. A change of current row
    // is what refilters the grids below.
    void select(const char* gridName, int row) const;

    // cleanup resets these in a set order rather than relying on declaration order.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Logbook> m_logbook;
    // The test's own connection, for rows the tab then shows.
    std::unique_ptr<Database> m_database;
    std::unique_ptr<StoredDataTab> m_tab;
};

// The prepared database is copied before the Logbook exists. The tab is shown before prepare, so
// the views are filled as they would be for a visible window. The test's own connection is opened
// only after the prepared signal arrives, with openExisting against the file the logbook has
// prepared.
void StoredDataTabTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    m_logbook = std::make_unique<Logbook>(m_home->settings());
    m_tab = std::make_unique<StoredDataTab>(*m_logbook);
    m_tab->show();
    QSignalSpy prepared(m_logbook.get(), &Logbook::prepared);
    m_logbook->prepare();
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->openExisting();
}

// The tab was built over a reference to the logbook, so it goes first. The home, which owns the
// temporary folder, goes last, after both connections are closed.
void StoredDataTabTest::cleanup() {
    m_tab.reset();
    m_logbook.reset();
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
    // The tester checks the model's consistency for as long as it lives, including on later
    // changes.
    QAbstractItemModelTester pointsTester(model("DBGrid1"));
    QCOMPARE(model("DBGrid1")->rowCount(), 0);
    // With no point rows there is nothing selected, so both lower grids filter on parent id 0 and
    // show no rows.
    QCOMPARE(model("DBGrid2")->parentId(), 0);
    QCOMPARE(model("DBGrid3")->parentId(), 0);
    QCOMPARE(model("DBGrid2")->rowCount(), 0);
    QCOMPARE(model("DBGrid3")->rowCount(), 0);
}

// After reload the first point is current by default. DBGrid2 therefore lists its two meters, and
// DBGrid3 shows the readings of meter 10 only.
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
    m_logbook->reloadViews();
    QAbstractItemModelTester metersTester(model("DBGrid2"));
    QAbstractItemModelTester readingsTester(model("DBGrid3"));

    QCOMPARE(column("DBGrid1", 0), QStringList({"Pärnu mnt 5", "Õie 7"}));
    QCOMPARE(column("DBGrid2", 0), QStringList({"A-10", "A-11"}));
    QCOMPARE(column("DBGrid3", 3), QStringList({"100"}));

    // Choosing the second meter refilters only the readings, to parent 11, and leaves the point
    // selection at row 0.
    select("DBGrid2", 1);
    QCOMPARE(model("DBGrid3")->parentId(), 11);
    QCOMPARE(column("DBGrid3", 3), QStringList({"110"}));
    QCOMPARE(grid("DBGrid1")->selectionModel()->currentIndex().row(), 0);

    // Choosing the second point refilters both lower grids: its one meter, 20, becomes current,
    // and so does that meter's reading.
    select("DBGrid1", 1);
    QCOMPARE(model("DBGrid2")->parentId(), 2);
    QCOMPARE(column("DBGrid2", 0), QStringList({"B-20"}));
    QCOMPARE(column("DBGrid3", 3), QStringList({"200"}));
}

void StoredDataTabTest::consumptionPointWithoutMetersShowsNoReadings() {
    // The meter belongs to point 99, which does not exist, so the selected point shows no meters.
    // The readings grid then filters on parent 0, and the display stored with meter_id 0 matches
    // that filter and shows its reading.
    addCp(1, "Tühi 1");
    addMeter(10, 99, "orphan");
    addDisplay(100, 0, "1");
    addReading(100, QDate(2024, 3, 5), "5");
    m_logbook->reloadViews();
    QCOMPARE(model("DBGrid2")->rowCount(), 0);
    QCOMPARE(model("DBGrid3")->parentId(), 0);
    // A display of meter 0 would show: that is the filter.
    QCOMPARE(model("DBGrid3")->rowCount(), 1);
}

// Both displays have a reading on 1 February, so display number breaks the tie. Compared as text,
// "10" sorts before "2", which puts new-10 first; the January reading comes last.
void StoredDataTabTest::readingsComeNewestFirstThenByDisplayNumberAsText() {
    addCp(1, "Kuuse 1");
    addMeter(10, 1, "M");
    addDisplay(100, 10, "2");
    addDisplay(101, 10, "10");
    addReading(100, QDate(2024, 1, 1), "old-2");
    addReading(100, QDate(2024, 2, 1), "new-2");
    addReading(101, QDate(2024, 2, 1), "new-10");
    m_logbook->reloadViews();
    QCOMPARE(column("DBGrid3", 3), QStringList({"new-10", "new-2", "old-2"}));
    QCOMPARE(column("DBGrid3", 1), QStringList({"öö", "öö", "öö"}));
}

// Years of readings are read as the grid scrolls: every row, once, in order.
// A start with the tab hidden reads no meter's readings; the meter selected
// meanwhile shows its readings when the tab is opened.
void StoredDataTabTest::readingsAreReadOnceTheTabIsShown() {
    // While the tab is hidden, a reload still fills the meters and sets the readings' parent to
    // 10, but reads no reading rows. Showing the tab triggers that read.
    m_tab->hide();
    addCp(1, "Kuuse 1");
    addMeter(10, 1, "M");
    addDisplay(100, 10, "1");
    addReading(100, QDate(2024, 1, 1), "7");
    m_logbook->reloadViews();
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
    // The total is two full pages plus 60 rows, so fetching runs past the second page boundary
    // into a partial third page.
    const int total = GridViews::kReadingsPageSize * 2 + 60;
    // The block alternates rows between displays 100 and 101 via mod(i, 2). It advances the date
    // every fourth row through integer division: rows 0 to 3 all fall on 2000-01-01. Many rows
    // therefore share a date and a display number, and only the row id decides their order.
    m_database->connection().executeDirect(
        QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into readings (mdisplay_id, rddate, reading) values "
                       "(100 + mod(:i, 2), dateadd(:i / 4 day to timestamp '2000-01-01'), :i); "
                       "i = i + 1; end end")
            .arg(total));
    // A grid asks for more rows when it shows its last one.
    m_tab->resize(900, 700);
    m_tab->show();
    m_logbook->reloadViews();
    DatasetTableModel* readings = model("DBGrid3");
    // The first read stops after one page.
    QCOMPARE(readings->rowCount(), GridViews::kReadingsPageSize);
    // The tester fetches too, as any view may, and checks each step.
    QAbstractItemModelTester tester(readings);
    // Fetches pages until the model reports no more, each step watched by the tester.
    while (readings->canFetchMore({}))
        readings->fetchMore({});
    QCOMPARE(readings->rowCount(), total);

    // The expected order is rebuilt directly in SQL, with r.id as the last tie-breaker, so paging
    // must neither skip, repeat nor reorder rows at page edges.
    QSqlQuery all = m_database->connection().execute(
        "select r.reading from readings r join mdisplay m on m.id = r.mdisplay_id "
        "order by r.rddate desc, m.displaynr, r.id");
    QStringList expected;
    while (all.next())
        expected << all.value(0).toString();
    QCOMPARE(column("DBGrid3", 3), expected);
}

// Rows stored meanwhile (a page, another copy) do not move the user: the
// point, the meter and the reading selected stay selected.
void StoredDataTabTest::reloadKeepsTheSelectedRows() {
    // Point 2 and its second meter C are selected, and the 1 February reading is current.
    // selectionChanged carries point and meter ids, not row numbers.
    addCp(1, "Esimene 1");
    addCp(2, "Teine 2");
    addMeter(20, 2, "B");
    addMeter(21, 2, "C");
    addDisplay(210, 21, "1");
    addReading(210, QDate(2024, 1, 1), "5");
    addReading(210, QDate(2024, 2, 1), "9");
    m_logbook->reloadViews();
    QSignalSpy selections(m_tab.get(), &StoredDataTab::selectionChanged);
    select("DBGrid1", 1);
    select("DBGrid2", 1);
    select("DBGrid3", 0); // 1 February, the newest
    QCOMPARE(selections.last(), QVariantList({2, 21}));
    selections.clear();

    addCp(3, "Kolmas 3");
    // The March reading is newer, so the February row moves from row 0 to row 1. The checks below
    // show the selection follows the row's identity, not its position.
    addReading(210, QDate(2024, 3, 1), "12");
    m_logbook->reloadViews();
    QCOMPARE(model("DBGrid1")->rowCount(), 3);
    QCOMPARE(grid("DBGrid1")->selectionModel()->currentIndex().row(), 1);
    QCOMPARE(grid("DBGrid2")->selectionModel()->currentIndex().row(), 1);
    QCOMPARE(model("DBGrid3")->parentId(), 21);
    // The reading of 1 February, now the second of three.
    const QModelIndex reading = grid("DBGrid3")->selectionModel()->currentIndex();
    QCOMPARE(reading.row(), 1);
    QCOMPARE(model("DBGrid3")->index(reading.row(), 3).data().toString(), QStringLiteral("9"));
    // The selection did not change, so nobody is told it did.
    QCOMPARE(selections.size(), 0);
}

void StoredDataTabTest::reloadKeepsTheScrollPosition() {
    addCp(1, "Kuuse 1");
    addMeter(10, 1, "M");
    addDisplay(100, 10, "1");
    // Three hundred readings, one per day, give the grid enough rows to scroll past 100.
    m_database->connection().executeDirect(
        "execute block as declare i integer = 0; begin while (i < 300) do begin "
        "insert into readings (mdisplay_id, rddate, reading) values "
        "(100, dateadd(:i day to timestamp '2000-01-01'), :i); i = i + 1; end end");
    m_tab->resize(900, 700);
    m_logbook->reloadViews();
    QScrollBar* scroll = grid("DBGrid3")->verticalScrollBar();
    // Forces the view to lay out its rows now, so the scroll bar's maximum reflects them before
    // setValue.
    grid("DBGrid3")->doItemsLayout();
    QVERIFY(scroll->maximum() > 100);
    scroll->setValue(100);

    // The reload must leave the scroll bar at 100 rather than resetting it to the top.
    m_logbook->reloadViews();
    QCOMPARE(scroll->value(), 100);
}

void StoredDataTabTest::selectionOfARowThatWentSelectsTheFirst() {
    addCp(1, "Esimene 1");
    addCp(2, "Teine 2");
    addMeter(20, 2, "B");
    m_logbook->reloadViews();
    select("DBGrid1", 1);
    QCOMPARE(model("DBGrid2")->rowCount(), 1);

    // Setting valid = 0 removes point 2 from the points view. The reload then falls back to row 0,
    // point 1, which has no meters: parent 1 with no meter rows.
    m_database->connection().executeDirect("update cp set valid = 0 where id = 2");
    m_logbook->reloadViews();
    QCOMPARE(grid("DBGrid1")->selectionModel()->currentIndex().row(), 0);
    QCOMPARE(model("DBGrid2")->parentId(), 1);
    QCOMPARE(model("DBGrid2")->rowCount(), 0);
}

// A read that fails says so through the logbook and never raises out of the
// window's code; the grids keep what they showed.
void StoredDataTabTest::failedReloadIsAnnouncedAndLeavesTheGrids() {
    addCp(1, "Esimene 1");
    m_logbook->reloadViews();
    QSignalSpy failed(m_logbook.get(), &Logbook::failed);
    // The points view names this column: reading it again fails in the engine.
    m_database->connection().executeDirect("alter table cp drop contact");
    m_logbook->reloadViews();
    QCOMPARE(failed.size(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(model("DBGrid1")->rowCount(), 1);
    QCOMPARE(model("DBGrid2")->parentId(), 1);
}

void StoredDataTabTest::nextReadingDateAndMeterTypeShow() {
    addCp(1, "Pärnu mnt 5");
    m_database->connection().execute("update cp set nextrdate = '05.04.2024' where id = 1");
    addMeter(10, 1, "A-10");
    addMeter(11, 1, "A-11");
    m_database->connection().execute(
        "update cp_meters set metertype = 'kaugloetav päev/öö' where id = 10");
    m_logbook->reloadViews();
    // The next-reading date is the points grid's last column, named NEXTRDATE, with a non-empty
    // header.
    const int nextDate = model("DBGrid1")->columnCount() - 1;
    QCOMPARE(model("DBGrid1")->columns().back().field, QStringLiteral("NEXTRDATE"));
    QVERIFY(!model("DBGrid1")->headerData(nextDate, Qt::Horizontal).toString().isEmpty());
    QCOMPARE(column("DBGrid1", nextDate), QStringList({"05.04.2024"}));
    // Meter type is column 1 of the meters grid; the meter without one shows an empty cell.
    QCOMPARE(column("DBGrid2", 1), QStringList({"kaugloetav päev/öö", ""}));
}

// Text that reads as a day is shown in dd.MM.yyyy with leading zeros and without blanks. Text that
// does not, a word or 31 April, is shown exactly as stored.
void StoredDataTabTest::nextReadingDateReadsAsADay_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("without leading zeros") << " 5.4.2024 "
                                           << "05.04.2024";
    QTest::newRow("no day: as the portal wrote it") << "teatamata"
                                                    << "teatamata";
    QTest::newRow("no such day") << "31.04.2024"
                                 << "31.04.2024";
}

void StoredDataTabTest::nextReadingDateReadsAsADay() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    addCp(1, "Pärnu mnt 5");
    m_database->connection().execute("update cp set nextrdate = :D where id = 1", {{"D", stored}});
    m_logbook->reloadViews();
    QCOMPARE(column("DBGrid1", model("DBGrid1")->columnCount() - 1), QStringList({shown}));
}

// A zero in fuse, phases or voltage shows as an empty cell. A stored voltage of 0.4 is shown as
// 400 and 230 as 230, while the database keeps the number as written.
void StoredDataTabTest::connectionShowsWhatIsKnownInVolts_data() {
    QTest::addColumn<double>("fuse");
    QTest::addColumn<int>("phases");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("from the meter-reading page: not known")
        << 0.0 << 0 << 0.0 << QStringList{"", "", ""};
    QTest::newRow("in kilovolts") << 25.0 << 3 << 0.4 << QStringList{"25", "3", "400"};
    QTest::newRow("in volts") << 16.0 << 1 << 230.0 << QStringList{"16", "1", "230"};
}

// The fuse, phases and voltage of a point, as stored: a zero is not known,
// and the voltage is in volts whatever unit the page wrote, the column says so.
void StoredDataTabTest::connectionShowsWhatIsKnownInVolts() {
    QFETCH(double, fuse);
    QFETCH(int, phases);
    QFETCH(double, voltage);
    QFETCH(QStringList, shown);
    addCp(1, "Pärnu mnt 5");
    m_database->connection().execute(
        "update cp set cp_fuse = :F, phases = :P, voltage = :V where id = 1",
        {{"F", fuse}, {"P", phases}, {"V", voltage}});
    m_logbook->reloadViews();
    QCOMPARE((QStringList{column("DBGrid1", 2).value(0), column("DBGrid1", 3).value(0),
                          column("DBGrid1", 4).value(0)}),
             shown);
    QCOMPARE(model("DBGrid1")->headerData(4, Qt::Horizontal).toString(),
             QStringLiteral("Pinge (V)"));
    // The database keeps what the page wrote.
    QCOMPARE(model("DBGrid1")->fieldValue(0, QStringLiteral("VOLTAGE")).toDouble(), voltage);
}

// A reading is text in the database, yet a number to the reader: the digits
// stand under each other whatever their count.
void StoredDataTabTest::readingsStandToTheRight() {
    addCp(1, "Kuuse 1");
    addMeter(10, 1, "M");
    addDisplay(100, 10, "1");
    addReading(100, QDate(2024, 1, 1), "012345");
    addReading(100, QDate(2024, 2, 1), "7");
    m_logbook->reloadViews();
    QCOMPARE(model("DBGrid3")->rowCount(), 2);
    // Both readings, six digits and one digit, must carry right alignment in the text-alignment
    // role of column 3.
    for (int row = 0; row < 2; ++row) {
        const auto alignment =
            Qt::Alignment(model("DBGrid3")->index(row, 3).data(Qt::TextAlignmentRole).toInt());
        QVERIFY(alignment & Qt::AlignRight);
    }
    // The display number, also text, stays where text stands.
    const auto displayAlignment =
        Qt::Alignment(model("DBGrid3")->index(0, 0).data(Qt::TextAlignmentRole).toInt());
    QVERIFY(displayAlignment & Qt::AlignLeft);
}

// Each grid has a title of its own right above it, the first one too.
void StoredDataTabTest::everyGridHasAHeading() {
    // The resize and event processing let the layout place every widget before positions are
    // compared.
    m_tab->resize(900, 600);
    QApplication::processEvents();
    const QList<QLabel*> labels = m_tab->findChildren<QLabel*>();
    int above = 0;
    // Grids are visited top to bottom. A heading must be a visible, non-empty label lying wholly
    // between the previous grid's bottom and this grid's top. Because above starts at 0, the first
    // grid needs a label above it too.
    for (const char* name : {"DBGrid1", "DBGrid2", "DBGrid3"}) {
        const QRect gridRect(grid(name)->mapTo(m_tab.get(), QPoint(0, 0)), grid(name)->size());
        const QLabel* heading = nullptr;
        for (const QLabel* label : labels) {
            const QRect labelRect(label->mapTo(m_tab.get(), QPoint(0, 0)), label->size());
            if (label->isVisible() && !label->text().isEmpty() && labelRect.top() >= above &&
                labelRect.bottom() < gridRect.top())
                heading = label;
        }
        QVERIFY2(heading, name);
        above = gridRect.bottom();
    }
}

// The window hands over the point and meter selected at the last run before
// the rows are read.
void StoredDataTabTest::keptSelectionIsSelectedOnceTheRowsCome() {
    addCp(1, "Pärnu mnt 5");
    addCp(2, "Õie 7");
    addMeter(10, 1, "A-10");
    addMeter(20, 2, "B-20");
    addMeter(21, 2, "B-21");
    QSignalSpy announced(m_tab.get(), &StoredDataTab::selectionChanged);
    // The kept ids are handed over before the first reload, so the read rows are selected by id.
    // That makes point 2 current at row 1 and meter 21 current in DBGrid2, and the change is
    // announced as (2, 21).
    m_tab->keepSelection(2, 21);
    m_logbook->reloadViews();
    QCOMPARE(grid("DBGrid1")->currentIndex().row(), 1);
    QCOMPARE(column("DBGrid2", 0).value(grid("DBGrid2")->currentIndex().row()),
             QStringLiteral("B-21"));
    QVERIFY(!announced.isEmpty());
    QCOMPARE(announced.last(), (QVariantList{2, 21}));
}

namespace {

// Writes the header line, then the given lines, to sheet.csv in the folder. If opening fails the
// path is still returned, and the preview that follows fails to appear.
QString sheetFile(const QTemporaryDir& folder, const QByteArray& lines) {
    const QString path = folder.filePath("sheet.csv");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("tarbimiskoht;arvesti;näidik;kuupäev;näit\n" + lines);
    return path;
}

} // namespace

// Returns an empty list when the table is not found, and an empty string for a cell with no item.
QStringList StoredDataTabTest::cellsOf(const char* tableName, int column) const {
    const auto* table = m_tab->findChild<QTableWidget*>(tableName);
    QStringList texts;
    for (int row = 0; table && row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// The spy is connected before importFrom, so an idle emitted during the call is not missed. The
// result is null on timeout or if no visible preview dialog exists.
QDialog* StoredDataTabTest::previewOf(const QString& file) {
    QSignalSpy previewed(m_logbook.get(), &Logbook::idle); // after the preview's answer
    m_tab->importFrom(file);
    if (!previewed.wait(TestSupport::kHangGuardMs))
        return nullptr;
    auto* preview = m_tab->findChild<QDialog*>("importPreview");
    return preview && preview->isVisible() ? preview : nullptr;
}

QPushButton* StoredDataTabTest::confirmOf(QDialog* preview) {
    return preview->findChild<QPushButton*>("importConfirm");
}

// Before anything is stored the window shows how the file was understood;
// importing it then is the user's word for the point and meter it makes.
void StoredDataTabTest::importedFileShowsInTheGridsAndTheStatusLine() {
    QTemporaryDir folder;
    const QString file = sheetFile(folder, "Aia 1;M-1;24h;01.01.2024;100\n"
                                           "Aia 1;M-1;24h;01.02.2024;131\n");
    QSignalSpy busy(m_logbook.get(), &Logbook::busy);
    QSignalSpy changed(m_logbook.get(), &Logbook::changed);
    // Counts only the changed emissions whose flags include Rows, leaving out other kinds of
    // change.
    const auto rowsChanged = [&changed] {
        return static_cast<int>(std::ranges::count_if(changed, [](const QList<QVariant>& change) {
            return change.first().value<Logbook::Changes>().testFlag(Logbook::Change::Rows);
        }));
    };
    // QSignalSpy::wait waits for a new emission. The idle that closes the preview is recorded here
    // too, but cannot satisfy the wait at 871.
    QSignalSpy imported(m_logbook.get(), &Logbook::idle); // after the import's answer
    QDialog* preview = previewOf(file);
    QVERIFY(preview);

    // Column 1 holds the headers as read from the file; column 2 holds what each was understood
    // as.
    QCOMPARE(cellsOf("previewColumns", 1),
             (QStringList{"tarbimiskoht", "arvesti", "näidik", "kuupäev", "näit"}));
    QCOMPARE(cellsOf("previewColumns", 2),
             (QStringList{"tarbimiskoht", "arvesti number", "näidiku number", "kuupäev", "näit"}));
    QCOMPARE(cellsOf("previewReadings", 0), (QStringList{"2", "3"}));
    QCOMPARE(cellsOf("previewReadings", 4), (QStringList{"01.01.2024", "01.02.2024"}));
    QCOMPARE(cellsOf("previewReadings", 5), (QStringList{"100", "131"}));
    QCOMPARE(preview->findChild<QPlainTextEdit*>("previewFindings")->toPlainText(),
             file + ", rida 2: uus tarbimiskoht „Aia 1“\n" + file +
                 ", rida 2: uus arvesti „M-1“ tarbimiskohas „Aia 1“");
    QCOMPARE(preview->findChild<QLabel*>("previewSummary")->text(),
             "Failist " + file + " lisatakse 2 näitu, juba olemas 0 näitu.");
    // Before the confirm click, no Rows change has been emitted and nothing has been stored.
    QCOMPARE(rowsChanged(), 0);
    QCOMPARE(rowsIn("cp"), 0);
    QVERIFY(confirmOf(preview)->isEnabled());
    confirmOf(preview)->click();
    QVERIFY(imported.wait(TestSupport::kHangGuardMs));
    QCOMPARE(rowsChanged(), 1);
    // The window reads the views again on such a change.
    m_logbook->reloadViews();

    // The start's completion may still report before the import does.
    QVERIFY(std::ranges::any_of(busy, [](const QList<QVariant>& report) {
        return report.first().value<Logbook::Work>() == Logbook::Work::Importing;
    }));
    const auto* status = m_tab->findChild<QLabel*>("importStatus");
    QVERIFY(status->text().startsWith("Failist " + file + " lisati 2 "));
    // The grids update over later event-loop turns, so these checks retry until the hang guard
    // expires.
    QTRY_COMPARE_WITH_TIMEOUT(column("DBGrid1", 0), QStringList({"Aia 1"}),
                              TestSupport::kHangGuardMs);
    QTRY_COMPARE_WITH_TIMEOUT(model("DBGrid3")->rowCount(), 2, TestSupport::kHangGuardMs);
    QVERIFY(!m_tab->findChild<QDialog*>("importRefusals"));
}

void StoredDataTabTest::cancellingThePreviewStoresNothing() {
    QTemporaryDir folder;
    const QString file = sheetFile(folder, "Aia 1;M-1;24h;01.01.2024;100\n");
    QDialog* preview = previewOf(file);
    QVERIFY(preview);
    // Waiting until the logbook is not working ensures the check after the cancel sees only what
    // the cancel itself started.
    QTRY_VERIFY_WITH_TIMEOUT(!m_logbook->isWorking(), TestSupport::kHangGuardMs);
    preview->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();

    // No import was asked for.
    QVERIFY(!m_logbook->isWorking());
    QCOMPARE(rowsIn("cp"), 0);
    QCOMPARE(rowsIn("readings"), 0);
}

// Refused lines are listed each with its number, and a header that is taken.
void StoredDataTabTest::refusedFileListsItsLinesAndStoresNothing() {
    QTemporaryDir folder;
    const QString file = sheetFile(folder, "Aia 1;M-1;24h;01.01.2024;100\n"
                                           "Aia 1;M-1;24h;01.13.2024;131\n"
                                           "Aia 1;M-1;24h;01.03.2024;1x1\n");
    QDialog* preview = previewOf(file);
    QVERIFY(preview);

    const QStringList findings =
        preview->findChild<QPlainTextEdit*>("previewFindings")->toPlainText().split('\n');
    QCOMPARE(findings.size(), 3);
    QCOMPARE(findings[0],
             file + ", rida 3: kuupäev „01.13.2024“ ei ole kujul pp.kk.aaaa ega aaaa-kk-pp");
    QCOMPARE(findings[1], file + ", rida 4: näit „1x1“ ei ole arv");
    QVERIFY(findings[2].startsWith("Sobiv päis on näiteks „tarbimiskoht;arvesti;näidik;"));
    QCOMPARE(preview->findChild<QLabel*>("previewSummary")->text(),
             "Faili " + file + " ei imporditud: see ei sobi. Andmebaasi ei muudetud.");
    QVERIFY(!confirmOf(preview)->isEnabled());
    QCOMPARE(rowsIn("readings"), 0);
}

// A household's sheet with a row per day: a column whose header names no
// register takes the stored display chosen for it, and the file is checked
// again before it can be imported.
void StoredDataTabTest::aColumnIsGivenItsRegisterInThePreview() {
    // The display's uniqv is derived by uniqueValueOf from its number and type run together. The
    // file's second header names no register, so its readings cannot go anywhere until a display
    // is chosen.
    addCp(1, "Aia 1");
    addMeter(10, 1, "M-1");
    m_database->connection().execute(
        "insert into mdisplay (id, meter_id, displaynr, mrtype, uniqv) "
        "values (100, 10, '1.8.0', '24h', :U)",
        {{"U", uniqueValueOf("1.8.024h")}});
    QTemporaryDir folder;
    const QString path = folder.filePath("sheet.csv");
    QFile sheet(path);
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("kuupäev;elekter\n01.01.2024;100\n01.02.2024;131\n");
    sheet.close();
    QDialog* preview = previewOf(path);
    QVERIFY(preview);
    // Confirm stays disabled until that column is given a register.
    QVERIFY(!confirmOf(preview)->isEnabled());
    auto* choice = preview->findChild<QComboBox*>("registerOfColumn2");
    QVERIFY(choice);
    // The combo holds two entries, the second being the stored display described by point, meter
    // and display.
    QCOMPARE(choice->count(), 2);
    QCOMPARE(choice->itemText(1), QString("Aia 1: arvesti „M-1“ näidik „1.8.0 24h“"));

    QSignalSpy previewed(m_logbook.get(), &Logbook::idle); // after the preview's answer
    // Choosing the register starts a fresh check of the file. Its end is seen as the next idle,
    // after which confirm is enabled.
    choice->setCurrentIndex(1);
    QVERIFY(previewed.wait(TestSupport::kHangGuardMs));
    QCOMPARE(cellsOf("previewColumns", 1), (QStringList{"kuupäev", "elekter"}));
    QCOMPARE(cellsOf("previewReadings", 5), (QStringList{"100", "131"}));
    QVERIFY(confirmOf(preview)->isEnabled());
    QSignalSpy imported(m_logbook.get(), &Logbook::idle); // after the import's answer
    confirmOf(preview)->click();
    QVERIFY(imported.wait(TestSupport::kHangGuardMs));
    // Both readings are stored on display 100 and marked 'import' in RESERVED1.
    QSqlQuery query = m_database->connection().execute(
        "select count(*) from readings where MDISPLAY_ID = 100 and RESERVED1 = 'import'");
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 2);
}

// Returns -1 if the count query yields no row. The table name is joined into the SQL text as
// given.
int StoredDataTabTest::rowsIn(const QString& table) {
    QSqlQuery query = m_database->connection().execute("select count(*) from " + table);
    return query.next() ? query.value(0).toInt() : -1;
}

// The zero-delay timer fires once the next event loop runs, which is the loop of the box the next
// click opens. If no message box is the active modal widget at that moment, it does nothing.
void StoredDataTabTest::answerYes() {
    QTimer::singleShot(0, this, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
}

void StoredDataTabTest::anImportIsTakenBackFromTheListAfterAQuestion() {
    QTemporaryDir folder;
    const QString file = sheetFile(folder, "Kase 2;M-20;24h;01.01.2024;100\n"
                                           "Kase 2;M-20;24h;01.02.2024;131\n");
    // The answer comes before the logbook falls idle.
    QSignalSpy idle(m_logbook.get(), &Logbook::idle);
    QDialog* preview = previewOf(file);
    QVERIFY(preview);
    confirmOf(preview)->click();
    QVERIFY(idle.wait(TestSupport::kHangGuardMs));

    // Returns the take-back dialog only if the click left it shown, otherwise null.
    const auto takeBack = [this] {
        m_tab->findChild<QPushButton*>("takeBackImport")->click();
        auto* dialog = m_tab->findChild<QDialog*>("importsToTakeBack");
        return dialog && dialog->isVisible() ? dialog : nullptr;
    };
    QDialog* dialog = takeBack();
    QVERIFY(dialog);
    auto* list = dialog->findChild<QListWidget*>("choices");
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().contains("sheet.csv"));
    // The list entry names the file and ends with the count of readings imported.
    QVERIFY(list->item(0)->text().endsWith("2 näitu"));
    list->setCurrentRow(0);
    QSignalSpy backedUp(m_logbook.get(), &Logbook::backupMade);
    // Queued before the accept click, so the confirming question gets Yes.
    answerYes();
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    // Clicks every button whose role is AcceptRole.
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            button->click();
    }
    QVERIFY(idle.wait(TestSupport::kHangGuardMs));
    // The database as it was is kept first.
    QCOMPARE(backedUp.size(), 1);

    const auto* status = m_tab->findChild<QLabel*>("importStatus");
    // Taking back removes the two readings, plus the meter and point the import created that are
    // now empty, one of each.
    QCOMPARE(status->text(), "Import võeti tagasi: eemaldati 2 näitu. Koos nendega eemaldati "
                             "impordi loodud tühjad arvestid (1) ja tarbimiskohad (1).");
    QCOMPARE(rowsIn("readings"), 0);
    // Taken back, it stays in the list, marked, and cannot be chosen again.
    QTRY_VERIFY_WITH_TIMEOUT(!m_tab->findChild<QDialog*>("importsToTakeBack"),
                             TestSupport::kHangGuardMs);
    dialog = takeBack();
    QVERIFY(dialog);
    list = dialog->findChild<QListWidget*>("choices");
    QVERIFY(list->item(0)->text().contains("tagasi võetud"));
    // The taken-back entry stays in the list with the marker text, but with no item flags, so it
    // cannot be selected or enabled.
    QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
    dialog->reject();
}

void StoredDataTabTest::aMeterWithPortalReadingsIsNotRemovedAndTheLineSaysWhy() {
    // This reading is added directly, not through an import, so removing its meter must be
    // refused.
    addCp(1, "Aia 1");
    addMeter(10, 1, "M-10");
    addDisplay(100, 10, "1");
    addReading(100, QDate(2024, 1, 5), "090");
    m_logbook->reloadViews();
    QTRY_COMPARE_WITH_TIMEOUT(model("DBGrid2")->rowCount(), 1, TestSupport::kHangGuardMs);
    select("DBGrid2", 0);
    auto* remove = m_tab->findChild<QPushButton*>("removeMeter");
    QVERIFY(remove->isEnabled());

    QSignalSpy idle(m_logbook.get(), &Logbook::idle);
    // Yes is queued before the click, because the removal asks a question first.
    answerYes();
    remove->click();
    QVERIFY(idle.wait(TestSupport::kHangGuardMs));
    QCOMPARE(m_tab->findChild<QLabel*>("importStatus")->text(),
             "Ei eemaldatud: siin on portaalist loetud näite. Eemaldada saab ainult seda, mille "
             "kõik näidud on teie enda sisestatud või imporditud.");
    // After the refusal, the status line gives the reason and the meter row is still stored.
    QCOMPARE(rowsIn("cp_meters"), 1);
}

QTEST_MAIN(StoredDataTabTest)
#include "tst_storeddatatab.moc"
