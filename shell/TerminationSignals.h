#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

// Turns a request to end the program from outside (SIGTERM, SIGINT, SIGHUP:
// a logout, a shutdown, Ctrl+C in a terminal) into a signal on the event
// loop. The browser engine catches these signals for a shutdown path of its
// own that this program does not run, so without this the program would
// ignore them. Create it after the browser engine has started. Only one may
// exist at a time.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Holds these signals back from the very start of the program until the
    // object exists: one arriving while the browser engine starts is handled
    // as soon as it can be, instead of killing the program on the spot.
    // Threads started meanwhile keep them held, so they reach the main thread.
    static void holdUntilHandled();

    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    // The number of the signal that asked (the first, when several came).
    void terminationRequested(int signalNumber);

private:
    void takeSignal();

    int m_sockets[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
};
