#pragma once

#include <QString>

// Portal pages made to measure for the benchmarks: the page head, and
// meter-reading pages of any number of meters and displays.
namespace PortalPages {

QString pageHead();
// One meter's table: its point and contract named after the meter, a column
// per display (day, night, all day in turn), one reading row of that date.
QString readingsTable(const QString& meter, const QString& date, int displays, int reading);
// A page of meters named prefix0, prefix1, ...
QString readingsPage(int meters, int displays, const QString& prefix, const QString& date);

} // namespace PortalPages
