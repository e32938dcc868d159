// The page readers: markup to records for realistic pages, and hostile pages
// that would make the lazy patterns backtrack without end.
#include "BenchPages.h"
#include "readers/AgreementPageReader.h"
#include "readers/MarkupText.h"
#include "readers/MarkupWalker.h"
#include "readers/ReadingsPageReader.h"

#include <benchmark/benchmark.h>

namespace {

using namespace BenchPages;

// ---------------------------------------------------------------- markup to records

void BM_AgreementPage200KB(benchmark::State& state) {
    // The page is built once, outside the timed loop, so only readAccountTables is measured. bytes
    // is its UTF-8 size, so the reported throughput counts UTF-8 bytes rather than QString
    // characters.
    const QString page = agreementPage(200 * 1024);
    const auto bytes = page.toUtf8().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(AgreementPageReader::readAccountTables(page));
    state.SetBytesProcessed(state.iterations() * bytes);
    // One extra read after the loop, not timed, gives the number of records found, so a fast
    // figure can be checked against the contracts actually read.
    state.counters["contracts"] =
        static_cast<double>(AgreementPageReader::readAccountTables(page).size());
}
BENCHMARK(BM_AgreementPage200KB)->Unit(benchmark::kMicrosecond);

void BM_ReadingsPage1MB(benchmark::State& state) {
    // As above but for the readings reader on a page of about 1 MB; the block count comes from one
    // untimed read after the loop.
    const QString page = readingsPageOfSize(1024 * 1024);
    const auto bytes = page.toUtf8().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadingsPageReader::readMeterBlocks(page));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["blocks"] =
        static_cast<double>(ReadingsPageReader::readMeterBlocks(page).size());
}
BENCHMARK(BM_ReadingsPage1MB)->Unit(benchmark::kMicrosecond);

// The three nested pattern walks alone (tables, rows, cells) over the same
// page, without any reading work: what the matcher itself allows.
void BM_ReadingsPage1MBWalkOnly(benchmark::State& state) {
    // The markup is wrapped once outside the loop; every walker scans views into page.bytes().
    const MarkupText page(readingsPageOfSize(1024 * 1024));
    for (auto _ : state) {
        // A fresh MarkupSearch is made per iteration and handed to the walkers at all three
        // levels.
        MarkupSearch search;
        MarkupWalker tables(MarkupPattern::table(), page.bytes(), search);
        int cells = 0;
        while (const std::optional<QByteArrayView> table = tables.next()) {
            // Each table view found becomes the whole input of the row walker, and each row that
            // of the cell walker, so every level scans only what the level above matched.
            MarkupWalker rows(MarkupPattern::row(), *table, search);
            while (const std::optional<QByteArrayView> row = rows.next()) {
                MarkupWalker cellWalk(MarkupPattern::cell(), *row, search);
                while (cellWalk.next())
                    ++cells;
            }
        }
        // The cell count goes to DoNotOptimize so the nested walks cannot be dropped as unused
        // work.
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(state.iterations() * page.bytes().size());
}
BENCHMARK(BM_ReadingsPage1MBWalkOnly)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- hostile pages

constexpr qsizetype kHostileBytes = 4 * 1024 * 1024;

// 4 MiB of '>' with no closing tag among them: the tail every hostile page puts after an opening
// that is left unclosed.
QString manyClosingAngles() {
    return QString(kHostileBytes, QLatin1Char('>'));
}

// The benchmarks cast state.range(0) to this type, so the order of the enumerators is the meaning
// of the arguments 0 to 3.
enum class Hostile { TableNeverCloses, RowNeverCloses, CellNeverCloses, SpanNeverCloses };

QString hostilePage(Hostile kind) {
    // Each hostile page begins with one well-formed readings table, so the readers have real
    // records before they reach the hostile tail.
    const QString good = readingsTable(QStringLiteral("1"), QStringLiteral("05.03.2024"), 2, 1);
    switch (kind) {
    case Hostile::TableNeverCloses:
        return good + QStringLiteral("<table class=\"readingsTable account_table\"") +
               manyClosingAngles();
    case Hostile::RowNeverCloses:
        // The table is closed after the tail, so the table pattern can match and the row inside it
        // is what stays open; the cell case closes both row and table the same way.
        return good + QStringLiteral("<table class=\"readingsTable account_table\"><tr") +
               manyClosingAngles() + QStringLiteral("</table>");
    case Hostile::CellNeverCloses:
        return good + QStringLiteral("<table class=\"readingsTable account_table\"><tr><td") +
               manyClosingAngles() + QStringLiteral("</tr></table>");
    case Hostile::SpanNeverCloses:
        return good +
               QStringLiteral("<table class=\"readingsTable\"><tr class=\"ba header\">"
                              "<th><span") +
               manyClosingAngles() + QStringLiteral("</tr></table>");
    }
    // Reached only for a value outside the four enumerators; it gives just the well-formed table.
    return good;
}

void BM_HostileReadingsPage4MB(benchmark::State& state) {
    const QString page = hostilePage(static_cast<Hostile>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadingsPageReader::readMeterBlocks(page));
    state.SetBytesProcessed(state.iterations() * page.toUtf8().size());
}
BENCHMARK(BM_HostileReadingsPage4MB)
    ->ArgName("kind")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);

void BM_HostileAgreementPage4MB(benchmark::State& state) {
    const QString page = hostilePage(static_cast<Hostile>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(AgreementPageReader::readAccountTables(page));
    state.SetBytesProcessed(state.iterations() * page.toUtf8().size());
}
// DenseRange(0, 2) runs the agreement reader over the first three kinds only, not the span case.
BENCHMARK(BM_HostileAgreementPage4MB)
    ->ArgName("kind")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// Where the platform refuses the JIT the interpreter runs, and only the search
// bound ends its backtracking.
void BM_HostileTableWalk4MBInterpreter(benchmark::State& state) {
    // The table pattern is built with the interpreter engine chosen explicitly, whatever the
    // platform allows.
    const MarkupPattern interpreted(MarkupPattern::kTable, MatchEngine::Interpreter);
    const MarkupText page(hostilePage(Hostile::TableNeverCloses));
    for (auto _ : state) {
        MarkupSearch search;
        MarkupWalker walker(interpreted, page.bytes(), search);
        while (walker.next())
            ;
        // Every iteration must end because of the search bound; any other end marks the benchmark
        // as failed with an error.
        if (!walker.endedAtBound())
            state.SkipWithError("the walk did not end at its bound");
    }
    state.SetBytesProcessed(state.iterations() * page.bytes().size());
}
BENCHMARK(BM_HostileTableWalk4MBInterpreter)->Unit(benchmark::kMillisecond);

} // namespace
