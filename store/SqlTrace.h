#pragma once

#include <QString>
#include <QStringList>
#include <deque>

// What the database layer reports, one entry per event: kept in memory (the
// newest 100) and appended to the trace file while that file's folder exists.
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
    static constexpr auto kProtocol = "firebird-3.0-embedded";

    void setFilePath(const QString& filePath) {
        m_filePath = filePath;
        m_madePrivate = false;
    }
    QString filePath() const { return m_filePath; }

    void record(Category category, const QString& message);
    void recordError(Category category, const QString& message, int errorCode,
                     const QString& errorText);

    QStringList entries() const;

private:
    void keep(const QString& line);

    QString m_filePath;
    bool m_madePrivate = false;
    std::deque<QString> m_entries;
};
