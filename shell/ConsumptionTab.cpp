#include "ConsumptionTab.h"

#include "Look.h"
#include "ScreenTexts.h"
#include "TariffEditor.h"
#include "logbook/CsvExport.h"
#include "logbook/ExportError.h"
#include "logbook/StoredReckonings.h"
#include "logbook/TariffLog.h"
#include "logbook/YearComparison.h"
#include "store/Database.h"
#include "store/DatabaseError.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

QChartView* chartView(const QString& name, const QString& title, QBarCategoryAxis* months,
                      QValueAxis* values, QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->addAxis(months, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    values->setLabelFormat(QStringLiteral("%.0f"));
    // Twelve month labels fit a narrow chart only in a small font.
    QFont small = months->labelsFont();
    small.setPointSize(7);
    months->setLabelsFont(small);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(140);
    return view;
}

// A cell showing the text and holding, as Qt::UserRole, the value behind it,
// which the text rounds.
QTableWidgetItem* cell(const QString& text, const QVariant& value = {}, bool number = false) {
    auto* item = new QTableWidgetItem(text);
    if (value.isValid())
        item->setData(Qt::UserRole, value);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString decimal(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

// The change against the year before, in per cent; a dash without one.
QTableWidgetItem* changeCell(double value, const std::optional<double>& before) {
    if (!before || *before <= 0)
        return cell(ScreenTexts::noChange(), {}, true);
    const double change = (value - *before) / *before * 100.0;
    return cell((change > 0 ? QStringLiteral("+") : QString()) + decimal(change, 1) +
                    QStringLiteral(" %"),
                change, true);
}

// The months the charts show: January to December of a year, or every month
// from the first to the last one reckoned.
std::vector<QDate> monthsOf(const std::vector<MonthlyTotals::Month>& months, int year) {
    std::vector<QDate> shown;
    if (year > 0) {
        for (int month = 1; month <= 12; ++month)
            shown.emplace_back(year, month, 1);
    } else if (!months.empty()) {
        for (QDate month = months.front().month; month <= months.back().month;
             month = month.addMonths(1))
            shown.push_back(month);
    }
    return shown;
}

void replaceSeries(QChart* chart, QAbstractBarSeries* series, QBarCategoryAxis* months,
                   QValueAxis* values, double top) {
    chart->removeAllSeries();
    chart->addSeries(series);
    series->attachAxis(months);
    series->attachAxis(values);
    values->setRange(0, top > 0 ? top * 1.1 : 1);
    values->applyNiceNumbers();
}

} // namespace

ConsumptionTab::ConsumptionTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fp3"));
    setAttribute(Qt::WA_StyledBackground);
    buildLayout();
}

void ConsumptionTab::buildLayout() {
    QFrame* panel = Look::gradientPanel(QStringLiteral("AdvSmoothPanel3"), this);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(3, 16, 2, 2);
    pageLayout->addWidget(panel);

    m_hint = new QLabel(ScreenTexts::noMeterChosen(), panel);
    m_hint->setObjectName(QStringLiteral("consumptionHint"));
    m_period = new QComboBox(panel);
    m_period->setObjectName(QStringLiteral("consumptionYear"));
    connect(m_period, &QComboBox::currentIndexChanged, this, [this] { showPeriod(); });
    auto* exportButton = new QPushButton(ScreenTexts::exportButton(), panel);
    exportButton->setObjectName(QStringLiteral("exportCsv"));
    connect(exportButton, &QPushButton::clicked, this, &ConsumptionTab::chooseExportFolder);
    m_exportStatus = new QLabel(panel);
    m_exportStatus->setObjectName(QStringLiteral("exportStatus"));

    m_consumptionMonths = new QBarCategoryAxis;
    m_consumptionKwh = new QValueAxis;
    m_consumptionView =
        chartView(QStringLiteral("consumptionChart"), ScreenTexts::consumptionChartTitle(),
                  m_consumptionMonths, m_consumptionKwh, panel);
    m_costMonths = new QBarCategoryAxis;
    m_costEuros = new QValueAxis;
    m_costView = chartView(QStringLiteral("costChart"), ScreenTexts::costChartTitle(), m_costMonths,
                           m_costEuros, panel);
    m_costNote = new QLabel(panel);
    m_costNote->setObjectName(QStringLiteral("costNote"));

    m_yearTotals =
        Look::valueTable(QStringLiteral("yearTotals"), ScreenTexts::yearTotalsTitles(), panel);
    m_reckoningsGrid =
        Look::valueTable(QStringLiteral("reckoningsGrid"), ScreenTexts::reckoningsTitles(), panel);
    m_tariffs = new TariffEditor(panel);
    connect(m_tariffs, &TariffEditor::pricesChanged, this, [this] { reload(); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(ScreenTexts::yearChoice(), panel));
    top->addWidget(m_period);
    top->addWidget(m_hint, 1);
    top->addWidget(m_exportStatus);
    top->addWidget(exportButton);

    auto* charts = new QHBoxLayout;
    charts->addWidget(m_consumptionView, 1);
    auto* cost = new QVBoxLayout;
    cost->addWidget(m_costView, 1);
    cost->addWidget(m_costNote);
    charts->addLayout(cost, 1);

    // The year totals are a few rows: they sit above the reckonings.
    m_yearTotals->setMaximumHeight(5 * m_yearTotals->verticalHeader()->defaultSectionSize());
    auto* history = new QVBoxLayout;
    history->addWidget(m_yearTotals);
    history->addWidget(m_reckoningsGrid, 1);
    auto* tables = new QHBoxLayout;
    tables->addLayout(history, 3);
    tables->addWidget(m_tariffs, 2);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(7, 12, 12, 12);
    layout->addLayout(top);
    layout->addLayout(charts, 1);
    layout->addLayout(tables, 1);
}

void ConsumptionTab::showDatabase(Database& database) {
    m_database = &database;
    m_tariffs->showDatabase(database.connection());
    m_stale = true;
}

void ConsumptionTab::showMeter(int meterId) {
    m_meterId = meterId;
    m_stale = true;
    if (isVisible())
        reload();
}

void ConsumptionTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_stale)
        reload();
}

