#pragma once

#include <QString>

// The statements that write consumption points, meters, displays and
// readings, each as its lines joined by CR LF and with its parameters named
// after the columns. The texts are kept as they were first written.
namespace Statements {

QString consumptionPointInsert();
QString consumptionPointModify();
QString meterInsert();
// A meter's type, where the page names another than the one stored.
QString meterTypeUpdate();
QString displayInsert();
// New readings name the columns they set; CREATED takes its default.
QString readingInsert();

} // namespace Statements
