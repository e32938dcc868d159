#include "BackupHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// The engine's own numbers for its first record and the attributes in it.
constexpr char kBackupRecord = 0;
constexpr char kEndOfRecord = 0;
constexpr char kBackupDate = 1;
constexpr char kBackupFormat = 2;

// The date as the C library's ctime() writes it: "Thu Dec 17 22:32:27 2026",
// the day padded with a space.
std::optional<QDateTime> fromEngineText(const QByteArray& text) {
    const QString simplified = QString::fromLatin1(text).simplified();
    const QDateTime moment =
        QLocale::c().toDateTime(simplified, QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

} // namespace

std::optional<QDateTime> BackupHeader::madeAt(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return madeAt(file.read(kHeadSize));
}

// The record is a list of attributes, each a number, a length byte and that
// many bytes, up to the end mark; a backup names its format and its date.
std::optional<QDateTime> BackupHeader::madeAt(const QByteArray& head) {
    if (head.isEmpty() || head[0] != kBackupRecord)
        return std::nullopt;
    bool hasFormat = false;
    std::optional<QDateTime> date;
    qsizetype at = 1;
    while (at + 1 < head.size()) {
        const char attribute = head[at];
        if (attribute == kEndOfRecord)
            return hasFormat ? date : std::nullopt;
        const auto length = static_cast<quint8>(head[at + 1]);
        const QByteArray value = head.mid(at + 2, length);
        if (value.size() != length)
            return std::nullopt;
        if (attribute == kBackupFormat)
            hasFormat = length == 4;
        else if (attribute == kBackupDate)
            date = fromEngineText(value);
        at += 2 + length;
    }
    return std::nullopt;
}
