#pragma once

#include <QString>
#include <initializer_list>

// What the commands that run without a window (export, import, backup and
// restore) share: whether the arguments ask for one of them, judged before
// there is any application object, and how a failure is said.
class WindowlessCommand {
public:
    // Whether an argument starts with "--" and one of the options' names.
    static bool isAnyGiven(int argc, char* argv[], std::initializer_list<const char*> options);
    // Writes the message on stderr and returns the exit code.
    static int failWith(const QString& message, int code);
};
