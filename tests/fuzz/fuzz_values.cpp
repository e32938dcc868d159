// Any text through the value helpers: the conversions of dates and numbers,
// the tag stripping and trimming, and the keys rows are found by.
#include "readers/AccountRow.h"
#include "readers/NumberText.h"
#include "readers/PageText.h"
#include "readers/ReadingDate.h"
#include "readers/RecordKeys.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QUtf8StringView>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);

    QDateTime date;
    if (parseReadingDate(text, date) && !date.isValid())
        __builtin_trap(); // a date that parses is a real day
    if (date.isValid())
        readingDateKey(date.date());
    strictTextToInt(text);
    regionalTextToFloat(text, u",");
    regionalTextToFloat(text, u".");
    portalTextToFloat(text);

    const QString stripped = stripTags(text);
    // The two forms of the same markup agree; markup is always valid UTF-8
    // by the time its bytes are stripped.
    if (QUtf8StringView(bytes).isValidUtf8() && stripTags(bytes) != stripped)
        __builtin_trap();
    if (trimBlanks(trimBlanks(text)) != trimBlanks(text))
        __builtin_trap();
    containsAsciiCaseless(bytes, "meters-historyread");
    containsExactly(bytes, "ba header");

    AccountRow row;
    row.address = text;
    row.phases = stripped;
    if (addressHash(text).size() != 32 || contractHash(row).size() != 32)
        __builtin_trap();
    uniqueValueOf(text);
    return 0;
}
