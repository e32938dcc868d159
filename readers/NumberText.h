#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// The strict integer conversion of the readers: leading blanks (U+0020), an
// optional sign, then decimal digits or a hexadecimal number written with "$",
// "x" or "0x" in front; nothing may follow. Decimal numbers must fit a signed
// 32-bit integer; hexadecimal ones give the 32-bit pattern they write.
std::optional<qint32> strictTextToInt(QStringView text);

// The floating-point conversion of the readers: blanks (U+0020) around, an
// optional sign, digits with at most one decimal separator, an optional
// exponent ("e" or "E", optional sign, digits). Anything else (a thousands
// separator, a unit, the other decimal mark) makes it fail.
std::optional<double> regionalTextToFloat(QStringView text, QStringView decimalSeparator);

// The same with the decimal separator of the user's regional settings.
std::optional<double> regionalTextToFloat(QStringView text);
