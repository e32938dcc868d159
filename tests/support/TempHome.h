#pragma once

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

    QString home() const { return fHome; }
    QString documents() const { return fHome + QStringLiteral("/Documents"); }
    QString dataFolder() const { return documents() + QStringLiteral("/voltiva"); }
    QString databasePath() const { return dataFolder() + QStringLiteral("/voltiva.fdb"); }
    QString configFile() const { return fHome + QStringLiteral("/.config/Kilvar.conf"); }

private:
    void setVariable(const char* name, const QString& value);

    QTemporaryDir fTemp;
    QString fHome;
    std::map<QByteArray, std::optional<QByteArray>> fSaved;
};
