/*
 * Maps backup days to file names in one folder and back. fileFor builds a name from a date, and
 * dayOf accepts only a name of exactly that form that holds a real date. backups lists the folder
 * through dayOf, newest first, and newestDay, isDue and keepNewest all work from that sorted list,
 * so a file dayOf rejects is never counted or removed.
 */
#include "BackupFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr auto kDateFormat = "yyyy-MM-dd";

} // namespace

BackupFolder::BackupFolder(QString path) : m_path(std::move(path)) {}

QString BackupFolder::fileFor(const QDate& day) const {
    return QDir(m_path).filePath(
        QStringLiteral("voltiva-%1.fbk").arg(day.toString(QLatin1String(kDateFormat))));
}

std::optional<QDate> BackupFolder::dayOf(const QString& fileName) {
    // The listing's wildcard also lets through names such as voltiva-x.fbk; this anchored pattern
    // and the date check after it admit only a day's name.
    static const QRegularExpression form(QStringLiteral("^voltiva-(\\d{4}-\\d{2}-\\d{2})\\.fbk$"));
    const QRegularExpressionMatch match = form.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern accepts 2026-02-30, but fromString gives an invalid date for it, so such a name
    // is not a backup.
    const QDate day = QDate::fromString(match.captured(1), QLatin1String(kDateFormat));
    if (!day.isValid())
        return std::nullopt;
    return day;
}

QStringList BackupFolder::backups() const {
    QStringList found;
    const QStringList names =
        QDir(m_path).entryList({QStringLiteral("voltiva-*.fbk")}, QDir::Files);
    for (const QString& name : names) {
        if (dayOf(name))
            found << QDir(m_path).filePath(name);
    }
    // The date in the name sorts as text.
    std::sort(found.begin(), found.end(), std::greater<>());
    return found;
}

std::optional<QDate> BackupFolder::newestDay() const {
    const QStringList found = backups();
    if (found.isEmpty())
        return std::nullopt;
    return dayOf(QFileInfo(found.front()).fileName());
}

bool BackupFolder::isDue(const QDate& today, int intervalDays) const {
    const std::optional<QDate> newest = newestDay();
    // With no backup at all, one is due at once; otherwise daysTo counts whole days, so with an
    // interval of 7 a backup of the 1st makes the next due on the 8th.
    return !newest || newest->daysTo(today) >= intervalDays;
}

QStringList BackupFolder::keepNewest(int keep) const {
    QStringList removed;
    const QStringList found = backups();
    // A negative keep is taken as 0 and removes every backup; a file that cannot be removed stays
    // and is not reported.
    for (qsizetype i = std::max(keep, 0); i < found.size(); ++i) {
        if (QFile::remove(found[i]))
            removed << found[i];
    }
    return removed;
}
