/*
 * Accepts valid days from 01.01.1990 through one year after the given today, both ends included.
 */
#include "ReadingDays.h"

namespace ReadingDays {

QDate earliest() {
    return QDate(1990, 1, 1);
}

QDate latest(const QDate& today) {
    return today.addYears(1);
}

bool plausible(const QDate& day, const QDate& today) {
    return day.isValid() && day >= earliest() && day <= latest(today);
}

} // namespace ReadingDays
