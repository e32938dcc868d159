#include "MarkupWalker.h"

std::optional<QByteArrayView> MarkupWalker::next() {
    if (m_ended)
        return std::nullopt;
    const MarkupSearch::Result result = m_search.find(m_pattern, m_subject, m_offset);
    if (!result.match) {
        m_ended = true;
        m_endedAtBound = result.boundReached;
        return std::nullopt;
    }
    // A match is never empty, so the walk always moves on.
    m_offset = result.match->data() - m_subject.data() + result.match->size();
    return result.match;
}
