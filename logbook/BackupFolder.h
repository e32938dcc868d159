#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The folder of the household's backups: one file a day, named by its date
// (voltiva-2026-12-17.fbk). Only a file of that form counts as a backup; one
// being written (.partial) or one that failed its check (.failed) does not.
class BackupFolder {
public:
    explicit BackupFolder(QString path);

    QString path() const { return m_path; }
    // Where the backup of that day goes.
    QString fileFor(const QDate& day) const;
    // The backups in the folder, newest first.
    QStringList backups() const;
    std::optional<QDate> newestDay() const;
    // Whether a backup is due: there is none, or the newest is intervalDays
    // old or older.
    bool isDue(const QDate& today, int intervalDays) const;
    // Removes every backup but the newest `keep`; returns those removed.
    QStringList keepNewest(int keep) const;

    // The day a backup's file name gives; nothing for any other file.
    static std::optional<QDate> dayOf(const QString& fileName);

private:
    QString m_path;
};
