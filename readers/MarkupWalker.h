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
        : m_pattern(pattern), m_subject(subject), m_search(search) {}

    std::optional<QByteArrayView> next();
    // True once a search has given up at its bound rather than found nothing.
    bool endedAtBound() const { return m_endedAtBound; }

private:
    const MarkupPattern& m_pattern;
    QByteArrayView m_subject;
    MarkupSearch& m_search;
    qsizetype m_offset = 0;
    bool m_ended = false;
    bool m_endedAtBound = false;
};
