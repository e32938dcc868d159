#pragma once

#include "MarkupPattern.h"
#include "MarkupSearch.h"

#include <QByteArrayView>
#include <optional>

// Yields the whole matches (opening tag, content, closing tag) of a pattern
// from left to right, each search starting where the previous match ended.
class MarkupWalker {
public:
    MarkupWalker(const MarkupPattern& pattern, QByteArrayView subject, MarkupSearch& search)
        : fPattern(pattern), fSubject(subject), fSearch(search) {}

    std::optional<QByteArrayView> next();
    // True once a search has given up at its bound rather than found nothing.
    bool endedAtBound() const { return fEndedAtBound; }

private:
    const MarkupPattern& fPattern;
    QByteArrayView fSubject;
    MarkupSearch& fSearch;
    qsizetype fOffset = 0;
    bool fEnded = false;
    bool fEndedAtBound = false;
};
