#pragma once

#include <QByteArrayView>
#include <QString>
#include <string_view>

// The text without its tags: every "<" up to the next ">" goes; a "<" without a
// ">" after it stays with all that follows. Entities stay as written and
// blanks are kept.
QString stripTags(const QString& text);

// stripTags of UTF-8 markup, the result as text. The same as stripTags of the
// converted markup ("<" and ">" never occur inside a multi-byte character),
// without converting the tags that are dropped.
QString stripTags(QByteArrayView utf8Markup);

// Without leading and trailing characters up to U+0020 (blanks and controls);
// a no-break space stays.
QString trimBlanks(const QString& text);

// Whether the bytes hold the needle, letters A to Z matched in either case; the
// needle is given in lower case. Markup markers are ASCII, so this on UTF-8
// is the same test as on the lower-cased text.
bool containsAsciiCaseless(QByteArrayView haystack, std::string_view lowerNeedle);

// Whether the bytes hold the needle exactly.
bool containsExactly(QByteArrayView haystack, std::string_view needle);
