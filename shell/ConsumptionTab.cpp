#include "ConsumptionTab.h"

#include "Convention.h"
#include "ExportMessages.h"
#include "FileDialogs.h"
#include "Look.h"
#include "MonthTotalsModel.h"
#include "ReckoningsModel.h"
#include "RegisterNames.h"
#include "TariffEditor.h"
#include "YearTotalsModel.h"
#include "logbook/CsvExport.h"
#include "logbook/Logbook.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The item role of the meter choice holding the meter's point.
constexpr int kPointRole = Qt::UserRole + 1;

// The reckonings whose texts the grid's columns are made wide enough for.
constexpr int kRowsSized = 100;

QChartView* chartView(const QString& name, const QString& title, QBarCategoryAxis* months,
                      QValueAxis* values, QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->addAxis(months, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    // Decimals of the value labels with the user's decimal mark.
    chart->setLocalizeNumbers(true);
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

QLabel* emptyNote(const QString& name, QWidget* parent) {
    auto* note = new QLabel(ConsumptionTab::tr("Veel pole midagi näidata"), parent);
    note->setObjectName(name);
    note->setAlignment(Qt::AlignCenter);
    return note;
}

// The months the charts show: January to December of a year, or every month
// from the first to the last one reckoned.
std::vector<QDate> monthsOf(const std::vector<ConsumptionFigures::Month>& months, int year) {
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

// The chart view with the note of an empty chart over its middle.
QWidget* withEmptyNote(QChartView* view, QLabel* note, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view, 0, 0);
    layout->addWidget(note, 0, 0, Qt::AlignCenter);
    note->raise();
    return box;
}

// A chart that scrolls sideways once its months need more room than the page
// has.
QScrollArea* chartScroll(QWidget* chart) {
    auto* scroll = new QScrollArea;
    scroll->setWidget(chart);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

// The width a chart needs to write each of its months upright: a label's
// height and the axis's padding on either side of it for each month, and the
// value axis beside them.
int uprightMonthsWidth(const QBarCategoryAxis& months, qsizetype count) {
    constexpr int kPadding = 14;
    constexpr int kValueAxis = 120;
    const int perMonth = QFontMetrics(months.labelsFont()).height() + kPadding;
    return static_cast<int>(count + 1) * perMonth + kValueAxis;
}

// As many decimals as the step between two labels needs, so that no two
// labels read the same: a step of 0.25 takes two, a step of 200 none.
QString labelFormatFor(const QValueAxis* values) {
    constexpr int kMostDecimals = 3;
    const double step = (values->max() - values->min()) / std::max(1, values->tickCount() - 1);
    int decimals = 0;
    double scaled = step;
    while (decimals < kMostDecimals && std::abs(scaled - std::round(scaled)) > 1e-6 * scaled) {
        ++decimals;
        scaled *= 10;
    }
    return QStringLiteral("%.") + QString::number(decimals) + QLatin1Char('f');
}

// A chart with nothing above zero shows no axes, which would only count to
// nothing, but a note that there is nothing to show yet.
void replaceSeries(QChart* chart, QAbstractBarSeries* series, QBarCategoryAxis* months,
                   QValueAxis* values, double top, QLabel* emptyNote) {
    chart->removeAllSeries();
    chart->addSeries(series);
    series->attachAxis(months);
    series->attachAxis(values);
    const bool empty = top <= 0;
    months->setVisible(!empty);
    values->setVisible(!empty);
    chart->legend()->setVisible(!empty);
    emptyNote->setVisible(empty);
    if (empty)
        return;
    values->setRange(0, top * 1.1);
    values->applyNiceNumbers();
    values->setLabelFormat(labelFormatFor(values));
}

QString exportedText(const Reply<Logbook::Exported>& reply, const QString& folder) {
    if (!reply.succeeded())
        return ExportMessages::databaseFailed();
    if (const auto* written = std::get_if<CsvExport::Written>(&reply.outcome()))
        return ExportMessages::done(*written, folder);
    return ExportMessages::problem(std::get<ExportError>(reply.outcome()));
}

} // namespace

ConsumptionTab::ConsumptionTab(Logbook& logbook, QWidget* parent)
    : QWidget(parent), m_logbook(logbook) {
    setObjectName(QStringLiteral("fp3"));
    setAttribute(Qt::WA_StyledBackground);
    buildLayout();
    connectLogbook();
}

void ConsumptionTab::buildLayout() {
    QFrame* panel = Look::gradientPanel(QStringLiteral("AdvSmoothPanel3"), this);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(3, 16, 2, 2);
    pageLayout->addWidget(panel);

    m_hint = new QLabel(noMeterChosenText(), panel);
    m_hint->setObjectName(QStringLiteral("consumptionHint"));
    m_place = new QLabel(panel);
    m_place->setObjectName(QStringLiteral("consumptionPlace"));
    QFont placeFont = m_place->font();
    placeFont.setBold(true);
    m_place->setFont(placeFont);
    m_meterChoice = new QComboBox(panel);
    m_meterChoice->setObjectName(QStringLiteral("consumptionMeter"));
    m_meterChoice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Only the user's choice is passed on: a choice made from the other tab
    // is already shown there.
    connect(m_meterChoice, &QComboBox::activated, this, &ConsumptionTab::chooseMeter);
    m_period = new QComboBox(panel);
    m_period->setObjectName(QStringLiteral("consumptionYear"));
    // The box grows with its longest entry, which comes only with the figures.
    m_period->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_period, &QComboBox::currentIndexChanged, this, [this] { showPeriod(); });
    auto* exportButton = new QPushButton(tr("Ekspordi tööraamat ja CSV…"), panel);
    exportButton->setObjectName(QStringLiteral("exportCsv"));
    Look::giveKey(exportButton, QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(exportButton, &QPushButton::clicked, this, &ConsumptionTab::chooseExportFolder);
    m_exportStatus = new QLabel(panel);
    m_exportStatus->setObjectName(QStringLiteral("exportStatus"));

    m_consumptionMonths = new QBarCategoryAxis;
    m_consumptionKwh = new QValueAxis;
    m_consumptionView =
        chartView(QStringLiteral("consumptionChart"), tr("Tarbimine kuude kaupa, kWh"),
                  m_consumptionMonths, m_consumptionKwh, panel);
    m_costMonths = new QBarCategoryAxis;
    m_costEuros = new QValueAxis;
    m_costView = chartView(QStringLiteral("costChart"), tr("Kulu kuude kaupa, €"), m_costMonths,
                           m_costEuros, panel);
    m_consumptionEmpty = emptyNote(QStringLiteral("consumptionChartEmpty"), panel);
    m_costEmpty = emptyNote(QStringLiteral("costChartEmpty"), panel);
    m_costNote = new QLabel(panel);
    m_costNote->setObjectName(QStringLiteral("costNote"));

    m_yearTotalsModel = new YearTotalsModel(this);
    m_yearTotals = Look::valueTable(QStringLiteral("yearTotals"), m_yearTotalsModel, panel);
    m_monthTotalsModel = new MonthTotalsModel(this);
    m_monthTotals = Look::valueTable(QStringLiteral("monthTotals"), m_monthTotalsModel, panel);
    m_forecast = new QLabel(panel);
    m_forecast->setObjectName(QStringLiteral("yearForecast"));
    m_forecast->setWordWrap(true);
    m_reckoningsModel = new ReckoningsModel(this);
    m_reckoningsGrid = Look::valueTable(QStringLiteral("reckoningsGrid"), m_reckoningsModel, panel);
    // The columns fit the first rows, as many as a tall screen shows: a
    // household's reckonings can be a million rows, and measuring the texts
    // of a thousand of them held the window for a good part of its turn.
    m_reckoningsGrid->horizontalHeader()->setResizeContentsPrecision(kRowsSized);
    m_tariffs = new TariffEditor(m_logbook, panel);

    auto* place = new QHBoxLayout;
    place->addWidget(new QLabel(tr("Tarbimiskoht ja arvesti:"), panel));
    place->addWidget(m_meterChoice);
    place->addWidget(m_place, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Aasta:"), panel));
    top->addWidget(m_period);
    top->addWidget(m_hint, 1);
    top->addWidget(m_exportStatus);
    top->addWidget(exportButton);

    // Each view has a page of its own, so that a laptop's screen shows a
    // year of months, every year and a good many reckonings at once, each
    // table as wide as the window.
    m_pages = new QTabWidget(panel);
    m_pages->setObjectName(QStringLiteral("consumptionPages"));
    m_pages->setDocumentMode(true);
    m_pages->addTab(chartsPage(), tr("Graafikud"));
    m_pages->addTab(m_monthTotals, tr("Kuud"));
    m_pages->addTab(yearsPage(), tr("Aastad"));
    m_pages->addTab(m_reckoningsGrid, tr("Arvestused"));
    m_pages->addTab(m_tariffs, tr("Hinnad"));

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(7, 12, 12, 12);
    layout->addLayout(place);
    layout->addLayout(top);
    layout->addWidget(m_pages, 1);
}

// The two charts side by side for a year; one above the other for every
// year, each as wide as the page, to give each month room for its label.
QWidget* ConsumptionTab::chartsPage() {
    auto* page = new QWidget;
    m_consumptionScroll = chartScroll(withEmptyNote(m_consumptionView, m_consumptionEmpty, page));
    m_costScroll = chartScroll(withEmptyNote(m_costView, m_costEmpty, page));
    m_charts = new QBoxLayout(QBoxLayout::LeftToRight, page);
    m_charts->setContentsMargins(0, 4, 0, 0);
    m_charts->addWidget(m_consumptionScroll, 1);
    auto* cost = new QVBoxLayout;
    cost->addWidget(m_costScroll, 1);
    cost->addWidget(m_costNote);
    m_charts->addLayout(cost, 1);
    return page;
}

QWidget* ConsumptionTab::yearsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_yearTotals, 1);
    layout->addWidget(m_forecast);
    return page;
}

void ConsumptionTab::connectLogbook() {
    const Logbook& logbook = m_logbook;
    m_stale = true;
    // New points and meters are offered once they are stored.
    const auto placesChanged = [this] {
        m_placesStale = true;
        if (isVisible())
            fillMeterChoice();
    };
    connect(&logbook, &Logbook::prepared, this, placesChanged);
    connect(&logbook, &Logbook::changed, this, [this, placesChanged](Logbook::Changes what) {
        if (what.testFlag(Logbook::Change::Rows))
            placesChanged();
        if (!what.testFlag(Logbook::Change::Reckonings))
            return;
        m_stale = true;
        if (isVisible())
            reload();
    });
}

void ConsumptionTab::showMeter(int meterId) {
    if (meterId == m_meterId && !m_stale)
        return;
    m_meterId = meterId;
    m_stale = true;
    showPlace();
    if (isVisible())
        reload();
}

void ConsumptionTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_placesStale)
        fillMeterChoice();
    if (m_stale)
        reload();
}

