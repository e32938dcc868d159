#pragma once

#include "store/RecordDataset.h"

#include <QDate>

class DatabaseConnection;

// The rows behind the stored-data tab's three grids, read on one
// connection: every valid consumption point (DBGrid1); every valid meter,
// CP_ID its point (DBGrid2); the readings of one meter joined with their
// displays, newest first (DBGrid3), read a page at a time. Each view's
// statement is written beside the view, as the grid that shows it expects
// its fields.
class GridViews {
public:
    static constexpr int kReadingsPageSize = 500;

    explicit GridViews(DatabaseConnection& connection);

    RecordDataset& points() { return m_points; }
    RecordDataset& meters() { return m_meters; }
    RecordDataset& readings() { return m_readings; }

    // Reads the three views again (opening them the first time), so that
    // they show what is committed. Raises DatabaseError.
    void reload();
    // The readings view holds the readings of this meter only (those of
    // meter 0 while none is selected); it is read again when the meter
    // changes. Raises DatabaseError.
    void showReadingsOfMeter(qlonglong meterId);

private:
    void rereadReadings();
    void openReadings(qlonglong meterId);
    QDate newestReckonedDay(qlonglong meterId);

    DatabaseConnection& m_connection;
    RecordDataset m_points;
    RecordDataset m_meters;
    RecordDataset m_readings;
};
