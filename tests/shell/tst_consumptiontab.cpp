// The consumption tab in the real window, offscreen, over a fixture database:
// what the charts and tables hold (values, not pixels), empty charts, the
// price editor, the meter chosen on the stored-data tab, the export (onto a
// full disk too), and a readings page stored while the program runs.
#include "ProgramUnderTest.h"
#include "SmallDisk.h"
#include "figures/ReckoningRemarks.h"
#include "logbook/TariffLog.h"
#include "shell/ConsumptionTab.h"
#include "shell/DayEdit.h"
#include "shell/TariffEditor.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <algorithm>

namespace {

// Meter 10 has a day display (1 kWh a day, priced 0.10 in 2023 and 0.20
// from 2024) and a night display (1 kWh a day, no price); meter 11 a 24h
// display. The last day reading is stored as an earlier version would, after
// the reckonings were made: the start completes it. With `total`, meter 10
// also has a total register (2 kWh a day), a check beside day and night.
void fillFixture(const TempHome& home, bool total = false) {
    Database database(home.settings());
    database.prepare();
    DatabaseConnection& connection = database.connection();
    connection.execute("insert into cp (id, addr, enpackage) values (1, 'Kuuse 3, Tartu', "
                       "'Börsipakett')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (11, 1, 'M-11')");
    for (const auto& [id, meter, number, type] :
         {std::tuple(100, 10, "1.8.1", "päev"), std::tuple(101, 10, "1.8.2", "öö"),
          std::tuple(110, 11, "1.8.0", "24h")}) {
        connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                           "(:ID, :M, :NR, :T)",
                           {{"ID", id}, {"M", meter}, {"NR", number}, {"T", type}});
    }
    const auto reading = [&](int display, const QDate& day, const QString& value) {
        TestSupport::addReading(connection, display, day, value);
    };
    reading(100, QDate(2023, 1, 1), "001000");
    reading(100, QDate(2023, 7, 1), "001181");
    reading(100, QDate(2024, 1, 1), "001365");
    reading(100, QDate(2024, 2, 1), "viga");
    reading(101, QDate(2023, 1, 1), "000500");
    reading(101, QDate(2024, 1, 1), "000865");
    reading(101, QDate(2024, 3, 1), "000925");
    reading(110, QDate(2024, 1, 1), "100");
    reading(110, QDate(2024, 2, 1), "131");
    if (total) {
        connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                           "(102, 10, '1.8.0', 'üld')");
        reading(102, QDate(2023, 1, 1), "001500");
        reading(102, QDate(2024, 1, 1), "002230");
        reading(102, QDate(2024, 3, 1), "002350");
    }
    TariffLog prices(connection);
    prices.add({0, "", "2023", "päev", QDate(2023, 1, 1), QDate(2023, 12, 31), 0.10});
    prices.add({0, "", "2024", "päev", QDate(2024, 1, 1), QDate(), 0.20});
    if (total)
        prices.add({0, "", "üld", "24h", QDate(2023, 1, 1), QDate(), 0.50});
    reading(100, QDate(2024, 3, 1), "001425");
}

// Each bar set as "label: v1 v2 ...".
QStringList barSetsOf(QChartView* view) {
    QStringList sets;
    const auto* series = qobject_cast<QAbstractBarSeries*>(view->chart()->series().value(0));
    if (!series)
        return sets;
    for (const QBarSet* set : series->barSets()) {
        QStringList values;
        for (int i = 0; i < set->count(); ++i)
            values << QString::number(set->at(i), 'g', 10);
        sets << set->label() + ": " + values.join(' ');
    }
    return sets;
}

// The labels of the chart's value axis, bottom to top, as the axis writes them.
QStringList valueLabelsOf(QChartView* view) {
    const auto* axis = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).value(0));
    QStringList labels;
    if (!axis || axis->tickCount() < 2)
        return labels;
    const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
    for (int i = 0; i < axis->tickCount(); ++i)
        labels << QString::asprintf(axis->labelFormat().toLatin1(), axis->min() + i * step);
    return labels;
}

bool axesShown(QChartView* view) {
    const QList<QAbstractAxis*> axes = view->chart()->axes();
    return !axes.isEmpty() &&
           std::all_of(axes.begin(), axes.end(), [](QAbstractAxis* a) { return a->isVisible(); });
}

QStringList categoriesOf(QChartView* view) {
    const auto axes = view->chart()->axes(Qt::Horizontal);
    auto* axis = qobject_cast<QBarCategoryAxis*>(axes.value(0));
    return axis ? axis->categories() : QStringList();
}

QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// A row of a grid: each cell's value where it holds one, else its text.
QStringList rowOf(const QTableView* table, int row) {
    QStringList cells;
    const QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex index = model->index(row, column);
        const QVariant value = index.data(Qt::UserRole);
        if (value.typeId() == QMetaType::Double)
            cells << QString::number(value.toDouble(), 'f', 4);
        else if (value.typeId() == QMetaType::QDate)
            cells << value.toDate().toString(Qt::ISODate);
        else
            cells << (value.isValid() ? value.toString() : index.data().toString());
    }
    return cells;
}

