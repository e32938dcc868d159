/*
 * Parses the pages' number texts by hand, rejecting any character that is not expected. Integers
 * take their blanks, sign and hexadecimal prefix first, then share one digit accumulator with an
 * upper bound set per call. Floats are checked while they are rebuilt in C form for
 * std::from_chars. Portal numbers lose their digit-group separators, then try a decimal comma
 * before a point.
 */
#include "NumberText.h"

#include <charconv>
#include <string>

namespace {

constexpr char16_t kBlank = u' ';
constexpr char16_t kNoBreakSpace = u'\u00A0';
constexpr char16_t kNarrowNoBreakSpace = u'\u202F';

std::optional<int> hexDigitValue(QChar ch) {
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return std::nullopt;
}

bool isDecimalDigit(QChar ch) {
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

bool isGroupSeparator(QChar ch) {
    return ch == kBlank || ch == kNoBreakSpace || ch == kNarrowNoBreakSpace;
}

// The hexadecimal prefix at the start of the digits: its length, or 0.
qsizetype hexPrefixLength(QStringView digits) {
    // The one-character prefixes are tested first; "0x" cannot match them because it starts with a
    // digit, and a lone "0" falls through to decimal.
    if (digits.startsWith(u'$') || digits.startsWith(u'x') || digits.startsWith(u'X'))
        return 1;
    if (digits.startsWith(u"0x") || digits.startsWith(u"0X"))
        return 2;
    return 0;
}

std::optional<quint64> parseDigits(QStringView digits, int base, quint64 most) {
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar ch : digits) {
        const std::optional<int> digit = base == 16           ? hexDigitValue(ch)
                                         : isDecimalDigit(ch) ? std::optional(ch.unicode() - u'0')
                                                              : std::nullopt;
        if (!digit)
            return std::nullopt;
        // Before this step value never exceeds most, which is at most 0xFFFFFFFF, so one more
        // digit still fits in 64 bits and the test after it is exact.
        value = value * static_cast<quint64>(base) + static_cast<quint64>(*digit);
        if (value > most)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<qint32> strictTextToInt(QStringView text) {
    qsizetype position = 0;
    while (position < text.size() && text[position] == kBlank)
        ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == u'+' || text[position] == u'-')) {
        negative = text[position] == u'-';
        ++position;
    }
    const QStringView digits = text.sliced(position);
    if (const qsizetype prefix = hexPrefixLength(digits); prefix > 0) {
        const std::optional<quint64> value = parseDigits(digits.sliced(prefix), 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        // A sign negates the 32-bit pattern modulo 2^32: "-0x1" gives 0xFFFFFFFF, which reads as
        // -1, and "0xFFFFFFFF" alone is -1 as well.
        const auto pattern = static_cast<quint32>(*value);
        return static_cast<qint32>(negative ? 0u - pattern : pattern);
    }
    // A minus allows one more than the positive maximum, so "-2147483648" parses; the negation is
    // done in 64 bits before narrowing.
    const quint64 most = negative ? 2147483648u : 2147483647u;
    const std::optional<quint64> value = parseDigits(digits, 10, most);
    if (!value)
        return std::nullopt;
    return negative ? static_cast<qint32>(-static_cast<qint64>(*value))
                    : static_cast<qint32>(*value);
}

std::optional<double> regionalTextToFloat(QStringView text, QStringView decimalSeparator) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == kBlank)
        ++first;
    while (last > first && text[last - 1] == kBlank)
        --last;
    const QStringView number = text.sliced(first, last - first);

    // Rewritten in the C form for the conversion, once it is known to be valid.
    std::string plain;
    qsizetype position = 0;
    auto takeDigits = [&] {
        const qsizetype start = position;
        while (position < number.size() && isDecimalDigit(number[position]))
            plain += static_cast<char>(number[position++].unicode());
        return position - start;
    };
    // A plus sign is consumed but not copied, because std::from_chars rejects a leading plus.
    if (position < number.size() && (number[position] == u'+' || number[position] == u'-')) {
        if (number[position] == u'-')
            plain += '-';
        ++position;
    }
    qsizetype mantissaDigits = takeDigits();
    if (!decimalSeparator.isEmpty() && number.sliced(position).startsWith(decimalSeparator)) {
        plain += '.';
        position += decimalSeparator.size();
        mantissaDigits += takeDigits();
    }
    // Digits may stand on either side of the separator, but at least one is needed: ",5" passes
    // this check, while "," and "-" fail it.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (position < number.size() && (number[position] == u'e' || number[position] == u'E')) {
        plain += 'e';
        ++position;
        if (position < number.size() && (number[position] == u'+' || number[position] == u'-'))
            plain += static_cast<char>(number[position++].unicode());
        if (takeDigits() == 0)
            return std::nullopt;
    }
    // Anything left over, such as a unit, a second separator or a grouping blank, ends the parse
    // with no value.
    if (position != number.size())
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

std::optional<double> portalTextToFloat(QStringView text) {
    // A separator of digit groups is taken out; one anywhere else stays and
    // fails the conversion.
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A separator counts as grouping only with a decimal digit on each side: "6 000" loses its
        // blank, while "6 km" keeps it and fails.
        const bool betweenDigits = i > 0 && i + 1 < text.size() && isDecimalDigit(text[i - 1]) &&
                                   isDecimalDigit(text[i + 1]);
        if (isGroupSeparator(text[i]) && betweenDigits)
            continue;
        // Other no-break spaces become plain blanks, so the trimming in regionalTextToFloat
        // removes them around the number.
        plain += text[i] == kNoBreakSpace ? QChar(kBlank) : text[i];
    }
    // The comma is tried first; "1.5" fails that try at the leftover point, then parses with the
    // point as 1.5.
    if (const std::optional<double> comma = regionalTextToFloat(plain, u","))
        return comma;
    return regionalTextToFloat(plain, u".");
}
