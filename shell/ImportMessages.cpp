/*
 * Turns the outcome of a CSV import into lines for the user: the summary, refused lines, what each
 * column was taken to mean, the first readings, questions and fixed failure texts. Each function
 * formats one part on its own and returns plain strings, so the window and the command line can
 * show them alike. lineOfFile is the shared prefix for anything tied to a line of the file.
 */
#include "ImportMessages.h"

#include <algorithm>

namespace {

// "file, rida N: text", or "file: text" for the file as a whole.
QString lineOfFile(const QString& file, int line, const QString& text) {
    return line > 0 ? ImportMessages::tr("%1, rida %2: %3").arg(file).arg(line).arg(text)
                    : ImportMessages::tr("%1: %2").arg(file, text);
}

} // namespace

QString ImportMessages::done(const CsvImport::Outcome& outcome, const QString& file) {
    // Both counts use the same %n plural form, so readings added and readings already stored read
    // alike.
    return tr("Failist %1 lisati %2, juba olemas %3", "file, readings added, readings skipped")
        .arg(file, tr("%n näitu", "", outcome.added), tr("%n näitu", "", outcome.alreadyStored));
}

QString ImportMessages::refused(const QString& file) {
    return tr("Faili %1 ei imporditud: see ei sobi. Andmebaasi ei muudetud.").arg(file);
}

QStringList ImportMessages::refusals(const CsvImport::Outcome& outcome, const QString& file) {
    QStringList lines;
    for (const CsvImport::Refusal& refusal : outcome.refused)
        lines << lineOfFile(file, refusal.line, refusal.reason);
    // A file that could not be read at all is no matter of its header.
    if (std::ranges::any_of(outcome.refused,
                            [](const CsvImport::Refusal& refusal) { return refusal.line > 0; }))
        lines << acceptedHeaders();
    return lines;
}

QString ImportMessages::acceptedHeaders() {
    return tr("Sobiv päis on näiteks „tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit“ (üks näit "
              "real) või „kuupäev;12345678 1.8.1;12345678 1.8.2“ (üks päev real, igal registril "
              "oma veerg). Veergude nimed võivad olla ka inglise või vene keeles.");
}

QString ImportMessages::meaningOf(const CsvLayout::Column& column) {
    using Meaning = CsvLayout::Meaning;
    // A register column names its target register; when its meter is empty, the text names only
    // the display.
    switch (column.meaning) {
    case Meaning::Point:
        return tr("tarbimiskoht");
    case Meaning::Meter:
        return tr("arvesti number");
    case Meaning::Display:
        return tr("näidiku number");
    case Meaning::Type:
        return tr("näidiku tüüp");
    case Meaning::Date:
        return tr("kuupäev");
    case Meaning::Reading:
        return tr("näit");
    case Meaning::Register:
        if (column.target.meter.isEmpty())
            return tr("rea arvesti näidiku „%1“ näidud").arg(column.target.display);
        return tr("arvesti „%1“ näidiku „%2“ näidud")
            .arg(column.target.meter, column.target.display);
    // LeftOut breaks out to the left-out text after the switch, which also answers any meaning not
    // listed here.
    case Meaning::LeftOut:
        break;
    }
    return tr("jäetakse välja");
}

QStringList ImportMessages::columnsUnderstood(const CsvImport::Outcome& outcome) {
    QStringList lines;
    int number = 0;
    for (const CsvLayout::Column& column : outcome.columns)
        lines << tr("%1. veerg „%2“: %3", "column number, header, meaning")
                     .arg(QString::number(++number), column.header, meaningOf(column));
    return lines;
}

QStringList ImportMessages::firstReadings(const CsvImport::Outcome& outcome) {
    QStringList lines;
    for (const CsvImport::FirstReading& reading : outcome.firstReadings) {
        const QString where =
            reading.address.isEmpty()
                ? tr("arvesti „%1“ näidik „%2“").arg(reading.meterNumber, reading.display)
                : tr("%1, arvesti „%2“ näidik „%3“")
                      .arg(reading.address, reading.meterNumber, reading.display);
        lines << tr("rida %1: %2, %3: %4", "line, where, day, reading")
                     .arg(QString::number(reading.line), where,
                          reading.day.toString(QStringLiteral("dd.MM.yyyy")), reading.reading);
    }
    return lines;
}

QString ImportMessages::registerName(const CsvImport::KnownRegister& known) {
    return tr("%1: arvesti „%2“ näidik „%3“")
        .arg(known.address, known.meterNumber,
             QStringList{known.displayNumber, known.displayType}.join(QLatin1Char(' ')).trimmed());
}

QStringList ImportMessages::questions(const CsvImport::Outcome& outcome, const QString& file) {
    QStringList lines;
    // Each question gets the same file and line prefix as a refusal.
    for (const CsvImport::Question& question : outcome.questions)
        lines << lineOfFile(file, question.line, question.text);
    return lines;
}

QString ImportMessages::waitsForWord(const QString& file) {
    return tr("Faili %1 ei imporditud: see lisaks andmebaasi uusi ridu, mis vajavad sinu "
              "nõusolekut. Andmebaasi ei muudetud.")
        .arg(file);
}

QString ImportMessages::databaseFailed() {
    return tr("Andmebaasi viga: faili ei imporditud.");
}
