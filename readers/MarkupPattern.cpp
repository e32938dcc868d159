#include "MarkupPattern.h"

#include <stdexcept>

const MarkupPattern& MarkupPattern::table() {
    static const MarkupPattern pattern(kTable);
    return pattern;
}

const MarkupPattern& MarkupPattern::row() {
    static const MarkupPattern pattern(kRow);
    return pattern;
}

const MarkupPattern& MarkupPattern::cell() {
    static const MarkupPattern pattern(kCell);
    return pattern;
}

const MarkupPattern& MarkupPattern::headerCell() {
    static const MarkupPattern pattern(kHeaderCell);
    return pattern;
}

const MarkupPattern& MarkupPattern::span() {
    static const MarkupPattern pattern(kSpan);
    return pattern;
}

MarkupPattern::MarkupPattern(const char* pattern, MatchEngine engine) {
    constexpr uint32_t options = PCRE2_CASELESS | PCRE2_DOTALL | PCRE2_UTF;
    // In PCRE2 the line-break convention is a setting of the compile context,
    // not an option bit (the value of PCRE2_NEWLINE_ANY as an option bit
    // would switch on automatic callouts).
    const std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
        pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
    if (!context || pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANY) != 0)
        throw std::runtime_error("no compile context for the markup patterns");
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    m_code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                               options, &error, &errorOffset, context.get()));
    if (!m_code)
        throw std::logic_error("markup pattern does not compile");
    // Where the JIT cannot be had, the interpreter gives the same matches.
    if (engine == MatchEngine::JitWhereAvailable)
        pcre2_jit_compile(m_code.get(), PCRE2_JIT_COMPLETE);
}
