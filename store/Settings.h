#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// The program's settings. On Windows they live in the registry under
// HKEY_CURRENT_USER\Software\Kilvar; elsewhere in the INI file Kilvar.conf in
// the user's configuration folder. Every key, with its built-in default, is
// named once in Settings.cpp; a missing key reads as its default. The store is
// opened afresh for every read, so a change made by hand shows at once.
// The file can hold the database password: whenever the program writes it,
// it is the user's alone (0600).
class Settings {
public:
    enum class Key {
        LogPermission,    // haslogpermission: 1 or 0, written by the consent box
        StartAddress,     // portal/startAddress
        LinkAddress,      // portal/linkAddress
        DatabaseLocation, // database/location: empty for the local file, else a server
        DatabaseUser,     // database/user
        DatabasePassword, // database/password
        TraceFile,        // trace/file; by default derived from the data folder
        Language,         // ui/language: et, en or ru; empty for the system's language
        // How the user left the window, restored at the next start:
        WindowGeometry,  // window/geometry: size, place and state, as Qt saves them
        WindowSplitters, // window/splitters: each splitter's sizes, by its object name
        WindowTab,       // window/tab: the index of the tab shown last
        SelectedPoint,   // window/point: the id of the consumption point selected last
        SelectedMeter,   // window/meter: the id of the meter selected last
        // Backups of the database:
        BackupFolder,       // backup/folder: empty for voltiva/backups beside the database
        BackupIntervalDays, // backup/intervalDays: a backup is due when the newest is this old
        BackupKeep,         // backup/keep: how many of the newest backups are kept
        // The reminder of a reading the portal soon expects:
        ReminderEnabled,   // reminder/enabled: 1 or 0
        ReminderLastShown, // reminder/lastShown: the day (yyyy-MM-dd) of the last notification
    };

    // The key's name in the store and its built-in default.
    static QString name(Key key);
    static QString defaultValue(Key key);

    QVariant value(Key key) const; // invalid while the key is missing
    QString text(Key key) const;   // the stored text, else the default
    // Writes the value; returns false when the store could not be written.
    bool setValue(Key key, const QVariant& value) const;

    bool reminderEnabled() const { return text(Key::ReminderEnabled) != QLatin1String("0"); }

    // The settings file; empty where the settings live in the registry.
    QString fileName() const;
    // Whether the settings file holds the database password and users other
    // than its owner may read it (a file written by hand, say).
    bool passwordReadableByOthers() const;

    // The stored consent: nullopt when the value is missing or not a number.
    std::optional<bool> hasLogPermission() const;
    bool setHasLogPermission(bool allowed) const;

    QString startAddress() const { return text(Key::StartAddress); }
    QString linkAddress() const { return text(Key::LinkAddress); }
    // Empty: the database file in the documents folder, through the embedded
    // engine. Otherwise a database on a server, as the engine's client names
    // it: host[/port]:path-or-alias.
    QString databaseLocation() const { return text(Key::DatabaseLocation).trimmed(); }
    QString databaseUser() const { return text(Key::DatabaseUser); }
    QString databasePassword() const { return text(Key::DatabasePassword); }
    // The SQL trace file; by default debug/voltrace.txt inside the data folder
    // (c:\debug\voltrace.txt on Windows).
    QString traceFile(const QString& dataFolder) const;
    // The folder backups go to; by default backups/ inside the data folder.
    QString backupFolder(const QString& dataFolder) const;
    // At least one day, at least one backup kept; a value that is no number
    // reads as the default.
    int backupIntervalDays() const { return positiveNumber(Key::BackupIntervalDays); }
    int backupKeep() const { return positiveNumber(Key::BackupKeep); }

private:
    int positiveNumber(Key key) const;
};
