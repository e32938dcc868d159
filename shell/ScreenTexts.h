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

// The navigation bar.
inline QString backAction() {
    return QStringLiteral("Tagasi");
}
inline QString forwardAction() {
    return QStringLiteral("Edasi");
}
inline QString reloadAction() {
    return QStringLiteral("Laadi uuesti");
}
inline QString stopAction() {
    return QStringLiteral("Peata");
}
inline QString homeAction() {
    return QStringLiteral("Algus");
}
inline QString settingsAction() {
    return QStringLiteral("Seaded");
}

// The settings dialog, and the question of the first start.
inline QString settingsTitle() {
    return QStringLiteral("Seaded");
}
inline QString startAddressQuestion() {
    return QStringLiteral("Sisesta oma elektrimüüja iseteeninduse alguslehekülje aadress. "
                          "Seda saab hiljem muuta nupust „Seaded“.");
}
inline QString startAddressLabel() {
    return QStringLiteral("Iseteeninduse algusaadress:");
}
inline QString databaseLabel() {
    return QStringLiteral("Andmebaas:");
}
inline QString traceLabel() {
    return QStringLiteral("SQL-logi:");
}
inline QString invalidAddress() {
    return QStringLiteral("Aadress peab algama http:// või https:// ja nimetama serveri.");
}

// The status line after a portal page was read.
inline QString savedReadings(int readings, int meters) {
    return QStringLiteral("Salvestatud %1 uut näitu (%2 mõõtjat)").arg(readings).arg(meters);
}
inline QString savedRows(int rows) {
    return QStringLiteral("Salvestatud %1 uut kirjet").arg(rows);
}
inline QString savedContracts(int added, int changed) {
    return QStringLiteral("Salvestatud %1 uut ja %2 muudetud tarbimiskohta")
        .arg(added)
        .arg(changed);
}
inline QString nothingNew() {
    return QStringLiteral("Uusi andmeid ei leitud");
}
inline QString readingFailed(const QString& reason) {
    return QStringLiteral("Lugemine ebaõnnestus: ") + reason;
}
inline QString loggingOff() {
    return QStringLiteral("Logimine on välja lülitatud");
}

// What the user is told when the program cannot start; the engine's own
// words follow under "Details".
inline QString startAnotherCopy() {
    return QStringLiteral("Voltiva töötab juba: teine avatud Voltiva hoiab andmebaasi enda käes. "
                          "Sulge see ja käivita Voltiva uuesti.");
}
inline QString startDamagedFile(const QString& path) {
    return QStringLiteral("Andmebaasi fail %1 on kahjustatud. Taasta see varukoopiast või nimeta "
                          "see ümber, siis loob Voltiva uue.")
        .arg(path);
}
inline QString startDriverMissing() {
    return QStringLiteral("Andmebaasi draiver puudub. Paigalda pakett libqt6sql6-ibase ja "
                          "käivita Voltiva uuesti.");
}
inline QString startEngineMissing() {
    return QStringLiteral("Andmebaasi mootor puudub. Paigalda pakett firebird3.0-server-core ja "
                          "käivita Voltiva uuesti.");
}
inline QString startFolderUnusable(const QString& folder) {
    return QStringLiteral("Kausta %1 ei saa kasutada. Kontrolli, et dokumentide kaust on olemas ja "
                          "sinu kirjutatav.")
        .arg(folder);
}
inline QString startOther() {
    return QStringLiteral("Andmebaasi ei saanud avada.");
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
