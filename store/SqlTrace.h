#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <deque>

// What the database layer reports, one entry per event: kept in memory (the
// newest 100) and appended to the trace file while that file's folder exists.
// An entry is written out as text only when it is read or goes to the file:
// a batch binds hundreds of values, and most entries are never read.
class SqlTrace {
public:
    enum class Category {
        Connect,
        Disconnect,
        Transaction,
        Execute,
        Prepare,
        BindPrepared,
        ExecutePrepared,
        Other
    };

    static constexpr int kMaxEntries = 100;

    void setFilePath(const QString& filePath) {
        m_filePath = filePath;
        m_madePrivate = false;
    }
    QString filePath() const { return m_filePath; }
    // How the database is reached, named in every line.
    void setProtocol(const QString& protocol) { m_protocol = protocol; }

    void record(Category category, const QString& message);
    // The values bound to a prepared statement, by position.
    void recordBound(const QVariantList& values);
    void recordError(Category category, const QString& message, int errorCode,
                     const QString& errorText);

    QStringList entries() const;

private:
    struct Entry {
        qint64 atMsecs = 0; // since the epoch
        Category category = Category::Other;
        QString protocol;
        QString message;
        QVariantList bound; // the message, where it is a list of values
        QString error;      // appended after the message, where there was one
    };
    static QString lineOf(const Entry& entry);
    void keep(Entry entry);

    QString m_filePath;
    bool m_madePrivate = false;
    QString m_protocol = QStringLiteral("firebird-3.0-embedded");
    std::deque<Entry> m_entries;
};
