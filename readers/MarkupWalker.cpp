#include "MarkupWalker.h"

std::optional<QByteArrayView> MarkupWalker::next() {
    if (fEnded)
        return std::nullopt;
    const MarkupSearch::Result result = fSearch.find(fPattern, fSubject, fOffset);
    if (!result.match) {
        fEnded = true;
        fEndedAtBound = result.boundReached;
        return std::nullopt;
    }
    // A match is never empty, so the walk always moves on.
    fOffset = result.match->data() - fSubject.data() + result.match->size();
    return result.match;
}
