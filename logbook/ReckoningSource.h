#pragma once

#include "figures/PriceList.h"
#include "figures/Reckoning.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class DatabaseConnection;
class QSqlQuery;

// The reckonings that the stored readings and prices give now, computed in
// memory; nothing is written. A meter with a total register and only one of
// day and night (MeterRegisters::workedOut) gets, beside each pair of the
// total register, a reckoning of the part it has no register for. Used to keep SIMRECKONING in step
// and to export without touching the file.
class ReckoningSource {
public:
    using Display = DisplayPlace;
    // How far a display's stored reckonings stand and need not be computed
    // again: up to the end of its last unchanged pair, reckoned with the
    // register's digits as they were then.
    struct Reckoned {
        QDate day;
        int digits = 0;
    };
    struct Result {
        // Every display asked for, with pairs or not, by point, meter and id.
        std::vector<Display> displays;
        QHash<int, std::vector<DatedReading>> readings; // by display, oldest first
        std::vector<Reckoning> reckonings;              // in the order of the displays
        // The displays whose pairs were taken from a day on, the pairs ending
        // on or before it left out: those of `from` whose register still has
        // the digits it was reckoned with.
        QHash<int, QDate> from;
        PriceList prices;         // every price the user entered
        int highestReadingId = 0; // of the readings read
    };

    explicit ReckoningSource(DatabaseConnection& connection) : m_connection(connection) {}

    // Of the given displays; of every display when there is no list. A
    // display found in `from` has its pairs taken from the reading that counts
    // on that day on, unless its register's digits have changed since.
    Result compute(const std::optional<std::vector<int>>& displayIds,
                   const QHash<int, Reckoned>& from = {});

private:
    struct Displays {
        std::vector<Display> asked;
        QHash<int, int> meterDigits;      // by meter, where set
        QHash<int, EnergyKind> workedOut; // by meter: the part worked out of its total
        QSet<int> whole;                  // displays reckoned whole, whatever `from` says
    };
    Displays loadDisplays(const std::optional<std::vector<int>>& displayIds);
    void addUnsettledMeters(QHash<int, QStringList>& meterTypes, Displays& loaded);
    void readReadings(const std::optional<std::vector<int>>& displayIds,
                      const QHash<int, Reckoned>& from, const Displays& displays, Result& result);
    void remarkOutliersAfter(int displayId, const QDate& start, std::vector<ReadingPair>& pairs);
    std::vector<ReadingPair> storedPairsBefore(int displayId, const QDate& day);
    std::vector<ReadingPair> storedPairsOfSeason(int displayId, const QDate& day, unsigned months);
    static std::vector<ReadingPair> pairsOf(QSqlQuery& query);
    std::vector<ReadingPair> pairsOfDisplay(const Display& display, int meterDigits,
                                            const QHash<int, Reckoned>& from, const Result& result,
                                            int& digits);
    static void addPriced(const Display& display, std::vector<ReadingPair> pairs, int digits,
                          Result& result);

    DatabaseConnection& m_connection;
};
