// The program as a whole: how long it takes to come up, what it weighs with
// the browser engine's helper processes, and how long a meter-reading page
// takes from its finished load to its rows being committed.
#include "ProgramUnderTest.h"
#include "logbook/Logbook.h"
#include "shell/MainWindow.h"
#include "store/Database.h"
#include "store/DatabaseEngine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr auto kStartChild = "--start-child";
constexpr auto kShownChild = "--shown-child";
constexpr auto kBareChild = "--bare-child";

// Says "shown" and the process's own CPU milliseconds when the window is
// first exposed on the screen, which is when the user sees it.
class ShownReporter : public QObject {
public:
    explicit ShownReporter(QWidget& window) {
        window.winId();
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !m_said &&
            static_cast<QWindow*>(watched)->isExposed()) {
            m_said = true;
            rusage used{};
            getrusage(RUSAGE_SELF, &used);
            const double cpuMs = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 +
                                 (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
            QTextStream(stdout) << "shown " << cpuMs << Qt::endl;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool m_said = false;
};

// The program as main() puts it together, until its window is seen.
int shownChild(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("voltiva"));
    QApplication application(argc, argv);
    const DatabaseEngine engine;
    const Settings settings;
    auto logbook = std::make_unique<Logbook>(settings);
    auto window = std::make_unique<MainWindow>(settings, *logbook);
    const ShownReporter reporter(*window);
    window->start();
    const int result = QApplication::exec();
    window.reset();
    logbook.reset();
    return result;
}

// What the program is measured against: a bare window holding a browser.
int bareChild(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QWebEngineView(&window));
    window.resize(1280, 720);
    const ShownReporter reporter(window);
    window.show();
    return QApplication::exec();
}

// The start of main(), up to the shown window with its database ready. It
// reports and leaves; the parent times it from before the process started.
int startChild(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("voltiva"));
    QApplication application(argc, argv);
    const DatabaseEngine engine;
    const Settings settings;
    auto logbook = std::make_unique<Logbook>(settings);
    auto window = std::make_unique<MainWindow>(settings, *logbook);
    bool ready = false;
    QObject::connect(logbook.get(), &Logbook::prepared, [&] {
        QCoreApplication::processEvents();
        ready = window->isVisible();
        QCoreApplication::exit(0);
    });
    QObject::connect(logbook.get(), &Logbook::startFailed, [] { QCoreApplication::exit(1); });
    window->start();
    QApplication::exec();
    QTextStream(stdout) << (ready ? "ready" : "failed") << Qt::endl;
    window.reset();
    logbook.reset();
    return ready ? 0 : 1;
}

// A start address of the user's own: without one the program asks for it.
void giveStartAddress(const TempHome& home) {
    TestSupport::writeSetting(home, QStringLiteral("portal/startAddress"),
                              QStringLiteral("http://127.0.0.1:9/et/home/start"));
}

// Seconds from starting the child in that mode until it said its first line,
// which goes to said.
double timeChild(const char* mode, QByteArray* said) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QString::fromLatin1(mode)});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start();
    while (!said->contains('\n') && child.waitForReadyRead(60000))
        *said += child.readAllStandardOutput();
    const double seconds = clock.nsecsElapsed() / 1e9;
    child.waitForFinished(60000);
    return seconds;
}

// Seconds from starting the program until it reports a shown window.
double timeStart(QString* failure) {
    QByteArray said;
    const double seconds = timeChild(kStartChild, &said);
    if (!said.startsWith("ready"))
        *failure = QStringLiteral("the program did not come up: ") + QString::fromUtf8(said);
    return seconds;
}

// The time to a window seen, as whole processes: the program at a later
// start against a bare window with a browser. Offscreen, no window manager
// takes part.
void timeWindowShown(benchmark::State& state, const char* mode) {
    TempHome home;
    giveStartAddress(home);
    QByteArray said;
    timeChild(mode, &said);
    double cpuTotal = 0;
    for (auto _ : state) {
        said.clear();
        state.SetIterationTime(timeChild(mode, &said));
        if (!said.startsWith("shown ")) {
            state.SkipWithError("no window was shown");
            break;
        }
        // The child's own CPU time until then.
        cpuTotal += said.mid(6).trimmed().toDouble();
    }
    state.counters["cpu_ms"] = cpuTotal / static_cast<double>(state.iterations());
}

