#include "CsvFormat.h"

#include <QtNumeric>
#include <array>

CsvFormat CsvFormat::forLocale(const QLocale& locale) {
    const bool comma = locale.decimalPoint() == QStringLiteral(",");
    return comma ? CsvFormat(QLatin1Char(';'), QLatin1Char(','))
                 : CsvFormat(QLatin1Char(','), QLatin1Char('.'));
}

QString CsvFormat::field(const QString& text) const {
    QString written;
    appendField(written, text);
    return written;
}

namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A sign, digits, and at most one decimal mark with digits after it.
bool isSignedNumber(QStringView value) {
    qsizetype at = 1; // past the sign
    const auto digitsFrom = [&value](qsizetype from) {
        qsizetype end = from;
        while (end < value.size() && isAsciiDigit(value[end]))
            ++end;
        return end;
    };
    const qsizetype wholeEnd = digitsFrom(at);
    if (wholeEnd == at)
        return false;
    if (wholeEnd == value.size())
        return true;
    const QChar mark = value[wholeEnd];
    if (mark != QLatin1Char(',') && mark != QLatin1Char('.'))
        return false;
    const qsizetype fractionEnd = digitsFrom(wholeEnd + 1);
    return fractionEnd > wholeEnd + 1 && fractionEnd == value.size();
}

// What a spreadsheet would take for a formula (or, after a tab or carriage
// return, may): a text that begins with one of these characters. A signed
// number begins so too and is a number, not a formula.
bool readsAsFormula(QStringView value) {
    if (value.isEmpty())
        return false;
    switch (value.front().unicode()) {
    case u'=':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    case u'+':
    case u'-':
        return !isSignedNumber(value);
    default:
        return false;
    }
}

} // namespace

// Most fields need nothing: one look at each character decides.
void CsvFormat::appendField(QString& text, QStringView value) const {
    if (readsAsFormula(value)) {
        appendField(text, QStringLiteral("'") + value.toString());
        return;
    }
    bool quoted = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    bool lineBreak = false;
    for (const QChar c : value) {
        if (c == m_separator || c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            lineBreak = true;
    }
    if (!quoted && !lineBreak) {
        text += value;
        return;
    }
    QString changed = value.toString();
    if (lineBreak) {
        changed.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        changed.replace(QLatin1Char('\r'), QLatin1Char(' '));
        changed.replace(QLatin1Char('\n'), QLatin1Char(' '));
        appendField(text, changed);
        return;
    }
    changed.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    text += QLatin1Char('"') + changed + QLatin1Char('"');
}

// In whole hundredths (or whatever the decimals say), so that no sign is left
// on what rounds to zero. The digits are written backwards into one buffer:
// built from several small texts, the numbers took a quarter of the export.
QString CsvFormat::number(double value, int decimals) const {
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const qint64 scaled = qRound64(value * static_cast<double>(scale));
    quint64 magnitude =
        scaled < 0 ? 0 - static_cast<quint64>(scaled) : static_cast<quint64>(scaled);
    std::array<QChar, 48> text;
    auto at = text.size();
    const auto digit = [&] {
        text[--at] = QLatin1Char(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    };
    for (int i = 0; i < decimals; ++i)
        digit();
    if (decimals > 0)
        text[--at] = m_decimalMark;
    do
        digit();
    while (magnitude > 0);
    if (scaled < 0)
        text[--at] = QLatin1Char('-');
    return QString(text.data() + at, static_cast<qsizetype>(text.size() - at));
}

QString CsvFormat::line(const QStringList& fields) const {
    QString text;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += m_separator;
        appendField(text, fields[i]);
    }
    text += QStringLiteral("\r\n");
    return text;
}

void CsvFormat::appendLine(QString& text, std::initializer_list<QStringView> fields) const {
    bool first = true;
    for (const QStringView field : fields) {
        if (!first)
            text += m_separator;
        appendField(text, field);
        first = false;
    }
    text += QStringLiteral("\r\n");
}
