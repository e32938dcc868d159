/*
 * Turns a sheet's header into a layout, and each later row into entries. CsvLayout::of reads the
 * header once. It matches each column's trimmed name against the field words, then against the
 * user's choices, then reads it as a register name, and keeps the first column of each field's
 * meaning in m_at. The shape follows from whether a reading column was found. Columns the shape
 * cannot use are marked LeftOut, so entriesOf only has to look at each column's meaning. refusal()
 * tells whether the layout can yield any reading, before entriesOf() is called for each row.
 */
#include "CsvLayout.h"

#include "figures/EnergyKind.h"
#include "readers/PageText.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

using Meaning = CsvLayout::Meaning;

// The words a header may name each field by, lower-cased, in the order of
// the meanings: the export's names in Estonian, English and Russian first.
const std::array<QStringList, 6> kFieldWords{{
    {QStringLiteral("tarbimiskoht"), QStringLiteral("consumption point"),
     QStringLiteral("место потребления"), QStringLiteral("point"), QStringLiteral("address"),
     QStringLiteral("aadress"), QStringLiteral("адрес")},
    {QStringLiteral("arvesti"), QStringLiteral("meter"), QStringLiteral("счётчик"),
     QStringLiteral("счетчик")},
    {QStringLiteral("näidik"), QStringLiteral("display"), QStringLiteral("регистр")},
    {QStringLiteral("tüüp"), QStringLiteral("type"), QStringLiteral("тип")},
    {QStringLiteral("kuupäev"), QStringLiteral("date"), QStringLiteral("дата")},
    {QStringLiteral("näit"), QStringLiteral("reading"), QStringLiteral("показание")},
}};

// Meaning's first six values, Point to Reading, line up with kFieldWords and with m_at. Register
// and LeftOut have no place in either.
size_t indexOf(Meaning meaning) {
    return static_cast<size_t>(meaning);
}

// The words as a refusal names a missing field: Date gives "kuupäev/date/дата".
QString wordsOf(Meaning meaning) {
    return kFieldWords[indexOf(meaning)].join(QLatin1Char('/'));
}

// A register's number as meters show it: digits with dots between, 1.8.0.
bool isRegisterNumber(const QString& text) {
    // Matches "1.8.0" or "2.8", but not "18" or "1.". A number without a dot is no register
    // number.
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)+$"));
    return number.match(text).hasMatch();
}

// Expects a word already lower-cased. Only the meter's and the display's words are dropped from a
// register header.
bool isMeterOrDisplayWord(const QString& word) {
    return kFieldWords[indexOf(Meaning::Meter)].contains(word) ||
           kFieldWords[indexOf(Meaning::Display)].contains(word);
}

} // namespace

QString CsvLayout::textOf(const QString& field) {
    const QString trimmed = trimBlanks(field);
    // The apostrophe is dropped only before a character a spreadsheet would read as a formula. So
    // "'=5" gives "=5", while "'abc" and a lone "'" stay as they are.
    if (trimmed.size() > 1 && trimmed.front() == QLatin1Char('\'')) {
        const QChar next = trimmed[1];
        if (QStringLiteral("=+-@").contains(next))
            return trimmed.mid(1);
    }
    return trimmed;
}

std::optional<CsvLayout::Meaning> CsvLayout::fieldNamed(const QString& header) {
    // The whole name must equal one of the words, in any letter case, so "Meter number" matches no
    // field.
    const QString name = header.toLower();
    for (size_t which = 0; which < kFieldWords.size(); ++which) {
        if (kFieldWords[which].contains(name))
            return static_cast<Meaning>(which);
    }
    return std::nullopt;
}

