#pragma once

#include <functional>

class Logbook;
namespace benchmark {
class State;
}

// The window's event loop while long work runs elsewhere: a timer on the
// loop's thread that wants to run every millisecond notes the longest gap
// between its turns. Times are elapsed; the process's CPU time and the
// machine's load stand beside them, for figures taken on a shared machine.
namespace LoopWatch {

struct Watched {
    double longestStallMs = 0;
    double elapsedS = 0;
    double cpuS = 0;
    // The window thread's own CPU time within its longest stall: near the
    // stall, the thread was busy; near zero, it waited for a core the
    // machine's other work held.
    double stallCpuMs = 0;
};

double processCpuSeconds();
// The CPU time of the thread that asks.
double threadCpuMs();
// The machine's load over the last minute, as /proc/loadavg gives it.
double machineLoad();
// Turns the event loop until done() holds, after start().
Watched watchUntil(const std::function<void()>& start, const std::function<bool()>& done);
// The iteration's elapsed time; its CPU time and load as counters, and the
// longest stall of the iterations so far with the window's CPU time in it.
void report(benchmark::State& state, const Watched& watched);
// Prepares the logbook while the loop turns; false when its start failed.
bool prepare(Logbook& logbook);

} // namespace LoopWatch
