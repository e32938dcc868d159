#pragma once

#include <QByteArray>
#include <QStringView>

// The text as US-ASCII bytes, one byte per UTF-16 code unit: ASCII stays, other
// code units become their best-fit ASCII character or '?'. Every digest and
// display value is taken over these bytes.
QByteArray toUsAsciiBestFit(QStringView text);
