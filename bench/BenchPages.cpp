/*
 * Builds portal-like HTML as QStrings for the benchmarks, starting from one shared header
 * fragment. Pages are filled either to a count of meters or to a target size in UTF-8 bytes.
 * readingsPage and readingsPageOfSize both append tables from readingsTable. The size-driven
 * builders encode the whole page to UTF-8 again on each loop pass to test the target, so their
 * result passes it by up to one row or table. The only state shared between calls is the constant
 * head and the static display labels.
 */
#include "BenchPages.h"

namespace {

// Opens the content div that agreementPage and readingsPage close at their end.
const QString kPageHead = QStringLiteral(
    "<div id=\"header\"><table class=\"layout\"><tbody><tr><td class=\"logo\">"
    "<a href=\"/et/home/start\">Iseteenindus</a></td><td class=\"user\">Tere, Mari Maasikas!"
    "</td></tr></tbody></table></div>\n<div id=\"content\"><h1>Lepingud</h1>\n");

// Every %1 takes the same n, so row 7 links to id=7 in both links and names contract EL-7.
QString agreementRow(int n) {
    return QStringLiteral(
               "<tr class=\"odd\">\n<td class=\"address\"><a href=\"/et/electricity/agreement/"
               "details?id=%1\">Õismäe tee %1-15, Tallinn</a></td>\n<td>EL-%1</td>\n<td>25</td>\n"
               "<td>3x230V</td>\n<td><span class=\"package\">Börsipakett</span></td>\n"
               "<td>01.05.2024</td>\n<td>Jah</td>\n<td>Ei</td>\n<td><a href=\"/et/electricity/"
               "agreement/edit?id=%1\">Muuda</a></td>\n</tr>\n")
        .arg(n);
}

} // namespace

QString BenchPages::agreementPage(qsizetype bytes) {
    QString page = kPageHead + QStringLiteral("<table class=\"data account_table\"><thead><tr>"
                                              "<th>Tarbimiskoht</th><th>Leping</th></tr></thead>"
                                              "<tbody>\n");
    // The size is measured in UTF-8 because the Estonian letters take two bytes there but one
    // QChar. Rows stop once the size reaches bytes − 400, and the last row may pass it. With bytes
    // no larger than the head and table opening plus 400, no row is added.
    for (int n = 1; page.toUtf8().size() < bytes - 400; n += 1)
        page += agreementRow(n);
    return page + QStringLiteral("</tbody></table></div>");
}

QString BenchPages::readingsTable(const QString& meter, const QString& date, int displays,
                                  int reading) {
    // The labels cycle by d % 3, so four displays get labels 0, 1, 2, 0 and registers 1.8.1 to
    // 1.8.4.
    static const QString kTypes[] = {QStringLiteral("Päev"), QStringLiteral("Öö"),
                                     QStringLiteral("Üld")};
    QString table =
        QStringLiteral("<table class=\"readingsTable\" cellspacing=\"0\"><tbody>\n"
                       "<tr class=\"meter\"><td class=\"meters-meter_address\">Tarbimiskoht nr "
                       "%1, Pärnu mnt %1, Tallinn</td>\n<td class=\"meters-meter_agreementNumber\">"
                       "Leping: EL-%1&nbsp;&nbsp;Arvesti: %1</td>\n<td class=\"dpppp\">"
                       "Kontaktisik: Mari Maasikas</td></tr>\n<tr class=\"ba header\">"
                       "<th><span>Kuupäev</span></th>")
            .arg(meter);
    for (int d = 0; d < displays; ++d)
        table += QStringLiteral("<th><span class=\"zone\">%1</span> <span class=\"register\">"
                                "1.8.%2</span></th>")
                     .arg(kTypes[d % 3])
                     .arg(d + 1);
    table += QStringLiteral("</tr>\n<tr class=\"history\"><td class=\"meters-historyDateTime\">"
                            "%1</td>")
                 .arg(date);
    // Each reading is reading + d, padded with zeros to at least six digits: reading 2000 with d =
    // 1 gives "002001".
    for (int d = 0; d < displays; ++d)
        table += QStringLiteral("<td class=\"meters-historyRead\">%1</td>")
                     .arg(reading + d, 6, 10, QLatin1Char('0'));
    return table +
           QStringLiteral("</tr>\n</tbody></table>\n<p class=\"note\">Näidud on kWh.</p>\n");
}

QString BenchPages::readingsPage(int meters, int displays, const QString& prefix,
                                 const QString& date) {
    QString page = kPageHead;
    // Meter m's readings start at 1000 * m, so meters' readings stay apart while displays is below
    // 1000.
    for (int m = 0; m < meters; ++m)
        page += readingsTable(prefix + QString::number(m), date, displays, 1000 * m);
    return page + QStringLiteral("</div>");
}

QString BenchPages::readingsPageOfSize(qsizetype bytes) {
    QString page = kPageHead;
    // Each table has three displays, the same date and reading m. The page stops at the first size
    // of at least bytes, and with bytes at or below the head's size only the head comes back.
    for (int m = 0; page.toUtf8().size() < bytes; ++m)
        page += readingsTable(QString::number(m), QStringLiteral("05.03.2024"), 3, m);
    return page;
}