// The whole household first, then every meter by its point's address.
void ConsumptionTab::fillMeterChoice() {
    if (!m_logbook.isPrepared())
        return;
    m_placesStale = false;
    const QSignalBlocker quiet(m_meterChoice);
    m_meterChoice->clear();
    m_meterChoice->addItem(tr("kogu majapidamine"), Logbook::kWholeHousehold);
    for (const MeterPlace& place : m_logbook.meterPlaces()) {
        m_meterChoice->addItem(tr("%1 – arvesti %2").arg(place.address, place.meterNumber),
                               place.meterId);
        m_meterChoice->setItemData(m_meterChoice->count() - 1, place.pointId, kPointRole);
    }
    showPlace();
}

void ConsumptionTab::chooseMeter(int index) {
    const int meterId = m_meterChoice->itemData(index).toInt();
    showMeter(meterId);
    if (meterId != Logbook::kWholeHousehold)
        emit meterChosen(m_meterChoice->itemData(index, kPointRole).toInt(), meterId);
}

// The header names what the charts show; the choice shows the same.
void ConsumptionTab::showPlace() {
    const int index = m_meterChoice->findData(m_meterId);
    {
        const QSignalBlocker quiet(m_meterChoice);
        m_meterChoice->setCurrentIndex(index);
    }
    if (m_meterId == Logbook::kWholeHousehold)
        m_place->setText(tr("Kogu majapidamine: kõik tarbimiskohad ja arvestid kokku"));
    else
        m_place->setText(index >= 0 ? m_meterChoice->itemText(index) : QString());
}

