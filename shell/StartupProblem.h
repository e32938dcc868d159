#pragma once

#include <QCoreApplication>
#include <QString>

// Why the database could not be prepared at start, told in the user's words:
// what is wrong and what to do. The engine's own text stays for the details.
struct StartupProblem {
    Q_DECLARE_TR_FUNCTIONS(StartupProblem)

public:
    QString summary;
    QString details;

    static StartupProblem fromEngineText(const QString& engineText, const QString& databasePath,
                                         const QString& dataFolder);
};
