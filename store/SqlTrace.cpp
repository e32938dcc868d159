/*
 * Keeps the database layer's trace events as entries in a bounded deque and appends each new one
 * to the trace file. record, recordBound and recordError each build an entry stamped with the
 * current time and protocol and hand it to keep. keep drops the oldest entry at the limit and
 * writes the new entry's line. An entry is formatted only by lineOf, when entries() reads it or
 * when it is written.
 */
#include "SqlTrace.h"

#include "PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Other, and any value the switch does not list, falls through to "Other".
QString categoryName(SqlTrace::Category category) {
    switch (category) {
    case SqlTrace::Category::Connect:
        return QStringLiteral("Connect");
    case SqlTrace::Category::Disconnect:
        return QStringLiteral("Disconnect");
    case SqlTrace::Category::Transaction:
        return QStringLiteral("Transaction");
    case SqlTrace::Category::Execute:
        return QStringLiteral("Execute");
    case SqlTrace::Category::Prepare:
        return QStringLiteral("Prepare");
    case SqlTrace::Category::BindPrepared:
        return QStringLiteral("Bind prepared");
    case SqlTrace::Category::ExecutePrepared:
        return QStringLiteral("Execute prepared");
    case SqlTrace::Category::Other:
        break;
    }
    return QStringLiteral("Other");
}

} // namespace

QString SqlTrace::lineOf(const Entry& entry) {
    QString message = entry.message;
    // Bound values replace the message: each value is converted by QVariant::toString and joined
    // by commas without quotes.
    if (!entry.bound.isEmpty()) {
        QStringList values;
        values.reserve(entry.bound.size());
        for (const QVariant& value : entry.bound)
            values << value.toString();
        message = values.join(QLatin1Char(','));
    }
    // The line gives the time to the second, the category, the protocol and the message, then the
    // error part, which already starts with its own comma.
    return QDateTime::fromMSecsSinceEpoch(entry.atMsecs)
               .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
           QStringLiteral(" cat: ") + categoryName(entry.category) + QStringLiteral(", proto: ") +
           entry.protocol + QStringLiteral(", msg: ") + message + entry.error;
}

void SqlTrace::record(Category category, const QString& message) {
    keep({QDateTime::currentMSecsSinceEpoch(), category, m_protocol, message, {}, {}});
}

void SqlTrace::recordBound(const QVariantList& values) {
    keep({QDateTime::currentMSecsSinceEpoch(), Category::BindPrepared, m_protocol, {}, values, {}});
}

void SqlTrace::recordError(Category category, const QString& message, int errorCode,
                           const QString& errorText) {
    // The error part is built here, as ", errcode: " with the code, then ", error: " with the
    // text, and it is appended after the message.
    keep({QDateTime::currentMSecsSinceEpoch(),
          category,
          m_protocol,
          message,
          {},
          QStringLiteral(", errcode: ") + QString::number(errorCode) + QStringLiteral(", error: ") +
              errorText});
}

QStringList SqlTrace::entries() const {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(m_entries.size()));
    for (const Entry& entry : m_entries)
        lines << lineOf(entry);
    return lines;
}

void SqlTrace::keep(Entry entry) {
    // At 100 entries the oldest one goes first, so the deque never holds more than kMaxEntries.
    if (m_entries.size() == kMaxEntries)
        m_entries.pop_front();
    m_entries.push_back(std::move(entry));

    // The trace is written only where its folder has been made by hand; a
    // line that cannot be written is dropped and the database work goes on.
    if (m_filePath.isEmpty() || !QFileInfo(m_filePath).dir().exists())
        return;
    // What the trace holds is private: the file is the user's alone. Its
    // folder is the user's own choice, made by hand, and keeps its mode.
    if (!m_madePrivate) {
        // The mode is restricted once per path; setFilePath clears the flag, so a new path is
        // restricted at its first line.
        PrivateFiles::restrictFile(m_filePath);
        m_madePrivate = true;
    }
    QFile file(m_filePath);
    // The permissions given apply when open creates the file; each line ends with CR LF and is
    // written in the local 8-bit encoding.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner))
        file.write((lineOf(m_entries.back()) + QStringLiteral("\r\n")).toLocal8Bit());
}
