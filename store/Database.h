#pragma once

#include "DatabaseConnection.h"
#include "RecordDataset.h"
#include "Sequence.h"
#include "Settings.h"
#include "SqlTrace.h"
#include "StatementRunner.h"

#include <QString>
#include <functional>

// The database for the whole run: the connection, the four record datasets
// that storing writes through (consumption points, meters, displays, readings)
// and the three views behind the grids. The database is the file in the
// documents folder, or one on a server when the settings name its location;
// then several copies of the program may write to it at once.
class Database {
public:
    explicit Database(const Settings& settings);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Finds or creates the database (with its whole schema), connects,
    // upgrades the schema, opens the record datasets and the views. With a
    // server location the local file is never touched and the embedded
    // engine never started. Raises DatabaseError.
    void prepare();
    // The local folder of the database file and of the SQL trace.
    QString dataFolder() const;
    QString databasePath() const;

    // Reads the three views again, so that they show what is committed.
    void reloadViews();

    // Runs one write (a transaction of its own, all or nothing) and runs it
    // again when it fails with a conflict: another copy of the program wrote
    // the same rows first. Before each new try the record datasets read what
    // is stored, so that the write finds those rows instead of adding them
    // again. Raises the last error after kConflictAttempts tries, and any
    // other error at once.
    static constexpr int kConflictAttempts = 5;
    void writeRetryingConflicts(const std::function<void()>& write);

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
    bool findOrCreateFile();
    bool findOrCreateOnServer(const QString& location);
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
