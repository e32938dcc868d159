/*
 * Builds portal-like readings pages for the benchmarks. pageHead returns the header fragment anew
 * on each call, and readingsTable builds one meter's table. readingsPage joins the head with one
 * table per meter and closes the content div the head opened.
 */
#include "PortalPages.h"

namespace PortalPages {

QString pageHead() {
    return QStringLiteral(
        "<div id=\"header\"><table class=\"layout\"><tbody><tr><td class=\"logo\">"
        "<a href=\"/et/home/start\">Iseteenindus</a></td><td class=\"user\">Tere, Mari Maasikas!"
        "</td></tr></tbody></table></div>\n<div id=\"content\"><h1>Lepingud</h1>\n");
}

QString readingsTable(const QString& meter, const QString& date, int displays, int reading) {
    static const QString kTypes[] = {QStringLiteral("Päev"), QStringLiteral("Öö"),
                                     QStringLiteral("Üld")};
    // The meter string fills every %1: the point's number, its street number, the contract and the
    // meter.
    QString table =
        QStringLiteral("<table class=\"readingsTable\" cellspacing=\"0\"><tbody>\n"
                       "<tr class=\"meter\"><td class=\"meters-meter_address\">Tarbimiskoht nr "
                       "%1, Pärnu mnt %1, Tallinn</td>\n<td class=\"meters-meter_agreementNumber\">"
                       "Leping: EL-%1&nbsp;&nbsp;Arvesti: %1</td>\n<td class=\"dpppp\">"
                       "Kontaktisik: Mari Maasikas</td></tr>\n<tr class=\"ba header\">"
                       "<th><span>Kuupäev</span></th>")
            .arg(meter);
    // Display labels cycle by d % 3, while the register numbers run on as 1.8.1, 1.8.2 and so on.
    for (int d = 0; d < displays; ++d)
        table += QStringLiteral("<th><span class=\"zone\">%1</span> <span class=\"register\">"
                                "1.8.%2</span></th>")
                     .arg(kTypes[d % 3])
                     .arg(d + 1);
    table += QStringLiteral("</tr>\n<tr class=\"history\"><td class=\"meters-historyDateTime\">"
                            "%1</td>")
                 .arg(date);
    // Readings count up from reading, padded to six digits: reading 0 with three displays gives
    // 000000, 000001 and 000002.
    for (int d = 0; d < displays; ++d)
        table += QStringLiteral("<td class=\"meters-historyRead\">%1</td>")
                     .arg(reading + d, 6, 10, QLatin1Char('0'));
    return table +
           QStringLiteral("</tr>\n</tbody></table>\n<p class=\"note\">Näidud on kWh.</p>\n");
}

QString readingsPage(int meters, int displays, const QString& prefix, const QString& date) {
    QString page = pageHead();
    for (int m = 0; m < meters; ++m)
        page += readingsTable(prefix + QString::number(m), date, displays, 1000 * m);
    return page + QStringLiteral("</div>");
}

} // namespace PortalPages
