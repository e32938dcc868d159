/*
 * Computes the keys by which stored rows are found again: MD5 digests, as upper-case hex, of the
 * contract fields or of an address, and a CRC-32 of a display's text as a signed integer. Each key
 * is taken over keyBytes, the text in markup form converted to best-fit US-ASCII bytes.
 */
#include "RecordKeys.h"

#include "BestFit20127.h"
#include "CharacterReferences.h"
#include "PageText.h"

#include <QCryptographicHash>
#include <array>

namespace {

// The CRC-32 of zip and PNG (reflected polynomial 0xEDB88320), one table of
// the 256 byte values made at compile time.
constexpr std::array<quint32, 256> makeCrcTable() {
    std::array<quint32, 256> table{};
    for (quint32 byte = 0; byte < 256; ++byte) {
        quint32 crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1U) ? (crc >> 1) ^ 0xEDB88320U : crc >> 1;
        table[byte] = crc;
    }
    return table;
}

constexpr std::array<quint32, 256> kCrcTable = makeCrcTable();

quint32 crc32Of(QByteArrayView bytes) {
    // Starts and ends with all bits set, so empty input gives 0.
    quint32 crc = 0xFFFFFFFFU;
    for (const char ch : bytes)
        crc = kCrcTable[(crc ^ static_cast<quint8>(ch)) & 0xFFU] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

QByteArray keyBytes(const QString& text) {
    return toUsAsciiBestFit(markupFormOf(text));
}

QString md5Digest(const QString& text) {
    const QByteArray digest = QCryptographicHash::hash(keyBytes(text), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex()).toUpper();
}

} // namespace

QString contractHash(const AccountRow& contract) {
    const QString* const fields[] = {
        &contract.address, &contract.contractNumber, &contract.mainFuse, &contract.voltage,
        &contract.phases,  &contract.energyPackage,  &contract.eInvoice, &contract.directDebit,
    };
    QString joined;
    // Fields are joined with no separator, so "ab" then "c" gives the same key as "a" then "bc".
    for (const QString* field : fields)
        joined += trimBlanks(field->toLower());
    return md5Digest(joined);
}

QString addressHash(const QString& address) {
    return md5Digest(address.toLower());
}

qint32 uniqueValueOf(const QString& text) {
    // The cast keeps the bits, so CRCs of 2^31 and above become negative: 0xFFFFFFFF gives -1.
    return static_cast<qint32>(crc32Of(keyBytes(text)));
}
