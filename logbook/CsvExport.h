#pragma once

#include "files/CsvFormat.h"

#include <QDate>
#include <QString>

class DatabaseConnection;

// Writes the stored history into a folder as a workbook, history.xlsx, for
// a spreadsheet to open, with a sheet for each of the four tables that are
// also written as CSV files for programs and the import (ExportTable
// describes each table once, for both): readings.csv (every reading), reckonings.csv (every pair of
// readings with its amount and cost), months.csv (kWh by kind, the energy's cost and the fixed
// monthly fees per month of each meter, beside the same month a year earlier; a point's fees on the
// meter read each day) and household.csv (the same per month of every meter together), as
// ConsumptionSummary reckons them on the day given as today. The household's months have a file of
// their own so that a sheet summing months.csv counts nothing twice. The CSV files are UTF-8 after
// a byte-order mark, a header row, one line per row (CsvFile); the workbook is Workbook's.
//
// It only reads: the reckonings and months are computed from the stored
// readings and prices as they are now, so a file that an earlier version
// wrote (whose reckonings are missing) exports the same as an up-to-date one.
// The export is whole or it fails: each file is written beside its name and
// takes it only once all five are complete on the disk, so a failure (a full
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

    static constexpr auto kWorkbookFile = "history.xlsx";

    CsvExport(DatabaseConnection& connection, CsvFormat format,
              const QDate& today = QDate::currentDate())
        : m_connection(connection), m_format(format), m_today(today) {}

    Written writeTo(const QString& folder);

private:
    void refuseWhenStoppedEvery(int lines);

    DatabaseConnection& m_connection;
    CsvFormat m_format;
    QDate m_today;
};
