/*
 * Times Database::prepare alone, for fresh homes or one reopened database. Making the home and
 * closing the database stay untimed.
 */
#include "StartUps.h"

#include "TempHome.h"
#include "store/Database.h"

void StartUps::timeFirstStarts(benchmark::State& state,
                               const std::function<std::unique_ptr<TempHome>(int start)>& newHome) {
    int start = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TempHome> home = newHome(start++);
        // Constructed outside the timing, so only prepare is measured.
        auto database = std::make_unique<Database>(home->settings());
        state.ResumeTiming();
        database->prepare();
        state.PauseTiming();
        database.reset();
        home.reset();
        state.ResumeTiming();
    }
}

void StartUps::timeLaterStarts(benchmark::State& state, const TempHome& home) {
    // This untimed first run makes the database, so every timed run opens an existing one.
    Database(home.settings()).prepare();
    for (auto _ : state) {
        Database database(home.settings());
        database.prepare();
    }
}