void BM_WindowShown_Program(benchmark::State& state) {
    timeWindowShown(state, kShownChild);
}
BENCHMARK(BM_WindowShown_Program)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_WindowShown_BareBrowserWindow(benchmark::State& state) {
    timeWindowShown(state, kBareChild);
}
BENCHMARK(BM_WindowShown_BareBrowserWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

void BM_StartUntilShown_FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        TempHome home;
        giveStartAddress(home);
        QString failure;
        state.SetIterationTime(timeStart(&failure));
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
    }
}
BENCHMARK(BM_StartUntilShown_FirstStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_StartUntilShown_LaterStart(benchmark::State& state) {
    TempHome home;
    giveStartAddress(home);
    QString failure;
    timeStart(&failure);
    for (auto _ : state) {
        state.SetIterationTime(timeStart(&failure));
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
    }
}
BENCHMARK(BM_StartUntilShown_LaterStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Memory of a process and of every process below it, in kB: resident set
// size, and the proportional set size that shares common pages out fairly.
struct TreeMemory {
    qint64 rssKb = 0;
    qint64 pssKb = 0;
    int processes = 0;
};

QList<int> childrenOf(int pid) {
    QList<int> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : file.readAll().split(' ')) {
            if (!child.trimmed().isEmpty())
                children << child.trimmed().toInt();
        }
    }
    return children;
}

qint64 rollupValue(const QByteArray& rollup, const QByteArray& name) {
    const qsizetype at = rollup.indexOf("\n" + name + ":");
    if (at < 0)
        return 0;
    return rollup.mid(at + name.size() + 2).trimmed().split(' ').value(0).toLongLong();
}

void addMemory(int pid, TreeMemory& memory) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (rollup.open(QIODevice::ReadOnly)) {
        const QByteArray text = "\n" + rollup.readAll();
        memory.rssKb += rollupValue(text, "Rss");
        memory.pssKb += rollupValue(text, "Pss");
        ++memory.processes;
    }
    for (const int child : childrenOf(pid))
        addMemory(child, memory);
}

void BM_MemoryWithAgreementPageShown(benchmark::State& state) {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    if (!program.start() || !program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath))) {
        state.SkipWithError("the agreement page was not shown");
        return;
    }
    QTest::qWait(1000);
    TreeMemory memory;
    for (auto _ : state) {
        memory = {};
        addMemory(static_cast<int>(::getpid()), memory);
    }
    state.counters["tree_rss_MB"] = memory.rssKb / 1024.0;
    state.counters["tree_pss_MB"] = memory.pssKb / 1024.0;
    state.counters["processes"] = memory.processes;
}
BENCHMARK(BM_MemoryWithAgreementPageShown)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the finished load of the meter-reading page until the inspection that
// stored its rows has ended. First visit: every row is new.
void BM_ReadingsPageLoadToCommit_FirstVisit(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ProgramUnderTest program;
        program.writeSetting(QStringLiteral("haslogpermission"), 1);
        if (!program.start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        QElapsedTimer clock;
        QObject::connect(child<QWebEngineView>(*program.window, "wb")->page(),
                         &QWebEnginePage::loadFinished, [&clock] { clock.start(); });
        child<QWebEngineView>(*program.window, "wb")
            ->load(program.portal.url(QString::fromLatin1(ProgramUnderTest::kCountPath)));
        const bool done = program.waitForInspection(
            program.portal.url(QString::fromLatin1(ProgramUnderTest::kCountPath)).toString());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!done || program.count(QStringLiteral("readings")) != 4)
            state.SkipWithError("the readings were not stored");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadingsPageLoadToCommit_FirstVisit)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The 20-second poll on the same page: read again, nothing new to store.
void BM_ReadingsPageInspection_RepeatVisit(benchmark::State& state) {
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    const QString address =
        program.portal.url(QString::fromLatin1(ProgramUnderTest::kCountPath)).toString();
    if (!program.start() || !program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath))) {
        state.SkipWithError("the readings page was not shown");
        return;
    }
    child<QTimer>(*program.window, "Timer1")->stop();
    for (auto _ : state) {
        program.window->pageMonitor().poll();
        if (!program.waitForInspection(address)) {
            state.SkipWithError("the inspection did not end");
            return;
        }
    }
    if (program.count(QStringLiteral("readings")) != 4)
        state.SkipWithError("the repeat visits stored something");
}
BENCHMARK(BM_ReadingsPageInspection_RepeatVisit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], kStartChild) == 0)
        return startChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], kShownChild) == 0)
        return shownChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], kBareChild) == 0)
        return bareChild(argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
