#include "WindowlessCommand.h"

#include <QTextStream>
#include <cstring>
#include <string>

bool WindowlessCommand::isAnyGiven(int argc, char* argv[],
                                   std::initializer_list<const char*> options) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : options) {
            const std::string dashed = std::string("--") + option;
            if (std::strncmp(argv[i], dashed.c_str(), dashed.size()) == 0)
                return true;
        }
    }
    return false;
}

int WindowlessCommand::failWith(const QString& message, int code) {
    QTextStream(stderr) << message << Qt::endl;
    return code;
}
