// Opens the program's database the way the program does and keeps it open
// until its standard input closes: a second running copy, for the tests.
#include "store/Database.h"
#include "store/Settings.h"

#include <QCoreApplication>
#include <QTextStream>
#include <iostream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const Settings settings;
    Database database(settings);
    try {
        database.prepare();
    } catch (const std::exception& error) {
        std::cout << "failed: " << error.what() << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
