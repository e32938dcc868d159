#pragma once

#include <QDate>
#include <QList>
#include <QString>

class DatabaseConnection;

// Mends the household's own mistakes, each in one transaction with the
// reckonings that follow: a consumption point or a meter that holds only the
// household's own readings (typed in or imported) is removed whole, and the
// readings of a meter made by mistake are moved to the right one. A portal
// reading is the record: a point or meter that holds one is neither removed
// nor emptied. A reading moved counts as the household's own from then on:
// taking its import back leaves it.
class OwnRowsLog {
public:
    enum class Problem {
        None,
        Gone,           // no such point or meter
        PortalReadings, // it holds a reading of the portal
        SameMeter,      // moving a meter's readings onto itself
        DayTaken,       // the target display has a reading of that day
    };
    enum class Action { RemovePoint, RemoveMeter, MoveReadings };
    struct Outcome {
        Action action = Action::RemoveMeter;
        Problem problem = Problem::None;
        // With DayTaken: the first day both meters have a reading of, and
        // the display's number and type.
        QDate day;
        QString display;
        int readings = 0;    // removed or moved
        QList<int> meterIds; // whose readings changed (removed ones too)
    };

    explicit OwnRowsLog(DatabaseConnection& connection) : m_connection(connection) {}

    // Raise DatabaseError when the engine fails; then nothing is changed.
    Outcome removePoint(int pointId);
    Outcome removeMeter(int meterId);
    // Every reading of one meter onto the display of the other of the same
    // number and type, made where it has none; all or, when a day of a
    // display is taken on the other meter, none.
    Outcome moveReadings(int fromMeterId, int toMeterId);

private:
    struct Display {
        int id = 0;
        QString number;
        QString type;
        int uniqueValue = 0;
        int addedByProgram = 0;
    };
    bool exists(const QString& table, int id);
    // Readings of the portal among these meters' displays.
    bool holdsPortalReadings(const QList<int>& meterIds);
    int countReadings(const QList<int>& meterIds);
    QList<Display> displaysOf(int meterId);
    // The display of the meter the moved display's readings go to: the
    // same number and type, else none yet (id 0).
    static Display counterpart(const Display& display, const QList<Display>& displays);
    // The first day the two displays both have a reading of, if any.
    QDate firstSharedDay(int fromDisplayId, int toDisplayId);
    int addDisplayLike(int meterId, const Display& display);

    DatabaseConnection& m_connection;
};
