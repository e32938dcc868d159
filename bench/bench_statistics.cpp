// Reckonings, consumption and the export over a database of 100,000
// readings: 250 consumption points with one meter each, a day and a night
// display per meter, 200 monthly readings per display, and a price per kind
// changing every year.
#include "TempHome.h"
#include "logbook/CsvExport.h"
#include "logbook/ReckoningLog.h"
#include "logbook/ReckoningSource.h"
#include "store/Database.h"
#include "store/TransactionGuard.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// 250 points, each with two displays and 200 readings per display, give 250 × 2 × 200 = 100,000
// readings.
constexpr int kPoints = 250;
constexpr int kReadingsPerDisplay = 200;

// Everything is inserted by a single execute block on the server. Point p gets meter p and
// displays 2p−1 (day) and 2p (night), so point 250 ends at display 500. Month i reads i×150 by day
// and i×90 by night, zero-padded to six digits; month 3 is '000450' and '000270'. There are 18
// yearly prices per kind from 2008, and the price of year i is 0.1 + i/100 by day and 0.07 + i/100
// by night.
void fill(DatabaseConnection& connection) {
    connection.executeDirect(
        QStringLiteral(
            "execute block as declare p integer = 1; declare i integer; begin "
            "while (p <= %1) do begin "
            "insert into cp (id, addr, cpshash2, enpackage) values (:p, 'Koht ' || :p, :p, 'Üld'); "
            "insert into cp_meters (id, cp_id, meternr) values (:p, :p, 'M' || :p); "
            "insert into mdisplay (id, meter_id, displaynr, mrtype) values (2 * :p - 1, :p, "
            "'1.8.1', "
            "'päev'); "
            "insert into mdisplay (id, meter_id, displaynr, mrtype) values (2 * :p, :p, '1.8.2', "
            "'öö'); "
            "i = 0; while (i < %2) do begin "
            "insert into readings (mdisplay_id, rddate, rdtype, reading) values (2 * :p - 1, "
            "dateadd(:i month to timestamp '2008-01-05'), 'päev', lpad(:i * 150, 6, '0')); "
            "insert into readings (mdisplay_id, rddate, rdtype, reading) values (2 * :p, "
            "dateadd(:i month to timestamp '2008-01-05'), 'öö', lpad(:i * 90, 6, '0')); "
            "i = i + 1; end "
            "p = p + 1; end "
            "i = 0; while (i < 18) do begin "
            "insert into tariffs (package, tariff_code, tariff_type, valid_from, valid_until, "
            "price) "
            "values ('', 'päev ' || (2008 + :i), 'päev', dateadd(:i year to timestamp "
            "'2008-01-01'), dateadd(:i * 12 + 11 month to timestamp '2008-12-31'), 0.1 + :i / "
            "100.0); "
            "insert into tariffs (package, tariff_code, tariff_type, valid_from, valid_until, "
            "price) "
            "values ('', 'öö ' || (2008 + :i), 'öö', dateadd(:i year to timestamp '2008-01-01'), "
            "dateadd(:i * 12 + 11 month to timestamp '2008-12-31'), 0.07 + :i / 100.0); "
            "i = i + 1; end end")
            .arg(kPoints)
            .arg(kReadingsPerDisplay));
    // The rows above took explicit ids without the generators. Setting all three generators to
    // 500, the highest id used, keeps later ids from these generators off those rows.
    for (const char* generator : {"CP_ID_GEN", "CP_METERS_ID_GEN", "MDISPLAY_ID_GEN"})
        connection.executeDirect(QStringLiteral("SET GENERATOR %1 TO %2")
                                     .arg(QLatin1String(generator))
                                     .arg(2 * kPoints));
}

// Built once per benchmark run: it prepares an empty database in a temporary home, then fills it.
struct HundredThousandReadings {
    HundredThousandReadings() {
        database.prepare();
        fill(database.connection());
    }
    DatabaseConnection& connection() { return database.connection(); }
    // The commit makes the reckonings stay. A guard that is not committed rolls back when
    // destroyed, as the page benchmark relies on.
    ReckoningLog::Written refreshAll() {
        TransactionGuard transaction(connection());
        const ReckoningLog::Written written = ReckoningLog(connection()).refreshAll();
        transaction.commit();
        return written;
    }
    // The file as it is now, to come back to.
    void keep() {
        connection().close();
        QFile::remove(kept());
        QFile::copy(database.databasePath(), kept());
        connection().open();
    }
    // The live file is removed first for the same reason: QFile::copy would refuse to replace it.
    void restore() {
        connection().close();
        QFile::remove(database.databasePath());
        QFile::copy(kept(), database.databasePath());
        connection().open();
    }
    QString kept() const { return database.databasePath() + QStringLiteral(".kept"); }

    // `home` must stay declared before `database`, since members are built in declaration order
    // and `database` is built from `home.settings()`.
    TempHome home;
    Database database{home.settings()};
};

