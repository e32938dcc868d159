/*
 * Registers a confirmation callback that refuses the client library's shutdown when a signal
 * caused it. The destructor shuts the engine down itself, waiting at most five seconds.
 */
#include "DatabaseEngine.h"

#include <ibase.h>

namespace {

constexpr unsigned kShutdownTimeoutMs = 5000;
// What a shutdown callback answers: anything but 0 declines a confirmation.
constexpr int kAgree = 0;
constexpr int kDecline = 1;

int declineShutdownOnSignal(const int reason, const int, void*) {
    return reason == fb_shutrsn_signal ? kDecline : kAgree;
}

} // namespace

DatabaseEngine::DatabaseEngine() {
    ISC_STATUS_ARRAY status{};
    fb_shutdown_callback(status, declineShutdownOnSignal, fb_shut_confirmation, nullptr);
}

DatabaseEngine::~DatabaseEngine() {
    fb_shutdown(kShutdownTimeoutMs, fb_shutrsn_app_stopped);
}
