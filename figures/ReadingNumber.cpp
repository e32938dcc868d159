/*
 * Reads a reading's whole part digit by digit, skipping blanks anywhere; plainText runs the same
 * check before rewriting the text in one decimal convention.
 */
#include "ReadingNumber.h"

namespace {

// More wheels than this no meter has, and the value would no longer fit.
constexpr int kMaxDigits = 18;

} // namespace

std::optional<ReadingNumber> ReadingNumber::parse(const QString& text) {
    ReadingNumber number;
    bool inFraction = false;
    int fractionDigits = 0;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (inFraction) {
            if (!digit)
                return std::nullopt;
            ++fractionDigits;
        } else if (digit) {
            // Leading zeros count: "0040835" has 7 digits and value 40835; 18 digits stay below
            // the qint64 limit.
            if (++number.digits > kMaxDigits)
                return std::nullopt;
            number.value = number.value * 10 + (c.unicode() - u'0');
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && number.digits > 0) {
            // Only after a digit, so ",5" is refused; a second mark then fails as a non-digit in
            // the fraction.
            inFraction = true;
        } else {
            return std::nullopt;
        }
    }
    // A mark with no digit after it, as in "12,", makes no number.
    if (number.digits == 0 || (inFraction && fractionDigits == 0))
        return std::nullopt;
    return number;
}

std::optional<QString> ReadingNumber::plainText(const QString& text, QChar decimalMark) {
    if (!parse(text))
        return std::nullopt;
    QString plain;
    plain.reserve(text.size());
    // Zeros are dropped only while nothing is written yet: "0,5" leaves the mark and 5, "000"
    // leaves nothing, and each gets a leading 0 below.
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            plain += decimalMark;
        else if (!c.isSpace() && !(c == QLatin1Char('0') && plain.isEmpty()))
            plain += c;
    }
    // The zeros dropped were all of the whole part.
    if (plain.isEmpty() || plain.front() == decimalMark)
        plain.prepend(QLatin1Char('0'));
    return plain;
}