QString textAt(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

int rowsOf(const QTableView* table) {
    return table->model()->rowCount();
}

// As the user does it: a click on the row's first cell.
void clickRow(QTableView* table, int row) {
    const QModelIndex index = table->model()->index(row, 0);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

} // namespace

class ConsumptionTabTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { SmallDisk::allowMounting(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chartsAndTablesOfTheSelectedMeter();
    void checkRegisterIsShownAndCountedNowhere();
    void yearChoiceChangesTheCharts();
    void emptyChartsSayThereIsNothingToShowYet();
    void axisLabelsTellTheirValuesApart();
    void priceEditorRefusesAndStores();
    void monthlyFeeAddsToTheMonthsEurosAndStandsApart();
    void packageBoxListsEveryPackageInFull();
    void choosingARowLoadsItEvenWhenItIsChosenAlready();
    void changeWritesOnlyAFormLoadedFromTheRowAsItIs();
    void enterChangesTheLoadedRowOrAddsAPrice();
    void everyButtonHasAKeyItsTooltipNames();
    void endAsksForTheDayWhenTheFormHasNone();
    void newPriceFromADayEndsTheCurrentOneInTheSameStep();
    void followsTheMeterChosenOnTheStoredDataTab();
    void namesTheMeterAndChoosesItWithTheStoredDataTab();
    void aMeterChosenOnAnEmptyTabOpensOnItsLatestYear_data();
    void aMeterChosenOnAnEmptyTabOpensOnItsLatestYear();
    void wholeHouseholdSumsEveryMeter();
    void monthsBesideTheYearBeforeAndTheYearsForecast();
    void exportsFromTheTab();
    void exportOntoAFullDiskNamesTheFile();
    void readingsPageStoredWhileRunningShowsUp();

private:
    // The window's child, with the tab's page it is on shown, as the user
    // opens the page to use what is on it.
    template <typename T> T* widget(const char* name) {
        T* found = child<T>(*m_program->window, name);
        showPageOf(found);
        return found;
    }
    void showPageOf(QWidget* widget);
    // The price editor over the fixture, with the 2024 day price loaded.
    void loadThe2024DayPrice();
    // Answers the day dialog the last button opened with that day, or
    // cancels it when the day is null; false when no dialog was open.
    bool answerDayDialog(const QDate& day, QDate* offered = nullptr);
    void clickTariffButton(const char* name);
    void showTab();
    void chooseMeter(int row);
    // Whether each chart is shown, or its note that there is nothing to show.
    QList<bool> chartsShown();

    std::unique_ptr<ProgramUnderTest> m_program;
};

void ConsumptionTabTest::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void ConsumptionTabTest::init() {
    m_program = std::make_unique<ProgramUnderTest>();
}

void ConsumptionTabTest::cleanup() {
    m_program.reset();
}

void ConsumptionTabTest::showPageOf(QWidget* widget) {
    auto* pages = child<QTabWidget>(*m_program->window, "consumptionPages");
    for (QWidget* up = widget; up && pages; up = up->parentWidget()) {
        const int page = pages->indexOf(up);
        if (page >= 0) {
            pages->setCurrentIndex(page);
            return;
        }
    }
}

void ConsumptionTabTest::showTab() {
    widget<QTabWidget>("AdvSmoothTabPager1")->setCurrentWidget(widget<QWidget>("fp3"));
}

void ConsumptionTabTest::chooseMeter(int row) {
    widget<QTabWidget>("AdvSmoothTabPager1")->setCurrentWidget(widget<QWidget>("fp2"));
    auto* meters = widget<QTableView>("DBGrid2");
    meters->selectionModel()->setCurrentIndex(meters->model()->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    showTab();
    QVERIFY(m_program->waitUntilIdle());
}

QList<bool> ConsumptionTabTest::chartsShown() {
    QList<bool> shown;
    for (const auto& [chart, note] : {std::pair("consumptionChart", "consumptionChartEmpty"),
                                      std::pair("costChart", "costChartEmpty")}) {
        auto* view = widget<QChartView>(chart);
        auto* empty = widget<QLabel>(note);
        if (!view || !empty || empty->text() != QStringLiteral("Veel pole midagi näidata"))
            return {};
        // Either the axes or the note, never both.
        if (axesShown(view) == empty->isVisible())
            return {};
        shown << axesShown(view);
    }
    return shown;
}

void ConsumptionTabTest::chartsAndTablesOfTheSelectedMeter() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    QCOMPARE(widget<QTabWidget>("AdvSmoothTabPager1")->tabText(2),
             QStringLiteral("Tarbimine ja hinnad"));
    showTab();
    QVERIFY(m_program->waitUntilIdle());

    QCOMPARE(items(widget<QComboBox>("consumptionYear")),
             (QStringList{"2024", "2023", QStringLiteral("kõik aastad")}));
    QCOMPARE(categoriesOf(widget<QChartView>("consumptionChart")),
             (QStringList{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));
    QCOMPARE(barSetsOf(widget<QChartView>("consumptionChart")),
             (QStringList{"päev: 31 29 0 0 0 0 0 0 0 0 0 0", "öö: 31 29 0 0 0 0 0 0 0 0 0 0"}));
    QCOMPARE(barSetsOf(widget<QChartView>("costChart")),
             QStringList{"€: 6.2 5.8 0 0 0 0 0 0 0 0 0 0"});
    QCOMPARE(widget<QLabel>("costNote")->text(),
             QStringLiteral("Osal arvestustel hind puudub: lisage hind vahekaardil „Hinnad“."));

    // 2024 so far, 1 January to 29 February; 2023 was read twice a year, an
    // estimate that nothing is set against.
    const auto* years = widget<QTableView>("yearTotals");
    QCOMPARE(rowsOf(years), 2);
    QCOMPARE(rowOf(years, 0), (QStringList{"2024", "120.0000", QStringLiteral("–"), "12.0000",
                                           QStringLiteral("–"), "0.0000"}));
    QCOMPARE(textAt(years, 0, 0), QStringLiteral("2024 (01.01.–29.02., 60 päeva)"));
    QCOMPARE(rowOf(years, 1), (QStringList{"2023", "730.0000", QStringLiteral("–"), "36.5000",
                                           QStringLiteral("–"), "0.0000"}));
    QCOMPARE(textAt(years, 1, 0), QString("2023, hinnang"));

    // The pair of 2024-01-01 and 2024-03-01 of the day display was completed at start.
    const auto* reckonings = widget<QTableView>("reckoningsGrid");
    QCOMPARE(rowsOf(reckonings), 5);
    QCOMPARE(
        rowOf(reckonings, 0),
        (QStringList{"päev (1.8.1)", "2024-01-01", "2024-03-01", "60", "60", "1.0000", "0.2000",
                     "12.0000", ReckoningRemarks::notANumber("viga", QDate(2024, 2, 1))}));
    QCOMPARE(rowOf(reckonings, 1),
             (QStringList{"öö (1.8.2)", "2024-01-01", "2024-03-01", "60", "60", "1.0000",
                          QStringLiteral("hind puudub"), QStringLiteral("hind puudub"),
                          ReckoningRemarks::noPrice()}));
    QCOMPARE(rowOf(reckonings, 2), (QStringList{"päev (1.8.1)", "2023-07-01", "2024-01-01", "184",
                                                "184", "1.0000", "0.1000", "18.4000", ""}));
    QCOMPARE(rowOf(reckonings, 4), (QStringList{"päev (1.8.1)", "2023-01-01", "2023-07-01", "181",
                                                "181", "1.0000", "0.1000", "18.1000", ""}));
    QCOMPARE(widget<QLabel>("consumptionHint")->text(), QString());
    QCOMPARE(chartsShown(), (QList<bool>{true, true}));
}

// The total register beside day and night is in the reckonings, with a
// remark and no price, though there is a 24h price; the charts and the
// years are those of day and night.
void ConsumptionTabTest::checkRegisterIsShownAndCountedNowhere() {
    fillFixture(m_program->home, true);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(barSetsOf(widget<QChartView>("consumptionChart")),
             (QStringList{"päev: 31 29 0 0 0 0 0 0 0 0 0 0", "öö: 31 29 0 0 0 0 0 0 0 0 0 0"}));
    QCOMPARE(barSetsOf(widget<QChartView>("costChart")),
             QStringList{"€: 6.2 5.8 0 0 0 0 0 0 0 0 0 0"});
    QCOMPARE(rowOf(widget<QTableView>("yearTotals"), 1).mid(0, 2),
             (QStringList{"2023", "730.0000"}));
    const auto* reckonings = widget<QTableView>("reckoningsGrid");
    QCOMPARE(rowsOf(reckonings), 7);
    // No price to enter: its price and sum stay empty, as in the export.
    QCOMPARE(rowOf(reckonings, 0),
             (QStringList{"üld (1.8.0)", "2024-01-01", "2024-03-01", "60", "120", "2.0000", "", "",
                          ReckoningRemarks::checkRegister()}));
}

void ConsumptionTabTest::yearChoiceChangesTheCharts() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    auto* year = widget<QComboBox>("consumptionYear");

    year->setCurrentText("2023");
    const QString monthDays = "31 28 31 30 31 30 31 31 30 31 30 31";
    QCOMPARE(barSetsOf(widget<QChartView>("consumptionChart")),
             (QStringList{"päev: " + monthDays, "öö: " + monthDays}));
    QCOMPARE(barSetsOf(widget<QChartView>("costChart")),
             QStringList{"€: 3.1 2.8 3.1 3 3.1 3 3.1 3.1 3 3.1 3 3.1"});

    year->setCurrentText(QStringLiteral("kõik aastad"));
    const QStringList months = categoriesOf(widget<QChartView>("consumptionChart"));
    QCOMPARE(months.size(), 14);
    QCOMPARE(months.first(), QString("01.23"));
    QCOMPARE(months.last(), QString("02.24"));
    QCOMPARE(barSetsOf(widget<QChartView>("consumptionChart")).first(),
             "päev: " + monthDays + " 31 29");
}

// A new database: no meter, nothing reckoned. A meter whose kind has no
// price shows its kWh, but no cost (followsTheMeterChosenOnTheStoredDataTab).
void ConsumptionTabTest::emptyChartsSayThereIsNothingToShowYet() {
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(chartsShown(), (QList<bool>{false, false}));
    QCOMPARE(widget<QComboBox>("consumptionYear")->currentText(), QStringLiteral("kõik aastad"));
    QCOMPARE(widget<QLabel>("consumptionHint")->text(),
             QStringLiteral("Valige tarbimiskoht ja arvesti vahekaardil „Tarbimiskoht / näidud“."));
}

// Months of less than a kWh and a few cents: the labels take decimals.
void ConsumptionTabTest::axisLabelsTellTheirValuesApart() {
    fillFixture(m_program->home);
    {
        Database database(m_program->home.settings());
        database.prepare();
        DatabaseConnection& connection = database.connection();
        connection.execute("insert into cp_meters (id, cp_id, meternr) values (12, 1, 'M-12')");
        connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                           "(120, 12, '1.8.0', '24h')");
        TestSupport::addReading(connection, 120, QDate(2024, 1, 1), "100");
        TestSupport::addReading(connection, 120, QDate(2024, 3, 1), "101");
        TariffLog(connection).add({0, "", "24h", "24h", QDate(2024, 1, 1), QDate(), 0.10});
    }
    QVERIFY(m_program->start());
    for (const int meter : {0, 2}) {
        chooseMeter(meter);
        for (const char* chart : {"consumptionChart", "costChart"}) {
            const QStringList labels = valueLabelsOf(widget<QChartView>(chart));
            QVERIFY2(labels.size() >= 3, chart);
            QVERIFY2(QSet<QString>(labels.begin(), labels.end()).size() == labels.size(),
                     qPrintable(QString("%1: %2").arg(chart, labels.join(' '))));
        }
    }
    QCOMPARE(barSetsOf(widget<QChartView>("consumptionChart")).first().left(13),
             QString("24h: 0.516666"));
}

void ConsumptionTabTest::priceEditorRefusesAndStores() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    auto* message = widget<QLabel>("tariffMessage");
    auto* grid = widget<QTableView>("tariffGrid");
    const auto enter = [&](const QString& name, const QString& type, const QString& price,
                           const QDate& from) {
        widget<QLineEdit>("tariffName")->setText(name);
        widget<QComboBox>("tariffType")->setCurrentText(type);
        widget<QLineEdit>("tariffPrice")->setText(price);
        widget<DayEdit>("tariffFrom")->setDate(from);
        widget<QCheckBox>("tariffHasEnd")->setChecked(false);
    };
    const auto click = [&](const char* name) { widget<QPushButton>(name)->click(); };
    QCOMPARE(rowsOf(grid), 2);
    QCOMPARE(textAt(grid, 0, 0), QStringLiteral("energia"));
    QCOMPARE(textAt(grid, 0, 1), QStringLiteral("kõik paketid"));

    enter("öö", "öö", "kaheksa senti", QDate(2023, 1, 1));
    click("tariffAdd");
    QVERIFY(m_program->waitUntilIdle());
    // The example is written as the window writes numbers.
    QCOMPARE(
        message->text(),
        QStringLiteral("Hind peab olema arv, näiteks %1.").arg(QLocale().toString(0.1543, 'f', 4)));
    enter("", "öö", "0,08", QDate(2023, 1, 1));
    click("tariffAdd");
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Sisestage hinnale nimi."));
    enter("öö", "öö", "0", QDate(2023, 1, 1));
    click("tariffAdd");
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Hind peab olema suurem kui 0 ja kuni 10 €/kWh."));
    enter("uus", "päev", "0.3", QDate(2024, 2, 1));
    click("tariffAdd");
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(),
             QStringLiteral("Selles arve osas on sellel paketil ja näidikul sel ajal juba hind: "
                            "lõpetage see enne uue lisamist."));
    QCOMPARE(rowsOf(grid), 2);
    click("tariffChange");
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Valige tabelist hind, mida muuta või lõpetada."));

    // A night price: the night reckonings get their cost.
    enter("öö", "öö", "0,08", QDate(2023, 1, 1));
    click("tariffAdd");
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));
    QCOMPARE(rowsOf(grid), 3);
    const auto* reckonings = widget<QTableView>("reckoningsGrid");
    QCOMPARE(rowOf(reckonings, 1).mid(6, 2), (QStringList{"0.0800", "4.8000"}));
    QCOMPARE(widget<QLabel>("costNote")->text(), QString());
    QCOMPARE(barSetsOf(widget<QChartView>("costChart")).first().left(15),
             QString("€: 8.68 8.12 0 "));

    // The 2024 day price changed, then ended after January.
    clickRow(grid, 1);
    QCOMPARE(widget<QLineEdit>("tariffName")->text(), QString("2024"));
    widget<QLineEdit>("tariffPrice")->setText("0,25");
    click("tariffChange");
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));
    QCOMPARE(rowOf(reckonings, 0).mid(6, 2), (QStringList{"0.2500", "15.0000"}));
    clickRow(grid, 1);
    widget<QCheckBox>("tariffHasEnd")->setChecked(true);
    widget<DayEdit>("tariffUntil")->setDate(QDate(2024, 1, 31));
    click("tariffEnd");
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));
    QCOMPARE(textAt(grid, 1, 7), QString("31.01.2024"));
    QCOMPARE(rowOf(reckonings, 0).mid(6, 3),
             (QStringList{"0.1292", "7.7500",
                          ReckoningRemarks::notANumber("viga", QDate(2024, 2, 1)) +
                              ReckoningRemarks::separator() + ReckoningRemarks::unpricedDays(29)}));
    // Each day at its own price: the day display's 7.75 euros are all
    // January's, February's days have none (spread evenly, January would
    // get 4.00 and February 3.75); the night's 0.08 a day beside them.
    QCOMPARE(barSetsOf(widget<QChartView>("costChart")).first().left(20),
             QString("€: 10.23 2.32 0 0 0 "));
}

