// The local database on the real storing path, against histories of 1,000 to
// 1,000,000 readings: a first and a repeat visit of a 20-meter readings page,
// a later start until the grids hold what they show, a first start, and a
// meter's readings grid scrolled down.
// Elapsed time is what the user waits for; CPU time stands beside it.
#include "BenchPages.h"
#include "HistoryDatabase.h"
#include "TempHome.h"
#include "logbook/GridViews.h"
#include "logbook/ReadingsLog.h"
#include "readers/ReadingsPageReader.h"
#include "store/Database.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// A field of /proc/self/io or /proc/self/status, as a number.
qint64 procValue(const char* file, const QByteArray& name) {
    QFile proc(QString::fromLatin1(file));
    if (!proc.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : proc.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Write calls of the process: the engine writes its pages one call each.
qint64 writeCalls() {
    return procValue("/proc/self/io", "syscw");
}

void reportReadings(benchmark::State& state) {
    state.counters["readings"] = static_cast<double>(state.range(0));
}

void storePage(ReadingsLog& log, const QString& page, benchmark::State& state) {
    const StoreResult result = log.store(ReadingsPageReader::readMeterBlocks(page));
    if (result.failed())
        state.SkipWithError(qPrintable(*result.failure));
}

// The window shows the readings of the first meter, as after a start.
void showFirstMeter(GridViews& views) {
    RecordDataset& meters = views.meters();
    views.showReadingsOfMeter(
        meters.valueAt(0, meters.fieldIndex(QStringLiteral("ID"))).toLongLong());
}

void BM_FirstVisit(benchmark::State& state) {
    HistoryDatabase history(static_cast<int>(state.range(0)));
    Database database(history.home().settings());
    database.prepare();
    GridViews views(database.connection());
    views.reload();
    showFirstMeter(views);
    int visit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString page = HistoryDatabase::newReadingsPage(visit++);
        // Each visit is a new start of the program: nothing is remembered yet.
        ReadingsLog fresh(database);
        state.ResumeTiming();
        storePage(fresh, page, state);
        views.reload();
    }
    reportReadings(state);
}

void BM_RepeatVisit(benchmark::State& state) {
    HistoryDatabase history(static_cast<int>(state.range(0)));
    Database database(history.home().settings());
    database.prepare();
    ReadingsLog log(database);
    const QString page = HistoryDatabase::newReadingsPage(0);
    storePage(log, page, state);
    const qint64 writesBefore = writeCalls();
    for (auto _ : state)
        storePage(log, page, state);
    state.counters["write_calls"] = benchmark::Counter(
        static_cast<double>(writeCalls() - writesBefore), benchmark::Counter::kAvgIterations);
    reportReadings(state);
}

// From nothing open to the grids holding what the window shows first: the
// consumption points, the meters, the readings of the first meter.
void BM_LaterStart(benchmark::State& state) {
    HistoryDatabase history(static_cast<int>(state.range(0)));
    Database(history.home().settings()).prepare();
    qint64 rssAfterStart = 0;
    for (auto _ : state) {
        Database database(history.home().settings());
        database.prepare();
        GridViews views(database.connection());
        views.reload();
        showFirstMeter(views);
        benchmark::DoNotOptimize(views.readings().recordCount());
        rssAfterStart = procValue("/proc/self/status", "VmRSS");
    }
    state.counters["rss_MB"] = static_cast<double>(rssAfterStart) / 1024.0;
    reportReadings(state);
}

void BM_FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto home = std::make_unique<TempHome>();
        auto database = std::make_unique<Database>(home->settings());
        const qint64 writesBefore = writeCalls();
        state.ResumeTiming();
        database->prepare();
        state.PauseTiming();
        state.counters["write_calls"] = static_cast<double>(writeCalls() - writesBefore);
        database.reset();
        home.reset();
        state.ResumeTiming();
    }
}

// A page of 208 meter blocks, all new, against 14,000 stored readings.
void BM_BigPageFirstVisit(benchmark::State& state) {
    HistoryDatabase history(14'000);
    Database database(history.home().settings());
    database.prepare();
    GridViews views(database.connection());
    views.reload();
    showFirstMeter(views);
    int visit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString page = BenchPages::readingsPage(208, 3, QStringLiteral("B%1-").arg(visit++),
                                                      QStringLiteral("05.03.2026"));
        ReadingsLog log(database);
        state.ResumeTiming();
        storePage(log, page, state);
        views.reload();
    }
}

// The readings grid of the first meter opened and scrolled three pages down,
// as the window reads them.
void BM_ReadingsGridFourPages(benchmark::State& state) {
    HistoryDatabase history(static_cast<int>(state.range(0)));
    Database database(history.home().settings());
    database.prepare();
    for (auto _ : state) {
        GridViews views(database.connection());
        views.reload();
        showFirstMeter(views);
        for (int page = 0; page < 3; ++page)
            views.readings().fetchMore();
        benchmark::DoNotOptimize(views.readings().recordCount());
    }
    reportReadings(state);
}

void historySizes(benchmark::internal::Benchmark* benchmark) {
    for (const int readings : {1'000, 10'000, 100'000, 1'000'000})
        benchmark->Arg(readings);
}

} // namespace

BENCHMARK(BM_FirstVisit)->Apply(historySizes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadingsGridFourPages)
    ->Apply(historySizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_RepeatVisit)->Apply(historySizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaterStart)->Apply(historySizes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BigPageFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(3);
