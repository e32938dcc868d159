#pragma once

#include "AppSettings.h"
#include "DatabaseConnection.h"
#include "RecordDataset.h"
#include "Sequence.h"
#include "SqlTrace.h"
#include "WorkQuery.h"

#include <QObject>

// The data module: the connection, the working query, the four record
// datasets the page readers write through, and the three views behind the
// grids. It lives for the whole run.
class Tdmodule : public QObject {
    Q_OBJECT
public:
    explicit Tdmodule(AppSettings settings = {});
    ~Tdmodule() override;

    // Finds or creates the database file in the documents folder, connects,
    // opens the record datasets and the views. Raises DatabaseError.
    void PrepareDatabase();
    QString dataFolder() const;
    QString databasePath() const;

    // Reopens the three views; the first consumption point becomes current.
    void ReloadViews();

    void qryUICPAfterScroll(RecordDataset& dataset);
    void qryUIMetersAfterScroll(RecordDataset& dataset);

    AppSettings settings;
    SqlTrace ZSQLMonitor1;
    DatabaseConnection fbConnection{ZSQLMonitor1};
    WorkQuery wrkQry{fbConnection};

    Sequence cpSeqId{fbConnection, QStringLiteral("CP_ID_GEN")};
    Sequence cpMetersSeq{fbConnection, QStringLiteral("CP_METERS_ID_GEN")};
    Sequence qrymDisplaySeq{fbConnection, QStringLiteral("MDISPLAY_ID_GEN")};
    Sequence qryReadingsSeq{fbConnection, QStringLiteral("READINGS_ID_GEN")};

    RecordDataset cpQry{QStringLiteral("cpQry"), fbConnection};
    RecordDataset cpMeters{QStringLiteral("cpMeters"), fbConnection};
    RecordDataset qrymDisplay{QStringLiteral("qrymDisplay"), fbConnection};
    RecordDataset qryReadings{QStringLiteral("qryReadings"), fbConnection};

    RecordDataset qryUICP{QStringLiteral("qryUICP"), fbConnection};
    RecordDataset qryUIMeters{QStringLiteral("qryUIMeters"), fbConnection};
    RecordDataset qryUIReadings{QStringLiteral("qryUIReadings"), fbConnection};

    bool FSkipScrollEvents = false;

private:
    void createSchema();
    void CreateIdGenerator(const QString& table, const QString& column);
    void openRecordDatasets();
    void openViews();
};
