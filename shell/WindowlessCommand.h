#pragma once

#include "store/StopRequest.h"

class DatabaseError;

#include <QString>
#include <functional>

// What the commands that run without a window (export, import, backup and
// restore) share: how a failure is said, and how a request to end the
// program from outside ends the work. Which of them runs, and with what,
// CommandLine has read.
class WindowlessCommand {
public:
    // Writes the message on stderr and returns the exit code.
    static int failWith(const QString& message, int code);
    // The same with the engine's own words on a line of their own; a stop
    // says nothing, its signal's exit code tells.
    static int failWith(const QString& message, const DatabaseError& error, int code);

    // Runs the work on a thread of its own and returns its exit code. SIGINT,
    // SIGTERM and SIGHUP (Ctrl+C, a shutdown, a closed terminal) request the
    // work's stop: it gives up at its next step, rolling back what it had
    // half done and removing its unfinished files, and the command ends with
    // 128 + the signal's number, as a shell reports a program the signal
    // ended. Work that does not give up soon is left to the engine's own
    // recovery: the process ends all the same. Needs the core application.
    static int runStoppable(const std::function<int(const StopRequest&)>& work);
};