// A fee entered as the user does, with the kind chooser: a month's bar is
// the energy with the fee stacked on it as a set of its own, and the year's
// euros hold the fees, shown apart too. The point's second meter carries
// none of it; the household carries it once.
void ConsumptionTabTest::monthlyFeeAddsToTheMonthsEurosAndStandsApart() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    auto* kind = widget<QComboBox>("tariffKind");
    QCOMPARE(items(kind), (QStringList{"hind kWh kohta", "kuutasu"}));
    kind->setCurrentIndex(1);
    auto* point = widget<QComboBox>("tariffPackage");
    QCOMPARE(items(point), (QStringList{QStringLiteral("kõik tarbimiskohad"), "Kuuse 3, Tartu"}));
    QVERIFY(!widget<QComboBox>("tariffType")->isEnabled());
    point->setCurrentIndex(1);
    widget<QLineEdit>("tariffName")->setText(QStringLiteral("võrgu kuutasu"));
    widget<QComboBox>("tariffPart")->setCurrentText(QStringLiteral("võrgutasu"));
    widget<QLineEdit>("tariffPrice")->setText("abc");
    widget<DayEdit>("tariffFrom")->setDate(QDate(2023, 1, 1));
    widget<QPushButton>("tariffAdd")->click();
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(
        widget<QLabel>("tariffMessage")->text(),
        QStringLiteral("Kuutasu peab olema arv, näiteks %1.").arg(QLocale().toString(4.5, 'f', 2)));
    widget<QLineEdit>("tariffPrice")->setText("3,10");
    widget<QPushButton>("tariffAdd")->click();
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(widget<QLabel>("tariffMessage")->text(), QStringLiteral("Kuutasu salvestatud."));
    auto* grid = widget<QTableView>("tariffGrid");
    QCOMPARE(rowsOf(grid), 3);
    // The network's fee after the energy's prices, in € a month of its own.
    QCOMPARE(textAt(grid, 2, 0), QString("võrgutasu"));
    QCOMPARE(textAt(grid, 2, 1), QString("Kuuse 3, Tartu"));
    QCOMPARE(textAt(grid, 2, 3), QString("kuutasu"));
    QCOMPARE(textAt(grid, 2, 4), QString());
    QCOMPARE(textAt(grid, 2, 5), QLocale().toString(3.1, 'f', 2));

    // January's bill: the energy and the network, adding up to its euros.
    const auto* months = widget<QTableView>("monthTotals");
    QCOMPARE(rowOf(months, 1).mid(4, 1), QStringList{"9.3000"});
    QCOMPARE(rowOf(months, 1).mid(7, 2), (QStringList{"6.2000", "3.1000"}));
    for (const int hidden : {9, 10, 11})
        QVERIFY(months->isColumnHidden(hidden));
    QVERIFY(!months->isColumnHidden(7) && !months->isColumnHidden(8));

    QCOMPARE(barSetsOf(widget<QChartView>("costChart")),
             (QStringList{QStringLiteral("energia €: 6.2 5.8 0 0 0 0 0 0 0 0 0 0"),
                          QStringLiteral("kuutasud €: 3.1 3.1 0 0 0 0 0 0 0 0 0 0")}));
    const auto* years = widget<QTableView>("yearTotals");
    QCOMPARE(rowOf(years, 0).mid(3, 1), QStringList{"18.2000"});
    QCOMPARE(rowOf(years, 0).mid(5), QStringList{"6.2000"});
    QCOMPARE(rowOf(years, 1).mid(3, 1), QStringList{"73.7000"});
    QCOMPARE(rowOf(years, 1).mid(5), QStringList{"37.2000"});

    // Loading the fee's row sets the form to a fee of its point.
    kind->setCurrentIndex(0);
    clickRow(grid, 2);
    QCOMPARE(kind->currentIndex(), 1);
    QCOMPARE(point->currentText(), QString("Kuuse 3, Tartu"));

    chooseMeter(1);
    QCOMPARE(barSetsOf(widget<QChartView>("costChart")).size(), 1);
    auto* choice = widget<QComboBox>("consumptionMeter");
    choice->setCurrentIndex(0);
    emit choice->activated(0);
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(barSetsOf(widget<QChartView>("costChart")).value(1),
             QStringLiteral("kuutasud €: 3.1 3.1 0 0 0 0 0 0 0 0 0 0"));
}