// The meter's reckonings are asked for; they are shown when they come.
void ConsumptionTab::reload() {
    m_stale = false;
    const bool chosen = m_meterId != 0;
    m_hint->setText(chosen ? QString() : noMeterChosenText());
    if (!m_logbook.isPrepared())
        return;
    if (chosen)
        m_logbook.readConsumption(m_meterId).then(
            this, [this](const Reply<Logbook::Consumption>& reply) {
                if (reply.succeeded())
                    showReckonings(reply.outcome().meterId, reply.outcome().reckonings,
                                   reply.outcome().figures);
            });
    else
        showReckonings(0, nullptr, {});
}

void ConsumptionTab::showReckonings(int meterId, const SharedReckonings& reckonings,
                                    const ConsumptionFigures& figures) {
    if (meterId != m_meterId)
        return;
    // A view with no years offers only "every year", which nobody chose:
    // the next view opens on its latest year, as a first one does. Every
    // month of decades of history is also a chart the window takes long to
    // draw.
    const QVariant chosen = m_figures.years.empty() ? QVariant() : m_period->currentData();
    m_figures = figures;
    {
        const QSignalBlocker quiet(m_period);
        m_period->clear();
        for (auto year = m_figures.years.rbegin(); year != m_figures.years.rend(); ++year)
            m_period->addItem(QString::number(year->year), year->year);
        m_period->addItem(tr("kõik aastad"), 0);
        const int again = m_period->findData(chosen);
        m_period->setCurrentIndex(again >= 0 ? again : 0);
    }
    showPeriod();
    m_yearTotalsModel->showYears(m_figures.years);
    m_yearTotals->resizeColumnsToContents();
    showForecast();
    m_reckoningsModel->setSharedRows(reckonings);
    m_reckoningsGrid->resizeColumnsToContents();
}

