#pragma once

#include "DatabaseConnection.h"
#include "RecordDataset.h"
#include "Settings.h"
#include "SqlTrace.h"
#include "StatementRunner.h"

#include <QString>

// The local database for the whole run: the connection and the three views
// behind the grids. Nothing else is held in memory: storing looks rows up
// in the database through its indexes.
class Database {
public:
    static constexpr int kReadingsPageSize = 500;

    explicit Database(const Settings& settings);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Finds the database file in the documents folder, or creates it with its
    // whole schema; connects and opens the views. Raises DatabaseError.
    void prepare();
    QString dataFolder() const;
    QString databasePath() const;
    // Where a new file is built until its schema is complete.
    QString partialDatabasePath() const;

    // Reads the three views again, so that they show what is committed.
    void reloadViews();
    // The readings view holds the readings of this meter only (those of
    // meter 0 while none is selected); it is read again when the meter changes.
    void showReadingsOfMeter(qlonglong meterId);

    DatabaseConnection& connection() { return m_connection; }
    SqlTrace& trace() { return m_trace; }

    // Every valid consumption point; every valid meter (CP_ID its point);
    // the readings of one meter joined with their displays, newest first.
    RecordDataset& pointsView() { return m_pointsView; }
    RecordDataset& metersView() { return m_metersView; }
    RecordDataset& readingsView() { return m_readingsView; }

private:
    void buildNewDatabase(const QString& path);
    void createSchema();
    void createIdGenerator(const QString& table, const QString& column);

    const Settings& m_settings;
    SqlTrace m_trace;
    DatabaseConnection m_connection;
    StatementRunner m_statements;

    RecordDataset m_pointsView;
    RecordDataset m_metersView;
    RecordDataset m_readingsView;
};
