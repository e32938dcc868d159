/*
 * Tests DatasetTableModel, the read-only table model over one GridViews dataset, against a copy of
 * the prepared database made fresh for each test. init builds a TempHome, a Database over its
 * settings and GridViews over the database's connection, then reads the views once; cleanup drops
 * them in reverse order. The tests fill the views by storing two fixture portal pages and
 * reloading. They then check that the models follow loads, parent-id filters, reloads and
 * close/open of their views, and that row marking and the read-only flags work.
 * QAbstractItemModelTester watches the models, and the static displayText formatting gets its own
 * data-driven test.
 */
#include "ProgramUnderTest.h"
#include "logbook/AgreementLog.h"
#include "logbook/GridViews.h"
#include "logbook/ReadingsLog.h"
#include "readers/AgreementPageReader.h"
#include "readers/ReadingsPageReader.h"
#include "shell/DatasetTableModel.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

// Columns for the points model: a field name, a header title and, for the first two only, a width.
// The fourth names a field the points view lacks, so the tests can check that such a column still
// counts and stays empty.
std::vector<GridColumn> pointColumns() {
    return {{QStringLiteral("DUMMY"), QStringLiteral("Tarbimiskoht"), 220},
            {QStringLiteral("CONTRACTNR"), QStringLiteral("Lepingu nr."), 70},
            {QStringLiteral("CP_FUSE"), QStringLiteral("Kaitse")},
            {QStringLiteral("NO_SUCH_FIELD"), QStringLiteral("Puudub")}};
}

} // namespace

// The grids' model over the real views of a real database file.
class DatasetTableModelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void followsTheViewsThroughLoadsParentsAndReloads();
    void rowHeaderMarksTheMarkedRow();
    void isReadOnly();
    void displayText_data();
    void displayText();

private:
    void storeFixturePages();

    // These three are built by init and dropped by cleanup around every test function, so each
    // test starts from the prepared database copy with nothing stored.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<GridViews> m_views;
};

void DatasetTableModelTest::init() {
    m_home = std::make_unique<TempHome>();
    // The database copy must be in place before Database is built over the home's settings.
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
    m_views = std::make_unique<GridViews>(m_database->connection());
    // Reading the views here leaves them open over the empty database before any model is built.
    // That is why the first test sees zero rows until a store and a reload.
    m_views->reload();
}

void DatasetTableModelTest::cleanup() {
    // Dropped in reverse of construction: the views read through the database's connection, and
    // the database lives in the temporary home.
    m_views.reset();
    m_database.reset();
    m_home.reset();
}

// Stores the agreement page first and then the readings page, each parsed by its reader from a
// fixture file, and requires both stores to succeed. The closing reload is what lets the models
// built over the views see the new rows.
void DatasetTableModelTest::storeFixturePages() {
    const StoreResult agreement =
        AgreementLog(*m_database)
            .store(AgreementPageReader::readAccountTables(
                TestSupport::fixtureText(QStringLiteral("portal-agreement.html"))));
    const StoreResult readings =
        ReadingsLog(*m_database)
            .store(ReadingsPageReader::readMeterBlocks(
                TestSupport::fixtureText(QStringLiteral("portal-count.html"))));
    QVERIFY(!agreement.failed() && !readings.failed());
    m_views->reload();
}

void DatasetTableModelTest::followsTheViewsThroughLoadsParentsAndReloads() {
    // The model takes the view and the column list; its column count comes from the list, not from
    // the view's fields.
    DatasetTableModel points(m_views->points(), pointColumns());
    DatasetTableModel meters(m_views->meters(),
                             {{QStringLiteral("METERNR"), QStringLiteral("Arvesti nr"), 200}});
    // Meters are filtered by comparing their CP_ID field with the parent id set later through
    // setParentId.
    meters.setParentField(QStringLiteral("CP_ID"));
    DatasetTableModel readings(m_views->readings(),
                               {{QStringLiteral("DISPLAYNR"), QStringLiteral("Näidiku nr")},
                                {QStringLiteral("READING"), QStringLiteral("Näit")}});
    readings.setParentField(QStringLiteral("METER_ID"));
    // The testers check every signal and count the three models give through the loads, filters,
    // reloads and close below.
    QAbstractItemModelTester pointsTester(&points);
    QAbstractItemModelTester metersTester(&meters);
    QAbstractItemModelTester readingsTester(&readings);
    // Before anything is stored there are no rows, yet the model still has the four columns it was
    // given.
    QCOMPARE(points.rowCount(), 0);
    QCOMPARE(points.columnCount(), 4);
    QCOMPARE(points.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Lepingu nr."));

    // The model is never told of the store; its count goes from 0 to 3 only because it follows its
    // view's reload.
    storeFixturePages();
    QCOMPARE(points.rowCount(), 3);
    QStringList addresses;
    for (int row = 0; row < points.rowCount(); ++row) {
        addresses << points.index(row, 0).data().toString();
        // A column whose field the view lacks stays empty.
        QCOMPARE(points.index(row, 3).data(), QVariant());
    }
    // Sorted, because the test does not rely on the view's row order.
    addresses.sort();
    QCOMPARE(addresses, (QStringList{QStringLiteral("Kase 7"), QStringLiteral("Pärnu mnt 5"),
                                     QStringLiteral("Tamme tn 3")}));

    // The parent's id filters the meters, and the meter's id the readings.
    const auto rowOf = [](const DatasetTableModel& model, const QString& text) {
        // rowOf gives -1 when no row's first column holds the text.
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data().toString() == text)
                return row;
        }
        return -1;
    };
    // The readings view holds the selected meter's readings only.
    const auto select = [&](const DatasetTableModel& model, const QString& text,
                            DatasetTableModel& detail) {
        // ID need not be a shown column: fieldValue reads it from the view's record by field name.
        const qlonglong id =
            model.fieldValue(rowOf(model, text), QStringLiteral("ID")).toLongLong();
        // Only the readings view is narrowed to one meter on the views' side before the model is
        // filtered by the same id; the meters model relies on its parent filter alone.
        if (&detail == &readings)
            m_views->showReadingsOfMeter(id);
        detail.setParentId(id);
    };
    // Traced: Tamme tn 3 has one meter with one reading, Pärnu mnt 5 has two meters whose second
    // holds two readings, and Kase 7 has no meters.
    select(points, QStringLiteral("Tamme tn 3"), meters);
    QCOMPARE(meters.rowCount(), 1);
    select(meters, QStringLiteral("554433"), readings);
    QCOMPARE(readings.rowCount(), 1);
    select(points, QStringLiteral("Pärnu mnt 5"), meters);
    QCOMPARE(meters.rowCount(), 2);
    select(meters, QStringLiteral("998878"), readings);
    QCOMPARE(readings.rowCount(), 1);
    QCOMPARE(readings.index(0, 1).data().toString(), QStringLiteral("111"));
    select(meters, QStringLiteral("998877"), readings);
    QCOMPARE(readings.rowCount(), 2);
    select(points, QStringLiteral("Kase 7"), meters);
    QCOMPARE(meters.rowCount(), 0);
    // With no rows, fieldValue for row 0 gives an empty QVariant rather than failing.
    QCOMPARE(meters.fieldValue(0, QStringLiteral("ID")), QVariant());

    // A reload keeps the filter; the rows are read afresh.
    select(points, QStringLiteral("Pärnu mnt 5"), meters);
    // After a reload the meters model still filters by the Pärnu mnt 5 id it was given, and finds
    // its two meters again.
    m_views->reload();
    QCOMPARE(points.rowCount(), 3);
    QCOMPARE(meters.rowCount(), 2);

    // Closing the view empties the model and makes even row 0's index invalid; opening it again
    // brings back the three rows without a reload.
    m_views->points().close();
    QCOMPARE(points.rowCount(), 0);
    QCOMPARE(points.index(0, 0).isValid(), false);
    m_views->points().open();
    QCOMPARE(points.rowCount(), 3);
}

