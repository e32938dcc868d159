#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// How the window writes numbers and days: by the default locale, which
// Translators makes the locale of the language the program speaks in the
// user's region (Estonian in Estonia: 4296,50 and 17.12.2025; English in the
// United States: 4,296.50 and 12/17/2025). Every grid, form, placeholder and
// message of the window writes them here, so that they agree with each other
// and with Qt's own fields. Days always show the year's four digits. The C
// locale, which no language chose, writes days as the portal does
// (17.12.2025). What is stored, the portal's texts and the CSV files keep
// their own forms.
namespace Convention {

// The day format of the grids and the date fields.
QString dayFormat();
QString day(const QDate& day);
// A day of a year that is named beside it: "17.12." in Estonian, "12/17" in
// English in the United States.
QString dayOfYear(const QDate& day);
// A month of a year: "12.2025", "12/2025".
QString month(const QDate& month);
// A day with its time, the time left out at midnight.
QString moment(const QDateTime& moment);
QString decimal(double value, int decimals);
// A number with as many decimals as it needs.
QString shortest(double value);

} // namespace Convention
