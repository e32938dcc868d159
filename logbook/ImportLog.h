#pragma once

#include "NewReading.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

class DatabaseConnection;

// Remembers each import of readings (IMPORTS: when, from which file, how
// many readings) and marks the readings it added with it (READINGS.IMPORT_ID),
// so that an import can be taken back: exactly the readings it added that
// are still as it added them go, with their reckonings, in one transaction.
// A reading the household changed or moved since is its own and stays, and
// so does every reading of the portal or typed in, which never carry a mark.
// The displays the import made that held its readings and hold nothing
// after that go too, and so do the meters and points it made that are left
// empty by them; what stood before the import stays, empty or not. (A meter
// whose readings were moved away keeps no trace of the import: the household
// removes it, OwnRowsLog.)
class ImportLog {
public:
    // An import as the household chooses it from the list.
    struct Import {
        int id = 0;
        QString file;
        QDateTime imported;
        int readings = 0;    // added by the import
        QDateTime takenBack; // invalid while the import stands
    };
    // The first ids of the rows an import makes: the generators' next values
    // before it stores anything.
    struct FirstIds {
        int point = 0;
        int meter = 0;
        int display = 0;
    };
    enum class Problem {
        None,
        Gone,      // no such import
        TakenBack, // taken back already
    };
    struct TakenBack {
        Problem problem = Problem::None;
        int importId = 0;
        int removedReadings = 0;
        int removedDisplays = 0;
        int removedMeters = 0;
        int removedPoints = 0;
        // The meters that lost readings, those removed among them.
        QList<int> meterIds;
    };

    explicit ImportLog(DatabaseConnection& connection) : m_connection(connection) {}

    // Every import kept, the newest first.
    static std::vector<Import> imports(DatabaseConnection& connection);

    // Read before the import's transaction starts.
    FirstIds firstIds();
    // The id the import will be kept under, taken before its transaction.
    int reserveId();
    // Inside the import's transaction, for each piece of readings it added
    // (each already carrying the import's mark, ReadingsLog::markWithImport):
    // the import itself, counting them.
    void record(int importId, const QString& file, const FirstIds& first, int added);
    // In one transaction of its own. Raises DatabaseError; nothing is changed then.
    TakenBack takeBack(int importId);

private:
    struct Concerned {
        int displayId = 0;
        QDate firstDay;
    };
    std::vector<Concerned> displaysOfImport(int importId);
    // The displays, meters and points the import made that hold nothing now.
    void removeEmptyRowsMade(const FirstIds& first, const std::vector<Concerned>& displays,
                             TakenBack& taken);

    DatabaseConnection& m_connection;
};
