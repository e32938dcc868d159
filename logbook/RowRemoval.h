#pragma once

#include <QList>
#include <vector>

class DatabaseConnection;

// Removes stored rows whole, inside the caller's transaction: a display with
// its readings and reckonings, a meter with its displays, a consumption point
// with its meters and its consumption. It asks nothing: whoever calls it has
// decided the rows may go (OwnRowsLog, ImportLog). The reckonings of what
// stays are the caller's to bring in step.
class RowRemoval {
public:
    explicit RowRemoval(DatabaseConnection& connection) : m_connection(connection) {}

    void removeDisplay(int displayId);
    void removeMeter(int meterId);
    void removePoint(int pointId);

    // Whether the display holds no reading, the meter no display, the point
    // no meter.
    bool displayIsEmpty(int displayId);
    bool meterIsEmpty(int meterId);
    bool pointIsEmpty(int pointId);
    // The meter of the display, the point of the meter (0 when gone).
    int meterOf(int displayId);
    int pointOf(int meterId);
    // The ids of a meter's displays, of a point's meters.
    std::vector<int> displaysOf(int meterId);
    std::vector<int> metersOf(int pointId);

private:
    bool exists(const QString& sql, int id);
    std::vector<int> ids(const QString& sql, int id);
    int number(const QString& sql, int id);
    void run(const QString& sql, int id);

    DatabaseConnection& m_connection;
};