void ConsumptionTabTest::loadThe2024DayPrice() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    clickRow(widget<QTableView>("tariffGrid"), 1);
    QCOMPARE(widget<QLineEdit>("tariffName")->text(), QString("2024"));
}

bool ConsumptionTabTest::answerDayDialog(const QDate& day, QDate* offered) {
    auto* dialog = widget<QDialog>("dayDialog");
    if (!dialog || !dialog->isVisible())
        return false;
    auto* choice = dialog->findChild<DayEdit*>("dayChoice");
    if (offered)
        *offered = choice->date();
    if (day.isValid()) {
        choice->setDate(day);
        dialog->accept();
    } else {
        dialog->reject();
    }
    // The dialog is gone before the next one is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return widget<QDialog>("dayDialog") == nullptr;
}

void ConsumptionTabTest::clickTariffButton(const char* name) {
    widget<QPushButton>(name)->click();
}

// A package name of 25 characters is shown whole, and prices for every
// package and for one are entered through their entries.
void ConsumptionTabTest::packageBoxListsEveryPackageInFull() {
    fillFixture(m_program->home);
    const QString longPackage = "Fikseeritud hind Pluss 24";
    {
        Database database(m_program->home.settings());
        database.prepare();
        database.connection().execute(
            "insert into cp (id, addr, enpackage) values (2, 'Kase 5, Tartu', :P)",
            {{"P", longPackage}});
    }
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    auto* box = widget<QComboBox>("tariffPackage");
    QCOMPARE(items(box), (QStringList{QStringLiteral("kõik paketid"), "Börsipakett", longPackage}));
    int widest = 0;
    for (const QString& item : items(box))
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(item));
    QVERIFY2(box->width() > widest, qPrintable(QString("%1 <= %2").arg(box->width()).arg(widest)));

    widget<QLineEdit>("tariffName")->setText("pakett");
    widget<QComboBox>("tariffType")->setCurrentText("öö");
    widget<QLineEdit>("tariffPrice")->setText("0,07");
    for (const QString& entry : {QStringLiteral("kõik paketid"), longPackage}) {
        box->setCurrentText(entry);
        clickTariffButton("tariffAdd");
        QVERIFY(m_program->waitUntilIdle());
    }
    QCOMPARE(m_program->query("select package from tariffs where tariff_code = 'pakett' "
                              "order by id"),
             (QStringList{"", longPackage}));
}

