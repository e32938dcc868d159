#pragma once

#include "DatabaseConnection.h"
#include "RecordDataset.h"
#include "Sequence.h"
#include "Settings.h"
#include "SqlTrace.h"
#include "StatementRunner.h"

#include <QString>

// The local database for the whole run: the connection, the four record
// datasets that storing writes through (consumption points, meters, displays,
// readings) and the three views behind the grids.
class Database {
public:
    explicit Database(const Settings& settings);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Finds or creates the database file in the documents folder, connects,
    // opens the record datasets and the views. Raises DatabaseError.
    void prepare();
    // Connects to the existing file and does nothing else: no folder or file
    // is made, the schema is neither created nor completed, no dataset is
    // opened. For work that must leave the file as it is. Raises
    // DatabaseError, also when the file does not exist.
    void openExisting();
    QString dataFolder() const;
    QString databasePath() const;

    // Reads the three views again, so that they show what is committed.
    void reloadViews();

    DatabaseConnection& connection() { return m_connection; }
    SqlTrace& trace() { return m_trace; }

    RecordDataset& consumptionPoints() { return m_consumptionPoints; }
    RecordDataset& meters() { return m_meters; }
    RecordDataset& displays() { return m_displays; }
    RecordDataset& readings() { return m_readings; }

    // Every valid consumption point; every valid meter (CP_ID its point);
    // every reading joined with its display (METER_ID its meter), newest first.
    RecordDataset& pointsView() { return m_pointsView; }
    RecordDataset& metersView() { return m_metersView; }
    RecordDataset& readingsView() { return m_readingsView; }

private:
    void openConnection(bool create);
    void createSchema();
    void createIdGenerator(const QString& table, const QString& column);
    void openRecordDatasets();

    const Settings& m_settings;
    SqlTrace m_trace;
    DatabaseConnection m_connection;
    StatementRunner m_statements;

    Sequence m_consumptionPointIds;
    Sequence m_meterIds;
    Sequence m_displayIds;
    Sequence m_readingIds;

    RecordDataset m_consumptionPoints;
    RecordDataset m_meters;
    RecordDataset m_displays;
    RecordDataset m_readings;

    RecordDataset m_pointsView;
    RecordDataset m_metersView;
    RecordDataset m_readingsView;
};
