#include "StartupProblem.h"

#include "ScreenTexts.h"

#include <QStringList>

namespace {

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
    if (engineText.contains(QLatin1String("Database already opened")) ||
        engineText.contains(QLatin1String("during \"lock\" operation"))) {
        summary = ScreenTexts::startAnotherCopy();
    } else if (mentionsAny(engineText, {QStringLiteral("not a valid database"),
                                        QStringLiteral("File size is less than expected"),
                                        QStringLiteral("database file appears corrupt"),
                                        QStringLiteral("wrong page type")})) {
        summary = ScreenTexts::startDamagedFile(databasePath);
    } else if (mentionsAny(engineText, {QStringLiteral("Driver not loaded")})) {
        summary = ScreenTexts::startDriverMissing();
    } else if (mentionsAny(engineText, {QStringLiteral("Unable to complete network request")})) {
        summary = ScreenTexts::startEngineMissing();
    } else if (mentionsAny(engineText,
                           {QStringLiteral("Not a directory"), QStringLiteral("Permission denied"),
                            QStringLiteral("No such file or directory"),
                            QStringLiteral("lock folder")})) {
        summary = ScreenTexts::startFolderUnusable(dataFolder);
    } else {
        summary = ScreenTexts::startOther();
    }
    return {summary, engineText};
}
