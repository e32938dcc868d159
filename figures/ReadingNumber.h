#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A stored reading taken as a count of whole units. Readings are stored as the
// page wrote them; one is a number when, with every blank removed, it is
// decimal digits, optionally followed by a decimal mark ("," or ".") and more
// digits, which are dropped: the meter's whole units are what is billed.
struct ReadingNumber {
    qint64 value = 0;
    // Digits of the whole part as written, leading zeros included: the
    // number of the meter's counting wheels, as far as the reading shows them.
    int digits = 0;

    static std::optional<ReadingNumber> parse(const QString& text);
    // The text as a number in one convention, its decimals kept: without
    // blanks or leading zeros, with the decimal mark given ("6105,0" and
    // "0040835.28" become "6105.0" and "40835.28" with a point). None when
    // the text is no number.
    static std::optional<QString> plainText(const QString& text, QChar decimalMark);
};
