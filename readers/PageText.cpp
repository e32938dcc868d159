/*
 * Text helpers for markup: tag stripping on UTF-8 bytes that converts only the text it keeps,
 * blank trimming, and substring tests on raw bytes. The caseless search walks two memchr cursors,
 * one for each case of the needle's first letter.
 */
#include "PageText.h"

#include <algorithm>
#include <cstring>

QString stripTags(const QString& text) {
    return stripTags(QByteArrayView(text.toUtf8()));
}

QString stripTags(QByteArrayView utf8Markup) {
    // Most elements hold one run of text between their tags: that run is
    // converted directly, without gathering the pieces first.
    QByteArrayView onlyPiece;
    QByteArray gathered;
    // The first non-empty piece is held as a view, and only a second piece copies both into
    // gathered. So "<b>12</b>" converts "12" in place, while "<td>1<br>2</td>" gathers "12".
    const auto keep = [&](QByteArrayView piece) {
        if (piece.isEmpty())
            return;
        if (onlyPiece.isEmpty() && gathered.isEmpty()) {
            onlyPiece = piece;
            return;
        }
        if (gathered.isEmpty())
            gathered.append(onlyPiece);
        gathered.append(piece);
    };
    qsizetype position = 0;
    while (position < utf8Markup.size()) {
        const qsizetype open = utf8Markup.indexOf('<', position);
        if (open < 0)
            break;
        // When no ">" follows a "<", the loop stops and the final keep takes everything from
        // position on, the "<" included.
        const qsizetype close = utf8Markup.indexOf('>', open + 1);
        if (close < 0)
            break;
        keep(utf8Markup.sliced(position, open - position));
        position = close + 1;
    }
    keep(utf8Markup.sliced(position));
    return QString::fromUtf8(gathered.isEmpty() ? onlyPiece : QByteArrayView(gathered));
}

QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 0x20)
        ++first;
    while (last > first && text[last - 1].unicode() <= 0x20)
        --last;
    // When there is nothing to trim, the same string is returned, not a slice.
    if (first == 0 && last == text.size())
        return text;
    return text.sliced(first, last - first);
}

namespace {

char lowerAscii(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

char upperAscii(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool equalsAsciiCaseless(const char* text, std::string_view lowerNeedle) {
    for (size_t i = 0; i < lowerNeedle.size(); ++i) {
        if (lowerAscii(text[i]) != lowerNeedle[i])
            return false;
    }
    return true;
}

// The next place at or after from where ch occurs before end, or end.
const char* nextOf(const char* from, const char* end, char ch) {
    const void* found = std::memchr(from, ch, static_cast<size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
}

} // namespace

// Every cell is tested for several markers, and every table once: the first
// letter is found with memchr in both cases, the rest compared in place.
bool containsAsciiCaseless(QByteArrayView haystack, std::string_view lowerNeedle) {
    if (lowerNeedle.empty())
        return true;
    if (haystack.size() < static_cast<qsizetype>(lowerNeedle.size()))
        return false;
    // One past the last start where the needle still fits: a 10-byte haystack and a 3-byte needle
    // give starts 0 to 7, so last is data + 8.
    const char* const last = haystack.data() + haystack.size() - lowerNeedle.size() + 1;
    const char lower = lowerNeedle.front();
    const char upper = upperAscii(lower);
    const char* nextLower = nextOf(haystack.data(), last, lower);
    // A first character without a case gets one scan only; parking nextUpper at last keeps it from
    // ever being chosen.
    const char* nextUpper = upper != lower ? nextOf(haystack.data(), last, upper) : last;
    while (nextLower < last || nextUpper < last) {
        const char* candidate = std::min(nextLower, nextUpper);
        if (equalsAsciiCaseless(candidate + 1, lowerNeedle.substr(1)))
            return true;
        // Only the cursor that produced the candidate moves on, so each occurrence of either
        // letter is tested once.
        if (candidate == nextLower)
            nextLower = nextOf(candidate + 1, last, lower);
        else
            nextUpper = nextOf(candidate + 1, last, upper);
    }
    return false;
}

bool containsExactly(QByteArrayView haystack, std::string_view needle) {
    const std::string_view hay(haystack.data(), static_cast<size_t>(haystack.size()));
    return hay.find(needle) != std::string_view::npos;
}
