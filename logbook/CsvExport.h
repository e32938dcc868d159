#pragma once

#include "CsvFormat.h"
#include "MonthlyTotals.h"

#include <QDate>
#include <QString>
#include <map>
#include <utility>

class DatabaseConnection;

// Writes the stored history as four spreadsheet files into a folder:
// readings.csv (every reading), reckonings.csv (every pair of readings with
// its amount and cost), months.csv (kWh by kind, the energy's cost and the
// fixed monthly fees per month of each meter, beside the same month a year
// earlier; a point's fees on its first meter only) and household.csv (the
// same per month of every meter together). The household's months have a
// file of their own so that a sheet summing months.csv counts nothing twice.
// UTF-8, a header row, one line per row.
//
// It only reads: the reckonings and months are computed from the stored
// readings and prices as they are now, so a file that an earlier version
// wrote (whose reckonings are missing) exports the same as an up-to-date one.
// The export is whole or it fails: each file is written beside its name and
// takes it only once all four are complete on the disk, so a failure (a full
// disk among them) leaves an earlier export in the folder as it was. Raises
// ExportError when the folder or a file cannot be written, DatabaseError when
// reading fails.
class CsvExport {
public:
    struct Written {
        int readings = 0;
        int reckonings = 0;
        int months = 0;
        int householdMonths = 0;
    };

    static constexpr auto kReadingsFile = "readings.csv";
    static constexpr auto kReckoningsFile = "reckonings.csv";
    static constexpr auto kMonthsFile = "months.csv";
    static constexpr auto kHouseholdFile = "household.csv";

    CsvExport(DatabaseConnection& connection, CsvFormat format)
        : m_connection(connection), m_format(format) {}

    Written writeTo(const QString& folder);

private:
    // Each point's fees into its first meter's months, over the days that
    // meter's reckonings cover (by point and meter: first and end day).
    std::map<std::pair<int, int>, FeeDays> feesOfFirstMeters(
        const std::map<std::pair<int, int>, std::pair<QDate, QDate>>& meterDays) const;
    void refuseWhenStoppedEvery(int lines);

    DatabaseConnection& m_connection;
    CsvFormat m_format;
};
