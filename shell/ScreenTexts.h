#pragma once

#include <QString>
#include <QStringList>

// Every text the window shows, in the user's language. Tests compare against
// these same constants.
namespace ScreenTexts {

inline QString windowTitle() {
    return QStringLiteral("Voltiva");
}
inline QString portalTab() {
    return QStringLiteral("Näidu teatamine");
}
inline QString storedDataTab() {
    return QStringLiteral("Tarbimiskoht / näidud");
}
// The caption's leading blanks leave room for the checkbox, which sits on them.
inline QString consentCaption() {
    return QStringLiteral("        Luban programmil logida tarbimiskohtade infot !");
}
inline QString versionCaption() {
    return QStringLiteral(
        "Tarbimiskoha näitude järelkontrolli / statistika moodul 0.19 -  Koostaja");
}
inline QString openingStatus() {
    return QStringLiteral("Palun oodake...avan lehekülge ");
}
inline QString choosePageStatus() {
    return QStringLiteral("Näitude logimiseks valige lehekülg näidud !");
}
inline QString metersTitle() {
    return QStringLiteral("Arvestid");
}
inline QString readingsTitle() {
    return QStringLiteral("Näidud");
}

// The column titles of the three grids, left to right.
inline QStringList pointsGridTitles() {
    return {QStringLiteral("Tarbimiskoht"), QStringLiteral("Lepingu nr."),
            QStringLiteral("Kaitse"),       QStringLiteral("Faaside arv"),
            QStringLiteral("Pinge"),        QStringLiteral("Pakett")};
}
inline QStringList metersGridTitles() {
    return {QStringLiteral("Arvesti nr"), QStringLiteral("Tüüp")};
}
inline QStringList readingsGridTitles() {
    return {QStringLiteral("Näidiku nr"), QStringLiteral("Tüüp"), QStringLiteral("Näidu kuupäev"),
            QStringLiteral("Näit")};
}

} // namespace ScreenTexts
