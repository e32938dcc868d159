#include "ReadingDate.h"

#include "NumberText.h"

#include <optional>

namespace {

std::optional<int> datePart(QStringView text) {
    const std::optional<qint32> value = strictTextToInt(text);
    if (!value)
        return std::nullopt;
    return static_cast<quint16>(static_cast<quint32>(*value));
}

} // namespace

bool parseReadingDate(const QString& text, QDateTime& date) {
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
    const std::optional<int> year = datePart(whole.sliced(secondStop + 1));
    if (!day || !month || !year || *year < 1 || *year > 9999)
        return false;
    const QDate parsed(*year, *month, *day);
    if (!parsed.isValid())
        return false;
    date = QDateTime(parsed, QTime(0, 0));
    return true;
}

QString readingDateKey(const QDate& date) {
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year());
}
