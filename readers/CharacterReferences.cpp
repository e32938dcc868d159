/*
 * Decodes the character references of cell text, and writes a few characters back as references.
 * decodeCharacterReferences copies the text between ampersands. At each ampersand it tries a
 * numeric reference, then a named one from kNamed, and otherwise keeps the "&". markupFormOf goes
 * the other way for &, <, > and the no-break space only.
 */
#include "CharacterReferences.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <optional>

namespace {

struct NamedReference {
    QStringView name; // between "&" and ";"
    char16_t character;
};

// Names are matched case-sensitively, so "Amp" or "Lt" stay as written.
constexpr std::array<NamedReference, 10> kNamed{{
    {u"amp", u'&'},
    {u"lt", u'<'},
    {u"gt", u'>'},
    {u"quot", u'"'},
    {u"apos", u'\''},
    {u"nbsp", u'\u00A0'},
    // The older spellings in capitals that browsers still read.
    {u"AMP", u'&'},
    {u"LT", u'<'},
    {u"GT", u'>'},
    {u"QUOT", u'"'},
}};

constexpr char32_t kLastCodePoint = 0x10FFFF;
// The length of the longest name in kNamed; a ";" further away than this means there is no named
// reference.
constexpr qsizetype kLongestName = 4;

int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    // Starting at base makes any character that is not a digit of the base give -1.
    int value = base;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (base == 16 && u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (base == 16 && u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

bool isCharacter(char32_t code) {
    return code != 0 && code <= kLastCodePoint && (code < 0xD800 || code > 0xDFFF);
}

// The character of a numeric reference "#…;" at text[at] (just past the "&"),
// and where the reference ends; nullopt when none is there.
std::optional<std::pair<char32_t, qsizetype>> numericReference(QStringView text, qsizetype at) {
    if (at >= text.size() || text[at] != QLatin1Char('#'))
        return std::nullopt;
    ++at;
    int base = 10;
    if (at < text.size() && (text[at] == QLatin1Char('x') || text[at] == QLatin1Char('X'))) {
        base = 16;
        ++at;
    }
    const qsizetype firstDigit = at;
    char32_t code = 0;
    // The largest code reached is 0x10FFFF * 16 + 15, well within 32 bits, and isCharacter then
    // turns it into U+FFFD.
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], base);
        if (digit < 0)
            break;
        // Past the last code point it stays past it, without overflowing.
        if (code <= kLastCodePoint)
            code = code * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    }
    // With no digits, or no ";" right after them, the "&" is kept as text, so "&#12a;" stays as
    // written.
    if (at == firstDigit || at >= text.size() || text[at] != QLatin1Char(';'))
        return std::nullopt;
    return std::pair(isCharacter(code) ? code : char32_t(QChar::ReplacementCharacter), at + 1);
}

std::optional<std::pair<char16_t, qsizetype>> namedReference(QStringView text, qsizetype at) {
    const qsizetype end = text.indexOf(QLatin1Char(';'), at);
    // Example: "&copy;" is not in kNamed, so the "&" stays and "copy;" is copied on as plain text.
    if (end < 0 || end - at > kLongestName)
        return std::nullopt;
    const QStringView name = text.sliced(at, end - at);
    for (const NamedReference& named : kNamed) {
        if (name == named.name)
            return std::pair(named.character, end + 1);
    }
    return std::nullopt;
}

} // namespace

QString decodeCharacterReferences(const QString& text) {
    qsizetype ampersand = text.indexOf(QLatin1Char('&'));
    // Text without an "&" comes back as it is.
    if (ampersand < 0)
        return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype copiedTo = 0;
    while (ampersand >= 0) {
        decoded += QStringView(text).sliced(copiedTo, ampersand - copiedTo);
        copiedTo = ampersand + 1;
        if (const auto numeric = numericReference(text, ampersand + 1)) {
            // fromUcs4 gives a surrogate pair for a character past U+FFFF.
            decoded += QString::fromUcs4(&numeric->first, 1);
            copiedTo = numeric->second;
        } else if (const auto named = namedReference(text, ampersand + 1)) {
            decoded += QChar(named->first);
            copiedTo = named->second;
        } else {
            decoded += QLatin1Char('&');
        }
        // Searching from copiedTo never rereads decoded output, so "&amp;lt;" becomes "&lt;", not
        // "<".
        ampersand = text.indexOf(QLatin1Char('&'), copiedTo);
    }
    decoded += QStringView(text).sliced(copiedTo);
    return decoded;
}

QString markupFormOf(const QString& text) {
    const auto written = [](QChar c) -> std::optional<QLatin1String> {
        switch (c.unicode()) {
        case u'&':
            return QLatin1String("&amp;");
        case u'<':
            return QLatin1String("&lt;");
        case u'>':
            return QLatin1String("&gt;");
        // Quotes and apostrophes stay as themselves, so this undoes decoding only for these four
        // characters.
        case u'\u00A0':
            return QLatin1String("&nbsp;");
        default:
            return std::nullopt;
        }
    };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return written(c).has_value(); }))
        return text;
    QString markup;
    markup.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (const std::optional<QLatin1String> reference = written(c))
            markup += *reference;
        else
            markup += c;
    }
    return markup;
}
