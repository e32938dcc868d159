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

    void setFilePath(const QString& filePath) {
        m_filePath = filePath;
        m_madePrivate = false;
    }
    QString filePath() const { return m_filePath; }
    // How the database is reached, named in every line.
    void setProtocol(const QString& protocol) { m_protocol = protocol; }

    void record(Category category, const QString& message);
    void recordError(Category category, const QString& message, int errorCode,
                     const QString& errorText);

    QStringList entries() const;

private:
    QString linePrefix(Category category, const QString& message) const;
    void keep(const QString& line);

    QString m_filePath;
    bool m_madePrivate = false;
    QString m_protocol = QStringLiteral("firebird-3.0-embedded");
    std::deque<QString> m_entries;
};
