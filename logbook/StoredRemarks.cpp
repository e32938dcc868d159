/*
 * Splits a stored remarks text back into its parts and recognizes each one by matching it against
 * patterns built from the same ReckoningRemarks functions that write remarks. patternOf turns one
 * generated remark into an anchored regular expression with named captures. patterns() builds the
 * table once. partOf tries only the patterns whose flag is set on the reckoning and takes the
 * first that matches; otherwise the part is kept as stored.
 */
#include "StoredRemarks.h"

#include "figures/ReckoningRemarks.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace {

// Stand-ins handed to the remarks' own words, each replaced by a capture, so
// that a pattern reads exactly what ReckoningRemarks writes.
const QString kTextMark = QStringLiteral("TEXTMARK");
constexpr int kNumberMark = 918273645;
const QDate kDayMark(1901, 2, 3);

struct Pattern {
    ReckoningFlag flag;
    QRegularExpression words;
};

QRegularExpression patternOf(const QString& remark) {
    // The whole remark is escaped first so that its punctuation matches literally. The text mark
    // is therefore searched for in escaped form too, and the number needs no escaping because
    // digits are left unchanged.
    QString pattern = QRegularExpression::escape(remark);
    pattern.replace(QRegularExpression::escape(kTextMark), QStringLiteral("(?<text>.*)"));
    pattern.replace(QString::number(kNumberMark), QStringLiteral("(?<number>\\d+)"));
    pattern.replace(QRegularExpression::escape(ReckoningRemarks::day(kDayMark)),
                    QStringLiteral("(?<day>\\d{2}\\.\\d{2}\\.\\d{4})"));
    // Anchored, so a part matches only when it equals the remark's full wording.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

const std::array<Pattern, 12>& patterns() {
    using F = ReckoningFlag;
    namespace R = ReckoningRemarks;
    // A function-local static: built at the first call and reused, with its initialisation done
    // only once.
    static const std::array<Pattern, 12> all{{
        {F::CheckRegister, patternOf(R::checkRegister())},
        {F::UnknownKind, patternOf(R::unknownKind(kTextMark))},
        {F::Exchange, patternOf(R::exchange())},
        {F::Rollover, patternOf(R::rollover(kNumberMark))},
        {F::Outlier, patternOf(R::outsideExpectedRange())},
        {F::ImplausibleDate, patternOf(R::implausibleDate(kTextMark, kDayMark))},
        {F::NoPrice, patternOf(R::noPrice())},
        {F::UnpricedDays, patternOf(R::unpricedDays(kNumberMark))},
        {F::WorkedOut, patternOf(R::workedOut())},
        {F::ImplausibleAmount, patternOf(R::implausible())},
        {F::NotANumber, patternOf(R::notANumber(kTextMark, kDayMark))},
        {F::ReplacedSameDay, patternOf(R::replacedSameDay(kTextMark, kDayMark))},
    }};
    return all;
}

using Part = StoredRemarks::Part;

Part partOf(const QString& stored, ReckoningFlags flags) {
    for (const Pattern& pattern : patterns()) {
        // Only flags set on the reckoning are tried, so a remark's words never yield a flag the
        // row does not carry.
        if (!flags.testFlag(pattern.flag))
            continue;
        const QRegularExpressionMatch match = pattern.words.match(stored);
        if (!match.hasMatch())
            continue;
        // A capture the pattern lacks reads as empty: the number becomes 0 and the day an invalid
        // QDate.
        return {pattern.flag, stored, match.captured(u"text"), match.captured(u"number").toInt(),
                QDate::fromString(match.captured(u"day"), ReckoningRemarks::dayFormat())};
    }
    // No pattern matched: the part keeps only its stored text and a default flag.
    Part kept;
    kept.stored = stored;
    return kept;
}

} // namespace

// A reading's text may hold the separator itself: its remark then reads as
// two parts no flag explains, and both are kept as stored.
std::vector<StoredRemarks::Part> StoredRemarks::read(const QString& comments,
                                                     ReckoningFlags flags) {
    std::vector<Part> parts;
    // Empty comments give no parts at all, not one empty part.
    if (comments.isEmpty())
        return parts;
    for (const QString& each : comments.split(ReckoningRemarks::separator()))
        parts.push_back(partOf(each, flags));
    return parts;
}
