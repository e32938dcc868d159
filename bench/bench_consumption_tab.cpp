// The consumption tab opened on a meter with ten years of monthly readings of
// a day and a night display, with a price per kind changing every year: the
// meter's reckonings read, the months and years totalled, both charts and
// both tables filled and the tab painted.
#include "TempHome.h"
#include "logbook/Logbook.h"
#include "logbook/ReckoningLog.h"
#include "shell/ConsumptionTab.h"
#include "store/Database.h"
#include "store/TransactionGuard.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

void fillTenYears(DatabaseConnection& connection) {
    connection.executeDirect(QStringLiteral(
        "execute block as declare i integer = 0; begin "
        "insert into cp (id, addr) values (1, 'Kuuse 3, Tartu'); "
        "insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10'); "
        "insert into mdisplay (id, meter_id, displaynr, mrtype) values (100, 10, '1.8.1', "
        "'päev'); "
        "insert into mdisplay (id, meter_id, displaynr, mrtype) values (101, 10, '1.8.2', 'öö'); "
        "while (i <= 120) do begin "
        "insert into readings (mdisplay_id, rddate, reading) values (100, dateadd(:i month to "
        "timestamp '2014-01-05'), lpad(:i * 210, 6, '0')); "
        "insert into readings (mdisplay_id, rddate, reading) values (101, dateadd(:i month to "
        "timestamp '2014-01-05'), lpad(:i * 130, 6, '0')); "
        "i = i + 1; end "
        "i = 0; while (i < 11) do begin "
        "insert into tariffs (package, tariff_code, tariff_type, valid_from, valid_until, price) "
        "values ('', 'päev', 'päev', dateadd(:i year to timestamp '2014-01-01'), "
        "dateadd(:i * 12 + 11 month to timestamp '2014-12-31'), 0.1 + :i / 100.0); "
        "insert into tariffs (package, tariff_code, tariff_type, valid_from, valid_until, price) "
        "values ('', 'öö', 'öö', dateadd(:i year to timestamp '2014-01-01'), "
        "dateadd(:i * 12 + 11 month to timestamp '2014-12-31'), 0.07 + :i / 100.0); "
        "i = i + 1; end end"));
    TransactionGuard transaction(connection);
    ReckoningLog(connection).refreshAll();
    transaction.commit();
}

void BM_ConsumptionTabOpened_TenYearsMonthly(benchmark::State& state) {
    TempHome home;
    {
        Database database(home.settings());
        database.prepare();
        fillTenYears(database.connection());
    }
    Logbook logbook(home.settings());
    QSignalSpy prepared(&logbook, &Logbook::prepared);
    logbook.prepare();
    if (!prepared.wait(60000)) {
        state.SkipWithError("the database was not prepared");
        return;
    }
    ConsumptionTab tab(logbook);
    tab.resize(1200, 800);
    tab.show();
    QCoreApplication::processEvents();
    // The tab has its reckonings before the logbook falls idle.
    QSignalSpy read(&logbook, &Logbook::idle);
    int rows = 0;
    for (auto _ : state) {
        // Another meter first, so that every iteration opens this one afresh.
        state.PauseTiming();
        tab.showMeter(0);
        state.ResumeTiming();
        // Read on the logbook's worker; shown when it arrives.
        read.clear();
        tab.showMeter(10);
        read.wait(60000);
        tab.repaint();
        rows = tab.findChild<QTableView*>(QStringLiteral("reckoningsGrid"))->model()->rowCount();
    }
    state.counters["reckonings"] = rows;
    if (rows != 240)
        state.SkipWithError("the meter's reckonings were not shown");
}
BENCHMARK(BM_ConsumptionTabOpened_TenYearsMonthly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
