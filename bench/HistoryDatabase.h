#pragma once

#include "TempHome.h"

#include <QString>
#include <memory>

class Database;

// A home whose database holds the history of a household of some years: 20
// consumption points with a meter of 3 displays each (the meters of
// BenchPages::readingsPage with the prefix "H"), and that many readings spread
// evenly over the 60 displays, one a day each up to the end of 2025, with
// their reckonings and consumption complete. The files are made once per machine and
// size and copied for every use.
class HistoryDatabase {
public:
    static constexpr int kMeters = 20;
    static constexpr int kDisplays = 3;
    static constexpr auto kMeterPrefix = "H";

    explicit HistoryDatabase(int readings);

    TempHome& home() { return m_home; }
    // A readings page of the 20 meters whose 60 readings are all new: its
    // date lies after every stored one.
    static QString newReadingsPage(int visit);

private:
    static QString cachedFile(int readings);
    static void build(const QString& path, int readings);

    TempHome m_home;
};
