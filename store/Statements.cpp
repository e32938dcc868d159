/*
 * Builds the fixed SQL texts of the insert and update statements, with one helper joining their
 * lines by CR LF.
 */
#include "Statements.h"

#include <QStringList>

namespace {

QString joined(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

// The trailing empty line makes the text end with CR LF; displayInsert has no such line, so its
// text ends at the closing parenthesis.
QString Statements::consumptionPointInsert() {
    return joined({
        QStringLiteral("INSERT INTO CP (ID,ADDR,CPSHASH,CPSHASH2,CONTRACTNR,REFNR,OWNER,"),
        QStringLiteral("CONTACT,CP_FUSE,VOLTAGE,PHASES,ENPACKAGE,NEXTRDATE)"),
        QStringLiteral(" VALUES(:ID,:ADDR,:CPSHASH,:CPSHASH2,:CONTRACTNR,:REFNR,:OWNER,"),
        QStringLiteral(":CONTACT,:CP_FUSE,:VOLTAGE,:PHASES,:ENPACKAGE,:NEXTRDATE)"),
        QString(),
    });
}

QString Statements::consumptionPointModify() {
    return joined({
        QStringLiteral("UPDATE CP"),
        QStringLiteral("SET ADDR=:ADDR,CPSHASH=:CPSHASH,CPSHASH2=:CPSHASH2,CONTRACTNR=:CONTRACTNR,"
                       "REFNR=:REFNR,"),
        QStringLiteral("OWNER=:OWNER,CONTACT=:CONTACT,CP_FUSE=:CP_FUSE,VOLTAGE=:VOLTAGE,"),
        QStringLiteral("PHASES=:PHASES,ENPACKAGE=:ENPACKAGE,NEXTRDATE=:NEXTRDATE"),
        QStringLiteral("WHERE ID=:ID"),
        QString(),
    });
}

QString Statements::meterInsert() {
    return joined({
        QStringLiteral("INSERT INTO CP_METERS(ID,CP_ID,METERNR,METERTYPE,DIGITS,TFACTOR,BARCODE)"),
        QStringLiteral("VALUES(:ID,:CP_ID,:METERNR,:METERTYPE,:DIGITS,:TFACTOR,:BARCODE)"),
        QString(),
    });
}

// The condition METERTYPE<>:METERTYPE makes the update change no row when the stored type already
// matches.
QString Statements::meterTypeUpdate() {
    return joined({
        QStringLiteral("UPDATE CP_METERS SET METERTYPE=:METERTYPE"),
        QStringLiteral("WHERE ID=:ID AND METERTYPE<>:METERTYPE"),
        QString(),
    });
}

QString Statements::displayInsert() {
    return joined({
        QStringLiteral("INSERT INTO MDISPLAY (ID,METER_ID,DISPLAYNR,MRTYPE,UNIQV)"),
        QStringLiteral("VALUES(:ID,:METER_ID,:DISPLAYNR,:MRTYPE,:UNIQV)"),
    });
}

// The statement is a single line, so it has no separator at all.
QString Statements::readingInsert() {
    return QStringLiteral("INSERT INTO READINGS (ID,MDISPLAY_ID,RDTYPE,RDDATE,READING) VALUES "
                          "(:ID,:MDISPLAY_ID,:RDTYPE,:RDDATE,:READING)");
}
