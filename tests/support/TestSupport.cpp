/*
 * Helpers shared by the test suites. They read fixture files from the fixtures folder, read and
 * write settings straight in a TempHome's INI file, and put rows directly into the readings table.
 * They also run the program as a command with no display and look for the embedded engine in this
 * process's memory map.
 */
#include "TestSupport.h"

#include "TempHome.h"
#include "store/Database.h"
#include "store/DatabaseConnection.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <iostream>

QString TestSupport::fixturePath(const QString& name) {
    return QStringLiteral(VOLTIVA_FIXTURES_DIR "/") + name;
}

// A missing or unreadable fixture gives an empty array, not a failure.
QByteArray TestSupport::fixture(const QString& name) {
    QFile file(fixturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestSupport::fixtureText(const QString& name) {
    return QString::fromUtf8(fixture(name));
}

// Each row is split at spaces, and only the first two parts are used, as the date and reading
// cells; a row without a space leaves the reading cell empty. The rows then replace the HISTORY
// marker of count-monthly.html.
QString TestSupport::monthlyCountPage(const QStringList& history) {
    QString rows;
    for (const QString& row : history) {
        const QStringList parts = row.split(QLatin1Char(' '));
        rows += QStringLiteral("<tr class=\"history\"><td class=\"meters-historyDateTime\">%1"
                               "</td><td class=\"meters-historyRead\">%2</td></tr>\n")
                    .arg(parts.value(0), parts.value(1));
    }
    return fixtureText(QStringLiteral("count-monthly.html"))
        .replace(QStringLiteral("<!--HISTORY-->"), rows);
}

void TestSupport::writeSetting(const TempHome& home, const QString& key, const QVariant& value) {
    // A QSettings of its own on the home's Kilvar.conf in INI format, written when it is destroyed
    // at the end of the call.
    QSettings settings(home.configFile(), QSettings::IniFormat);
    settings.setValue(key, value);
}

QVariant TestSupport::storedSetting(const TempHome& home, const QString& key) {
    QSettings settings(home.configFile(), QSettings::IniFormat);
    return settings.value(key);
}

void TestSupport::addReading(DatabaseConnection& connection, int displayId, const QDate& day,
                             const QString& reading) {
    // day.startOfDay() turns the date into a timestamp at local midnight for the rddate column.
    connection.execute(QStringLiteral("insert into readings (mdisplay_id, rddate, reading) "
                                      "values (:D, :DAY, :R)"),
                       {{QStringLiteral("D"), displayId},
                        {QStringLiteral("DAY"), day.startOfDay()},
                        {QStringLiteral("R"), reading}});
}

TestSupport::CommandRun TestSupport::runWithoutDisplay(const QString& program,
                                                       const QStringList& arguments,
                                                       const QString& region) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), region);
    // Removing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM leaves the program no display to
    // reach, and LC_ALL sets its region.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A hang, or a program that never starts, leaves the default CommandRun: exit code -1 and no
    // output.
    if (!process.waitForFinished(kHangGuardMs))
        return {};
    // A crash gives -1 whatever exit code Qt reports.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

bool TestSupport::embeddedEngineLoaded() {
    // Every file mapped into this process is listed in /proc/self/maps, so the engine library's
    // name there means it was loaded; false when the list cannot be read.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libEngine12.so");
}

bool TestSupport::prepareAndSayReady(Database& database) {
    try {
        database.prepare();
    } catch (const std::exception& error) {
        // std::endl flushes, so a parent process reading this output sees each line at once.
        std::cout << "failed: " << error.what() << std::endl;
        return false;
    }
    std::cout << "ready" << std::endl;
    return true;
}
