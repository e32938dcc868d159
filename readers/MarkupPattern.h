#pragma once

#define PCRE2_CODE_UNIT_WIDTH 8
#include <memory>
#include <pcre2.h>

// Which matcher runs the searches. The JIT is much faster and gives up early on
// a closing tag that is missing; the interpreter is what runs where the
// platform refuses executable memory, and needs the search bound most.
enum class MatchEngine { JitWhereAvailable, Interpreter };

// One of the element patterns by which the readers cut tables, rows, cells and
// spans out of page markup: opening tag, lazy content, closing tag, matched
// case-insensitively over UTF-8 with the dot taking line breaks too. Compiled
// once (with the JIT where the platform has it) and shared read-only.
class MarkupPattern {
public:
    static constexpr const char* kTable = "<table.*?>(.*?)</table>";
    static constexpr const char* kRow = "<tr.*?>(.*?)</tr>";
    static constexpr const char* kCell = "<td.*?>(.*?)</td>";
    // A cell of a header row: a heading cell or a plain one.
    static constexpr const char* kHeaderCell = "<t[dh].*?>(.*?)</t[dh]>";
    static constexpr const char* kSpan = "<span.*?>(.*?)</span>";

    // The shared patterns, compiled at first use.
    static const MarkupPattern& table();
    static const MarkupPattern& row();
    static const MarkupPattern& cell();
    static const MarkupPattern& headerCell();
    static const MarkupPattern& span();

    explicit MarkupPattern(const char* pattern,
                           MatchEngine engine = MatchEngine::JitWhereAvailable);

    const pcre2_code* code() const { return m_code.get(); }

private:
    struct CodeDeleter {
        void operator()(pcre2_code* code) const { pcre2_code_free(code); }
    };
    std::unique_ptr<pcre2_code, CodeDeleter> m_code;
};
