#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
class DatabaseConnection;
class QDate;
class TempHome;

// What every test needs besides a home of its own: the fixture pages of
// tests/fixtures, settings written into the home's settings file as a user
// would write them, and how long a wait may take.
namespace TestSupport {

// How long a wait that only guards against a hang lets one step take. A test
// never fails because a busy machine was slow: no step comes near this, and it
// still ends before CTest's timeout for the suite, so that a hang says which
// step hung.
constexpr int kHangGuardMs = 5 * 60 * 1000;

QByteArray fixture(const QString& name);
QString fixtureText(const QString& name); // the fixture as UTF-8 text
QString fixturePath(const QString& name);
// The meter-reading page of one meter (55667788, a 24h register) with these
// history rows, each "day.month.year reading", listed as given (the portal
// lists the newest first).
QString monthlyCountPage(const QStringList& history);

void writeSetting(const TempHome& home, const QString& key, const QVariant& value);
QVariant storedSetting(const TempHome& home, const QString& key);

// A reading stored straight into the database, as an earlier version of the
// program stored it: no reckoning follows it.
void addReading(DatabaseConnection& connection, int displayId, const QDate& day,
                const QString& reading);

// A run of the program as a command, without a display, in the region given:
// its exit code (-1 when it crashed or hung) and what it wrote, trimmed.
struct CommandRun {
    int exitCode = -1;
    QString out;
    QString err;
};
CommandRun runWithoutDisplay(const QString& program, const QStringList& arguments,
                             const QString& region = QStringLiteral("C.UTF-8"));

// Whether this process has loaded the database's embedded engine.
bool embeddedEngineLoaded();

// For a helper program that stands for another running copy of the program:
// prepares the database its settings name, then says "ready" on standard
// output, or "failed: " and why. Whether it is ready.
bool prepareAndSayReady(Database& database);

} // namespace TestSupport
