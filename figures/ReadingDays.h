#pragma once

#include <QDate>

// The days a reading can have been taken on: from 01.01.1990 up to a year
// after today. Anything else is a typing error somewhere (31.12.9999,
// 01.01.0001) and would make one pair span centuries.
namespace ReadingDays {

QDate earliest();
QDate latest(const QDate& today);
bool plausible(const QDate& day, const QDate& today);

} // namespace ReadingDays
