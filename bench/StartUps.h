#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

class TempHome;

// The start-up of the store (Database::prepare) as the benchmarks time it,
// wherever the home's settings put the database.
namespace StartUps {

// A new database each iteration, made with its whole schema; the home is made,
// and the database closed, outside the timing.
void timeFirstStarts(benchmark::State& state,
                     const std::function<std::unique_ptr<TempHome>(int start)>& newHome);
// The database the home names, made before: opened and closed again.
void timeLaterStarts(benchmark::State& state, const TempHome& home);

} // namespace StartUps
