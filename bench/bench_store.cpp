// Start-up of the local store and the costs the page readers pay per row.
#include "TempHome.h"
#include "store/Tdmodule.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void fillReadings(Tdmodule& dm, int count) {
    dm.fbConnection.executeDirect(
        QStringLiteral("execute block as declare i integer = 0; begin "
                       "while (i < %1) do begin "
                       "insert into readings (mdisplay_id, rddate, rdtype, reading) values "
                       "(:i / 3 + 1, dateadd(:i / 3 day to timestamp '2000-01-01'), 'päev', :i); "
                       "i = i + 1; end end")
            .arg(count));
    dm.qryReadings.setActive(false);
    dm.qryReadings.setActive(true);
}

// A database of its own holding 100,000 readings, with the datasets open.
struct HundredThousandReadings {
    HundredThousandReadings() {
        dm.PrepareDatabase();
        fillReadings(dm, 100000);
    }
    TempHome home;
    Tdmodule dm;
};

const QStringList kReadingKey{QStringLiteral("MDISPLAY_ID"), QStringLiteral("RDDATE2"),
                              QStringLiteral("READING")};

void BM_FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto home = std::make_unique<TempHome>();
        auto dm = std::make_unique<Tdmodule>();
        state.ResumeTiming();
        dm->PrepareDatabase();
        state.PauseTiming();
        dm.reset();
        home.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LaterStartEmptyDatabase(benchmark::State& state) {
    TempHome home;
    Tdmodule(AppSettings{}).PrepareDatabase();
    for (auto _ : state) {
        Tdmodule dm;
        dm.PrepareDatabase();
    }
}
BENCHMARK(BM_LaterStartEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LocateAmong100000Readings(benchmark::State& state) {
    HundredThousandReadings db;
    Tdmodule& dm = db.dm;
    const QStringList& fields = kReadingKey;
    const QVariantList last{33334, QStringLiteral("06.04.2091"), QStringLiteral("99999")};
    // The first lookup builds the lookup table; it is timed on its own below.
    if (!dm.qryReadings.Locate(fields, last))
        state.SkipWithError("the last reading was not found");
    int key = 0;
    for (auto _ : state) {
        const QVariantList missing{++key, QStringLiteral("01.01.2000"), QStringLiteral("none")};
        benchmark::DoNotOptimize(dm.qryReadings.Locate(fields, missing));
        benchmark::DoNotOptimize(dm.qryReadings.Locate(fields, last));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_LocateAmong100000Readings)->Unit(benchmark::kMicrosecond);

void BM_FirstLocateAmong100000Readings(benchmark::State& state) {
    HundredThousandReadings db;
    Tdmodule& dm = db.dm;
    const QStringList& fields = kReadingKey;
    for (auto _ : state) {
        state.PauseTiming();
        dm.qryReadings.setActive(false);
        dm.qryReadings.setActive(true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(dm.qryReadings.Locate(fields, {1, "01.01.2000", "0"}));
    }
}
BENCHMARK(BM_FirstLocateAmong100000Readings)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReopenReadings100000(benchmark::State& state) {
    HundredThousandReadings db;
    Tdmodule& dm = db.dm;
    for (auto _ : state) {
        dm.qryReadings.setActive(false);
        dm.qryReadings.setActive(true);
    }
}
BENCHMARK(BM_ReopenReadings100000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AppendApplyCommitOneRow(benchmark::State& state) {
    TempHome home;
    Tdmodule dm;
    dm.PrepareDatabase();
    int n = 0;
    for (auto _ : state) {
        dm.fbConnection.StartTransaction();
        dm.cpMeters.Append();
        dm.cpMeters.FieldByName(QStringLiteral("CP_ID")).setAsInteger(1);
        dm.cpMeters.FieldByName(QStringLiteral("METERNR")).setAsString(QString::number(++n));
        dm.cpMeters.FieldByName(QStringLiteral("METERTYPE")).setAsString(QString());
        dm.cpMeters.FieldByName(QStringLiteral("DIGITS")).setAsInteger(0);
        dm.cpMeters.FieldByName(QStringLiteral("TFACTOR")).setAsInteger(0);
        dm.cpMeters.FieldByName(QStringLiteral("BARCODE")).setAsString(QString());
        dm.cpMeters.Post();
        dm.cpMeters.ApplyUpdates();
        dm.cpMeters.CommitUpdates();
        dm.fbConnection.Commit();
    }
}
BENCHMARK(BM_AppendApplyCommitOneRow)->Unit(benchmark::kMillisecond);

} // namespace
