// Prepares the database file that tests copy (PreparedDatabase.h): the
// program's own first start, in a home of its own. The file is put in place
// whole, so that a suite copying it meanwhile gets the earlier file or this
// one, never a part of one.
#include "PreparedDatabase.h"
#include "TempHome.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <exception>
#include <iostream>

namespace {

bool buildDatabase(const TempHome& home) {
    try {
        Database database(home.settings());
        database.prepare();
    } catch (const std::exception& error) {
        std::cerr << "the database could not be prepared: " << error.what() << std::endl;
        return false;
    }
    return true;
}

bool placeWhole(const QString& built, const QString& target) {
    QFile source(built);
    QSaveFile placed(target);
    if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(target).path()) ||
        !placed.open(QIODevice::WriteOnly) || placed.write(source.readAll()) != source.size() ||
        !placed.commit()) {
        std::cerr << "cannot put the prepared database at " << qPrintable(target) << ": "
                  << qPrintable(placed.errorString()) << std::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const TempHome home;
    if (!buildDatabase(home) || !placeWhole(home.databasePath(), PreparedDatabase::path()))
        return 1;
    return 0;
}
