// Start-up of the local store and the costs the page readers pay per row.
#include "StartUps.h"
#include "TempHome.h"
#include "store/Database.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void fillReadings(Database& database, int count) {
    database.connection().executeDirect(
        QStringLiteral("execute block as declare i integer = 0; begin "
                       "while (i < %1) do begin "
                       "insert into readings (mdisplay_id, rddate, rdtype, reading) values "
                       "(:i / 3 + 1, dateadd(:i / 3 day to timestamp '2000-01-01'), 'päev', :i); "
                       "i = i + 1; end end")
            .arg(count));
    database.readings().setActive(false);
    database.readings().setActive(true);
}

// A database of its own holding 100,000 readings, with the datasets open.
struct HundredThousandReadings {
    HundredThousandReadings() {
        database.prepare();
        fillReadings(database, 100000);
    }
    TempHome home;
    Database database{home.settings()};
};

const QStringList kReadingKey{QStringLiteral("MDISPLAY_ID"), QStringLiteral("RDDATE2"),
                              QStringLiteral("READING")};

void BM_FirstStart(benchmark::State& state) {
    StartUps::timeFirstStarts(state, [](int) { return std::make_unique<TempHome>(); });
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LaterStartEmptyDatabase(benchmark::State& state) {
    const TempHome home;
    StartUps::timeLaterStarts(state, home);
}
BENCHMARK(BM_LaterStartEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LocateAmong100000Readings(benchmark::State& state) {
    HundredThousandReadings db;
    Database& database = db.database;
    const QStringList& fields = kReadingKey;
    const QVariantList last{33334, QStringLiteral("06.04.2091"), QStringLiteral("99999")};
    // The first lookup builds the lookup table; it is timed on its own below.
    if (!database.readings().locate(fields, last))
        state.SkipWithError("the last reading was not found");
    int key = 0;
    for (auto _ : state) {
        const QVariantList missing{++key, QStringLiteral("01.01.2000"), QStringLiteral("none")};
        benchmark::DoNotOptimize(database.readings().locate(fields, missing));
        benchmark::DoNotOptimize(database.readings().locate(fields, last));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_LocateAmong100000Readings)->Unit(benchmark::kMicrosecond);

void BM_FirstLocateAmong100000Readings(benchmark::State& state) {
    HundredThousandReadings db;
    Database& database = db.database;
    const QStringList& fields = kReadingKey;
    for (auto _ : state) {
        state.PauseTiming();
        database.readings().setActive(false);
        database.readings().setActive(true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(database.readings().locate(fields, {1, "01.01.2000", "0"}));
    }
}
BENCHMARK(BM_FirstLocateAmong100000Readings)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReopenReadings100000(benchmark::State& state) {
    HundredThousandReadings db;
    Database& database = db.database;
    for (auto _ : state) {
        database.readings().setActive(false);
        database.readings().setActive(true);
    }
}
BENCHMARK(BM_ReopenReadings100000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AppendApplyCommitOneRow(benchmark::State& state) {
    TempHome home;
    Database database(home.settings());
    database.prepare();
    int n = 0;
    for (auto _ : state) {
        database.connection().startTransaction();
        database.meters().append();
        database.meters().field(QStringLiteral("CP_ID")).setAsInteger(1);
        database.meters().field(QStringLiteral("METERNR")).setAsString(QString::number(++n));
        database.meters().field(QStringLiteral("METERTYPE")).setAsString(QString());
        database.meters().field(QStringLiteral("DIGITS")).setAsInteger(0);
        database.meters().field(QStringLiteral("TFACTOR")).setAsInteger(0);
        database.meters().field(QStringLiteral("BARCODE")).setAsString(QString());
        database.meters().post();
        database.meters().applyUpdates();
        database.meters().commitUpdates();
        database.connection().commit();
    }
}
BENCHMARK(BM_AppendApplyCommitOneRow)->Unit(benchmark::kMillisecond);

} // namespace
