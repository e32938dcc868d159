// A backup as the program makes it: written by the engine's service manager,
// restored into a temporary file and its tables' rows counted against the
// database's; for a household's real history (a few thousand readings) and
// for 100,000 readings. Elapsed time is what the user waits for (in the
// background); CPU time stands beside it.
#include "HistoryDatabase.h"
#include "files/BackupWriter.h"
#include "store/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_BackupAndCheck(benchmark::State& state) {
    HistoryDatabase history(static_cast<int>(state.range(0)));
    Database database(history.home().settings());
    database.openExisting();
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("voltiva-2026-12-17.fbk"));
    for (auto _ : state) {
        BackupWriter(history.home().settings(), database.connection(), database.databasePath())
            .write(file);
    }
    state.counters["readings"] = static_cast<double>(state.range(0));
    state.counters["database MB"] =
        static_cast<double>(QFileInfo(database.databasePath()).size()) / 1e6;
    state.counters["backup MB"] = static_cast<double>(QFileInfo(file).size()) / 1e6;
}

} // namespace

BENCHMARK(BM_BackupAndCheck)
    ->Arg(3000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
