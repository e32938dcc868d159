#pragma once

#include "store/StopRequest.h"

class DatabaseError;

#include <QString>
#include <functional>
#include <initializer_list>

// What the commands that run without a window (export, import, backup and
// restore) share: whether the arguments ask for one of them, judged before
// there is any application object, how a failure is said, and how a request
// to end the program from outside ends the work.
class WindowlessCommand {
public:
    // Whether an argument starts with "--" and one of the options' names.
    static bool isAnyGiven(int argc, char* argv[], std::initializer_list<const char*> options);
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
