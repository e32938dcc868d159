/*
 * Works out how a file writes its numbers from the numbers themselves. see() is called once for
 * each number; it sorts the number's marks and hands what it learns to settle(), which fixes the
 * decimal and thousands roles. In each role the first sighting is kept, and the first
 * contradiction ends all further settling. Only after every number has been seen do problem() and
 * storedForm() give a final answer, since a later number may settle a case an earlier one left
 * open.
 */
#include "NumberConvention.h"

#include <algorithm>

namespace {

const QChar kComma(u',');
const QChar kPoint(u'.');

QChar otherMark(QChar mark) {
    return mark == kComma ? kPoint : kComma;
}

QString withoutBlanks(const QString& text) {
    QString packed;
    for (const QChar c : text) {
        if (!c.isSpace())
            packed += c;
    }
    return packed;
}

bool isNumberText(const QString& text) {
    return !text.isEmpty() && text.front().isDigit() && std::ranges::all_of(text, [](QChar c) {
        return c.isDigit() || c == kComma || c == kPoint;
    });
}

// Groups of three digits after each separator, one to three before the first.
bool groupedByThousands(const QString& text, QChar separator) {
    // Text without the separator splits into one group, which is checked only for its size of one
    // to three.
    const QStringList groups = text.split(separator);
    if (groups.front().isEmpty() || groups.front().size() > 3)
        return false;
    return std::all_of(groups.begin() + 1, groups.end(),
                       [](const QString& group) { return group.size() == 3; });
}

} // namespace

// "1.234,5" holds both marks; the comma comes last, at index 5 against the point's 1, so the comma
// is the decimal mark and the point the thousands separator.
void NumberConvention::see(int line, const QString& text) {
    const QString packed = withoutBlanks(text);
    if (!isNumberText(packed))
        return;
    const qsizetype commas = packed.count(kComma);
    const qsizetype points = packed.count(kPoint);
    if (commas > 0 && points > 0) {
        const QChar last =
            packed.lastIndexOf(kComma) > packed.lastIndexOf(kPoint) ? kComma : kPoint;
        settle(m_decimal, {last, line, text});
        settle(m_thousands, {otherMark(last), line, text});
        return;
    }
    if (commas + points == 0)
        return;
    const QChar mark = commas > 0 ? kComma : kPoint;
    // "1.234.567" has one mark twice, and a decimal mark appears only once, so the point separates
    // thousands.
    if (commas + points > 1) {
        settle(m_thousands, {mark, line, text});
        return;
    }
    // "1,234": at is 1 and 5-1-1 is 3 digits after, with one non-zero digit before, so it stays
    // open. "0,123" (leading zero) and "1234,567" (four before) settle the comma as the decimal
    // mark.
    const qsizetype at = packed.indexOf(mark);
    const bool threeAfter = packed.size() - at - 1 == 3;
    const bool groupBefore = at <= 3 && packed.front() != QLatin1Char('0');
    if (!threeAfter || !groupBefore)
        settle(m_decimal, {mark, line, text});
    else if (!m_open)
        m_open = Sighting{mark, line, text};
}

void NumberConvention::settle(std::optional<Sighting>& role, const Sighting& seen) {
    if (m_contradiction)
        return;
    // A mark that already holds the other role contradicts as surely as a second mark for the same
    // role.
    std::optional<Sighting>& other = &role == &m_decimal ? m_thousands : m_decimal;
    if (role && role->mark != seen.mark)
        m_contradiction = Problem{seen.line, tr("„%1“ kirjutab arve teisiti kui rida %2 („%3“)")
                                                 .arg(seen.text)
                                                 .arg(role->line)
                                                 .arg(role->text)};
    else if (other && other->mark == seen.mark)
        m_contradiction = Problem{seen.line, tr("„%1“ kirjutab arve teisiti kui rida %2 („%3“)")
                                                 .arg(seen.text)
                                                 .arg(other->line)
                                                 .arg(other->text)};
    else if (!role)
        role = seen;
}

std::optional<NumberConvention::Problem> NumberConvention::problem() const {
    if (m_contradiction)
        return m_contradiction;
    // One settled role answers an open number, because the other mark then takes the other role.
    if (m_open && !m_decimal && !m_thousands)
        return Problem{m_open->line,
                       tr("näidust „%1“ ei selgu, kas „%2“ on kümnendmärk või tuhandete eraldaja, "
                          "ja failis pole arvu, mis seda näitaks")
                           .arg(m_open->text, QString(m_open->mark))};
    return std::nullopt;
}

QChar NumberConvention::decimalMark() const {
    if (m_decimal)
        return m_decimal->mark;
    // Either role alone gives both marks; with neither, the null QChar makes storedForm() return
    // the text unchanged.
    return m_thousands ? otherMark(m_thousands->mark) : QChar();
}

QChar NumberConvention::thousandsSeparator() const {
    if (m_thousands)
        return m_thousands->mark;
    return m_decimal ? otherMark(m_decimal->mark) : QChar();
}

std::optional<QString> NumberConvention::storedForm(const QString& text) const {
    const QChar separator = thousandsSeparator();
    if (separator.isNull() || !text.contains(separator))
        return text;
    const QString packed = withoutBlanks(text);
    const qsizetype decimalAt = packed.indexOf(decimalMark());
    const QString whole = decimalAt < 0 ? packed : packed.left(decimalAt);
    // With ',' as the separator, "12,345.6" gives whole "12,345", groups "12" and "345", and so
    // "12345.6". A separator after the decimal mark, or "1,23,456", fails.
    if (packed.lastIndexOf(separator) > whole.size() || !groupedByThousands(whole, separator))
        return std::nullopt;
    return QString(text).remove(separator);
}