// A file an earlier version filled: readings and prices, no reckonings.
void BM_ReckoningsFromScratch_100000Readings(benchmark::State& state) {
    HundredThousandReadings db;
    // The copy is taken before any reckoning exists, so every restore returns to a file without
    // reckonings.
    db.keep();
    ReckoningLog::Written written;
    for (auto _ : state) {
        state.PauseTiming();
        // The restore is untimed, so each timed refreshAll starts from the same state. The
        // counters show the last run.
        db.restore();
        state.ResumeTiming();
        written = db.refreshAll();
    }
    state.counters["reckonings_added"] = written.added;
    state.counters["points"] = written.points;
}
// With a fixed iteration count the library calls the function once rather than calibrating with
// repeated calls, so the costly fill happens once.
BENCHMARK(BM_ReckoningsFromScratch_100000Readings)->Unit(benchmark::kMillisecond)->Iterations(3);

// The computation alone, nothing written.
void BM_ReckoningsComputedOnly_100000Readings(benchmark::State& state) {
    HundredThousandReadings db;
    size_t reckonings = 0;
    // A fresh source computes everything on each iteration, and none of it is stored. The count
    // kept is from the last iteration.
    for (auto _ : state)
        reckonings = ReckoningSource(db.connection()).compute(std::nullopt).reckonings.size();
    state.counters["reckonings"] = static_cast<double>(reckonings);
}
BENCHMARK(BM_ReckoningsComputedOnly_100000Readings)->Unit(benchmark::kMillisecond)->Iterations(3);

// Everything in step: read, computed, compared, nothing written.
void BM_ReckoningsAllInStep_100000Readings(benchmark::State& state) {
    HundredThousandReadings db;
    // This untimed first refresh brings the file in step. The timed ones then find nothing to
    // change, so rows_written should be 0.
    db.refreshAll();
    ReckoningLog::Written written;
    for (auto _ : state)
        written = db.refreshAll();
    state.counters["rows_written"] = written.added + written.updated + written.retired;
}
BENCHMARK(BM_ReckoningsAllInStep_100000Readings)->Unit(benchmark::kMillisecond)->Iterations(3);

// What every start pays on a file that is in step: the checks alone.
void BM_StartCheck_100000Readings(benchmark::State& state) {
    HundredThousandReadings db;
    db.refreshAll();
    for (auto _ : state) {
        // After the untimed refresh the check is expected to report false; a true result stops the
        // run with an error.
        if (ReckoningLog(db.connection()).completeAtStart())
            state.SkipWithError("the file was not in step");
    }
}
BENCHMARK(BM_StartCheck_100000Readings)->Unit(benchmark::kMillisecond)->Iterations(5);

// A new page of three meters with a day and a night display each: the call
// storing makes inside the page's transaction once the six readings are in.
void BM_KeepInStepOnePage_100000Readings(benchmark::State& state) {
    HundredThousandReadings db;
    db.refreshAll();
    // These are the day and night displays of points 1, 101 and 250: the first, a middle and the
    // last point.
    const std::vector<int> displays{1, 2, 201, 202, 499, 500};
    std::vector<ReckoningLog::NewReading> page;
    for (const int display : displays)
        page.push_back({display, QDate(2024, 10, 5)});
    ReckoningLog::Written written;
    for (auto _ : state) {
        state.PauseTiming();
        // The guard lives on the heap so that it can be destroyed mid-iteration with timing
        // paused. The six inserts are untimed as well.
        auto transaction = std::make_unique<TransactionGuard>(db.connection());
        for (const int display : displays) {
            db.connection().execute(
                QStringLiteral("insert into readings (mdisplay_id, rddate, reading) values "
                               "(:D, timestamp '2024-10-05', '999999')"),
                {{QStringLiteral("D"), display}});
        }
        state.ResumeTiming();
        // Only the refresh of the six displays is timed.
        written = ReckoningLog(db.connection()).refreshDisplays(page);
        state.PauseTiming();
        transaction.reset(); // rolled back: every iteration stores the same page
        state.ResumeTiming();
    }
    state.counters["reckonings_added"] = written.added;
}
BENCHMARK(BM_KeepInStepOnePage_100000Readings)->Unit(benchmark::kMillisecond)->Iterations(20);

// Each iteration writes into the same temporary folder, and the counters report the last export.
void BM_ExportCsv_100000Readings(benchmark::State& state) {
    HundredThousandReadings db;
    QTemporaryDir folder;
    CsvExport::Written written;
    for (auto _ : state)
        written = CsvExport(db.connection(), CsvFormat(QLatin1Char(';'), QLatin1Char(',')))
                      .writeTo(folder.path());
    state.counters["readings"] = written.readings;
    state.counters["reckonings"] = written.reckonings;
    state.counters["months"] = written.months;
}
BENCHMARK(BM_ExportCsv_100000Readings)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
