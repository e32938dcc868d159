// The database on a server beside the local file: storing a meter-reading page
// of 20 meters (3 displays each) on a first and on a repeat visit, and the
// start-up (Database::prepare), first and later. The server is one of the
// benchmark's own (PrivateFirebirdServer) on 127.0.0.1. Elapsed and CPU time
// are this process's; the counter server_cpu_ms is the server process's CPU
// time per iteration.
#include "BenchPages.h"
#include "PrivateFirebirdServer.h"
#include "StartUps.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/ReadingsLog.h"
#include "readers/ReadingsPageReader.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kMeters = 20;
constexpr int kDisplays = 3;
const QString kDate = QStringLiteral("05.03.2024");

// Chooses where a home's database lives: the local file, or the private server.
enum class Where { File, Server };

// A home of its own whose settings name the file or a database on the server.
std::unique_ptr<TempHome> homeFor(Where where, const PrivateFirebirdServer& server,
                                  const QString& database) {
    // For Where::File nothing is written, so the home's settings keep whatever database location
    // they have by default.
    auto home = std::make_unique<TempHome>();
    if (where == Where::Server) {
        const PrivateFirebirdServer::Login login = PrivateFirebirdServer::household();
        // The location is built from the server's data folder, the given name and ".fdb"; for
        // example "first-visit" gives <dataFolder>/first-visit.fdb, passed through
        // server.location.
        TestSupport::writeSetting(*home, QStringLiteral("database/location"),
                                  server.location(server.dataFolder() + QLatin1Char('/') +
                                                  database + QStringLiteral(".fdb")));
        TestSupport::writeSetting(*home, QStringLiteral("database/user"), login.user);
        TestSupport::writeSetting(*home, QStringLiteral("database/password"), login.password);
    }
    return home;
}

// The CPU time a process has used so far, in milliseconds.
double cpuMilliseconds(qint64 processId) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    // An unreadable stat file gives 0, which makes the server_cpu_ms counter meaningless rather
    // than failing the run.
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the command's closing parenthesis; utime and stime
    // are the 14th and 15th of the whole line.
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    // Splitting after the last ')' also copes with parentheses inside the command name. Index 0 is
    // then the 3rd field of the line, so the 14th and 15th fields are indexes 11 and 12.
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    // Clock ticks are turned into milliseconds: 250 ticks at 100 ticks per second gives 2500 ms.
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Counts the server's CPU time over the benchmark's iterations.
class ServerCpu {
public:
    // The starting figure is taken at construction, so any server work done before the object
    // exists is left out of the counter.
    explicit ServerCpu(const PrivateFirebirdServer& server)
        : m_processId(server.processId()), m_start(cpuMilliseconds(m_processId)) {}

    void report(benchmark::State& state) const {
        // kAvgIterations divides the difference by the iteration count: 600 ms over 5 iterations
        // reports 120.
        state.counters["server_cpu_ms"] = benchmark::Counter(cpuMilliseconds(m_processId) - m_start,
                                                             benchmark::Counter::kAvgIterations);
    }

private:
    qint64 m_processId;
    double m_start;
};

// Returns false after marking the benchmark as skipped, so callers leave their loop at once.
bool storeOrSkip(benchmark::State& state, ReadingsLog& log, const QString& page,
                 bool expectNothingAdded) {
    // The page is read inside the timed region, so the figure covers reading as well as storing.
    const StoreResult result = log.store(ReadingsPageReader::readMeterBlocks(page));
    if (result.failed()) {
        state.SkipWithError(qPrintable(*result.failure));
        return false;
    }
    if (expectNothingAdded && result.addedRows != 0) {
        state.SkipWithError("a repeat visit stored something");
        return false;
    }
    return true;
}

void storeFirstVisit(benchmark::State& state, Where where, const PrivateFirebirdServer& server) {
    const auto home = homeFor(where, server, QStringLiteral("first-visit"));
    Database database(home->settings());
    database.prepare(Database::MissingOnServer::Create);
    ReadingsLog log(database);
    const ServerCpu serverCpu(server);
    int visit = 0;
    for (auto _ : state) {
        // Building the page is not timed. The visit counter gives each page its own prefix ("V0-",
        // "V1-", ...), so every iteration offers rows that differ from those stored before.
        state.PauseTiming();
        const QString page = BenchPages::readingsPage(kMeters, kDisplays,
                                                      QStringLiteral("V%1-").arg(visit++), kDate);
        state.ResumeTiming();
        if (!storeOrSkip(state, log, page, false))
            break;
    }
    serverCpu.report(state);
}

void storeRepeatVisit(benchmark::State& state, Where where, const PrivateFirebirdServer& server) {
    const auto home = homeFor(where, server, QStringLiteral("repeat-visit"));
    Database database(home->settings());
    database.prepare(Database::MissingOnServer::Create);
    ReadingsLog log(database);
    const QString page = BenchPages::readingsPage(kMeters, kDisplays, QStringLiteral("R-"), kDate);
    // One untimed store fills the database first, so every timed iteration is a repeat visit that
    // must add no rows.
    if (!storeOrSkip(state, log, page, false))
        return;
    // Made after the first store, so that store's server CPU is not counted.
    const ServerCpu serverCpu(server);
    for (auto _ : state) {
        if (!storeOrSkip(state, log, page, true))
            break;
    }
    serverCpu.report(state);
}

void firstStart(benchmark::State& state, Where where, const PrivateFirebirdServer& server) {
    const ServerCpu serverCpu(server);
    // Each start gets a home of its own, named after the start's index, so no first start finds a
    // database left by another.
    StartUps::timeFirstStarts(state, [where, &server](int start) {
        return homeFor(where, server, QStringLiteral("first-start-%1").arg(start));
    });
    serverCpu.report(state);
}

void laterStart(benchmark::State& state, Where where, const PrivateFirebirdServer& server) {
    // A single home is shared by all the later starts.
    const auto home = homeFor(where, server, QStringLiteral("later-start"));
    const ServerCpu serverCpu(server);
    StartUps::timeLaterStarts(state, *home);
    serverCpu.report(state);
}

using Benchmark = void (*)(benchmark::State&, Where, const PrivateFirebirdServer&);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    PrivateFirebirdServer server;
    // If the server cannot be started, the program exits with 1 before any benchmark is
    // registered.
    if (!server.start()) {
        std::cerr << server.error().toStdString() << std::endl;
        return 1;
    }
    const std::pair<const char*, Where> places[] = {{"file", Where::File},
                                                    {"server", Where::Server}};
    // The third value fixes the iteration count; 0 leaves it to the library.
    const std::tuple<const char*, Benchmark, int> benchmarks[] = {
        {"BM_StoreReadingsPageFirstVisit", storeFirstVisit, 5},
        {"BM_StoreReadingsPageRepeatVisit", storeRepeatVisit, 0},
        {"BM_FirstStart", firstStart, 5},
        {"BM_LaterStart", laterStart, 10},
    };
    for (const auto& [name, run, iterations] : benchmarks) {
        for (const auto& [place, where] : places) {
            // Names such as "BM_FirstStart/server". The lambda holds server by reference, which
            // holds because server lives in main until after RunSpecifiedBenchmarks returns.
            benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(
                (std::string(name) + '/' + place).c_str(),
                [run, where, &server](benchmark::State& state) { run(state, where, server); });
            registered->Unit(benchmark::kMillisecond);
            if (iterations > 0)
                registered->Iterations(iterations);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
