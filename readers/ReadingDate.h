#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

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

// How days are written where the program writes them in its own words (in
// the remarks, messages and the grids of the C locale): 05.12.2011.
QString readingDayFormat();
QString readingDayText(const QDate& day);

// A day written as day.month.year with one or two digits for the day and the
// month and all four for the year, digits only (5.12.2011, 05.12.2011); none
// for any other text.
std::optional<QDate> wholeYearDayOf(QStringView text);
// A day written as year-month-day with four, two and two digits
// (2011-12-05); none for any other text.
std::optional<QDate> isoDayOf(QStringView text);
