#pragma once

#include <QString>
#include <optional>

// The program's settings. On Windows they live in the registry under
// HKEY_CURRENT_USER\Software\Kilvar; elsewhere in the INI file Kilvar.conf in
// the user's configuration folder. Every key has a built-in default that is
// used while the key is missing; nothing but the consent is ever written.
class AppSettings {
public:
    static constexpr auto kDefaultStartAddress = "https://portal.voltiva.example/et/home/start";
    static constexpr auto kDefaultLinkAddress = "http://www.voltiva.example";
    static constexpr auto kDefaultDatabaseUser = "SYSDBA";
    static constexpr auto kDefaultDatabasePassword = "plumtrees";

    // The stored consent: nullopt when the value is missing or not a number.
    std::optional<bool> hasLogPermission() const;
    // Writes 1 or 0; returns false when the store could not be written.
    bool setHasLogPermission(bool allowed) const;

    QString startAddress() const;
    QString linkAddress() const;
    QString databaseUser() const;
    QString databasePassword() const;
    // The SQL trace file; by default debug/voltrace.txt inside the data folder
    // (c:\debug\voltrace.txt on Windows).
    QString traceFile(const QString& dataFolder) const;
};
