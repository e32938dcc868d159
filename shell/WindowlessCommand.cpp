#include "WindowlessCommand.h"

#include "TerminationSignals.h"
#include "store/DatabaseError.h"

#include <QEventLoop>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <memory>

namespace {

// Work asked to stop gives up at its next step, well within this; past it the
// process ends without it, and the engine recovers as after a crash: what was
// not committed was never stored.
constexpr int kGiveUpWithinMs = 1500;
// An exception no command catches: no command's exit code says it.
constexpr int kWorkFailed = 1;

} // namespace

int WindowlessCommand::failWith(const QString& message, int code) {
    QTextStream(stderr) << message << Qt::endl;
    return code;
}

int WindowlessCommand::failWith(const QString& message, const DatabaseError& error, int code) {
    if (error.isStop())
        return code;
    return failWith(message + QLatin1Char('\n') + error.message(), code);
}

// Signals are held back while the work's thread starts (main() holds them
// from the start), so that it and the engine's threads keep them held and
// only this thread takes them.
int WindowlessCommand::runStoppable(const std::function<int(const StopRequest&)>& work) {
    TerminationSignals::holdUntilHandled();
    const StopRequest stop;
    int result = 0;
    std::unique_ptr<QThread> worker(QThread::create([&work, &stop, &result] {
        try {
            result = work(stop);
        } catch (const std::exception& error) {
            result = failWith(QString::fromUtf8(error.what()), kWorkFailed);
        }
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    int signalNumber = 0;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested,
                     [&stop, &signalNumber](int number) {
                         if (signalNumber != 0)
                             return;
                         signalNumber = number;
                         stop.request();
                         QTimer::singleShot(kGiveUpWithinMs,
                                            [number] { std::_Exit(128 + number); });
                     });
    loop.exec();
    worker->wait();
    return signalNumber != 0 ? 128 + signalNumber : result;
}
