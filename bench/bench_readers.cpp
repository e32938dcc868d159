// The page readers: markup to records for realistic pages, hostile pages that
// would make the lazy patterns backtrack without end, and storing a readings
// page into a database that already holds many readings.
#include "PortalPages.h"
#include "TempHome.h"
#include "logbook/ReadingsLog.h"
#include "readers/AgreementPageReader.h"
#include "readers/MarkupText.h"
#include "readers/MarkupWalker.h"
#include "readers/ReadingsPageReader.h"
#include "store/Database.h"

#include <benchmark/benchmark.h>

namespace {

using PortalPages::pageHead;
using PortalPages::readingsPage;
using PortalPages::readingsTable;

QString agreementRow(int n) {
    return QStringLiteral(
               "<tr class=\"odd\">\n<td class=\"address\"><a href=\"/et/electricity/agreement/"
               "details?id=%1\">Õismäe tee %1-15, Tallinn</a></td>\n<td>EL-%1</td>\n<td>25</td>\n"
               "<td>3x230V</td>\n<td><span class=\"package\">Börsipakett</span></td>\n"
               "<td>01.05.2024</td>\n<td>Jah</td>\n<td>Ei</td>\n<td><a href=\"/et/electricity/"
               "agreement/edit?id=%1\">Muuda</a></td>\n</tr>\n")
        .arg(n);
}

QString agreementPage(qsizetype bytes) {
    QString page = pageHead() + QStringLiteral("<table class=\"data account_table\"><thead><tr>"
                                               "<th>Tarbimiskoht</th><th>Leping</th></tr></thead>"
                                               "<tbody>\n");
    for (int n = 1; page.toUtf8().size() < bytes - 400; n += 1)
        page += agreementRow(n);
    return page + QStringLiteral("</tbody></table></div>");
}

QString readingsPageOfSize(qsizetype bytes) {
    QString page = pageHead();
    for (int m = 0; page.toUtf8().size() < bytes; ++m)
        page += readingsTable(QString::number(m), QStringLiteral("05.03.2024"), 3, m);
    return page;
}

// ---------------------------------------------------------------- markup to records

void BM_AgreementPage200KB(benchmark::State& state) {
    const QString page = agreementPage(200 * 1024);
    const auto bytes = page.toUtf8().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(AgreementPageReader::readAccountTables(page));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["contracts"] =
        static_cast<double>(AgreementPageReader::readAccountTables(page).size());
}
BENCHMARK(BM_AgreementPage200KB)->Unit(benchmark::kMicrosecond);

void BM_ReadingsPage1MB(benchmark::State& state) {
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
    const MarkupText page(readingsPageOfSize(1024 * 1024));
    for (auto _ : state) {
        MarkupSearch search;
        MarkupWalker tables(MarkupPattern::table(), page.bytes(), search);
        int cells = 0;
        while (const std::optional<QByteArrayView> table = tables.next()) {
            MarkupWalker rows(MarkupPattern::row(), *table, search);
            while (const std::optional<QByteArrayView> row = rows.next()) {
                MarkupWalker cellWalk(MarkupPattern::cell(), *row, search);
                while (cellWalk.next())
                    ++cells;
            }
        }
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(state.iterations() * page.bytes().size());
}
BENCHMARK(BM_ReadingsPage1MBWalkOnly)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- hostile pages

constexpr qsizetype kHostileBytes = 4 * 1024 * 1024;

QString manyClosingAngles() {
    return QString(kHostileBytes, QLatin1Char('>'));
}

enum class Hostile { TableNeverCloses, RowNeverCloses, CellNeverCloses, SpanNeverCloses };

QString hostilePage(Hostile kind) {
    const QString good = readingsTable(QStringLiteral("1"), QStringLiteral("05.03.2024"), 2, 1);
    switch (kind) {
    case Hostile::TableNeverCloses:
        return good + QStringLiteral("<table class=\"readingsTable account_table\"") +
               manyClosingAngles();
    case Hostile::RowNeverCloses:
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
BENCHMARK(BM_HostileAgreementPage4MB)
    ->ArgName("kind")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// Where the platform refuses the JIT the interpreter runs, and only the search
// bound ends its backtracking.
void BM_HostileTableWalk4MBInterpreter(benchmark::State& state) {
    const MarkupPattern interpreted(MarkupPattern::kTable, MatchEngine::Interpreter);
    const MarkupText page(hostilePage(Hostile::TableNeverCloses));
    for (auto _ : state) {
        MarkupSearch search;
        MarkupWalker walker(interpreted, page.bytes(), search);
        while (walker.next())
            ;
        if (!walker.endedAtBound())
            state.SkipWithError("the walk did not end at its bound");
    }
    state.SetBytesProcessed(state.iterations() * page.bytes().size());
}
BENCHMARK(BM_HostileTableWalk4MBInterpreter)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- storing

constexpr int kStoredReadings = 100'000;
constexpr int kMeters = 20;
constexpr int kDisplays = 3;

// Readings of displays that the page does not name, as a database of some
// years of use holds them.
void fillReadings(Database& database, int count) {
    database.connection().executeDirect(
        QStringLiteral("execute block as declare i integer = 0; begin "
                       "while (i < %1) do begin "
                       "insert into readings (mdisplay_id, rddate, rdtype, reading) values "
                       "(1000000 + :i / 300, dateadd(mod(:i, 300) day to timestamp '2020-01-01'), "
                       "'päev', :i); "
                       "i = i + 1; end end")
            .arg(count));
    database.readings().setActive(false);
    database.readings().setActive(true);
}

struct StoreSetup {
    StoreSetup() {
        database.prepare();
        fillReadings(database, kStoredReadings);
    }
    StoreResult storePage(const QString& page) {
        return log.store(ReadingsPageReader::readMeterBlocks(page));
    }
    TempHome home;
    Database database{home.settings()};
    ReadingsLog log{database};
};

void BM_StoreReadingsPageFirstVisit(benchmark::State& state) {
    StoreSetup setup;
    int visit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString page = readingsPage(kMeters, kDisplays, QStringLiteral("V%1-").arg(visit++),
                                          QStringLiteral("05.03.2024"));
        state.ResumeTiming();
        const StoreResult result = setup.storePage(page);
        if (result.failed()) {
            state.SkipWithError(qPrintable(*result.failure));
            break;
        }
    }
}
BENCHMARK(BM_StoreReadingsPageFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StoreReadingsPageRepeatVisit(benchmark::State& state) {
    StoreSetup setup;
    const QString page =
        readingsPage(kMeters, kDisplays, QStringLiteral("R-"), QStringLiteral("05.03.2024"));
    setup.storePage(page);
    for (auto _ : state) {
        const StoreResult result = setup.storePage(page);
        if (result.addedRows != 0 || result.failed()) {
            state.SkipWithError("a repeat visit stored something");
            break;
        }
    }
}
BENCHMARK(BM_StoreReadingsPageRepeatVisit)->Unit(benchmark::kMillisecond);

} // namespace
