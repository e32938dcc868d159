/*
 * Reads and writes the day strings of the readings. parseReadingDate splits the text at its first
 * two points and runs each part through strictTextToInt. wholeYearDayOf and isoDayOf check the
 * shape first and accept plain digits only, and every parser ends with a QDate validity check.
 */
#include "ReadingDate.h"

#include "NumberText.h"

#include <optional>

namespace {

std::optional<int> datePart(QStringView text) {
    const std::optional<qint32> value = strictTextToInt(text);
    if (!value)
        return std::nullopt;
    // The part is cut to its low 16 bits: "65547" becomes 11, and "-1" becomes 65535, which the
    // later checks reject.
    return static_cast<quint16>(static_cast<quint32>(*value));
}

// Digits only, the whole text: strict, unlike toInt() which takes signs and blanks.
std::optional<int> digitsOf(QStringView text) {
    if (text.isEmpty())
        return std::nullopt;
    // The callers here pass at most four digits, so the int cannot overflow.
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

bool parseReadingDate(const QString& text, QDateTime& date) {
    // This is set before any check, so every false return leaves the current date and time in the
    // output.
    date = QDateTime::currentDateTime();
    const qsizetype firstStop = text.indexOf(QLatin1Char('.'));
    if (firstStop < 0)
        return false;
    const qsizetype secondStop = text.indexOf(QLatin1Char('.'), firstStop + 1);
    if (secondStop < 0)
        return false;
    const QStringView whole(text);
    const std::optional<int> day = datePart(whole.first(firstStop));
    const std::optional<int> month =
        datePart(whole.sliced(firstStop + 1, secondStop - firstStop - 1));
    // Everything after the second point is the year, so "05.12.2011 10:00" fails the strict
    // conversion.
    const std::optional<int> year = datePart(whole.sliced(secondStop + 1));
    if (!day || !month || !year || *year < 1 || *year > 9999)
        return false;
    const QDate parsed(*year, *month, *day);
    if (!parsed.isValid())
        return false;
    date = QDateTime(parsed, QTime(0, 0));
    return true;
}

// arg without a width writes the year unpadded: year 11 gives "05.12.11", and year 2011 gives
// "05.12.2011".
QString readingDateKey(const QDate& date) {
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year());
}

QString readingDayFormat() {
    return QStringLiteral("dd.MM.yyyy");
}

QString readingDayText(const QDate& day) {
    return day.toString(readingDayFormat());
}

namespace {

std::optional<QDate> dayOfParts(QStringView day, QStringView month, QStringView year) {
    const std::optional<int> d = digitsOf(day);
    const std::optional<int> m = digitsOf(month);
    const std::optional<int> y = digitsOf(year);
    if (!d || !m || !y)
        return std::nullopt;
    const QDate date(*y, *m, *d);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

std::optional<QDate> wholeYearDayOf(QStringView text) {
    const QList<QStringView> parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3 || parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() != 4)
        return std::nullopt;
    return dayOfParts(parts[0], parts[1], parts[2]);
}

std::optional<QDate> isoDayOf(QStringView text) {
    // The size and the dash positions fix the shape; the three slices must then be digits only, so
    // "2011-1a-05" fails.
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return std::nullopt;
    return dayOfParts(text.sliced(8, 2), text.sliced(5, 2), text.first(4));
}
