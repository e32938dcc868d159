// How long the window's event loop waits, at most, while long work runs: a
// price added at 100k readings, the 208-block page, one block of 100k
// history rows, and the first start after upgrading a file of 1M readings.
// A timer on the window's thread notes the longest gap between its turns.
// And how long a page visited while the completion goes on waits.
// Each case is also run the way the window once ran it, on its own thread,
// for the figure before. Times are elapsed; the process's CPU time is a
// counter beside them.
#include "BenchPages.h"
#include "HistoryDatabase.h"
#include "LoopWatch.h"
#include "TempHome.h"
#include "logbook/Logbook.h"
#include "logbook/PageLog.h"
#include "logbook/TariffLog.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <optional>

namespace {

using LoopWatch::prepare;
using LoopWatch::processCpuSeconds;
using LoopWatch::report;
using LoopWatch::Watched;
using LoopWatch::watchUntil;

const QString kCountAddress = QStringLiteral("https://portal.example/et/electricity/count");

// A figure of /proc/self/status in MiB: VmRSS now, VmHWM the peak.
double memoryMiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// The same work run on the window's thread, as the window once did: the
// whole of it is one stall.
Watched runOnWindowThread(const std::function<void()>& work) {
    const double cpuBefore = processCpuSeconds();
    const double threadCpuBefore = LoopWatch::threadCpuMs();
    QElapsedTimer clock;
    clock.start();
    work();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    return {seconds * 1000, seconds, processCpuSeconds() - cpuBefore,
            LoopWatch::threadCpuMs() - threadCpuBefore};
}

TariffPeriod priceOfYear(int iteration) {
    const QDate first(1960 + iteration, 1, 1);
    return {0,
            QString(),
            QStringLiteral("mõõt %1").arg(iteration),
            QStringLiteral("päev"),
            first,
            first.addYears(1).addDays(-1),
            0.11};
}

// One meter of one display with that many history rows, a day apart and
// ending in 2025.
QString oneBlockOf(int rows) {
    QString page =
        QStringLiteral(
            "<table class=\"readingsTable\"><tr><td class=\"meters-meter_address\">Pikk 1, "
            "Tartu</td><td class=\"meters-meter_agreementNumber\">Leping: L1&nbsp;Arvesti: "
            "P%1</td></tr><tr class=\"ba header\"><th><span>Päev</span><span>1.8.1</span>"
            "</th></tr>")
            .arg(rows);
    const QDate last(2025, 12, 31);
    for (int row = 0; row < rows; ++row) {
        // Several rows a day for the longest block: history since 1990.
        const QDate day = last.addDays(-(rows - 1 - row) * 12'000 / std::max(rows, 12'000));
        page += QStringLiteral("<tr><td class=\"meters-historyDateTime\">%1</td><td "
                               "class=\"meters-historyRead\">%2</td></tr>")
                    .arg(day.toString(QStringLiteral("dd.MM.yyyy")))
                    .arg(row);
    }
    return page + QStringLiteral("</table>");
}

Watched storeThroughLogbook(Logbook& logbook, const QString& page, bool* stored) {
    bool done = false;
    QObject context;
    return watchUntil(
        [&] {
            logbook.storePage(kCountAddress, page)
                .then(&context, [&](const PageLog::Outcome& outcome) {
                    done = true;
                    *stored = !outcome.result.failed() && outcome.result.addedReadings > 0;
                });
        },
        [&] { return done && !logbook.isWorking(); });
}

