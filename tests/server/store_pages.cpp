// One program core storing the shared pages into the database its settings
// name, as a second computer of the household would: it prepares the
// database, says "ready", waits for a line on its standard input, then stores
// the given number of rounds and says "stored" (or why it failed).
#include "SharedPages.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QCoreApplication>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::stoi(argv[1]) : 1;
    const Settings settings;
    Database database(settings);
    if (!TestSupport::prepareAndSayReady(database))
        return 1;
    PageLog log(database);
    std::string line;
    std::getline(std::cin, line);
    if (const std::optional<QString> failure = SharedPages::storeRounds(log, rounds)) {
        std::cout << "failed: " << failure->toStdString() << std::endl;
        return 1;
    }
    std::cout << "stored" << std::endl;
    return 0;
}
