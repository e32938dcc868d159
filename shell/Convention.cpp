/*
 * Turns the default locale's formats into the window's own ways of writing days, months, moments
 * and numbers. dayFormat is the base that the other day texts build on: it lengthens a two-digit
 * year to four, and the C locale falls back to the readings' day format. withoutField trims that
 * base to a day of a year or to a month by cutting one field and its separator, and moment adds
 * the locale's short time, or HH:mm in the C locale.
 */
#include "Convention.h"

#include "readers/ReadingDate.h"

#include <QLocale>

namespace Convention {

namespace {

// A short format that writes the year in two digits ("M/d/yy") gets all four.
QString withWholeYear(QString format) {
    // Only a format with no four-digit year is changed, so "dd.MM.yyyy" is left alone while
    // "M/d/yy" becomes "M/d/yyyy".
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The format without one of its fields and the separator that goes with it.
QString withoutField(const QString& format, QChar field) {
    const qsizetype first = format.indexOf(field);
    if (first < 0)
        return format;
    // Step past the run of the field's letters, then past the separators after it. In "M/d/yyyy"
    // without 'd', this reaches the 'y' at index 4, so the result is "M/" + "yyyy" = "M/yyyy".
    qsizetype next = first;
    while (next < format.size() && format[next] == field)
        ++next;
    while (next < format.size() && !format[next].isLetter())
        ++next;
    if (next < format.size())
        return format.left(first) + format.mid(next);
    // The field is the last one, so its separator is the one before it. "dd.MM.yyyy" without 'y'
    // goes back from index 6 to 5 and keeps "dd.MM".
    qsizetype start = first;
    while (start > 0 && !format[start - 1].isLetter())
        --start;
    return format.left(start);
}

// Estonian writes a day without its year as an ordinal: "17.12.".
bool writesOrdinalDays(const QLocale& locale) {
    // The C locale is included because its day format is written in the same dotted way.
    return locale.language() == QLocale::C || locale.language() == QLocale::Estonian;
}

} // namespace

QString dayFormat() {
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return readingDayFormat();
    return withWholeYear(locale.dateFormat(QLocale::ShortFormat));
}

QString day(const QDate& day) {
    return QLocale().toString(day, dayFormat());
}

QString dayOfYear(const QDate& day) {
    const QLocale locale;
    QString format = withoutField(dayFormat(), QLatin1Char('y'));
    // "dd.MM" gets its trailing dot back here ("17.12."), and a format that already ends in one is
    // not given a second.
    if (writesOrdinalDays(locale) && !format.endsWith(QLatin1Char('.')))
        format += QLatin1Char('.');
    return locale.toString(day, format);
}

QString month(const QDate& month) {
    return QLocale().toString(month, withoutField(dayFormat(), QLatin1Char('d')));
}

QString moment(const QDateTime& moment) {
    // Midnight counts as a bare day, so a moment with no time of day reads the same as
    // Convention::day.
    if (moment.time() == QTime(0, 0))
        return day(moment.date());
    const QLocale locale;
    const QString time = locale.language() == QLocale::C ? QStringLiteral("HH:mm")
                                                         : locale.timeFormat(QLocale::ShortFormat);
    return locale.toString(moment, dayFormat() + QLatin1Char(' ') + time);
}

QString decimal(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

QString shortest(double value) {
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace Convention
