#pragma once

#include "files/BackupError.h"

#include <QCoreApplication>
#include <QString>

// What the window and the command line say about backups and restores.
class BackupMessages {
    Q_DECLARE_TR_FUNCTIONS(BackupMessages)

public:
    static QString made(const QString& file);
    static QString restored(const QString& backupFile);
    static QString keptAs(const QString& file);
    // Why it did not happen, in the user's words; the details follow apart.
    static QString problem(const BackupError& error);
    // A change not made because the backup before it failed, and why.
    static QString changeRefused(const BackupError& error);
    static QString fromTheFuture(const QString& file);
};
