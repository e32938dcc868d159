#include "ImportMessages.h"

namespace {

// "file, rida N: text", or "file: text" for the file as a whole.
QString lineOfFile(const QString& file, int line, const QString& text) {
    return line > 0 ? ImportMessages::tr("%1, rida %2: %3").arg(file).arg(line).arg(text)
                    : ImportMessages::tr("%1: %2").arg(file, text);
}

} // namespace

QString ImportMessages::done(const CsvImport::Outcome& outcome, const QString& file) {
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
    return lines;
}

QStringList ImportMessages::questions(const CsvImport::Outcome& outcome, const QString& file) {
    QStringList lines;
    for (const CsvImport::Question& question : outcome.questions)
        lines << lineOfFile(file, question.line, question.text);
    return lines;
}

QString ImportMessages::waitsForWord(const QString& file) {
    return tr("Faili %1 ei imporditud: see lisaks andmebaasi uusi ridu, mis vajavad sinu "
              "nõusolekut. Andmebaasi ei muudetud.")
        .arg(file);
}

QString ImportMessages::askForWord(const QString& file) {
    return tr("Fail %1 lisaks andmebaasi need uued read. Kas importida fail koos nendega?")
        .arg(file);
}

QString ImportMessages::databaseFailed() {
    return tr("Andmebaasi viga: faili ei imporditud.");
}
