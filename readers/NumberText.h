#pragma once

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

// A number as the portal's pages write it, whatever the reader's locale: a
// decimal comma (a point, which the pages never use between thousands, is
// taken too), digits grouped by blanks, no-break spaces or narrow no-break
// spaces ("6 000"), blanks and no-break spaces around. Anything else fails.
std::optional<double> portalTextToFloat(QStringView text);