void ConsumptionTab::showPeriod() {
    const int year = m_period->currentData().toInt();
    const std::vector<ConsumptionFigures::Month>& all = m_figures.months;
    const std::vector<QDate> shown = monthsOf(all, year);
    const QString label = year > 0 ? QStringLiteral("MM") : QStringLiteral("MM.yy");

    QStringList categories;
    std::vector<const ConsumptionFigures::Month*> values;
    for (const QDate& month : shown) {
        categories << month.toString(label);
        const auto found =
            std::find_if(all.begin(), all.end(), [&](const auto& m) { return m.month == month; });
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
        auto* set = new QBarSet(RegisterNames::of(EnergyKinds::counted[kind]));
        for (const ConsumptionFigures::Month* month : values)
            *set << (month ? month->kwh[kind] : 0.0);
        energy->append(set);
    }
    // A month's bar is its whole bill: the energy, and the fixed monthly
    // fees stacked on it as a set of their own, to compare with the bill.
    const bool anyFees =
        std::any_of(all.begin(), all.end(), [](const auto& month) { return month.fees > 0; });
    auto* money = new QStackedBarSeries;
    auto* euros = new QBarSet(anyFees ? tr("energia €") : tr("€"), money);
    QBarSet* fees = anyFees ? new QBarSet(tr("kuutasud €"), money) : nullptr;
    double topCost = 0;
    for (const ConsumptionFigures::Month* month : values) {
        *euros << (month ? month->cost : 0.0);
        if (fees)
            *fees << (month ? month->fees : 0.0);
        topKwh = std::max(topKwh, month ? month->totalKwh() : 0.0);
        topCost = std::max(topCost, month ? month->totalCost() : 0.0);
    }
    money->append(euros);
    if (fees)
        money->append(fees);

    m_consumptionMonths->setCategories(categories);
    m_costMonths->setCategories(categories);
    showMonthLabels(year == 0, categories.size());
    replaceSeries(m_consumptionView->chart(), energy, m_consumptionMonths, m_consumptionKwh, topKwh,
                  m_consumptionEmpty);
    replaceSeries(m_costView->chart(), money, m_costMonths, m_costEuros, topCost, m_costEmpty);

    const bool unpriced = std::any_of(values.begin(), values.end(), [](const auto* month) {
        return month && month->unpricedDays > 0;
    });
    m_costNote->setText(unpriced
                            ? tr("Osal arvestustel hind puudub: lisage hind vahekaardil „Hinnad“.")
                            : QString());
    showMonthComparison(year);
}

