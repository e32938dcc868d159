#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>

// How the exported files write their fields: separated by one character,
// numbers with the decimal mark of the user's region, a field quoted (inner
// quotes doubled) when it holds the separator, a quote, or blanks at its
// ends. Every row is one line: a line break inside a value becomes a blank.
// Lines end with CR LF. A text that a spreadsheet would run as a formula (it
// begins with =, +, -, @, a tab or a carriage return and is no number) gets a
// leading apostrophe, which the spreadsheet shows as text and does not run;
// numbers are written as they are.
class CsvFormat {
public:
    CsvFormat(QChar separator, QChar decimalMark)
        : m_separator(separator), m_decimalMark(decimalMark) {}

    // ';' and a decimal comma where the region writes decimals with a comma;
    // ',' and a decimal point elsewhere.
    static CsvFormat forLocale(const QLocale& locale);

    QChar separator() const { return m_separator; }
    QChar decimalMark() const { return m_decimalMark; }

    QString field(const QString& text) const;
    void appendField(QString& text, QStringView value) const;
    QString number(double value, int decimals) const;
    // The fields, each through field(), as one line with its line end.
    QString line(const QStringList& fields) const;
    // The same, added to the text: the fields may be views of temporaries.
    void appendLine(QString& text, std::initializer_list<QStringView> fields) const;

private:
    QChar m_separator;
    QChar m_decimalMark;
};
