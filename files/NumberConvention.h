#pragma once

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <optional>

// How a file writes its numbers, found from its own numbers whatever the
// user's locale: which of "," and "." is the decimal mark, and which, if
// either, separates thousands. Each number is seen first; then the file's
// convention is known, or the file cannot be read and problem() names a line.
//
// A number tells when it holds both marks (the last one is the decimal
// mark), one mark twice (thousands), one mark not followed by exactly three
// digits, or by three after more than three digits or a leading zero (the
// decimal mark). "1,234" alone tells nothing: a file whose only such numbers
// leave it open, or whose numbers tell two things, is refused.
class NumberConvention {
    Q_DECLARE_TR_FUNCTIONS(NumberConvention)

public:
    struct Problem {
        int line = 0;
        QString reason;
    };

    void see(int line, const QString& text);
    std::optional<Problem> problem() const;
    // The number as stored: without its thousands separators, its decimal
    // mark as written; none when it does not follow the file's convention.
    std::optional<QString> storedForm(const QString& text) const;

private:
    struct Sighting {
        QChar mark;
        int line = 0;
        QString text;
    };
    void settle(std::optional<Sighting>& role, const Sighting& seen);
    QChar decimalMark() const;
    QChar thousandsSeparator() const;

    std::optional<Sighting> m_decimal;
    std::optional<Sighting> m_thousands;
    std::optional<Sighting> m_open; // the first number that told nothing
    std::optional<Problem> m_contradiction;
};
