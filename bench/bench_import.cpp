// Readings brought in from a spreadsheet file on the real path: the file on
// the disk read a line at a time, checked whole, then stored in one
// transaction with its reckonings. An export's readings.csv of 1,000 to
// 100,000 lines (a household's daily readings of five day/night meters over
// 27 years), and of a million lines (fifty such meters), read into an empty
// database, and a household's sheet of as many
// lines read into a database that knows its meters. Elapsed time is what
// the user waits for; CPU time and the machine's load stand beside it.
#include "LoopWatch.h"
#include "TempHome.h"
#include "logbook/CsvImport.h"
#include "store/Database.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr int kPoints = 5;
constexpr int kDisplays = 2;
// Days of readings a display has at most (27 years): a longer file has more
// points rather than readings of days no reading can have.
constexpr int kMostDays = 10'000;

int pointsFor(int lines) {
    return std::max(kPoints, lines / (kDisplays * kMostDays));
}

// Lines in the export's form: each point's meter with a day and a night
// display, a reading a day from 1995 on; a million lines are fifty points.
QByteArray exportLines(int lines) {
    QByteArray text = "tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit\r\n";
    const int points = pointsFor(lines);
    const int days = lines / (points * kDisplays);
    const QDate first(1995, 1, 1);
    for (int point = 0; point < points; ++point) {
        for (int display = 0; display < kDisplays; ++display) {
            for (int day = 0; day < days; ++day) {
                text += "Pikk " + QByteArray::number(point + 1) + ", Tartu;B-" +
                        QByteArray::number(point) + ";1.8." + QByteArray::number(display + 1) +
                        ";" + (display == 0 ? "päev" : "öö") + ";" +
                        first.addDays(day).toString(Qt::ISODate).toLatin1() + ";" +
                        QByteArray::number(100000 + day * (7 + display)) + "\r\n";
            }
        }
    }
    return text;
}

// The same readings as a household's sheet names them: meter, type, an
// Estonian date and a decimal comma.
QByteArray sheetLines(int lines) {
    QByteArray text = "arvesti;näidik;kuupäev;näit\n";
    const int days = lines / (kPoints * kDisplays);
    const QDate first(1995, 1, 1);
    for (int point = 0; point < kPoints; ++point) {
        for (int display = 0; display < kDisplays; ++display) {
            for (int day = 0; day < days; ++day) {
                text += "B-" + QByteArray::number(point) + ";" + (display == 0 ? "päev" : "öö") +
                        ";" + first.addDays(day).toString(QStringLiteral("dd.MM.yyyy")).toLatin1() +
                        ";" + QByteArray::number(100000 + day * (7 + display)) + ",5\n";
            }
        }
    }
    return text;
}

// An empty database file, built once and copied for every import.
class EmptyDatabase {
public:
    EmptyDatabase() {
        QDir().mkpath(m_home.dataFolder());
        Database(m_home.settings()).prepare();
        m_file = m_home.databasePath() + QStringLiteral(".empty");
        QFile::copy(m_home.databasePath(), m_file);
    }
    const TempHome& home() const { return m_home; }
    // A fresh copy where the home's program looks for it.
    std::unique_ptr<Database> fresh() {
        QFile::remove(m_home.databasePath());
        QFile::copy(m_file, m_home.databasePath());
        return std::make_unique<Database>(m_home.settings());
    }

private:
    TempHome m_home;
    QString m_file;
};

// The lines as a file of the home's own, as the user picks one.
class SheetFile {
public:
    SheetFile(const TempHome& home, const QString& name, const QByteArray& bytes)
        : m_path(home.dataFolder() + QLatin1Char('/') + name) {
        QDir().mkpath(home.dataFolder());
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

void importInto(Database& database, const QString& file, benchmark::State& state) {
    // The user's word is given, as --yes gives it: new points and meters are made.
    const CsvImport::Outcome outcome =
        CsvImport(database, CsvImport::Consent::Given).importFile(file);
    if (!outcome.stored())
        state.SkipWithError(qPrintable(outcome.refused.front().reason));
    else if (outcome.added != outcome.lines)
        state.SkipWithError("not every line was stored");
}

// The process's peak resident memory so far, in MiB: the figure an import
// must stay under, shown beside its time (it never falls, so it tells about
// the largest import run before it).
double peakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ExportIntoEmptyDatabase(benchmark::State& state) {
    EmptyDatabase empty;
    const SheetFile sheet(empty.home(), QStringLiteral("readings.csv"),
                          exportLines(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Database> database = empty.fresh();
        database->prepare();
        state.ResumeTiming();
        importInto(*database, sheet.path(), state);
    }
    state.counters["lines"] = static_cast<double>(state.range(0));
    state.counters["peak_MiB"] = peakMemoryMiB();
    state.counters["load"] = LoopWatch::machineLoad();
}

void BM_SheetIntoKnownMeters(benchmark::State& state) {
    EmptyDatabase empty;
    const SheetFile sheet(empty.home(), QStringLiteral("sheet.csv"),
                          sheetLines(static_cast<int>(state.range(0))));
    // The meters and displays, each with one reading before the sheet's.
    QByteArray known = "tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit\n";
    for (int point = 0; point < kPoints; ++point) {
        for (int display = 0; display < kDisplays; ++display)
            known += "Pikk " + QByteArray::number(point + 1) + ", Tartu;B-" +
                     QByteArray::number(point) + ";1.8." + QByteArray::number(display + 1) + ";" +
                     (display == 0 ? "päev" : "öö") + ";1994-12-01;99000\n";
    }
    const SheetFile knownSheet(empty.home(), QStringLiteral("known.csv"), known);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Database> database = empty.fresh();
        database->prepare();
        importInto(*database, knownSheet.path(), state);
        state.ResumeTiming();
        importInto(*database, sheet.path(), state);
    }
    state.counters["lines"] = static_cast<double>(state.range(0));
    state.counters["load"] = LoopWatch::machineLoad();
}

} // namespace

BENCHMARK(BM_ExportIntoEmptyDatabase)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
// A million lines (48 MB), the size the import is held to: once, as it
// takes a minute or more.
BENCHMARK(BM_ExportIntoEmptyDatabase)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_SheetIntoKnownMeters)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
