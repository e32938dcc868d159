#include "ProgramUnderTest.h"
#include "readers/AgreementReader.h"
#include "readers/ReaderHost.h"
#include "readers/ReadingsReader.h"
#include "shell/DatasetTableModel.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

// What the readers need of a window: the reload goes to the data module.
class ReloadingHost : public ReaderHost {
public:
    explicit ReloadingHost(Tdmodule& dmodule) : fDmodule(dmodule) {}
    void ReloadViews() override { fDmodule.ReloadViews(); }
    void ShowMessage(const QString& text) override { messages << text; }
    QStringList messages;

private:
    Tdmodule& fDmodule;
};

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
    void followsTheViewsThroughLoadsMovesAndReloads();
    void rowHeaderMarksTheCurrentRow();
    void isReadOnly();
    void displayText_data();
    void displayText();

private:
    void storeFixturePages();

    std::unique_ptr<TempHome> fHome;
    std::unique_ptr<Tdmodule> fDmodule;
};

void DatasetTableModelTest::init() {
    fHome = std::make_unique<TempHome>();
    fDmodule = std::make_unique<Tdmodule>();
    fDmodule->PrepareDatabase();
}

void DatasetTableModelTest::cleanup() {
    fDmodule.reset();
    fHome.reset();
}

void DatasetTableModelTest::storeFixturePages() {
    ReloadingHost host(*fDmodule);
    AgreementReader(*fDmodule, host)
        .ProcessAgreementPage(
            QString::fromUtf8(ProgramUnderTest::fixture(QStringLiteral("agreement.html"))));
    ReadingsReader(*fDmodule, host)
        .ProcessReadingsPage(
            QString::fromUtf8(ProgramUnderTest::fixture(QStringLiteral("count.html"))));
    QCOMPARE(host.messages, QStringList());
}

void DatasetTableModelTest::followsTheViewsThroughLoadsMovesAndReloads() {
    DatasetTableModel points(fDmodule->qryUICP, pointColumns());
    DatasetTableModel meters(fDmodule->qryUIMeters,
                             {{QStringLiteral("METERNR"), QStringLiteral("Arvesti nr"), 200}});
    DatasetTableModel readings(fDmodule->qryUIReadings,
                               {{QStringLiteral("DISPLAYNR"), QStringLiteral("Näidiku nr")},
                                {QStringLiteral("READING"), QStringLiteral("Näit")}});
    QAbstractItemModelTester pointsTester(&points);
    QAbstractItemModelTester metersTester(&meters);
    QAbstractItemModelTester readingsTester(&readings);
    QCOMPARE(points.rowCount(), 0);
    QCOMPARE(points.columnCount(), 4);
    QCOMPARE(points.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Lepingu nr."));

    storeFixturePages();
    QCOMPARE(points.rowCount(), 3);
    QStringList addresses;
    for (int row = 0; row < points.rowCount(); ++row) {
        addresses << points.index(row, 0).data().toString();
        // A column whose field the view lacks stays empty.
        QCOMPARE(points.index(row, 3).data(), QVariant());
    }
    addresses.sort();
    QCOMPARE(addresses, (QStringList{QStringLiteral("Kase 7"), QStringLiteral("Pärnu mnt 5"),
                                     QStringLiteral("Tamme tn 3")}));

    // Moving the consumption points filters the meters, and so the readings.
    const auto rowOf = [](const DatasetTableModel& model, const QString& text) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data().toString() == text)
                return row;
        }
        return -1;
    };
    fDmodule->qryUICP.moveTo(rowOf(points, QStringLiteral("Tamme tn 3")));
    QCOMPARE(meters.rowCount(), 1);
    QCOMPARE(readings.rowCount(), 1);
    fDmodule->qryUICP.moveTo(rowOf(points, QStringLiteral("Pärnu mnt 5")));
    QCOMPARE(meters.rowCount(), 2);
    fDmodule->qryUIMeters.moveTo(rowOf(meters, QStringLiteral("998878")));
    QCOMPARE(readings.rowCount(), 1);
    QCOMPARE(readings.index(0, 1).data().toString(), QStringLiteral("111"));
    fDmodule->qryUIMeters.moveTo(rowOf(meters, QStringLiteral("998877")));
    QCOMPARE(readings.rowCount(), 2);
    fDmodule->qryUICP.moveTo(rowOf(points, QStringLiteral("Kase 7")));
    QCOMPARE(meters.rowCount(), 0);
    QCOMPARE(readings.rowCount(), 0);

    fDmodule->ReloadViews();
    QCOMPARE(points.rowCount(), 3);
    QCOMPARE(fDmodule->qryUICP.currentIndex(), 0);

    fDmodule->qryUICP.close();
    QCOMPARE(points.rowCount(), 0);
    QCOMPARE(points.index(0, 0).isValid(), false);
    fDmodule->qryUICP.open();
    QCOMPARE(points.rowCount(), 3);
}

void DatasetTableModelTest::rowHeaderMarksTheCurrentRow() {
    storeFixturePages();
    DatasetTableModel points(fDmodule->qryUICP, pointColumns());
    QAbstractItemModelTester tester(&points);
    QSignalSpy headerChanges(&points, &QAbstractItemModel::headerDataChanged);
    const auto marked = [&] {
        QList<int> rows;
        for (int row = 0; row < points.rowCount(); ++row) {
            if (!points.headerData(row, Qt::Vertical).toString().isEmpty())
                rows << row;
        }
        return rows;
    };
    QCOMPARE(marked(), QList<int>{fDmodule->qryUICP.currentIndex()});
    fDmodule->qryUICP.moveTo(2);
    QCOMPARE(marked(), QList<int>{2});
    QVERIFY(headerChanges.size() >= 1);
    fDmodule->qryUICP.moveTo(1);
    QCOMPARE(marked(), QList<int>{1});
}

void DatasetTableModelTest::isReadOnly() {
    storeFixturePages();
    DatasetTableModel points(fDmodule->qryUICP, pointColumns());
    const QModelIndex first = points.index(0, 0);
    QVERIFY(!(points.flags(first) & Qt::ItemIsEditable));
    QVERIFY(points.flags(first) & Qt::ItemIsSelectable);
    const QVariant before = first.data();
    QVERIFY(!points.setData(first, QStringLiteral("muudetud")));
    QCOMPARE(first.data(), before);
}

void DatasetTableModelTest::displayText_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    const QLocale locale = QLocale::system();

    QTest::newRow("null") << QVariant() << QString();
    QTest::newRow("null text") << QVariant(QMetaType(QMetaType::QString)) << QString();
    QTest::newRow("text as stored") << QVariant(QStringLiteral(" Pärnu mnt 5 ")) << " Pärnu mnt 5 ";
    QTest::newRow("integer") << QVariant(25) << "25";
    QTest::newRow("negative integer") << QVariant(-1700000000) << "-1700000000";
    QTest::newRow("reading date at midnight")
        << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0)))
        << locale.toString(QDate(2024, 3, 5), QLocale::ShortFormat);
    QTest::newRow("whole number as double") << QVariant(230.0) << locale.toString(230);
}

void DatasetTableModelTest::displayText() {
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(DatasetTableModel::displayText(value), text);
}

QTEST_MAIN(DatasetTableModelTest)
#include "tst_datasettablemodel.moc"