void DatasetTableModelTest::rowHeaderMarksTheMarkedRow() {
    storeFixturePages();
    DatasetTableModel points(m_views->points(), pointColumns());
    QAbstractItemModelTester tester(&points);
    // Counts the headerDataChanged signals emitted while rows are marked.
    QSignalSpy headerChanges(&points, &QAbstractItemModel::headerDataChanged);
    const auto marked = [&] {
        QList<int> rows;
        for (int row = 0; row < points.rowCount(); ++row) {
            // A row counts as marked when its vertical header text is not empty.
            if (!points.headerData(row, Qt::Vertical).toString().isEmpty())
                rows << row;
        }
        return rows;
    };
    QCOMPARE(marked(), QList<int>{});
    points.setMarkedRow(2);
    QCOMPARE(marked(), QList<int>{2});
    // At least one signal, not exactly one: the test does not fix how much of the header each
    // change announces.
    QVERIFY(headerChanges.size() >= 1);
    points.setMarkedRow(1);
    QCOMPARE(marked(), QList<int>{1});
    // With three rows, an out-of-range mark leaves no row marked instead of keeping row 1 marked.
    points.setMarkedRow(7); // no such row
    QCOMPARE(marked(), QList<int>{});
}

void DatasetTableModelTest::isReadOnly() {
    storeFixturePages();
    DatasetTableModel points(m_views->points(), pointColumns());
    const QModelIndex first = points.index(0, 0);
    // Cells can be selected but not edited.
    QVERIFY(!(points.flags(first) & Qt::ItemIsEditable));
    QVERIFY(points.flags(first) & Qt::ItemIsSelectable);
    const QVariant before = first.data();
    // setData refuses the change, and the cell still shows what it showed before.
    QVERIFY(!points.setData(first, QStringLiteral("muudetud")));
    QCOMPARE(first.data(), before);
}

void DatasetTableModelTest::displayText_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // The double row's expectation comes from the system locale, so it holds wherever the test
    // runs. The date rows expect one fixed day.month.year form whatever the locale, with the time
    // left out at midnight.
    const QLocale locale = QLocale::system();

    QTest::newRow("null") << QVariant() << QString();
    // A QVariant typed as a null QString is shown as empty, like an invalid one.
    QTest::newRow("null text") << QVariant(QMetaType(QMetaType::QString)) << QString();
    QTest::newRow("text as stored") << QVariant(QStringLiteral(" Pärnu mnt 5 ")) << " Pärnu mnt 5 ";
    QTest::newRow("integer") << QVariant(25) << "25";
    QTest::newRow("negative integer") << QVariant(-1700000000) << "-1700000000";
    QTest::newRow("reading date at midnight, whatever the locale")
        << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))) << "05.03.2024";
    QTest::newRow("time of day kept")
        << QVariant(QDateTime(QDate(2024, 3, 5), QTime(9, 7))) << "05.03.2024 09:07";
    // A double with no fraction is shown as the system locale shows the integer 230.
    QTest::newRow("whole number as double") << QVariant(230.0) << locale.toString(230);
}

void DatasetTableModelTest::displayText() {
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    // displayText is static, so it is checked without a model or a database.
    QCOMPARE(DatasetTableModel::displayText(value), text);
}

QTEST_MAIN(DatasetTableModelTest)
#include "tst_datasettablemodel.moc"
