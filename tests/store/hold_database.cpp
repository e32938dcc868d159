// Opens the program's database the way the program does and keeps it open
// until its standard input closes: a second running copy, for the tests.
#include "TestSupport.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QCoreApplication>
#include <QTextStream>
#include <iostream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const Settings settings;
    Database database(settings);
    if (!TestSupport::prepareAndSayReady(database))
        return 1;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
