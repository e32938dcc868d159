// Readings brought in from a spreadsheet file on the real storing path: an
// export's readings.csv of 1,000 to 100,000 lines read into an empty
// database, and a household's sheet of as many lines read into a database
// that knows its meters. Each import is checked whole and stored in one
// transaction with its reckonings. Elapsed time is what the user waits for;
// CPU time stands beside it.
#include "TempHome.h"
#include "logbook/CsvImport.h"
#include "store/Database.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kPoints = 5;
constexpr int kDisplays = 2;

// Lines in the export's form: each point's meter with a day and a night
// display, a reading a day from 1995 on.
QByteArray exportLines(int lines) {
    QByteArray text = "tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit\r\n";
    const int days = lines / (kPoints * kDisplays);
    const QDate first(1995, 1, 1);
    for (int point = 0; point < kPoints; ++point) {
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
        Database(m_home.settings()).prepare();
        m_file = m_home.databasePath() + QStringLiteral(".empty");
        QFile::copy(m_home.databasePath(), m_file);
    }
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

void importInto(Database& database, const QByteArray& bytes, benchmark::State& state) {
    // The user's word is given, as --yes gives it: new points and meters are made.
    const CsvImport::Outcome outcome =
        CsvImport(database, CsvImport::Consent::Given).importBytes(bytes);
    if (!outcome.stored())
        state.SkipWithError(qPrintable(outcome.refused.front().reason));
    else if (outcome.added != outcome.lines)
        state.SkipWithError("not every line was stored");
}

void BM_ExportIntoEmptyDatabase(benchmark::State& state) {
    EmptyDatabase empty;
    const QByteArray bytes = exportLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Database> database = empty.fresh();
        database->prepare();
        state.ResumeTiming();
        importInto(*database, bytes, state);
    }
    state.counters["lines"] = static_cast<double>(state.range(0));
}

void BM_SheetIntoKnownMeters(benchmark::State& state) {
    EmptyDatabase empty;
    const QByteArray bytes = sheetLines(static_cast<int>(state.range(0)));
    // The meters and displays, each with one reading before the sheet's.
    QByteArray known = "tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit\n";
    for (int point = 0; point < kPoints; ++point) {
        for (int display = 0; display < kDisplays; ++display)
            known += "Pikk " + QByteArray::number(point + 1) + ", Tartu;B-" +
                     QByteArray::number(point) + ";1.8." + QByteArray::number(display + 1) + ";" +
                     (display == 0 ? "päev" : "öö") + ";1994-12-01;99000\n";
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Database> database = empty.fresh();
        database->prepare();
        importInto(*database, known, state);
        state.ResumeTiming();
        importInto(*database, bytes, state);
    }
    state.counters["lines"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_ExportIntoEmptyDatabase)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_SheetIntoKnownMeters)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