// Called from signals and paint events: a database failure is shown in the
// tab, never thrown out of it.
void ConsumptionTab::reload() {
    m_stale = false;
    m_reckonings.clear();
    m_counted.clear();
    try {
        if (m_database && m_database->connection().isOpen()) {
            if (m_meterId > 0) {
                m_reckonings = StoredReckonings::ofMeter(m_database->connection(), m_meterId);
                m_counted = PricedDays::ofCounted(
                    m_reckonings, PriceList(TariffLog::load(m_database->connection())));
            }
            m_tariffs->reload();
        }
        m_hint->setText(m_meterId > 0 ? QString() : ScreenTexts::noMeterChosen());
    } catch (const DatabaseError& error) {
        m_hint->setText(ScreenTexts::databaseFailed(error.message()));
    }

    m_totals = MonthlyTotals();
    for (const PricedDays& days : m_counted)
        m_totals.add(days);
    const std::vector<MonthlyTotals::Year> years = m_totals.years();
    const QVariant chosen = m_period->currentData();
    {
        const QSignalBlocker quiet(m_period);
        m_period->clear();
        for (auto year = years.rbegin(); year != years.rend(); ++year)
            m_period->addItem(QString::number(year->year), year->year);
        m_period->addItem(ScreenTexts::allYears(), 0);
        const int again = m_period->findData(chosen);
        m_period->setCurrentIndex(again >= 0 ? again : 0);
    }
    showPeriod();
    fillYearTotals();
    fillReckonings();
}

void ConsumptionTab::showPeriod() {
    const int year = m_period->currentData().toInt();
    const std::vector<MonthlyTotals::Month> all = m_totals.months();
    const std::vector<QDate> shown = monthsOf(all, year);
    const QString label = year > 0 ? QStringLiteral("MM") : QStringLiteral("MM.yy");

    QStringList categories;
    std::vector<const MonthlyTotals::Month*> values;
    for (const QDate& month : shown) {
        categories << month.toString(label);
        const auto found = std::find_if(all.begin(), all.end(), [&](const MonthlyTotals::Month& m) {
            return m.month == month;
        });
        values.push_back(found == all.end() ? nullptr : &*found);
    }

    // A kind gets its bars when the meter ever counted it.
    auto* energy = new QStackedBarSeries;
    double topKwh = 0;
    for (size_t kind = 0; kind < EnergyKinds::counted.size(); ++kind) {
        const bool counted = std::any_of(all.begin(), all.end(),
                                         [&](const auto& month) { return month.kwh[kind] > 0; });
        if (!counted)
            continue;
        auto* set = new QBarSet(EnergyKinds::typeName(EnergyKinds::counted[kind]));
        for (const MonthlyTotals::Month* month : values)
            *set << (month ? month->kwh[kind] : 0.0);
        energy->append(set);
    }
    auto* money = new QBarSeries;
    auto* euros = new QBarSet(ScreenTexts::costSeries());
    double topCost = 0;
    for (const MonthlyTotals::Month* month : values) {
        *euros << (month ? month->cost : 0.0);
        topKwh = std::max(topKwh, month ? month->totalKwh() : 0.0);
        topCost = std::max(topCost, month ? month->cost : 0.0);
    }
    money->append(euros);

    m_consumptionMonths->setCategories(categories);
    m_costMonths->setCategories(categories);
    replaceSeries(m_consumptionView->chart(), energy, m_consumptionMonths, m_consumptionKwh,
                  topKwh);
    replaceSeries(m_costView->chart(), money, m_costMonths, m_costEuros, topCost);

    const bool unpriced =
        std::any_of(m_reckonings.begin(), m_reckonings.end(), [&](const Reckoning& r) {
            const bool inPeriod =
                year == 0 || r.pair.previousDate.year() == year || r.pair.newDate.year() == year;
            return inPeriod && r.pair.amount > 0 && !r.priced() && r.counted();
        });
    m_costNote->setText(unpriced ? ScreenTexts::costWithoutSomePrices() : QString());
}