// Edits the user does not want go by choosing the row again.
void ConsumptionTabTest::choosingARowLoadsItEvenWhenItIsChosenAlready() {
    loadThe2024DayPrice();
    auto* grid = widget<QTableView>("tariffGrid");
    widget<QLineEdit>("tariffName")->setText("muudetud");
    widget<QLineEdit>("tariffPrice")->setText("9");
    widget<QCheckBox>("tariffHasEnd")->setChecked(true);
    clickRow(grid, 1);
    QCOMPARE(widget<QLineEdit>("tariffName")->text(), QString("2024"));
    QCOMPARE(widget<QLineEdit>("tariffPrice")->text(), QLocale().toString(0.2, 'f', 4));
    QVERIFY(!widget<QCheckBox>("tariffHasEnd")->isChecked());
    QCOMPARE(widget<DayEdit>("tariffFrom")->date(), QDate(2024, 1, 1));

    clickRow(grid, 0);
    QCOMPARE(widget<QLineEdit>("tariffName")->text(), QString("2023"));
    QVERIFY(widget<QCheckBox>("tariffHasEnd")->isChecked());
    QCOMPARE(widget<DayEdit>("tariffUntil")->date(), QDate(2023, 12, 31));
}

// The row is written only from a form loaded from it as it is stored now:
// a form left as loaded writes nothing; a form loaded before the row was
// written again, here or by another writer, is refused and the row keeps
// what that write gave it.
void ConsumptionTabTest::changeWritesOnlyAFormLoadedFromTheRowAsItIs() {
    loadThe2024DayPrice();
    auto* message = widget<QLabel>("tariffMessage");
    // Whether the logbook was asked to write a price since the last look.
    QSignalSpy busy(m_program->logbook.get(), &Logbook::busy);
    const auto asked = [&busy] {
        const bool pricing = std::ranges::any_of(busy, [](const QList<QVariant>& report) {
            return report.first().value<Logbook::Work>() == Logbook::Work::Pricing;
        });
        busy.clear();
        return pricing;
    };
    const auto price = [&] {
        return m_program->query("select price from tariffs where tariff_code = '2024'")
            .value(0)
            .toDouble();
    };

    clickTariffButton("tariffChange");
    QVERIFY(m_program->waitUntilIdle());
    QVERIFY(!asked());
    QVERIFY(!message->text().isEmpty());
    QVERIFY(message->text() != QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));

    // Ended here; the form still holds the open price it was loaded with.
    widget<QCheckBox>("tariffHasEnd")->setChecked(true);
    widget<DayEdit>("tariffUntil")->setDate(QDate(2024, 1, 31));
    clickTariffButton("tariffEnd");
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));
    QVERIFY(asked());
    widget<QCheckBox>("tariffHasEnd")->setChecked(false);
    widget<QLineEdit>("tariffPrice")->setText("0,3");
    clickTariffButton("tariffChange");
    QVERIFY(m_program->waitUntilIdle());
    QVERIFY(!asked());
    const QString stale = message->text();
    QVERIFY(stale != QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));
    QCOMPARE(m_program->query("select valid_until from tariffs where tariff_code = '2024'")
                 .value(0)
                 .left(10),
             QString("2024-01-31"));

    // Loaded again, then written by another writer.
    clickRow(widget<QTableView>("tariffGrid"), 1);
    m_program->database->connection().execute(
        "update tariffs set price = 0.22 where tariff_code = '2024'");
    widget<QLineEdit>("tariffPrice")->setText("0,3");
    clickTariffButton("tariffChange");
    QVERIFY(m_program->waitUntilIdle());
    QVERIFY(asked());
    QCOMPARE(message->text(), stale);
    QCOMPARE(price(), 0.22);

    // Loaded as it is now, the change is written.
    widget<TariffEditor>("tariffEditor")->reload();
    clickRow(widget<QTableView>("tariffGrid"), 1);
    widget<QLineEdit>("tariffPrice")->setText("0,3");
    clickTariffButton("tariffChange");
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));
    QCOMPARE(price(), 0.3);
}

