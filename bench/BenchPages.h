#pragma once

#include <QString>

// Portal pages as the benchmarks need them, made to a size or a shape.
namespace BenchPages {

// An agreement page of about that many bytes of UTF-8.
QString agreementPage(qsizetype bytes);
// One readings table: meter "<meter>" at "Pärnu mnt <meter>", one history
// row at the date, the displays' readings counting up from reading.
QString readingsTable(const QString& meter, const QString& date, int displays, int reading);
// A readings page of one table per meter, the meters named prefix0, prefix1, ...
QString readingsPage(int meters, int displays, const QString& prefix, const QString& date);
// A readings page of about that many bytes of UTF-8.
QString readingsPageOfSize(qsizetype bytes);

} // namespace BenchPages
