/*
 * Turns the database engine's error text at start into a StartupProblem: a summary in the user's
 * words, chosen by the first family of phrases the text contains, with the engine's text kept
 * whole as the details. The families are tried in a fixed order, so a text that matches two of
 * them is told as the earlier one.
 */
#include "StartupProblem.h"

#include <QStringList>

namespace {

// Case-insensitive; true at the first phrase found in the text, false when none is found or the
// list is empty.
bool mentionsAny(const QString& text, const QStringList& phrases) {
    for (const QString& phrase : phrases) {
        if (text.contains(phrase, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// The engine names each of these in its own words; an embedded engine that is
// missing shows as a failed network request, because the client library then
// tries a server on this machine instead.
StartupProblem StartupProblem::fromEngineText(const QString& engineText,
                                              const QString& databasePath,
                                              const QString& dataFolder) {
    QString summary;
    // Unlike the checks below, these two use the default case-sensitive match, so they must appear
    // in the engine's exact spelling.
    if (engineText.contains(QLatin1String("Database already opened")) ||
        engineText.contains(QLatin1String("during \"lock\" operation"))) {
        summary = tr("Voltiva töötab juba: teine avatud Voltiva hoiab andmebaasi enda "
                     "käes. Sulge see ja käivita Voltiva uuesti.");
    } else if (mentionsAny(engineText, {QStringLiteral("not a valid database"),
                                        QStringLiteral("File size is less than expected"),
                                        QStringLiteral("database file appears corrupt"),
                                        QStringLiteral("wrong page type")})) {
        summary = tr("Andmebaasi fail %1 on kahjustatud. Taasta see varukoopiast või "
                     "nimeta see ümber, siis loob Voltiva uue.")
                      .arg(databasePath);
    } else if (mentionsAny(engineText, {QStringLiteral("Driver not loaded")})) {
        summary = tr("Andmebaasi draiver puudub. Paigalda pakett libqt6sql6-ibase ja "
                     "käivita Voltiva uuesti.");
    } else if (mentionsAny(engineText, {QStringLiteral("Unable to complete network request")})) {
        summary = tr("Andmebaasi mootor puudub. Paigalda pakett firebird3.0-server-core "
                     "ja käivita Voltiva uuesti.");
    } else if (mentionsAny(engineText,
                           {QStringLiteral("Not a directory"), QStringLiteral("Permission denied"),
                            QStringLiteral("No such file or directory"),
                            QStringLiteral("lock folder")})) {
        // The data folder's problems come last among the known cases, after the lock, a damaged
        // file and the missing driver or engine.
        summary = tr("Kausta %1 ei saa kasutada. Kontrolli, et dokumentide kaust on olemas "
                     "ja sinu kirjutatav.")
                      .arg(dataFolder);
    } else {
        // Any other text gets only this general sentence; the engine's words still reach the user
        // as the details.
        summary = tr("Andmebaasi ei saanud avada.");
    }
    // The details are the engine text unchanged, whichever summary was chosen.
    return {summary, engineText};
}