// Enter in the form writes it: onto the row it was loaded from, or as a new
// price once the form holds no row.
void ConsumptionTabTest::enterChangesTheLoadedRowOrAddsAPrice() {
    loadThe2024DayPrice();
    auto* message = widget<QLabel>("tariffMessage");
    const auto count = [&] {
        return m_program->query("select count(*) from tariffs where valid = 1").value(0).toInt();
    };
    const int before = count();
    auto* price = widget<QLineEdit>("tariffPrice");
    price->setText("0,3");
    QTest::keyClick(price, Qt::Key_Return);
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));
    QCOMPARE(m_program->query("select price from tariffs where tariff_code = '2024'")
                 .value(0)
                 .toDouble(),
             0.3);
    QCOMPARE(count(), before);

    widget<QTableView>("tariffGrid")->clearSelection();
    widget<QTableView>("tariffGrid")->setCurrentIndex(QModelIndex());
    widget<QLineEdit>("tariffName")->setText("2030");
    widget<QComboBox>("tariffPackage")->setCurrentText("Uus pakett");
    widget<QCheckBox>("tariffHasEnd")->setChecked(false);
    widget<DayEdit>("tariffFrom")->setDate(QDate(2030, 1, 1));
    QTest::keyClick(widget<DayEdit>("tariffFrom"), Qt::Key_Enter);
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));
    QCOMPARE(count(), before + 1);
}

// The tab's buttons are reached by Tab, answer keys and say which.
void ConsumptionTabTest::everyButtonHasAKeyItsTooltipNames() {
    loadThe2024DayPrice();
    const QList<QPushButton*> buttons = widget<ConsumptionTab>("fp3")->findChildren<QPushButton*>();
    QVERIFY(buttons.size() >= 5);
    for (const QPushButton* button : buttons) {
        const QString key = button->shortcut().toString(QKeySequence::NativeText);
        QVERIFY2(!key.isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(button->toolTip().contains(key), qPrintable(button->toolTip()));
        QCOMPARE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }

    // A key reaches a shortcut only in the active window, and a button
    // clicked by its key is clicked a moment later.
    QWidget* window = widget<ConsumptionTab>("fp3")->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window, TestSupport::kHangGuardMs));
    auto* price = widget<QLineEdit>("tariffPrice");
    price->setText("0,3");
    price->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(price, Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>("tariffMessage")->text(),
                              QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."),
                              TestSupport::kHangGuardMs);
}

// Without a day in "Kuni" the price is not ended today unasked: the user
// chooses the day, today offered, or cancels and nothing is written.
void ConsumptionTabTest::endAsksForTheDayWhenTheFormHasNone() {
    loadThe2024DayPrice();
    QSignalSpy busy(m_program->logbook.get(), &Logbook::busy);
    QVERIFY(!widget<QCheckBox>("tariffHasEnd")->isChecked());
    clickTariffButton("tariffEnd");
    QDate offered;
    QVERIFY(answerDayDialog({}, &offered));
    QCOMPARE(offered, QDate::currentDate());
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(busy.count(), 0);

    clickTariffButton("tariffEnd");
    QVERIFY(answerDayDialog(QDate(2024, 1, 31)));
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(widget<QLabel>("tariffMessage")->text(),
             QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));
    QCOMPARE(textAt(widget<QTableView>("tariffGrid"), 1, 7), QString("31.01.2024"));
}

// The current price of the package and type ends the day before the new
// one starts; when either cannot be written, neither is.
void ConsumptionTabTest::newPriceFromADayEndsTheCurrentOneInTheSameStep() {
    loadThe2024DayPrice();
    auto* grid = widget<QTableView>("tariffGrid");
    auto* message = widget<QLabel>("tariffMessage");
    widget<QLineEdit>("tariffName")->setText("");
    widget<QLineEdit>("tariffPrice")->setText("0,3");
    clickTariffButton("tariffNewFrom");
    QVERIFY(answerDayDialog(QDate(2024, 2, 1)));
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Sisestage hinnale nimi."));
    QCOMPARE(rowsOf(grid), 2);
    QCOMPARE(textAt(grid, 1, 7), QString());

    widget<QLineEdit>("tariffName")->setText("veebruar");
    clickTariffButton("tariffNewFrom");
    QDate offered;
    QVERIFY(answerDayDialog(QDate(2024, 2, 1), &offered));
    // Asked once, today offered, not the first day of the price loaded.
    QCOMPARE(offered, QDate::currentDate());
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(message->text(), QStringLiteral("Hind salvestatud, arvestused ümber arvutatud."));
    QCOMPARE(rowsOf(grid), 3);
    QCOMPARE(rowOf(grid, 1).mid(2),
             (QStringList{"2024", "päev", "0.2000", "", "2024-01-01", "2024-01-31"}));
    QCOMPARE(rowOf(grid, 2).mid(2),
             (QStringList{"veebruar", "päev", "0.3000", "", "2024-02-01", ""}));
    // 31 days at 0.20 and 29 at 0.30.
    QCOMPARE(rowOf(widget<QTableView>("reckoningsGrid"), 0).mid(7, 1), QStringList{"14.9000"});
}

