// The household's figures at 100k and 1M readings: the whole household's
// view read and reckoned on the logbook's worker, and the export of the four
// files, each while the window's event loop turns. Elapsed time per
// iteration, the process's CPU time and the longest stall of the window's
// loop (a timer that wants to run every millisecond) beside it.
#include "HistoryDatabase.h"
#include "logbook/Logbook.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>

namespace {

constexpr int kGenerousWaitMs = 30 * 60 * 1000;

double processCpuSeconds() {
    timespec spent{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

struct Watched {
    double longestStallMs = 0;
    double elapsedS = 0;
    double cpuS = 0;
};

// Turns the event loop until done() holds, noting the longest gap between two
// turns of the ticker.
Watched watchUntil(const std::function<void()>& start, const std::function<bool()>& done) {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    const double cpuBefore = processCpuSeconds();
    clock.start();
    ticker.start();
    start();
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < kGenerousWaitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    return {static_cast<double>(longest) / 1e6, static_cast<double>(now) / 1e9,
            processCpuSeconds() - cpuBefore};
}

bool prepare(Logbook& logbook) {
    bool ready = false;
    bool failed = false;
    QObject::connect(&logbook, &Logbook::prepared, [&] { ready = true; });
    QObject::connect(&logbook, &Logbook::startFailed, [&] { failed = true; });
    logbook.prepare();
    watchUntil([] {}, [&] { return (ready || failed) && !logbook.isWorking(); });
    return ready;
}

void report(benchmark::State& state, const Watched& watched) {
    state.SetIterationTime(watched.elapsedS);
    state.counters["stall_ms"] = watched.longestStallMs;
    state.counters["cpu_s"] = watched.cpuS;
}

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
        const auto connection = QObject::connect(
            &logbook, &Logbook::consumptionRead,
            [&](int, const std::vector<Reckoning>&, const ConsumptionFigures& figures) {
                months = figures.months.size();
                read = true;
            });
        report(state, watchUntil([&] { logbook.readConsumption(Logbook::kWholeHousehold); },
                                 [&] { return read; }));
        QObject::disconnect(connection);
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
        const auto written = QObject::connect(&logbook, &Logbook::exported,
                                              [&](const CsvExport::Written& lines, const QString&) {
                                                  householdMonths = lines.householdMonths;
                                                  done = true;
                                              });
        const auto failed =
            QObject::connect(&logbook, &Logbook::exportFailed, [&] { done = true; });
        report(state, watchUntil(
                          [&] {
                              logbook.exportTo(folder.path(),
                                               CsvFormat(QLatin1Char(';'), QLatin1Char(',')));
                          },
                          [&] { return done; }));
        QObject::disconnect(written);
        QObject::disconnect(failed);
    }
    state.counters["household_months"] = householdMonths;
    if (householdMonths == 0)
        state.SkipWithError("the export wrote no household month");
}
BENCHMARK(BM_Export)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Iterations(3)->Unit(
    benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
