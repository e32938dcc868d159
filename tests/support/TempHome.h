#pragma once

#include "store/Settings.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>

// A home folder of the test's own: HOME, the configuration folder and the
// documents folder point into a temporary folder until the object goes.
class TempHome {
public:
    // folderName is the name of the home folder inside the temporary folder,
    // so that a test can give it an awkward name (a quote, a blank).
    explicit TempHome(const QString& folderName = QStringLiteral("home"));
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString home() const { return m_home; }
    QString documents() const { return m_home + QStringLiteral("/Documents"); }
    QString dataFolder() const { return documents() + QStringLiteral("/voltiva"); }
    QString databasePath() const { return dataFolder() + QStringLiteral("/voltiva.fdb"); }
    QString configFile() const { return m_home + QStringLiteral("/.config/Kilvar.conf"); }
    // The program's settings, read from this home's settings file.
    const Settings& settings() const { return m_settings; }

    // Puts a copy of the database file prepared once per test run where the
    // program looks for its database, so that Database::prepare() opens it
    // instead of building one. False, with a warning that says why, when
    // there is none to copy.
    [[nodiscard]] bool copyPreparedDatabase() const;

private:
    void setVariable(const char* name, const QString& value);

    QTemporaryDir m_temp;
    QString m_home;
    std::map<QByteArray, std::optional<QByteArray>> m_saved;
    Settings m_settings;
};
