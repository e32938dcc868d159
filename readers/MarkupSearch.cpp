#include "MarkupSearch.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {

// A search that finds its match moves through the text once: the lazy parts
// grow one character at a time up to the first closing tag, each step one
// unit of the match limit (places where the opening tag is merely tried cost
// nothing). Twice the length of the text still to search, plus a margin for
// short texts, never cuts a real search short, while a search that could only
// fail (an element that never closes) ends after that much work instead of
// after work cubic in the page size.
constexpr unsigned long long kLimitPerByte = 2;
constexpr unsigned long long kLimitMargin = 1024;

uint32_t matchLimitFor(qsizetype remainingBytes) {
    constexpr auto most = std::numeric_limits<uint32_t>::max();
    const auto wanted =
        static_cast<unsigned long long>(remainingBytes) * kLimitPerByte + kLimitMargin;
    return static_cast<uint32_t>(std::min<unsigned long long>(wanted, most));
}

bool isBoundReached(int result) {
    return result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_DEPTHLIMIT ||
           result == PCRE2_ERROR_HEAPLIMIT || result == PCRE2_ERROR_JIT_STACKLIMIT;
}

} // namespace

MarkupSearch::MarkupSearch(SearchBound bound)
    : m_bound(bound), m_matchData(pcre2_match_data_create(1, nullptr)),
      m_context(pcre2_match_context_create(nullptr)) {
    if (!m_matchData || !m_context)
        throw std::bad_alloc();
    if (m_bound == SearchBound::None) {
        constexpr auto most = std::numeric_limits<uint32_t>::max();
        pcre2_set_match_limit(m_context.get(), most);
        pcre2_set_depth_limit(m_context.get(), most);
        pcre2_set_heap_limit(m_context.get(), most);
    }
}

MarkupSearch::Result MarkupSearch::find(const MarkupPattern& pattern, QByteArrayView subject,
                                        qsizetype offset) {
    if (m_bound == SearchBound::SubjectLength)
        pcre2_set_match_limit(m_context.get(), matchLimitFor(subject.size() - offset));
    // The subject is valid UTF-8 by construction: checking it at every search
    // would make a walk quadratic in the page size.
    const int result =
        pcre2_match(pattern.code(), reinterpret_cast<PCRE2_SPTR>(subject.data()),
                    static_cast<PCRE2_SIZE>(subject.size()), static_cast<PCRE2_SIZE>(offset),
                    PCRE2_NOTEMPTY | PCRE2_NO_UTF_CHECK, m_matchData.get(), m_context.get());
    if (result < 0)
        return {std::nullopt, isBoundReached(result)};
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(m_matchData.get());
    const auto start = static_cast<qsizetype>(offsets[0]);
    const auto end = static_cast<qsizetype>(offsets[1]);
    return {subject.sliced(start, end - start), false};
}
