/*
 * Measures how responsive the calling thread's event loop stays. watchUntil runs a 1 ms QTimer
 * whose tick records the longest wall-clock gap between its turns and the thread CPU time spent in
 * that gap. It turns the loop until done() holds or the generous wait runs out. report hands the
 * figures to Google Benchmark and keeps the worst stall across iterations, and prepare waits
 * through watchUntil for a Logbook's preparation signals.
 */
#include "LoopWatch.h"

#include "logbook/Logbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

namespace LoopWatch {

namespace {

// After this wait, watchUntil returns even though done() still fails.
constexpr int kGenerousWaitMs = 30 * 60 * 1000;

} // namespace

double processCpuSeconds() {
    timespec spent{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

double threadCpuMs() {
    timespec spent{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

double machineLoad() {
    QFile loads(QStringLiteral("/proc/loadavg"));
    // Where /proc/loadavg cannot be opened, the load reads as 0.
    if (!loads.open(QIODevice::ReadOnly))
        return 0;
    return loads.readAll().split(' ').value(0).toDouble();
}

Watched watchUntil(const std::function<void()>& start, const std::function<bool()>& done) {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    double lastCpu = threadCpuMs();
    double longestCpu = 0;
    // last starts at 0, so the first gap counts from clock.start().
    const auto tick = [&] {
        const qint64 now = clock.nsecsElapsed();
        const double cpu = threadCpuMs();
        // The CPU share is taken only for a new longest gap, so longestCpu always belongs to the
        // same gap as longest.
        if (now - last > longest) {
            longest = now - last;
            longestCpu = cpu - lastCpu;
        }
        last = now;
        lastCpu = cpu;
    };
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, tick);
    // Read before start() so that start's own work counts in the CPU time.
    const double cpuBefore = processCpuSeconds();
    clock.start();
    ticker.start();
    // The timer is already running, so a start() that blocks the loop shows up as the first gap.
    start();
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < kGenerousWaitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Closes the gap since the timer's last turn, so a stall at the very end counts too; last then
    // holds the whole elapsed time.
    tick();
    return {static_cast<double>(longest) / 1e6, static_cast<double>(last) / 1e9,
            processCpuSeconds() - cpuBefore, longestCpu};
}

void report(benchmark::State& state, const Watched& watched) {
    state.SetIterationTime(watched.elapsedS);
    // The longest stall of all iterations, not the last one's.
    benchmark::Counter& stall = state.counters["stall_ms"];
    // With >=, a tie still replaces stall_cpu_ms. Otherwise both counters keep the iteration that
    // set the stall.
    if (watched.longestStallMs >= stall.value) {
        stall = watched.longestStallMs;
        state.counters["stall_cpu_ms"] = watched.stallCpuMs;
    }
    // cpu_s and load are overwritten on each call, so they show the last iteration's values.
    state.counters["cpu_s"] = watched.cpuS;
    state.counters["load"] = machineLoad();
}

bool prepare(Logbook& logbook) {
    bool ready = false;
    bool failed = false;
    QObject::connect(&logbook, &Logbook::prepared, [&] { ready = true; });
    QObject::connect(&logbook, &Logbook::startFailed, [&] { failed = true; });
    logbook.prepare();
    // Waits until the logbook is also idle, so no preparation work is still running when this
    // returns.
    watchUntil([] {}, [&] { return (ready || failed) && !logbook.isWorking(); });
    return ready;
}

} // namespace LoopWatch