void BM_WindowStall_PriceAdded_100000Readings(benchmark::State& state) {
    HistoryDatabase history(100'000);
    Logbook logbook(history.home().settings());
    if (!prepare(logbook)) {
        state.SkipWithError("the database was not prepared");
        return;
    }
    int iteration = 0;
    for (auto _ : state) {
        bool written = false;
        QObject context;
        report(state, watchUntil(
                          [&] {
                              logbook.addTariff(priceOfYear(iteration++))
                                  .then(&context, [&](const Reply<TariffLog::Problem>& reply) {
                                      written = reply.succeeded() &&
                                                reply.outcome() == TariffLog::Problem::None;
                                  });
                          },
                          [&] { return written && !logbook.isWorking(); }));
        if (!written)
            state.SkipWithError("the price was not stored");
    }
}
BENCHMARK(BM_WindowStall_PriceAdded_100000Readings)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_WindowStall_PriceAdded_100000Readings_OnWindowThread(benchmark::State& state) {
    HistoryDatabase history(100'000);
    Database database(history.home().settings());
    database.prepare();
    int iteration = 0;
    for (auto _ : state) {
        TariffLog::Problem problem = TariffLog::Problem::NotFound;
        report(state, runOnWindowThread([&] {
                   problem = TariffLog(database.connection()).add(priceOfYear(iteration++));
               }));
        if (problem != TariffLog::Problem::None)
            state.SkipWithError("the price was not stored");
    }
}
BENCHMARK(BM_WindowStall_PriceAdded_100000Readings_OnWindowThread)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// 208 new meter blocks against 14,000 stored readings.
void BM_WindowStall_208BlockPage(benchmark::State& state) {
    HistoryDatabase history(14'000);
    Logbook logbook(history.home().settings());
    if (!prepare(logbook)) {
        state.SkipWithError("the database was not prepared");
        return;
    }
    int visit = 0;
    for (auto _ : state) {
        const QString page = BenchPages::readingsPage(208, 3, QStringLiteral("B%1-").arg(visit++),
                                                      QStringLiteral("05.03.2026"));
        bool stored = false;
        report(state, storeThroughLogbook(logbook, page, &stored));
        if (!stored)
            state.SkipWithError("the page was not stored");
    }
}
BENCHMARK(BM_WindowStall_208BlockPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// As the window stored a page before: a few blocks per turn of its event
// loop, until 30 ms had passed.
void BM_WindowStall_208BlockPage_OnWindowThread(benchmark::State& state) {
    HistoryDatabase history(14'000);
    Database database(history.home().settings());
    database.prepare();
    PageLog log(database);
    int visit = 0;
    for (auto _ : state) {
        const QString page = BenchPages::readingsPage(208, 3, QStringLiteral("B%1-").arg(visit++),
                                                      QStringLiteral("05.03.2026"));
        std::optional<PageLog::Job> job = log.start(kCountAddress, page);
        QTimer turns;
        turns.setInterval(0);
        QObject::connect(&turns, &QTimer::timeout, [&] {
            QElapsedTimer turn;
            turn.start();
            while (!job->done() && turn.elapsed() < 30)
                job->storeNext();
        });
        report(state, watchUntil([&] { turns.start(); }, [&] { return job->done(); }));
        if (job->outcome().result.addedReadings == 0)
            state.SkipWithError("the page was not stored");
    }
}
BENCHMARK(BM_WindowStall_208BlockPage_OnWindowThread)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_WindowStall_OneBlockOf100000Rows(benchmark::State& state) {
    for (auto _ : state) {
        TempHome home;
        Logbook logbook(home.settings());
        if (!prepare(logbook)) {
            state.SkipWithError("the database was not prepared");
            return;
        }
        bool stored = false;
        report(state, storeThroughLogbook(logbook, oneBlockOf(100'000), &stored));
        if (!stored)
            state.SkipWithError("the block was not stored");
    }
}
BENCHMARK(BM_WindowStall_OneBlockOf100000Rows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The cost of one block by its rows, the block stored alone into a new file.
void BM_StoreOneBlock(benchmark::State& state) {
    const QString page = oneBlockOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        TempHome home;
        Database database(home.settings());
        database.prepare();
        PageLog log(database);
        state.ResumeTiming();
        const Watched watched = runOnWindowThread([&] {
            const std::optional<PageLog::Outcome> outcome = log.store(kCountAddress, page);
            if (!outcome || outcome->result.addedReadings != state.range(0))
                state.SkipWithError("the block was not stored whole");
        });
        state.SetIterationTime(watched.elapsedS);
        state.counters["cpu_s"] = watched.cpuS;
    }
}
BENCHMARK(BM_StoreOneBlock)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A file an earlier version filled: its readings without reckonings. The
// window answers while they are made.
void BM_WindowStall_FirstStartAfterUpgrade_1000000Readings(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        HistoryDatabase history(1'000'000);
        {
            Database earlier(history.home().settings());
            earlier.openExisting();
            earlier.connection().executeDirect(QStringLiteral("delete from simreckoning"));
            earlier.connection().executeDirect(QStringLiteral("delete from cp_consumption"));
        }
        state.ResumeTiming();
        Logbook logbook(history.home().settings());
        bool ready = false;
        QObject::connect(&logbook, &Logbook::prepared, [&] { ready = true; });
        report(state, watchUntil([&] { logbook.prepare(); },
                                 [&] { return ready && !logbook.isWorking(); }));
        state.counters["rss_mib"] = memoryMiB("VmRSS:");
        state.counters["peak_mib"] = memoryMiB("VmHWM:");
        if (!ready)
            state.SkipWithError("the database was not prepared");
    }
}
BENCHMARK(BM_WindowStall_FirstStartAfterUpgrade_1000000Readings)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The first visit of the 20 meters' page on a history of `readings`, as the
// window makes it: from the request until the page is stored, the grids read
// again and the readings expected today are known. `once` reads the page a
// single time for all of it; otherwise as the window once did, asking for
// the expected readings before the store and again after the rows changed.
void firstVisitOf20Meters(benchmark::State& state, bool once) {
    for (auto _ : state) {
        state.PauseTiming();
        HistoryDatabase history(static_cast<int>(state.range(0)));
        Logbook logbook(history.home().settings());
        if (!prepare(logbook)) {
            state.SkipWithError("the database was not prepared");
            return;
        }
        const QString page = HistoryDatabase::newReadingsPage(0);
        int expected = 0;
        bool stored = false;
        const auto countAnswer =
            [&](QFuture<Reply<std::vector<MeterExpectations::Display>>> answer) {
                answer.then(&logbook, [&](const auto&) { ++expected; });
            };
        QObject::connect(&logbook, &Logbook::changed, [&](Logbook::Changes what) {
            if (!what.testFlag(Logbook::Change::Rows))
                return;
            logbook.reloadViews();
            if (!once)
                countAnswer(logbook.expectReadings(page, QDate::currentDate()));
        });
        state.ResumeTiming();
        report(state, watchUntil(
                          [&] {
                              auto storing = logbook.storePage(kCountAddress, page);
                              if (once) {
                                  storing.then(&logbook, [&](const PageLog::Outcome& outcome) {
                                      stored = true;
                                      countAnswer(logbook.expectReadings(outcome.meterBlocks,
                                                                         QDate::currentDate()));
                                  });
                                  return;
                              }
                              storing.then(&logbook,
                                           [&](const PageLog::Outcome&) { stored = true; });
                              countAnswer(logbook.expectReadings(page, QDate::currentDate()));
                          },
                          // The backup that a change makes due comes after.
                          [&] { return stored && expected == (once ? 1 : 2); }));
        state.counters["expected_answers"] = expected;
        if (!stored || expected == 0)
            state.SkipWithError("the page was not stored or nothing was expected");
    }
}

void BM_FirstVisitOf20Meters(benchmark::State& state) {
    firstVisitOf20Meters(state, true);
}
BENCHMARK(BM_FirstVisitOf20Meters)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_FirstVisitOf20Meters_ReadThreeTimes(benchmark::State& state) {
    firstVisitOf20Meters(state, false);
}
BENCHMARK(BM_FirstVisitOf20Meters_ReadThreeTimes)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A file an earlier version filled up to `readings`: the page of the 20
// meters, visited while their reckonings are being completed. How long the
// household waits from the request to its 20 blocks committed, and whether
// the completion was still going on when the page was answered.
void BM_NewPageWhileCompleting(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        HistoryDatabase history(static_cast<int>(state.range(0)));
        {
            Database earlier(history.home().settings());
            earlier.openExisting();
            earlier.connection().executeDirect(QStringLiteral("delete from simreckoning"));
            earlier.connection().executeDirect(QStringLiteral("delete from cp_consumption"));
        }
        Logbook logbook(history.home().settings());
        bool completing = false;
        bool completed = false;
        QObject::connect(&logbook, &Logbook::busy, [&](Logbook::Work work, int done, int total) {
            if (work != Logbook::Work::Completing || done == 0)
                return;
            completing = true;
            completed = completed || done == total;
        });
        watchUntil([&] { logbook.prepare(); }, [&] { return completing; });
        state.ResumeTiming();
        std::optional<PageLog::Outcome> stored;
        bool completedWhenStored = false;
        QObject context;
        report(state, watchUntil(
                          [&] {
                              logbook.storePage(kCountAddress, HistoryDatabase::newReadingsPage(0))
                                  .then(&context, [&](const PageLog::Outcome& outcome) {
                                      stored = outcome;
                                      completedWhenStored = completed;
                                  });
                          },
                          [&] { return stored.has_value(); }));
        state.PauseTiming();
        state.counters["blocks_committed"] = stored ? stored->result.committedItems : 0;
        // 1 when the completion came to its last display before the page.
        state.counters["completion_ended_first"] = completedWhenStored ? 1 : 0;
        if (!stored || stored->result.failed())
            state.SkipWithError("the page was not stored");
        // Going stops the completion at its next statement.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewPageWhileCompleting)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
