#pragma once

#include <QString>

// Why the database could not be prepared at start, told in the user's words:
// what is wrong and what to do. The engine's own text stays for the details.
struct StartupProblem {
    QString summary;
    QString details;

    static StartupProblem fromEngineText(const QString& engineText, const QString& databasePath,
                                         const QString& dataFolder);
};
