#pragma once

#include "HandReading.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Database;
class DatabaseConnection;

// Writes the readings the household typed in, changes and removes them, each
// in one transaction together with the reckonings it changes: those of its
// display from the last pair before the earlier of its days on, as storing a
// page keeps them. A reading so written is marked as the household's own
// (Origin::hand); a reading of the portal (no origin) is never changed
// or removed here.
//
// Checked before anything is written, as a page's readings are: the day one
// a reading can have and not after today, the value a number of whole units
// (ReadingNumber), one reading a day per display. A value that looks like a
// typing error (ReadingCheck against the display's record, DisplayRecord) is
// refused with what it would mean until the user has answered: one below the
// display's previous reading is stored once the user has said it went round,
// and one that means a use far beyond the record or the fuse once the user
// has said it is right.
class HandReadingLog {
public:
    enum class Problem {
        None,
        FutureDay,      // after today
        ImplausibleDay, // before any reading can have been taken
        NotANumber,
        NoMeter,     // a new meter without a number, or with one stored at several points
        NoDisplay,   // a new display without a number or type, or one the meter has
        DayTaken,    // a portal reading has that day
        OwnDayTaken, // one of the household's own readings has that day
        Lower,       // below the previous reading: ask what happened
        FarAbove,    // a use far beyond the record or the fuse: ask whether it is right
        NotOwn,      // a portal reading: it stays as stored
        Gone,        // no such reading any more
    };
    struct Outcome {
        Problem problem = Problem::None;
        // The reading written, or with OwnDayTaken the one that has the day.
        int readingId = 0;
        int meterId = 0;
        // With Lower and FarAbove: the previous reading, and whether the
        // reckoning rules take the step for the meter going round rather
        // than a new meter.
        QString previousReading;
        QDate previousDay;
        bool looksLikeRollover = false;
        // What the reading would mean since the previous one: kWh (below 0
        // for a drop the rules do not take for going round) over days; with
        // FarAbove the most the record or the fuse allows over those days.
        qint64 kwh = 0;
        int days = 0;
        qint64 mostKwh = 0;
        // What the display should read on the day, where its history tells.
        std::optional<qint64> expectedReading;
    };

    explicit HandReadingLog(Database& database);

    // A display of a stored meter, for choosing one, and the last day it
    // was read (invalid: never), so that the one still to read can be offered.
    struct Display {
        int id = 0;
        QString number;
        QString type;
        QDate lastRead;
    };
    // The meter's valid displays, by number and type.
    static std::vector<Display> displaysOf(DatabaseConnection& connection, int meterId);

    // The checks that need no database: the day and the value.
    static Problem checkDayAndValue(const QDate& day, const QString& reading, const QDate& today);

    // Each write is a transaction of its own, tried again when another copy
    // of the program added the same meter, display or reading first. Raises
    // DatabaseError when the engine fails; then nothing is written.
    Outcome add(const HandReading& reading);
    Outcome change(int readingId, const QDate& day, const QString& reading,
                   HandReading::Answers answers = {});
    Outcome remove(int readingId);

private:
    Outcome retried(const std::function<Outcome()>& write);
    Outcome addOnce(const HandReading& reading);
    Outcome changeOnce(int readingId, const QDate& day, const QString& reading,
                       const HandReading::Answers& answers);
    Outcome removeOnce(int readingId);
    struct Stored {
        int displayId = 0;
        int meterId = 0;
        QDate day;
        QString origin;
    };
    std::optional<Stored> storedReading(int readingId);
    static Problem ownership(const std::optional<Stored>& stored);
    // The problem of the day being taken on the display by another reading.
    Outcome dayTaken(int displayId, const QDate& day, int ignoredReadingId);
    // Lower or FarAbove, filled in, while the value looks like a typing
    // error the user has not answered for.
    Outcome unanswered(int displayId, int meterId, const QDate& day, const QString& reading,
                       int ignoredReadingId, const HandReading::Answers& answers);
    QString typeOfDisplay(int displayId);
    std::optional<int> meterNumbered(int pointId, const QString& meterNumber);
    bool meterNumberFree(const QString& meterNumber);
    std::optional<int> storedDisplay(int meterId, const QString& displayNumber,
                                     const QString& displayType);
    int insertReading(int displayId, const QString& displayType, const QDate& day,
                      const QString& reading);
    void reckonFrom(int displayId, const QDate& day);

    Database& m_database;
    DatabaseConnection& m_connection;
};