void ConsumptionTabTest::followsTheMeterChosenOnTheStoredDataTab() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(rowsOf(widget<QTableView>("reckoningsGrid")), 5);

    auto* tabs = widget<QTabWidget>("AdvSmoothTabPager1");
    tabs->setCurrentWidget(widget<QWidget>("fp2"));
    auto* meters = widget<QTableView>("DBGrid2");
    meters->selectionModel()->setCurrentIndex(meters->model()->index(1, 0),
                                              QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    const auto* reckonings = widget<QTableView>("reckoningsGrid");
    QCOMPARE(rowsOf(reckonings), 1);
    QCOMPARE(rowOf(reckonings, 0).mid(0, 5),
             (QStringList{"24h (1.8.0)", "2024-01-01", "2024-02-01", "31", "31"}));
    QCOMPARE(barSetsOf(widget<QChartView>("consumptionChart")),
             QStringList{"24h: 31 0 0 0 0 0 0 0 0 0 0 0"});
    QCOMPARE(items(widget<QComboBox>("consumptionYear")),
             (QStringList{"2024", QStringLiteral("kõik aastad")}));
    // No 24h price: nothing to show in the cost chart.
    QCOMPARE(chartsShown(), (QList<bool>{true, false}));
}

// The tab showing nothing offers only "every year"; a meter or the
// household chosen then opens on its latest year, as it does when chosen on
// the other tab, and not on every month it ever had.
void ConsumptionTabTest::aMeterChosenOnAnEmptyTabOpensOnItsLatestYear_data() {
    QTest::addColumn<int>("choice");
    QTest::newRow("household") << 0;
    QTest::newRow("meter") << 1;
}

void ConsumptionTabTest::aMeterChosenOnAnEmptyTabOpensOnItsLatestYear() {
    QFETCH(int, choice);
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    widget<ConsumptionTab>("fp3")->showMeter(0);
    QVERIFY(m_program->waitUntilIdle());
    auto* year = widget<QComboBox>("consumptionYear");
    QCOMPARE(items(year), QStringList{QStringLiteral("kõik aastad")});

    auto* meter = widget<QComboBox>("consumptionMeter");
    meter->setCurrentIndex(choice);
    emit meter->activated(choice);
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(year->currentText(), QString("2024"));
    QCOMPARE(categoriesOf(widget<QChartView>("consumptionChart")).size(), 12);
}

// Either tab's choice shows on both.
void ConsumptionTabTest::namesTheMeterAndChoosesItWithTheStoredDataTab() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    auto* choice = widget<QComboBox>("consumptionMeter");
    auto* place = widget<QLabel>("consumptionPlace");
    QCOMPARE(items(choice), (QStringList{"kogu majapidamine", "Kuuse 3, Tartu – arvesti M-10",
                                         "Kuuse 3, Tartu – arvesti M-11"}));
    QCOMPARE(choice->currentIndex(), 1);
    QCOMPARE(place->text(), QString("Kuuse 3, Tartu – arvesti M-10"));

    choice->setCurrentIndex(2);
    emit choice->activated(2);
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(place->text(), QString("Kuuse 3, Tartu – arvesti M-11"));
    QCOMPARE(rowOf(widget<QTableView>("reckoningsGrid"), 0).first(), QString("24h (1.8.0)"));
    auto* meters = widget<QTableView>("DBGrid2");
    QCOMPARE(ProgramUnderTest::gridColumn(meters, 0).value(meters->currentIndex().row()),
             QString("M-11"));

    chooseMeter(0);
    QCOMPARE(choice->currentText(), QString("Kuuse 3, Tartu – arvesti M-10"));
    QCOMPARE(place->text(), QString("Kuuse 3, Tartu – arvesti M-10"));
    QCOMPARE(rowsOf(widget<QTableView>("reckoningsGrid")), 5);
}

// Every meter's counted reckonings together: months and years summed in kWh
// and euros; the stored-data tab keeps its meter.
void ConsumptionTabTest::wholeHouseholdSumsEveryMeter() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    auto* choice = widget<QComboBox>("consumptionMeter");
    choice->setCurrentIndex(0);
    emit choice->activated(0);
    QVERIFY(m_program->waitUntilIdle());

    QCOMPARE(widget<QLabel>("consumptionPlace")->text(),
             QString("Kogu majapidamine: kõik tarbimiskohad ja arvestid kokku"));
    QCOMPARE(widget<QLabel>("consumptionHint")->text(), QString());
    QCOMPARE(rowsOf(widget<QTableView>("reckoningsGrid")), 6);
    QCOMPARE(barSetsOf(widget<QChartView>("consumptionChart")),
             (QStringList{"24h: 31 0 0 0 0 0 0 0 0 0 0 0", "päev: 31 29 0 0 0 0 0 0 0 0 0 0",
                          "öö: 31 29 0 0 0 0 0 0 0 0 0 0"}));
    QCOMPARE(barSetsOf(widget<QChartView>("costChart")),
             QStringList{"€: 6.2 5.8 0 0 0 0 0 0 0 0 0 0"});
    QCOMPARE(rowOf(widget<QTableView>("yearTotals"), 0).mid(0, 2),
             (QStringList{"2024", "151.0000"}));
    auto* meters = widget<QTableView>("DBGrid2");
    QCOMPARE(ProgramUnderTest::gridColumn(meters, 0).value(meters->currentIndex().row()),
             QString("M-10"));
}

