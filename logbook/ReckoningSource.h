#pragma once

#include "Reckoning.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class DatabaseConnection;

// The reckonings that the stored readings and prices give now, computed in
// memory; nothing is written. Used to keep SIMRECKONING in step and to export
// without touching the file.
class ReckoningSource {
public:
    struct Display : DisplayPlace {
        QString package; // the consumption point's energy package
    };
    struct Result {
        // Every display asked for, with pairs or not, by point, meter and id.
        std::vector<Display> displays;
        QHash<int, std::vector<DatedReading>> readings; // by display, oldest first
        std::vector<Reckoning> reckonings;              // in the order of the displays
    };

    explicit ReckoningSource(DatabaseConnection& connection) : m_connection(connection) {}

    // Of the given displays; of every display when there is no list. A
    // display found in `from` has its pairs taken from the reading that counts
    // on that day on, and the pairs before are left out.
    Result compute(const std::optional<std::vector<int>>& displayIds,
                   const QHash<int, QDate>& from = {});

private:
    std::vector<Display> loadDisplays(const std::optional<std::vector<int>>& displayIds);

    DatabaseConnection& m_connection;
};