// A whole year against a whole year, a year so far against the same days of
// the year before; a year without such a year before gets no change.
void ConsumptionTab::fillYearTotals() {
    const std::vector<YearComparison::Year> years = YearComparison::of(m_counted);
    m_yearTotals->setRowCount(0);
    m_yearTotals->setRowCount(static_cast<int>(years.size()));
    for (size_t i = 0; i < years.size(); ++i) {
        const YearComparison::Year& year = years[i];
        const int row = static_cast<int>(years.size() - 1 - i); // newest first
        const QString name = year.whole() ? QString::number(year.year)
                             : year.before
                                 ? ScreenTexts::yearSoFar(year.year, year.first, year.last)
                                 : ScreenTexts::yearPart(year.year, year.first, year.last);
        m_yearTotals->setItem(row, 0, cell(name, year.year));
        m_yearTotals->setItem(row, 1, cell(decimal(year.kwh, 0), year.kwh, true));
        m_yearTotals->setItem(
            row, 2,
            changeCell(year.kwh, year.before ? std::optional(year.before->kwh) : std::nullopt));
        m_yearTotals->setItem(row, 3, cell(decimal(year.cost, 2), year.cost, true));
        m_yearTotals->setItem(
            row, 4,
            changeCell(year.cost, year.before ? std::optional(year.before->cost) : std::nullopt));
    }
    m_yearTotals->resizeColumnsToContents();
}

void ConsumptionTab::fillReckonings() {
    m_reckoningsGrid->setRowCount(0);
    m_reckoningsGrid->setRowCount(static_cast<int>(m_reckonings.size()));
    for (size_t i = 0; i < m_reckonings.size(); ++i) {
        const Reckoning& reckoning = m_reckonings[i];
        const ReadingPair& pair = reckoning.pair;
        const int days = pair.days();
        const double perDay = days > 0 ? static_cast<double>(pair.amount) / days : 0.0;
        const QString display = reckoning.display.displayNumber.isEmpty()
                                    ? reckoning.display.displayType
                                    : reckoning.display.displayType + QStringLiteral(" (") +
                                          reckoning.display.displayNumber + QLatin1Char(')');
        const int row = static_cast<int>(i);
        m_reckoningsGrid->setItem(row, 0, cell(display));
        m_reckoningsGrid->setItem(row, 1,
                                  cell(pair.previousDate.toString(kDateFormat), pair.previousDate));
        m_reckoningsGrid->setItem(row, 2, cell(pair.newDate.toString(kDateFormat), pair.newDate));
        m_reckoningsGrid->setItem(row, 3, cell(QString::number(days), days, true));
        m_reckoningsGrid->setItem(row, 4, cell(QString::number(pair.amount), pair.amount, true));
        m_reckoningsGrid->setItem(row, 5, cell(decimal(perDay, 2), perDay, true));
        m_reckoningsGrid->setItem(row, 6,
                                  reckoning.priced()
                                      ? cell(decimal(reckoning.price, 4), reckoning.price, true)
                                      : cell(ScreenTexts::noPrice()));
        m_reckoningsGrid->setItem(
            row, 7,
            reckoning.priced() ? cell(decimal(reckoning.totalSum, 2), reckoning.totalSum, true)
                               : cell(ScreenTexts::noPrice()));
        m_reckoningsGrid->setItem(row, 8, cell(pair.comments));
    }
    m_reckoningsGrid->resizeColumnsToContents();
}

void ConsumptionTab::chooseExportFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, ScreenTexts::exportFolderTitle());
    if (!folder.isEmpty())
        exportTo(folder);
}

void ConsumptionTab::exportTo(const QString& folder) {
    if (!m_database)
        return;
    try {
        const CsvExport::Written written =
            CsvExport(m_database->connection(), CsvFormat::forLocale(QLocale::system()))
                .writeTo(folder);
        m_exportStatus->setText(
            ScreenTexts::exportDone(written.readings, written.reckonings, written.months, folder));
    } catch (const ExportError& error) {
        m_exportStatus->setText(ScreenTexts::exportFailed(error.path(), error.reason()));
    } catch (const DatabaseError& error) {
        m_exportStatus->setText(ScreenTexts::databaseFailed(error.message()));
    }
}
