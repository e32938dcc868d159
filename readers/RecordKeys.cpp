#include "RecordKeys.h"

#include "BestFit20127.h"
#include "PageText.h"

#include <QCryptographicHash>
#include <zlib.h>

namespace {

QString md5Digest(const QString& text) {
    const QByteArray digest =
        QCryptographicHash::hash(ToUsAsciiBestFit(text), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex()).toUpper();
}

} // namespace

QString ContractHash(const TContract& contract) {
    const QString* const fields[] = {
        &contract.TARBIMISKOHT, &contract.LEPING, &contract.PEAKAITSE, &contract.PINGE,
        &contract.FAASID,       &contract.PAKETT, &contract.EARVE,     &contract.OTSEKORRALDUS,
    };
    QString joined;
    for (const QString* field : fields)
        joined += TrimBlanks(field->toLower());
    return md5Digest(joined);
}

QString AddressHash(const QString& address) {
    return md5Digest(address.toLower());
}

qint32 UniqueValueOf(const QString& text) {
    const QByteArray bytes = ToUsAsciiBestFit(text);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()),
                            static_cast<uInt>(bytes.size()));
    return static_cast<qint32>(static_cast<quint32>(crc));
}
