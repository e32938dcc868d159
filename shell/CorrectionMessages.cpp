/*
 * Builds the messages the window shows when mistakes are mended: an import listed, questioned and
 * taken back, rows removed or moved, and a database failure. Each function reads an outcome from
 * ImportLog or OwnRowsLog and chooses its text. A problem the outcome names is checked first and
 * returns its own text, and only an outcome without one is described by what was done. Counts go
 * through tr's %n form so that the plural follows the language, and days and moments follow
 * Convention.
 */
#include "CorrectionMessages.h"

#include "Convention.h"

#include <QFileInfo>

namespace {

// The single place where this file writes an import's moment, so every message here shows it in
// the same form.
QString momentText(const QDateTime& moment) {
    return Convention::moment(moment);
}

} // namespace

QString CorrectionMessages::importLine(const ImportLog::Import& import) {
    // The line shows only the file's name, while the question below names the whole path.
    const QString line = tr("%1  %2  %3", "when, file, readings added")
                             .arg(momentText(import.imported), QFileInfo(import.file).fileName(),
                                  tr("%n näitu", "", import.readings));
    // An import that was never taken back has an invalid takenBack moment and is shown without the
    // note.
    if (!import.takenBack.isValid())
        return line;
    return tr("%1 (tagasi võetud %2)").arg(line, momentText(import.takenBack));
}

QString CorrectionMessages::takeBackQuestion(const ImportLog::Import& import) {
    return tr("Kas võtta tagasi import failist %1 (%2)? Selle lisatud %3 eemaldatakse koos "
              "arvestustega. Portaalist loetud, käsitsi sisestatud ja hiljem muudetud näidud "
              "jäävad alles.")
        .arg(import.file, momentText(import.imported), tr("%n näitu", "", import.readings));
}

QString CorrectionMessages::takenBack(const ImportLog::TakenBack& outcome) {
    // A problem always decides the message on its own. Only Problem::None goes on to count what
    // was removed.
    switch (outcome.problem) {
    case ImportLog::Problem::Gone:
        return tr("Importi ei võetud tagasi: seda ei ole enam andmebaasis.");
    case ImportLog::Problem::TakenBack:
        return tr("See import on juba tagasi võetud.");
    case ImportLog::Problem::None:
        break;
    }
    // The meters and points are given with two separate arg calls, each filling the lowest
    // placeholder left, so the meters go into %1 and the points into %2.
    QString text =
        tr("Import võeti tagasi: eemaldati %1.").arg(tr("%n näitu", "", outcome.removedReadings));
    // The added sentence appears only when the import left behind empty meters or points that were
    // removed with it.
    if (outcome.removedMeters + outcome.removedPoints > 0)
        text +=
            QLatin1Char(' ') + tr("Koos nendega eemaldati impordi loodud tühjad arvestid (%1) ja "
                                  "tarbimiskohad (%2).")
                                   .arg(outcome.removedMeters)
                                   .arg(outcome.removedPoints);
    return text;
}

QString CorrectionMessages::written(const OwnRowsLog::Outcome& outcome) {
    using Problem = OwnRowsLog::Problem;
    using Action = OwnRowsLog::Action;
    switch (outcome.problem) {
    case Problem::Gone:
        return tr("Midagi ei muudetud: seda arvestit või tarbimiskohta ei ole enam andmebaasis.");
    case Problem::PortalReadings:
        // One problem has two texts: moving readings off a meter with portal readings is refused,
        // and so is removing a meter or point that holds them.
        return outcome.action == Action::MoveReadings
                   ? tr("Näite ei viidud üle: arvestil on portaalist loetud näite, need jäävad "
                        "nii, nagu talletati.")
                   : tr("Ei eemaldatud: siin on portaalist loetud näite. Eemaldada saab ainult "
                        "seda, mille kõik näidud on teie enda sisestatud või imporditud.");
    case Problem::SameMeter:
        return tr("Näite ei viidud üle: valige teine arvesti.");
    case Problem::DayTaken:
        // The message names the display and the day on which the target meter already has a
        // reading.
        return tr("Näite ei viidud üle: näidikul %1 on sihtarvestil juba näit päeval %2. Midagi "
                  "ei muudetud.")
            .arg(outcome.display, Convention::day(outcome.day));
    case Problem::None:
        break;
    }
    // Reached only when there is no problem. The count is then the number of readings removed or
    // moved, depending on the action.
    const QString readings = tr("%n näitu", "", outcome.readings);
    switch (outcome.action) {
    case Action::RemovePoint:
        return tr("Tarbimiskoht ja selle %1 eemaldati.").arg(readings);
    case Action::RemoveMeter:
        return tr("Arvesti ja selle %1 eemaldati.").arg(readings);
    case Action::MoveReadings:
        return tr("Üle viidi %1. Tühja arvesti saab nüüd eemaldada.").arg(readings);
    }
    // Reached only by an action value outside the enumerators, which leaves an empty message.
    return {};
}

QString CorrectionMessages::failed() {
    return tr("Andmebaasi viga: midagi ei muudetud.");
}
