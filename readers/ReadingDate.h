#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Turns a reading date written as day.month.year into that day at 00:00.
// Each part goes through the strict integer conversion and is taken as its
// low 16 bits; the date must exist in the Gregorian calendar (years 1 to 9999).
// Two-digit years stand as written (11 is the year 11). On failure the output
// holds the current date and time and the result is false; it never throws.
bool parseReadingDate(const QString& text, QDateTime& date);

// The day as the database writes it in the RDDATE2 column of the readings:
// two-digit day and month with leading zeros, the year with as many digits as
// it has (05.12.2011, 05.12.11). Looking readings up in this form finds every
// stored reading again, those of years below 1000 included.
QString readingDateKey(const QDate& date);
