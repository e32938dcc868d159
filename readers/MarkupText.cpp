/*
 * Converts a page's UTF-16 markup to UTF-8 once, rebuilding it first only when an unpaired
 * surrogate is present.
 */
#include "MarkupText.h"

#include <QString>

namespace {

QString withLoneSurrogatesReplaced(QStringView markup) {
    QString repaired;
    repaired.reserve(markup.size());
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar ch = markup[i];
        // A valid pair is copied whole; a low surrogate alone, or a high one not followed by a low
        // one, becomes U+FFFD.
        if (ch.isHighSurrogate() && i + 1 < markup.size() && markup[i + 1].isLowSurrogate()) {
            repaired.append(ch);
            repaired.append(markup[++i]);
        } else if (ch.isSurrogate()) {
            repaired.append(QChar::ReplacementCharacter);
        } else {
            repaired.append(ch);
        }
    }
    return repaired;
}

} // namespace

MarkupText::MarkupText(QStringView markup)
    : m_bytes(markup.isValidUtf16() ? markup.toUtf8()
                                    : withLoneSurrogatesReplaced(markup).toUtf8()) {}