// Meter 10 from January 2023 to February 2024, read twice in 2023 and
// monthly since, the night display unpriced; its readings ended long ago.
void ConsumptionTabTest::monthsBesideTheYearBeforeAndTheYearsForecast() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());

    // The chosen year's months, newest first; 2023's are estimates, set
    // against nothing, and so is no month of 2024 a year later.
    const auto* months = widget<QTableView>("monthTotals");
    QCOMPARE(rowsOf(months), 2);
    QCOMPARE(textAt(months, 0, 0), QStringLiteral("02.2024 (hind puudub 29 päeval)"));
    QCOMPARE(rowOf(months, 0).mid(0, 7),
             (QStringList{"2024-02-01", "58.0000", QStringLiteral("–"), QStringLiteral("–"),
                          "5.8000", QStringLiteral("–"), QStringLiteral("–")}));
    // A flat whose readings ended more than two months ago gets no forecast.
    QVERIFY(!widget<QLabel>("yearForecast")->isVisible());

    widget<QComboBox>("consumptionYear")->setCurrentText(QStringLiteral("kõik aastad"));
    QCOMPARE(rowsOf(months), 14);
    QCOMPARE(textAt(months, 13, 0), QStringLiteral("01.2023 (hinnang, hind puudub 31 päeval)"));
    QCOMPARE(rowOf(months, 13).mid(0, 7),
             (QStringList{"2023-01-01", "62.0000", QStringLiteral("–"), QStringLiteral("–"),
                          "3.1000", QStringLiteral("–"), QStringLiteral("–")}));

    // The household: January 2024 with meter 11 too.
    auto* choice = widget<QComboBox>("consumptionMeter");
    choice->setCurrentIndex(0);
    emit choice->activated(0);
    QVERIFY(m_program->waitUntilIdle());
    QVERIFY(!widget<QLabel>("yearForecast")->isVisible());
    QCOMPARE(rowOf(months, 1).mid(0, 4),
             (QStringList{"2024-01-01", "93.0000", QStringLiteral("–"), QStringLiteral("–")}));

    // Meter 11 began in 2024: no year before.
    const int meter11 = choice->findText(QStringLiteral("M-11"), Qt::MatchEndsWith);
    QVERIFY(meter11 > 0);
    choice->setCurrentIndex(meter11);
    emit choice->activated(meter11);
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(rowOf(months, 0).mid(0, 7),
             (QStringList{"2024-01-01", "31.0000", QStringLiteral("–"), QStringLiteral("–"),
                          "0.0000", QStringLiteral("–"), QStringLiteral("–")}));
}

void ConsumptionTabTest::exportsFromTheTab() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    QTemporaryDir folder;
    auto* tab = widget<ConsumptionTab>("fp3");
    tab->exportTo(folder.path());
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(widget<QLabel>("exportStatus")->text(),
             QStringLiteral("Eksporditud tööraamat %1/history.xlsx ja CSV-failid samas kaustas: "
                            "10 näitu, 6 arvestust ja 15 kuud")
                 .arg(folder.path()));
    for (const char* file :
         {"history.xlsx", "readings.csv", "reckonings.csv", "months.csv", "household.csv"})
        QVERIFY(QFileInfo(folder.filePath(file)).size() > 0);

    const QString blocked = folder.filePath("readings.csv") + "/below";
    tab->exportTo(blocked);
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(widget<QLabel>("exportStatus")->text(),
             QStringLiteral("Kausta ei saa kirjutada: ") + blocked);
}

// The tab says what the command line says; the folder keeps its earlier
// export. With a small history every file is written at its end, the
// readings first.
void ConsumptionTabTest::exportOntoAFullDiskNamesTheFile() {
    fillFixture(m_program->home);
    QVERIFY(m_program->start());
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    SmallDisk disk(256 * 1024);
    QVERIFY2(disk.problem().isEmpty(), qPrintable(disk.problem()));
    const QString folder = disk.filePath("csv");
    auto* tab = widget<ConsumptionTab>("fp3");
    tab->exportTo(folder);
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(widget<QLabel>("exportStatus")->text(),
             QStringLiteral("Eksporditud tööraamat %1/history.xlsx ja CSV-failid samas kaustas: "
                            "10 näitu, 6 arvestust ja 15 kuud")
                 .arg(folder));
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QFile readings(folder + "/readings.csv");
    QVERIFY(readings.open(QIODevice::ReadOnly));
    const QByteArray earlier = readings.readAll();
    readings.close();

    QVERIFY(disk.leaveRoom(0));
    tab->exportTo(folder);
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(widget<QLabel>("exportStatus")->text(),
             QStringLiteral("Kettal pole piisavalt ruumi: faili %1/readings.csv ei saanud lõpuni "
                            "kirjutada. Kausta varasemaid faile ei muudetud.")
                 .arg(folder));
    QCOMPARE(QDir(folder).entryList(QDir::Files), files);
    QVERIFY(readings.open(QIODevice::ReadOnly));
    QCOMPARE(readings.readAll(), earlier);
}

void ConsumptionTabTest::readingsPageStoredWhileRunningShowsUp() {
    m_program->writeSetting("haslogpermission", 1);
    QVERIFY(m_program->start());
    const QString count = QString::fromLatin1(ProgramUnderTest::kCountPath);
    QVERIFY(m_program->visit(count));
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    QCOMPARE(rowsOf(widget<QTableView>("reckoningsGrid")), 0);

    widget<QTabWidget>("AdvSmoothTabPager1")->setCurrentIndex(0);
    m_program->portal.setPage(count, ProgramUnderTest::fixture("portal-count.html")
                                         .replace("05.03.2024", "05.04.2024")
                                         .replace(">12345<", ">12645<")
                                         .replace(">6789<", ">6889<"));
    QVERIFY(m_program->visit(count));
    showTab();
    QVERIFY(m_program->waitUntilIdle());
    const auto* reckonings = widget<QTableView>("reckoningsGrid");
    QCOMPARE(rowsOf(reckonings), 2);
    QCOMPARE(rowOf(reckonings, 0).mid(1, 4),
             (QStringList{"2024-03-05", "2024-04-05", "31", "300"}));
    QCOMPARE(rowOf(reckonings, 1).mid(1, 4),
             (QStringList{"2024-03-05", "2024-04-05", "31", "100"}));
}

QTEST_MAIN(ConsumptionTabTest)
#include "tst_consumptiontab.moc"
