#pragma once

#include "MarkupPattern.h"

#include <QByteArrayView>
#include <memory>
#include <optional>

// How far one search may go. The lazy patterns backtrack without end on an
// element that opens and never closes; with the bound such a search gives up
// after work in proportion to the text it searches, which no real search
// needs, and the walk ends as if nothing further matched.
enum class SearchBound { SubjectLength, None };

// The matcher's working memory for the searches over one page, shared by all
// the walks of that page (tables, their rows, the rows' cells): one match
// block and one match context instead of a pair per walk.
class MarkupSearch {
public:
    explicit MarkupSearch(SearchBound bound = SearchBound::SubjectLength);

    struct Result {
        std::optional<QByteArrayView> match;
        bool boundReached = false;
    };

    // The first whole match of the pattern in the subject at or after the
    // offset. The subject must be valid UTF-8: a MarkupText, or a match
    // taken from one.
    Result find(const MarkupPattern& pattern, QByteArrayView subject, qsizetype offset);

private:
    struct MatchDataDeleter {
        void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
    };
    struct MatchContextDeleter {
        void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
    };

    SearchBound m_bound;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> m_matchData;
    std::unique_ptr<pcre2_match_context, MatchContextDeleter> m_context;
};
