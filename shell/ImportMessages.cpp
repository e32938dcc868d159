#include "ImportMessages.h"

QString ImportMessages::done(const CsvImport::Outcome& outcome, const QString& file) {
    return tr("Failist %1 lisati %2, juba olemas %3", "file, readings added, readings skipped")
        .arg(file, tr("%n näitu", "", outcome.added), tr("%n näitu", "", outcome.alreadyStored));
}

QString ImportMessages::refused(const QString& file) {
    return tr("Faili %1 ei imporditud: see ei sobi. Andmebaasi ei muudetud.").arg(file);
}

QStringList ImportMessages::refusals(const CsvImport::Outcome& outcome, const QString& file) {
    QStringList lines;
    for (const CsvImport::Refusal& refusal : outcome.refused) {
        lines << (refusal.line > 0
                      ? tr("%1, rida %2: %3").arg(file).arg(refusal.line).arg(refusal.reason)
                      : tr("%1: %2").arg(file, refusal.reason));
    }
    return lines;
}

QString ImportMessages::databaseFailed() {
    return tr("Andmebaasi viga: faili ei imporditud.");
}
