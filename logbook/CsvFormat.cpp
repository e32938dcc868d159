/*
 * Builds CSV text in one locale's style. forLocale picks the field separator and decimal mark.
 * field() quotes a value or flattens its line breaks, number() writes a decimal with that mark,
 * and appendLine joins fields with the separator and ends each line with CRLF.
 */
#include "CsvFormat.h"

#include <algorithm>

CsvFormat CsvFormat::forLocale(const QLocale& locale) {
    // A locale with a decimal comma gets ';' as separator, so a number such as 1,5 needs no
    // quoting; every other locale gets ',' and '.'.
    const bool comma = locale.decimalPoint() == QStringLiteral(",");
    return comma ? CsvFormat(QLatin1Char(';'), QLatin1Char(','))
                 : CsvFormat(QLatin1Char(','), QLatin1Char('.'));
}

// Most fields need nothing: one look at each character decides.
QString CsvFormat::field(const QString& text) const {
    // A value with a space at either end is quoted, as is one holding the separator or a double
    // quote.
    bool quoted = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    bool lineBreak = false;
    for (const QChar c : text) {
        if (c == m_separator || c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            lineBreak = true;
    }
    if (!quoted && !lineBreak)
        return text;
    QString value = text;
    // Line breaks become single spaces, with CRLF taken as one break, and the result goes through
    // field() again because it may still need quotes: "a\r\nb" becomes "a b", which is not quoted.
    if (lineBreak) {
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        value.replace(QLatin1Char('\r'), QLatin1Char(' '));
        value.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return field(value);
    }
    value.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString CsvFormat::number(double value, int decimals) const {
    QString text = QString::number(value, 'f', decimals);
    // What rounds to zero is written without a sign.
    const auto nonZeroDigit = [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    };
    // For example, -0.001 with two decimals formats as "-0.00", which has no digit 1 to 9, so it
    // is written as "0.00".
    if (text.startsWith(QLatin1Char('-')) && std::none_of(text.cbegin(), text.cend(), nonZeroDigit))
        text.remove(0, 1);
    if (m_decimalMark != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), m_decimalMark);
    return text;
}

QString CsvFormat::line(const QStringList& fields) const {
    QString text;
    appendLine(text, fields);
    return text;
}

void CsvFormat::appendLine(QString& text, const QStringList& fields) const {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += m_separator;
        text += field(fields[i]);
    }
    text += QStringLiteral("\r\n");
}