// Every month is labelled: across for a year, upright for every year, with
// the charts one above the other and as wide as the months need.
void ConsumptionTab::showMonthLabels(bool everyYear, qsizetype count) {
    m_charts->setDirection(everyYear ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    const int width = everyYear ? uprightMonthsWidth(*m_consumptionMonths, count) : 0;
    for (QBarCategoryAxis* months : {m_consumptionMonths, m_costMonths})
        months->setLabelsAngle(everyYear ? -90 : 0);
    for (QScrollArea* scroll : {m_consumptionScroll, m_costScroll})
        scroll->widget()->setMinimumWidth(width);
}

// The chosen year's months, or every month.
void ConsumptionTab::showMonthComparison(int year) {
    std::vector<ConsumptionFigures::Month> shown;
    std::copy_if(m_figures.months.begin(), m_figures.months.end(), std::back_inserter(shown),
                 [year](const ConsumptionFigures::Month& month) {
                     return year == 0 || month.month.year() == year;
                 });
    m_monthTotalsModel->showMonths(shown);
    const std::vector<BillPart> parts = m_monthTotalsModel->partsShown();
    for (const BillPart part : BillParts::all)
        m_monthTotals->setColumnHidden(MonthTotalsModel::columnOf(part),
                                       std::find(parts.begin(), parts.end(), part) == parts.end());
    m_monthTotals->resizeColumnsToContents();
}

// An estimate, and said to be one: the rest of the year as the year before had it.
void ConsumptionTab::showForecast() {
    const std::optional<ConsumptionFigures::Forecast>& forecast = m_figures.forecast;
    m_forecast->setVisible(forecast.has_value());
    if (!forecast) {
        m_forecast->clear();
        return;
    }
    m_forecast->setText(
        tr("Aasta %1 prognoos: umbes %2 kWh ja %3 € (%4 seisuga %5 kWh ja %6 €, ülejäänud "
           "kuud nagu aastal %7)")
            .arg(forecast->year)
            .arg(Convention::decimal(forecast->kwh, 0), Convention::decimal(forecast->cost, 2),
                 Convention::day(forecast->lastDay), Convention::decimal(forecast->kwhSoFar, 0),
                 Convention::decimal(forecast->costSoFar, 2))
            .arg(forecast->year - 1));
}

void ConsumptionTab::chooseExportFolder() {
    const QString folder =
        FileDialogs::existingFolder(this, tr("Kaust tööraamatule ja CSV-failidele"));
    if (!folder.isEmpty())
        exportTo(folder);
}

void ConsumptionTab::exportTo(const QString& folder) {
    m_logbook.exportTo(folder, CsvFormat::forLocale(QLocale::system()))
        .then(this, [this, folder](const Reply<Logbook::Exported>& reply) {
            // The engine's own words are there for whoever points at the line.
            m_exportStatus->setToolTip(reply.engineText());
            m_exportStatus->setText(exportedText(reply, folder));
        });
}

QString ConsumptionTab::noMeterChosenText() {
    return tr("Valige tarbimiskoht ja arvesti vahekaardil „Tarbimiskoht / näidud“.");
}
