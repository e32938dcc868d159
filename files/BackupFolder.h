#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// The folder of the household's backups. A backup is named for the minute it
// was made (voltiva-2026-12-17-2051.fbk, then voltiva-2026-12-17-2051-2.fbk
// for a second one in that minute; voltiva-2026-12-17.fbk from earlier
// versions), and no name is ever given twice. Only BackupWriter gives a file
// such a name, once the backup has been checked; one being written
// (.partial) or one that failed its check (.failed) has none.
//
// A name alone makes nothing a backup: a file counts only when it is a plain
// file under a backup's name whose content is a backup the engine wrote
// (BackupHeader), and its age is the moment the engine wrote in it. Links,
// folders and files of any other content are never counted or removed. A
// backup whose moment lies after now (a clock set wrong, a copied file) is
// neither counted nor removed, but named, so that it can be said.
class BackupFolder {
public:
    struct Backup {
        QString file;
        QDateTime madeAt;
    };
    // What the folder holds.
    struct Survey {
        // Newest first.
        std::vector<Backup> backups;
        // Under a backup's name, made after now by their own account.
        QStringList fromTheFuture;
    };

    explicit BackupFolder(QString path);

    QString path() const { return m_path; }
    // A name for a backup made at that moment that no file in the folder
    // has, nor a backup being written or failed under it.
    QString freeNameFor(const QDateTime& moment) const;
    Survey survey(const QDateTime& now) const;
    // Whether a backup is due: there is none, or the newest was made
    // intervalDays days ago or earlier.
    bool isDue(const QDateTime& now, int intervalDays) const;
    // Removes every backup but the newest `keep`; returns those removed.
    QStringList keepNewest(int keep, const QDateTime& now) const;

    // Whether the file name has the form of a backup's.
    static bool hasBackupName(const QString& fileName);

private:
    QString m_path;
};