// The register is the last word: a register's number, or a kind of
// register the program knows; the words before it, but for words such as
// "arvesti" and "näidik", are the meter's number, which holds a digit.
std::optional<CsvLayout::Register> CsvLayout::registerNamed(const QString& header) {
    static const QRegularExpression between(QStringLiteral("[\\s/:]+"));
    // Splits on blanks, slashes and colons, so "12345678/1.8.1" and "12345678: 1.8.1" read as
    // "12345678 1.8.1" does.
    QStringList words = header.split(between, Qt::SkipEmptyParts);
    words.removeIf([](const QString& word) { return isMeterOrDisplayWord(word.toLower()); });
    if (words.isEmpty())
        return std::nullopt;
    const QString display = words.takeLast();
    if (!isRegisterNumber(display) && EnergyKinds::of(display) == EnergyKind::Other)
        return std::nullopt;
    const QString meter = words.join(QLatin1Char(' '));
    // Trace: "arvesti 12345678 näidik 1.8.1" keeps "12345678" and "1.8.1", so the display is
    // "1.8.1" and the meter "12345678". "kuupäev 1.8.1" leaves "kuupäev" as the meter, which has
    // no digit, so it names no register.
    if (!meter.isEmpty() && !std::ranges::any_of(meter, [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return Register{meter, display};
}

CsvLayout CsvLayout::of(const QStringList& header, const Choices& choices) {
    CsvLayout layout;
    for (qsizetype at = 0; at < header.size(); ++at) {
        Column column;
        column.header = trimBlanks(header[at]);
        const std::optional<Meaning> field = fieldNamed(column.header);
        const std::optional<Register> named = registerNamed(column.header);
        // A second column with a field's word does not become that field again. It may still be
        // the user's choice or a register.
        if (field && !layout.has(*field)) {
            column.meaning = *field;
            layout.m_at[indexOf(*field)] = at;
        } else if (choices.contains(static_cast<int>(at))) {
            column.meaning = Meaning::Register;
            column.target = choices.value(static_cast<int>(at));
            column.chosen = true;
        } else if (named) {
            column.meaning = Meaning::Register;
            column.target = *named;
        }
        layout.m_columns.push_back(std::move(column));
    }
    // Without a reading column, the sheet is read as a row per day.
    if (!layout.has(Meaning::Reading))
        layout.m_shape = Shape::RegisterPerColumn;
    // What the shape does not read is shown as left out.
    for (Column& column : layout.m_columns) {
        const bool perRow = layout.m_shape == Shape::ReadingPerRow;
        // In a row per day, display and type columns are unused, since each register column names
        // its own display. A register column that names no meter is unused too, unless a column
        // names each row's meter.
        const bool unused =
            perRow ? column.meaning == Meaning::Register
                   : column.meaning == Meaning::Display || column.meaning == Meaning::Type ||
                         (column.meaning == Meaning::Register && column.target.meter.isEmpty() &&
                          !layout.has(Meaning::Meter));
        if (unused)
            column.meaning = Meaning::LeftOut;
    }
    return layout;
}

std::optional<QString> CsvLayout::refusal() const {
    QStringList missing;
    if (m_shape == Shape::RegisterPerColumn) {
        const bool registers = std::ranges::any_of(
            m_columns, [](const Column& column) { return column.meaning == Meaning::Register; });
        if (!has(Meaning::Date))
            missing << wordsOf(Meaning::Date);
        // A missing register column is reported alone, even when the date column is missing as
        // well.
        if (!registers)
            return tr("päises ei ole näitude veergu: puudub veerg %1 (üks näit real) või registri "
                      "veerg, mille päis nimetab arvesti ja registri, näiteks „12345678 1.8.1“ "
                      "(üks päev real)")
                .arg(wordsOf(Meaning::Reading));
    } else {
        for (const Meaning needed : {Meaning::Meter, Meaning::Date}) {
            if (!has(needed))
                missing << wordsOf(needed);
        }
        // Either the display's number or its type is enough to name the display.
        if (!has(Meaning::Display) && !has(Meaning::Type))
            missing << wordsOf(Meaning::Display);
    }
    if (missing.isEmpty())
        return std::nullopt;
    return tr("päises puudub veerg: %1").arg(missing.join(QStringLiteral(", ")));
}

QString CsvLayout::field(const QStringList& fields, Meaning which) const {
    const qsizetype column = at(which);
    // A row shorter than the header gives an empty text for each field it lacks.
    return column >= 0 && column < fields.size() ? textOf(fields[column]) : QString();
}

void CsvLayout::entriesOf(const QStringList& fields, std::vector<Entry>& entries) const {
    Entry entry;
    if (has(Meaning::Point))
        entry.address = field(fields, Meaning::Point);
    entry.meter = field(fields, Meaning::Meter);
    entry.day = field(fields, Meaning::Date);
    if (m_shape == Shape::ReadingPerRow) {
        if (has(Meaning::Display))
            entry.displayNumber = field(fields, Meaning::Display);
        // Only the type is lower-cased; the display's number is kept as the file writes it.
        if (has(Meaning::Type))
            entry.displayType = field(fields, Meaning::Type).toLower();
        entry.reading = field(fields, Meaning::Reading);
        entries.push_back(std::move(entry));
        return;
    }
    const qsizetype columns = static_cast<qsizetype>(m_columns.size());
    // Fields beyond the header's columns are not read, and neither are columns beyond a short row.
    for (qsizetype at = 0; at < columns && at < fields.size(); ++at) {
        const Column& column = m_columns[static_cast<size_t>(at)];
        if (column.meaning != Meaning::Register)
            continue;
        QString value = textOf(fields[at]);
        // An empty cell is no reading, so a row per day may yield no entry at all.
        if (value.isEmpty())
            continue;
        Entry each = entry;
        // A meter named in the column's header replaces the meter in the row's meter column.
        if (!column.target.meter.isEmpty())
            each.meter = column.target.meter;
        each.displayNumber = column.target.display;
        each.reading = std::move(value);
        entries.push_back(std::move(each));
    }
}
