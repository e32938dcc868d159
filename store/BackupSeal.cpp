/*
 * Writes and reads the seal that follows an engine backup. append() adds an opening line, the
 * digest's text and a fixed-length closing line that records where the seal starts. read() works
 * backwards from that closing line. A file whose tail is not a closing line counts as unsealed and
 * whole; once a closing line is found, anything else that fails to read marks the seal damaged.
 */
#include "BackupSeal.h"

#include "DatabaseError.h"

#include <QFile>

namespace {

// The seal: a line that opens it, the digest, and a closing line of fixed
// length, last in the file, that says where the seal begins.
constexpr char kOpening[] = "\n#VOLTIVA-DIGEST-1\n";
constexpr char kClosingMark[] = "#END ";
constexpr qsizetype kOffsetDigits = 16;
// 5 bytes of mark, 16 hex digits and a newline make 22 bytes, so read() can seek straight to the
// closing line from the end of the file.
constexpr qsizetype kClosingLength = sizeof kClosingMark - 1 + kOffsetDigits + 1;

QByteArray closingLine(qint64 sealStart) {
    return QByteArray(kClosingMark) +
           QByteArray::number(sealStart, 16).rightJustified(kOffsetDigits, '0') + '\n';
}

} // namespace

void BackupSeal::append(const QString& backupFile, const ContentDigest& digest) {
    QFile file(backupFile);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        throw DatabaseError(
            QStringLiteral("Cannot seal %1: %2").arg(backupFile, file.errorString()),
            DatabaseError::Kind::Unwritable);
    // The size before writing is where the seal's opening line will begin, and so it is the offset
    // that the closing line records.
    const qint64 start = file.size();
    const QByteArray seal = QByteArray(kOpening) + digest.toText() + closingLine(start);
    if (file.write(seal) != seal.size() || !file.flush())
        throw DatabaseError(
            QStringLiteral("Cannot seal %1: %2").arg(backupFile, file.errorString()),
            DatabaseError::Kind::Unwritable);
}

BackupSeal BackupSeal::read(const QString& backupFile) {
    QFile file(backupFile);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(
            QStringLiteral("Cannot read %1: %2").arg(backupFile, file.errorString()));
    BackupSeal seal;
    seal.m_backupLength = file.size();
    if (file.size() < kClosingLength || !file.seek(file.size() - kClosingLength))
        return seal;
    const QByteArray closing = file.read(kClosingLength);
    if (!closing.startsWith(kClosingMark) || !closing.endsWith('\n'))
        return seal;
    bool isNumber = false;
    const qint64 start =
        closing.mid(sizeof kClosingMark - 1, kOffsetDigits).toLongLong(&isNumber, 16);
    const qint64 end = file.size() - kClosingLength;
    // From here on a closing line exists, so any later failure leaves the backup damaged rather
    // than unsealed.
    seal.m_damaged = true;
    if (!isNumber || start < 0 || start > end || !file.seek(start))
        return seal;
    const QByteArray text = file.read(end - start);
    if (!text.startsWith(kOpening))
        return seal;
    seal.m_digest = ContentDigest::fromText(text.mid(sizeof kOpening - 1));
    seal.m_damaged = !seal.m_digest.has_value();
    seal.m_backupLength = start;
    return seal;
}
