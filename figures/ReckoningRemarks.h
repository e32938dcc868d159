#pragma once

#include "readers/ReadingDate.h"

#include <QDate>
#include <QString>

// The remarks a reckoning carries in its COMMENTS, in the user's language.
// Stored with the row, so that the table, the export and any later version
// read the same words.
namespace ReckoningRemarks {

inline QString dayFormat() {
    return readingDayFormat();
}
inline QString day(const QDate& date) {
    return readingDayText(date);
}
inline QString notANumber(const QString& reading, const QDate& date) {
    return QStringLiteral("näit \"%1\" (%2) pole arv").arg(reading.simplified(), day(date));
}
inline QString replacedSameDay(const QString& reading, const QDate& date) {
    return QStringLiteral("sama päeva varasem näit \"%1\" (%2) asendatud")
        .arg(reading.simplified(), day(date));
}
inline QString rollover(int digits) {
    return QStringLiteral("arvesti läks üle nulli (%1 kohta)").arg(digits);
}
inline QString exchange() {
    return QStringLiteral("näit langes: arvesti vahetus või parandus, kogus 0");
}
inline QString implausible() {
    return QStringLiteral("ebausutav kogus, arvestatud 0");
}
inline QString implausibleDate(const QString& reading, const QDate& date) {
    return QStringLiteral("näit \"%1\" ebausutava kuupäevaga %2 jäeti välja")
        .arg(reading.simplified(), day(date));
}
// No day of the pair has a price.
inline QString noPrice() {
    return QStringLiteral("hind puudub");
}
inline QString unpricedDays(int days) {
    return QStringLiteral("hind puudub %1 päeval").arg(days);
}
// A register reckoned for the record only: a total register beside the day
// and night registers it sums, or a control register.
inline QString checkRegister() {
    return QStringLiteral("kontrollnäidik, kokkuvõtetesse ei arvata");
}
// The part of a total register the meter has no register for: the total
// minus the part it has.
inline QString workedOut() {
    return QStringLiteral("arvutatud");
}
inline QString unknownKind(const QString& displayType) {
    return QStringLiteral("näidiku tüüp \"%1\" on tundmatu, kokkuvõtetesse ei arvata")
        .arg(displayType.simplified());
}
// The pair's kWh lies far outside what the display's earlier pairs led to
// expect (ExpectedReading::isOutlier): a mistyped or misread number, often.
inline QString outsideExpectedRange() {
    return QStringLiteral("näit väljaspool oodatud vahemikku");
}
inline QString separator() {
    return QStringLiteral("; ");
}

} // namespace ReckoningRemarks
