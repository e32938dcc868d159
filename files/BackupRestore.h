#pragma once

#include "store/StopRequest.h"

#include <QCoreApplication>
#include <QString>

class BackupSeal;
class Settings;

// Puts a backup in the place of the local database file. The backup is
// restored into a new file beside the database first; only a complete
// restore of a backup of this program's database (OwnSchema) goes on, and of
// a sealed backup only one that holds the rows it was sealed with. The database as it
// was is kept as voltiva.fdb.before-restore-<date> (a second name of the
// same file, made before anything changes), and the restored file then takes
// the database's name in one rename: at every moment the database's name
// holds a whole database. A damaged backup leaves the database untouched.
// Where there is no database yet, the backup becomes it.
class BackupRestore {
    Q_DECLARE_TR_FUNCTIONS(BackupRestore)

public:
    // A stop requested while the backup is restored ends the restore within
    // about a second and leaves the database as it was.
    BackupRestore(const Settings& settings, QString databasePath, StopRequest stop = {});

    // Returns the name the earlier database is kept under, empty where there
    // was none. Raises BackupError: InUse while another running copy holds
    // the database, NotFound for a backup file that is not there, Damaged
    // for a backup that cannot be restored, OnServer
    // when the settings name a server, NotWritten when the restored file
    // cannot be written (no room, no rights, no folder). Raises the
    // DatabaseError of a stop when stopped.
    QString restore(const QString& backupFile) const;

    // Where the backup is restored before it takes the database's place.
    QString restoringPath() const { return m_databasePath + QStringLiteral(".restoring"); }

private:
    void refuseWhileHeld() const;
    void refuseUnwritableFolder() const;
    void restoreBeside(const QString& backupFile) const;
    void checkRestored(const QString& backupFile, const BackupSeal& seal) const;
    QString keepCurrent() const;

    const Settings& m_settings;
    QString m_databasePath;
    StopRequest m_stop;
};
