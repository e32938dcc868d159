#include "SqlTrace.h"

#include "PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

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

QString SqlTrace::linePrefix(Category category, const QString& message) const {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
           QStringLiteral(" cat: ") + categoryName(category) + QStringLiteral(", proto: ") +
           m_protocol + QStringLiteral(", msg: ") + message;
}

void SqlTrace::record(Category category, const QString& message) {
    keep(linePrefix(category, message));
}

void SqlTrace::recordError(Category category, const QString& message, int errorCode,
                           const QString& errorText) {
    keep(linePrefix(category, message) + QStringLiteral(", errcode: ") +
         QString::number(errorCode) + QStringLiteral(", error: ") + errorText);
}

QStringList SqlTrace::entries() const {
    return QStringList(m_entries.begin(), m_entries.end());
}

void SqlTrace::keep(const QString& line) {
    if (m_entries.size() == kMaxEntries)
        m_entries.pop_front();
    m_entries.push_back(line);

    // The trace is written only where its folder has been made by hand; a
    // line that cannot be written is dropped and the database work goes on.
    if (m_filePath.isEmpty() || !QFileInfo(m_filePath).dir().exists())
        return;
    // What the trace holds is private: the file is the user's alone. Its
    // folder is the user's own choice, made by hand, and keeps its mode.
    if (!m_madePrivate) {
        PrivateFiles::restrictFile(m_filePath);
        m_madePrivate = true;
    }
    QFile file(m_filePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner))
        file.write((line + QStringLiteral("\r\n")).toLocal8Bit());
}
