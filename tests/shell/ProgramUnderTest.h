#pragma once

#include "FixtureServer.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/Logbook.h"
#include "shell/MainWindow.h"
#include "shell/PageMonitor.h"
#include "store/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QTableView;

// The window's child of that type and object name; null when there is none.
template <typename T> T* child(const QObject& parent, const char* name) {
    return parent.findChild<T*>(QString::fromLatin1(name));
}

// The program put together as main() does it, in a home folder of its own,
// with the portal played by a fixture server on 127.0.0.1: the start page,
// the agreement page and the meter-reading page at their portal paths, and
// the start address setting pointing at the server.
class ProgramUnderTest {
public:
    static constexpr auto kStartPath = "/et/home/start";
    static constexpr auto kAgreementPath = "/et/electricity/agreement";
    static constexpr auto kCountPath = "/et/electricity/count";

    // What the home holds before the first start: the database file prepared
    // once per test run, or nothing, as before the program's very first start.
    enum class DatabaseFile { Prepared, None };

    explicit ProgramUnderTest(DatabaseFile databaseFile = DatabaseFile::Prepared);
    ~ProgramUnderTest();

    // A setting in the settings file, before or after the window exists.
    void writeSetting(const QString& key, const QVariant& value) const;
    QVariant storedSetting(const QString& key) const;

    // Creates the logbook and then the window, as main() does, except that
    // an inspection waits for the page's answer as long as any wait here.
    void create();
    // Starts the window as main() does and waits until the database is
    // prepared and the window shown; then `database` is a connection of the
    // test's own to the same database. False when the start failed.
    bool prepare();
    // Prepares, and lets the start timer, shortened to startDelay ms, open
    // the start page; returns once the start page has been inspected.
    bool start(int startDelay = 10);
    // Waits until the logbook has done everything asked of it so far.
    bool waitUntilIdle();
    // Ends the program as main() does: window, logbook, then the test's own
    // connection; create() or start() begin the next run in the same home.
    void end();
    // Navigates the browser and waits until the page at target has been
    // inspected.
    bool visit(const QString& target);
    // Waits for the inspection of the page at the address (any, when empty);
    // false only when it never comes.
    bool waitForInspection(const QString& address);

    // The first column of the rows the statement returns, as text.
    QStringList query(const QString& sql) const;
    int count(const QString& table) const;
    // The texts of one grid column, top to bottom.
    static QStringList gridColumn(const QTableView* grid, int column);
    static int gridRow(const QTableView* grid, int column, const QString& text);

    static QByteArray fixture(const QString& name) { return TestSupport::fixture(name); }

    TempHome home;
    FixtureServer portal;
    std::unique_ptr<Logbook> logbook;
    std::unique_ptr<MainWindow> window;
    // The test's own connection, for looking at what was stored.
    std::unique_ptr<Database> database;
};
