// The household's figures at 100k and 1M readings: the whole household's
// view read and reckoned on the logbook's worker, alone and shown by the
// consumption tab, and the export of the four files, each while the window's
// event loop turns. Elapsed time per iteration, the process's CPU time, the
// longest stall of the window's loop (a timer that wants to run every
// millisecond) and the machine's load beside it. Run offscreen
// (QT_QPA_PLATFORM=offscreen) where there is no display.
#include "HistoryDatabase.h"
#include "LoopWatch.h"
#include "logbook/Logbook.h"
#include "shell/ConsumptionTab.h"
#include "store/Database.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using LoopWatch::prepare;
using LoopWatch::report;
using LoopWatch::watchUntil;

void BM_HouseholdView(benchmark::State& state) {
    HistoryDatabase history(static_cast<int>(state.range(0)));
    Logbook logbook(history.home().settings());
    if (!prepare(logbook)) {
        state.SkipWithError("the history was not prepared");
        return;
    }
    size_t months = 0;
    for (auto _ : state) {
        bool read = false;
        QObject context;
        report(state, watchUntil(
                          [&] {
                              logbook.readConsumption(Logbook::kWholeHousehold)
                                  .then(&context, [&](const Reply<Logbook::Consumption>& reply) {
                                      if (reply.succeeded())
                                          months = reply.outcome().figures.months.size();
                                      read = true;
                                  });
                          },
                          [&] { return read; }));
    }
    state.counters["months"] = static_cast<double>(months);
    if (months == 0)
        state.SkipWithError("the household's months were not read");
}
BENCHMARK(BM_HouseholdView)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The same view as the consumption tab shows it: read, then put into its
// charts and tables, and the view before it let go of.
void BM_HouseholdTab(benchmark::State& state) {
    HistoryDatabase history(static_cast<int>(state.range(0)));
    Logbook logbook(history.home().settings());
    if (!prepare(logbook)) {
        state.SkipWithError("the history was not prepared");
        return;
    }
    ConsumptionTab tab(logbook);
    tab.resize(1366, 700);
    tab.show();
    const auto* grid = tab.findChild<QTableView*>(QStringLiteral("reckoningsGrid"));
    int rows = 0;
    for (auto _ : state) {
        bool read = false;
        // The tab has shown the view before the logbook falls idle.
        const auto connection =
            QObject::connect(&logbook, &Logbook::idle, &tab, [&] { read = true; });
        LoopWatch::Watched watched =
            watchUntil([&] { tab.showMeter(Logbook::kWholeHousehold); }, [&] { return read; });
        QObject::disconnect(connection);
        rows = grid->model()->rowCount();
        // Leaving the view lets go of it: a stall of its own, if any.
        const LoopWatch::Watched left = watchUntil([&] { tab.showMeter(0); }, [] { return true; });
        if (left.longestStallMs > watched.longestStallMs) {
            watched.longestStallMs = left.longestStallMs;
            watched.stallCpuMs = left.stallCpuMs;
        }
        report(state, watched);
    }
    state.counters["reckonings"] = rows;
    if (rows == 0)
        state.SkipWithError("the household's reckonings were not shown");
}
BENCHMARK(BM_HouseholdTab)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& state) {
    HistoryDatabase history(static_cast<int>(state.range(0)));
    Logbook logbook(history.home().settings());
    if (!prepare(logbook)) {
        state.SkipWithError("the history was not prepared");
        return;
    }
    int householdMonths = 0;
    for (auto _ : state) {
        QTemporaryDir folder;
        bool done = false;
        QObject context;
        report(state, watchUntil(
                          [&] {
                              logbook
                                  .exportTo(folder.path(),
                                            CsvFormat(QLatin1Char(';'), QLatin1Char(',')))
                                  .then(&context, [&](const Reply<Logbook::Exported>& reply) {
                                      if (reply.succeeded())
                                          if (const auto* lines =
                                                  std::get_if<CsvExport::Written>(&reply.outcome()))
                                              householdMonths = lines->householdMonths;
                                      done = true;
                                  });
                          },
                          [&] { return done; }));
    }
    state.counters["household_months"] = householdMonths;
    if (householdMonths == 0)
        state.SkipWithError("the export wrote no household month");
}
BENCHMARK(BM_Export)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Iterations(3)->Unit(
    benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
