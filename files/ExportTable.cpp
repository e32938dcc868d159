#include "ExportTable.h"

#include <QStringList>

namespace {

using Kind = ExportTable::Kind;
using Column = ExportTable::Column;

// The columns a display's rows begin with.
std::vector<Column> displayColumns() {
    return {
        {QT_TRANSLATE_NOOP("ExportTable", "tarbimiskoht")},
        {QT_TRANSLATE_NOOP("ExportTable", "arvesti")},
        {QT_TRANSLATE_NOOP("ExportTable", "näidik")},
        {QT_TRANSLATE_NOOP("ExportTable", "tüüp")},
    };
}

// A month's own columns, then the same month a year earlier and the change
// against it, the days counted, what keeps it from being compared, and the
// parts of its bill.
std::vector<Column> monthColumns() {
    return {
        {QT_TRANSLATE_NOOP("ExportTable", "tarbimiskoht")},
        {QT_TRANSLATE_NOOP("ExportTable", "arvesti")},
        {QT_TRANSLATE_NOOP("ExportTable", "kuu"), Kind::Month},
        {QT_TRANSLATE_NOOP("ExportTable", "24h kWh"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "päev kWh"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "öö kWh"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "kokku kWh"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "summa €"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "kuutasud €"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "kWh aasta varem"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "kokku € aasta varem"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "kWh muutus %"), Kind::Number, 1},
        {QT_TRANSLATE_NOOP("ExportTable", "kokku € muutus %"), Kind::Number, 1},
        {QT_TRANSLATE_NOOP("ExportTable", "päevi"), Kind::Count},
        {QT_TRANSLATE_NOOP("ExportTable", "märkused")},
        // Added later, so they come last: the euros of each part of the bill
        // (BillParts::all) to the cent, and their sum.
        {QT_TRANSLATE_NOOP("ExportTable", "energia €"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "võrgutasu €"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "taastuvenergia tasu €"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "aktsiis €"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "muu €"), Kind::Number, 2},
        {QT_TRANSLATE_NOOP("ExportTable", "arve kokku €"), Kind::Number, 2},
    };
}

} // namespace

// The reading as stored comes where the import looks for it; its number for
// a spreadsheet comes last, so that files of earlier versions and programs
// reading them by position find their columns where they were.
const ExportTable& ExportTable::readings() {
    static const ExportTable table = [] {
        std::vector<Column> columns = displayColumns();
        columns.insert(columns.end(),
                       {
                           {QT_TRANSLATE_NOOP("ExportTable", "kuupäev"), Kind::Day},
                           {QT_TRANSLATE_NOOP("ExportTable", "näit"), Kind::Reading},
                           {QT_TRANSLATE_NOOP("ExportTable", "näit arvuna"), Kind::ReadingInCsv},
                       });
        return ExportTable("readings.csv", QT_TRANSLATE_NOOP("ExportTable", "Näidud"),
                           std::move(columns));
    }();
    return table;
}

const ExportTable& ExportTable::reckonings() {
    static const ExportTable table = [] {
        std::vector<Column> columns = displayColumns();
        columns.insert(columns.end(),
                       {
                           {QT_TRANSLATE_NOOP("ExportTable", "algus"), Kind::Day},
                           {QT_TRANSLATE_NOOP("ExportTable", "lõpp"), Kind::Day},
                           {QT_TRANSLATE_NOOP("ExportTable", "päevi"), Kind::Count},
                           {QT_TRANSLATE_NOOP("ExportTable", "eelmine näit"), Kind::Reading},
                           {QT_TRANSLATE_NOOP("ExportTable", "uus näit"), Kind::Reading},
                           {QT_TRANSLATE_NOOP("ExportTable", "kWh"), Kind::Count},
                           {QT_TRANSLATE_NOOP("ExportTable", "kWh päevas"), Kind::Number, 2},
                           {QT_TRANSLATE_NOOP("ExportTable", "hind €/kWh"), Kind::Number, 4},
                           {QT_TRANSLATE_NOOP("ExportTable", "summa €"), Kind::Number, 2},
                           {QT_TRANSLATE_NOOP("ExportTable", "märkused")},
                       });
        return ExportTable("reckonings.csv", QT_TRANSLATE_NOOP("ExportTable", "Arvestused"),
                           std::move(columns));
    }();
    return table;
}

const ExportTable& ExportTable::months() {
    static const ExportTable table("months.csv", QT_TRANSLATE_NOOP("ExportTable", "Kuud"),
                                   monthColumns());
    return table;
}

// The household's months have a table of their own so that a sum over the
// meters' months counts nothing twice.
const ExportTable& ExportTable::household() {
    static const ExportTable table(
        "household.csv", QT_TRANSLATE_NOOP("ExportTable", "Majapidamine"), monthColumns());
    return table;
}

QStringList ExportTable::header() const {
    QStringList names;
    for (const Column& column : m_columns)
        names << QString::fromUtf8(column.name);
    return names;
}

QString ExportTable::translatedName(const Column& column) {
    return tr(column.name);
}

QString ExportTable::sheetName() const {
    return tr(m_sheetName);
}
