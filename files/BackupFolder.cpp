/*
 * Works out backup file names and judges the backups already in a folder. survey lists the files
 * that carry a backup's name and an engine header, and sorts them newest first. isDue and
 * keepNewest each take a fresh survey and rely on that order. freeNameFor steps through numbered
 * names until neither the name nor its partial or failed form is in use.
 */
#include "BackupFolder.h"

#include "BackupHeader.h"
#include "BackupWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// A file, a dangling link and a folder all take a name.
bool isTaken(const QString& path) {
    // QFileInfo::exists follows links, so it is false for a dangling link; isSymLink still counts
    // that link as a taken name.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

BackupFolder::BackupFolder(QString path) : m_path(std::move(path)) {}

bool BackupFolder::hasBackupName(const QString& fileName) {
    static const QRegularExpression form(
        QStringLiteral("^voltiva-\\d{4}-\\d{2}-\\d{2}(-\\d{4}(-\\d+)?)?\\.fbk$"));
    return form.match(fileName).hasMatch();
}

QString BackupFolder::freeNameFor(const QDateTime& moment) const {
    const QDir folder(m_path);
    const QString stem =
        QStringLiteral("voltiva-") + moment.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    // With 2051 taken, number 2 gives stem-2.fbk. The loop ends only when it returns a free name.
    for (int number = 1;; ++number) {
        const QString name = number == 1 ? stem + QStringLiteral(".fbk")
                                         : QStringLiteral("%1-%2.fbk").arg(stem).arg(number);
        const QString file = folder.filePath(name);
        if (!isTaken(file) && !isTaken(BackupWriter::partialName(file)) &&
            !isTaken(BackupWriter::failedName(file)))
            return file;
    }
}

BackupFolder::Survey BackupFolder::survey(const QDateTime& now) const {
    Survey found;
    const QDir folder(m_path);
    const QStringList names = folder.entryList({QStringLiteral("voltiva-*.fbk")},
                                               QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : names) {
        if (!hasBackupName(name))
            continue;
        const QString file = folder.filePath(name);
        const std::optional<QDateTime> madeAt = BackupHeader::madeAt(file);
        // A file without the engine's header is never counted, so it is never removed either.
        if (!madeAt)
            continue;
        if (*madeAt > now)
            found.fromTheFuture << file;
        else
            found.backups.push_back({file, *madeAt});
    }
    // Two made in the same second are told apart by name, for a steady order.
    std::sort(found.backups.begin(), found.backups.end(), [](const Backup& a, const Backup& b) {
        return a.madeAt != b.madeAt ? a.madeAt > b.madeAt : a.file > b.file;
    });
    return found;
}

bool BackupFolder::isDue(const QDateTime& now, int intervalDays) const {
    const Survey found = survey(now);
    // daysTo counts calendar days: a backup from the 17th at 23:59 is 1 day old on the 18th at
    // 00:01.
    return found.backups.empty() ||
           found.backups.front().madeAt.date().daysTo(now.date()) >= intervalDays;
}

QStringList BackupFolder::keepNewest(int keep, const QDateTime& now) const {
    QStringList removed;
    const Survey found = survey(now);
    // A negative keep counts as 0, which removes every listed backup. Backups dated after now are
    // not in the list, so they always stay. A file that fails to be removed is left out of the
    // returned names.
    for (std::size_t i = static_cast<std::size_t>(std::max(keep, 0)); i < found.backups.size();
         ++i) {
        if (QFile::remove(found.backups[i].file))
            removed << found.backups[i].file;
    }
    return removed;
}
