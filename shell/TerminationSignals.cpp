/*
 * Turns SIGTERM, SIGINT and SIGHUP into a Qt signal by the self-pipe pattern: the handler writes
 * the signal number as one byte into a nonblocking socket pair, and a QSocketNotifier on the other
 * end runs takeSignal on the event loop, which drains the socket and emits the first number. The
 * handler reaches the socket only through signalSocket, which the constructor sets before
 * installing handlers and the destructor clears after restoring the defaults. holdUntilHandled
 * blocks the signals in the calling thread; the constructor unblocks them once the handler is in
 * place. Elsewhere than Unix every member does nothing.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX
namespace {

// A signal handler may only write to a descriptor; it reaches the object
// through this one, the writing end of the object's socket pair.
volatile std::sig_atomic_t signalSocket = -1;

void noteSignal(int number) {
    // Read once, so the check and the write use the same descriptor.
    const int socket = signalSocket;
    if (socket < 0)
        return;
    const auto byte = static_cast<char>(number);
    // The socket is nonblocking: when it is full the byte is dropped rather than stalling the
    // handler, and the bytes already waiting still wake the notifier.
    [[maybe_unused]] const ssize_t written = ::write(socket, &byte, 1);
}

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t terminationSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int number : kSignals)
        sigaddset(&set, number);
    return set;
}

} // namespace

void TerminationSignals::holdUntilHandled() {
    const sigset_t set = terminationSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // On failure no handler is installed and the signals stay blocked.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_sockets) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_sockets[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::takeSignal);
    // Published before the handlers are installed, so a handler that runs never finds -1.
    signalSocket = m_sockets[0];
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls a signal interrupts carry on instead of failing.
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
    // A signal held back until now is handled from here on.
    const sigset_t set = terminationSignalSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (m_sockets[0] < 0)
        return;
    for (const int number : kSignals)
        ::signal(number, SIG_DFL);
    // Default handlers are back before the descriptor is cleared and closed, so no handler writes
    // to a closed socket.
    signalSocket = -1;
    m_notifier.reset();
    ::close(m_sockets[0]);
    ::close(m_sockets[1]);
}

void TerminationSignals::takeSignal() {
    char bytes[16];
    int first = 0;
    ssize_t count = 0;
    // Reads until the socket is empty (read fails on the nonblocking socket) and keeps only the
    // first byte of the first batch.
    while ((count = ::read(m_sockets[1], bytes, sizeof bytes)) > 0) {
        if (first == 0)
            first = bytes[0];
    }
    if (first != 0)
        emit terminationRequested(first);
}

#else

void TerminationSignals::holdUntilHandled() {}
TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::takeSignal() {}

#endif
