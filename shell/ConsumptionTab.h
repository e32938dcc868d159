#pragma once

#include "figures/ConsumptionFigures.h"
#include "figures/SharedReckonings.h"

#include <QWidget>

class Logbook;
class QBarCategoryAxis;
class QBoxLayout;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QScrollArea;
class QTabWidget;
class QTableView;
class MonthTotalsModel;
class ReckoningsModel;
class QValueAxis;
class TariffEditor;
class YearTotalsModel;

// The third tab: what the readings of a meter mean, or of the whole
// household's meters together. The meter is chosen on the tab or on the
// stored-data tab, and both show the same one; the tab names the point's
// address and the meter's number above the charts. A chart of kWh per month
// stacked by kind and one of euros per month, for a chosen year or all of
// them; each year's totals with the change against the same days of the
// year before; each month of the chosen year beside the same month a year
// earlier; an estimate of the current year; the reckonings; the price
// editor; and the export to spreadsheet files. The charts, the months, the
// years, the reckonings and the prices each have a page, so that the tab
// fits a laptop's screen. Every figure is
// ConsumptionSummary's, reckoned on the logbook's worker and shown as it
// comes (ConsumptionFigures): the tab adds nothing up. A chart with nothing
// to show says so instead of drawing its axes. The tab reads again when it
// is shown after the selection or the reckonings changed.
class ConsumptionTab : public QWidget {
    Q_OBJECT
public:
    explicit ConsumptionTab(Logbook& logbook, QWidget* parent = nullptr);

    // The meter to show (0: none; Logbook::kWholeHousehold: every meter).
    void showMeter(int meterId);

    // Writes the three files into the folder and says how it went.
    void exportTo(const QString& folder);

signals:
    // The user chose this meter of this point on the tab.
    void meterChosen(int pointId, int meterId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectLogbook();
    void buildLayout();
    QWidget* chartsPage();
    QWidget* yearsPage();
    void reload();
    void fillMeterChoice();
    void chooseMeter(int index);
    void showPlace();
    void showReckonings(int meterId, const SharedReckonings& reckonings,
                        const ConsumptionFigures& figures);
    void showPeriod();
    void showMonthLabels(bool everyYear, qsizetype count);
    void showMonthComparison(int year);
    void showForecast();
    void chooseExportFolder();
    static QString noMeterChosenText();

    Logbook& m_logbook;
    int m_meterId = 0;
    bool m_stale = true;
    ConsumptionFigures m_figures;

    bool m_placesStale = true;
    QLabel* m_hint = nullptr;
    QLabel* m_place = nullptr;
    QComboBox* m_meterChoice = nullptr;
    QComboBox* m_period = nullptr;
    QTabWidget* m_pages = nullptr;
    QBoxLayout* m_charts = nullptr;
    QScrollArea* m_consumptionScroll = nullptr;
    QScrollArea* m_costScroll = nullptr;
    QChartView* m_consumptionView = nullptr;
    QChartView* m_costView = nullptr;
    QBarCategoryAxis* m_consumptionMonths = nullptr;
    QValueAxis* m_consumptionKwh = nullptr;
    QBarCategoryAxis* m_costMonths = nullptr;
    QValueAxis* m_costEuros = nullptr;
    QLabel* m_consumptionEmpty = nullptr;
    QLabel* m_costEmpty = nullptr;
    QLabel* m_costNote = nullptr;
    YearTotalsModel* m_yearTotalsModel = nullptr;
    ReckoningsModel* m_reckoningsModel = nullptr;
    QTableView* m_yearTotals = nullptr;
    MonthTotalsModel* m_monthTotalsModel = nullptr;
    QTableView* m_monthTotals = nullptr;
    QLabel* m_forecast = nullptr;
    QTableView* m_reckoningsGrid = nullptr;
    QLabel* m_exportStatus = nullptr;
    TariffEditor* m_tariffs = nullptr;
};
