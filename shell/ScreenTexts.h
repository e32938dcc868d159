/*
 * Gathers the window's fixed Estonian texts as inline functions, so every place that shows a text
 * and every check against it build the same string. Most return a constant. The rest fill %1-style
 * places with QString::arg, where the order of the calls decides which value lands where, or
 * choose a text by an enum value from the logbook. These are plain literals: where the settings
 * dialog and the reckonings grid show the same words, they pass them through tr() themselves.
 */
#pragma once

#include "logbook/ExportError.h"
#include "logbook/Logbook.h"
#include "logbook/TariffLog.h"

#include <QDate>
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
    // The module's version number is part of this literal, so it changes only here.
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
// The settings dialog uses the same Estonian wording as the tr() source text of its first-start
// question, and invalidAddress matches the warning it shows.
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
    // Chained arg calls fill %1 first and then %2, so savedReadings(12, 3) says 12 new readings
    // for 3 meters.
    return QStringLiteral("Salvestatud %1 uut näitu (%2 mõõtjat)").arg(readings).arg(meters);
}
inline QString savedRows(int rows) {
    return QStringLiteral("Salvestatud %1 uut kirjet").arg(rows);
}
inline QString savedContracts(int added, int changed) {
    // added fills %1 and changed fills %2, in the order of the calls.
    return QStringLiteral("Salvestatud %1 uut ja %2 muudetud tarbimiskohta")
        .arg(added)
        .arg(changed);
}
inline QString nothingNew() {
    return QStringLiteral("Uusi andmeid ei leitud");
}
inline QString readingFailed(const QString& reason) {
    // The reason is appended, not put through arg, so a % in it stays as written.
    return QStringLiteral("Lugemine ebaõnnestus: ") + reason;
}
inline QString loggingOff() {
    return QStringLiteral("Logimine on välja lülitatud");
}
// Said once, when the first page is shown.
inline QString settingsReadableByOthers(const QString& file) {
    // A single arg fills both %1 places with the same file: the one named in the sentence and the
    // one in the chmod command.
    return QStringLiteral("Seadete fail %1 koos andmebaasi parooliga oli teistele kasutajatele "
                          "loetav. Hoia see ainult enda loetavana: chmod 600 %1")
        .arg(file);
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
// The package to install is named in the text itself.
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
    // Column titles in grid order: six for the points grid, two for the meters grid and four for
    // the readings grid.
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

// The consumption tab.
inline QString consumptionTab() {
    return QStringLiteral("Tarbimine ja hinnad");
}
inline QString noMeterChosen() {
    // The tab is named in quotes with the same words as storedDataTab, so a new tab name needs
    // this text changed too.
    return QStringLiteral("Valige tarbimiskoht ja arvesti vahekaardil „Tarbimiskoht / näidud“.");
}
inline QString yearChoice() {
    return QStringLiteral("Aasta:");
}
inline QString allYears() {
    return QStringLiteral("kõik aastad");
}
inline QString consumptionChartTitle() {
    return QStringLiteral("Tarbimine kuude kaupa, kWh");
}
inline QString costChartTitle() {
    return QStringLiteral("Kulu kuude kaupa, €");
}
// Over a chart that has nothing to show: no meter chosen, or no reckoning yet.
inline QString emptyChart() {
    return QStringLiteral("Veel pole midagi näidata");
}
inline QString costSeries() {
    return QStringLiteral("€");
}
// The same words the reckonings grid and the NoPrice remark show for a missing price.
inline QString noPrice() {
    return QStringLiteral("hind puudub");
}
// Shown under the cost chart when a reckoning of the period has no price.
inline QString costWithoutSomePrices() {
    return QStringLiteral("Osal arvestustel hind puudub: lisage hind allpool.");
}
inline QString noChange() {
    // The same dash CellText::change gives when there is nothing to compare with.
    return QStringLiteral("–");
}
// A year counted over some of its days only (the history began or ends
// within it); when it is compared, it is with the same days of the year before.
inline QString yearPart(int year, const QDate& first, const QDate& last) {
    // yearPart(2023, 1 March, 31 December) gives "2023 (01.03.–31.12.)". The two-argument arg
    // fills %2 and %3 in one pass.
    return QStringLiteral("%1 (%2–%3)")
        .arg(year)
        .arg(first.toString(QStringLiteral("dd.MM.")), last.toString(QStringLiteral("dd.MM.")));
}
inline QString yearSoFar(int year, const QDate& first, const QDate& last) {
    // yearSoFar(2024, 1 January, 15 June) gives "2024 (01.01.–15.06., võrreldud 2023 samade
    // päevadega)". year - 1 fills %4, the last place left.
    return QStringLiteral("%1 (%2–%3, võrreldud %4 samade päevadega)")
        .arg(year)
        .arg(first.toString(QStringLiteral("dd.MM.")), last.toString(QStringLiteral("dd.MM.")))
        .arg(year - 1);
}
inline QStringList yearTotalsTitles() {
    // Each "Muutus" column follows the amount it compares: the first follows kWh, the second
    // follows €.
    return {QStringLiteral("Aasta"), QStringLiteral("kWh"), QStringLiteral("Muutus"),
            QStringLiteral("€"), QStringLiteral("Muutus")};
}
inline QStringList reckoningsTitles() {
    // The same titles, in the same order, as the columns of ReckoningsModel, which translates them
    // there.
    return {QStringLiteral("Näidik"),     QStringLiteral("Algus"),   QStringLiteral("Lõpp"),
            QStringLiteral("Päevi"),      QStringLiteral("kWh"),     QStringLiteral("kWh/päev"),
            QStringLiteral("Hind €/kWh"), QStringLiteral("Summa €"), QStringLiteral("Märkused")};
}
inline QString exportButton() {
    return QStringLiteral("Ekspordi CSV…");
}
inline QString exportFolderTitle() {
    return QStringLiteral("Kaust CSV-failidele");
}
inline QString exportDone(int readings, int reckonings, int months, const QString& folder) {
    // The folder is filled last, so a % sequence in its name is never taken for a later place.
    return QStringLiteral("Eksporditud %1 näitu, %2 arvestust ja %3 kuud kausta %4")
        .arg(readings)
        .arg(reckonings)
        .arg(months)
        .arg(folder);
}
inline QString exportFailed(const QString& path, const QString& reason) {
    // An empty reason means the folder itself could not be written. Otherwise the file and the
    // reason are filled in one pass.
    return reason.isEmpty() ? QStringLiteral("Kausta ei saa kirjutada: %1").arg(path)
                            : QStringLiteral("Faili ei saa kirjutada: %1 (%2)").arg(path, reason);
}
inline QString exportDiskFull(const QString& path) {
    return QStringLiteral("Kettal pole piisavalt ruumi: faili %1 ei saanud lõpuni kirjutada. "
                          "Kausta varasemaid faile ei muudetud.")
        .arg(path);
}
inline QString exportProblem(const ExportError& error) {
    // Only DiskFull has a text of its own; every other kind goes to exportFailed with the error's
    // path and reason.
    return error.kind() == ExportError::Kind::DiskFull ? exportDiskFull(error.path())
                                                       : exportFailed(error.path(), error.reason());
}
inline QString databaseFailed(const QString& message) {
    return QStringLiteral("Andmebaasi viga: %1").arg(message);
}
inline QString databaseLost() {
    return QStringLiteral("Andmebaasiga ei saa ühendust. Proovin uuesti järgmise lehekülje "
                          "juures; midagi ei lähe kaotsi.");
}
inline QString databaseBack() {
    return QStringLiteral("Ühendus andmebaasiga on taastatud.");
}
inline QString workName(Logbook::Work work) {
    // Each listed Logbook::Work value has a text; a value outside them reaches the empty string
    // after the switch.
    switch (work) {
    case Logbook::Work::Preparing:
        return QStringLiteral("Avan andmebaasi…");
    case Logbook::Work::Completing:
        return QStringLiteral("Arvutan arvestusi…");
    case Logbook::Work::Storing:
        return QStringLiteral("Salvestan lehekülje andmeid…");
    case Logbook::Work::Pricing:
        return QStringLiteral("Arvutan arvestuste hinnad ümber…");
    case Logbook::Work::Exporting:
        return QStringLiteral("Ekspordin CSV-faile…");
    case Logbook::Work::Reading:
        return QStringLiteral("Loen arvestusi…");
    }
    return QString();
}

// The price editor on the consumption tab.
inline QString tariffsTitle() {
    return QStringLiteral("Hinnad, €/kWh koos käibemaksuga");
}
inline QStringList tariffGridTitles() {
    return {QStringLiteral("Pakett"),     QStringLiteral("Nimi"),   QStringLiteral("Tüüp"),
            QStringLiteral("Hind €/kWh"), QStringLiteral("Alates"), QStringLiteral("Kuni")};
}
inline QString everyPackage() {
    return QStringLiteral("kõik paketid");
}
inline QString tariffPackageLabel() {
    return QStringLiteral("Pakett:");
}
inline QString tariffNameLabel() {
    return QStringLiteral("Nimi:");
}
inline QString tariffTypeLabel() {
    return QStringLiteral("Näidik:");
}
inline QString tariffPriceLabel() {
    return QStringLiteral("Hind:");
}
inline QString tariffFromLabel() {
    return QStringLiteral("Alates:");
}
inline QString tariffUntilLabel() {
    return QStringLiteral("Kuni:");
}
inline QString addTariff() {
    return QStringLiteral("Lisa");
}
inline QString changeTariff() {
    return QStringLiteral("Muuda valitud");
}
inline QString endTariff() {
    return QStringLiteral("Lõpeta valitud");
}
inline QString tariffSaved() {
    return QStringLiteral("Hind salvestatud, arvestused ümber arvutatud.");
}
inline QString chooseTariff() {
    return QStringLiteral("Valige tabelist hind, mida muuta või lõpetada.");
}
inline QString priceNotANumber() {
    return QStringLiteral("Hind peab olema arv, näiteks 0,1543.");
}
inline QString tariffProblem(TariffLog::Problem problem) {
    // None and ChangedMeanwhile fall through to the empty string; every other listed problem has
    // its text. The limits named in the texts (25 characters, above 0 and up to 10 €/kWh) are only
    // words here: this function checks nothing.
    switch (problem) {
    case TariffLog::Problem::None:
    case TariffLog::Problem::ChangedMeanwhile: // the price editor says this one
        break;
    case TariffLog::Problem::NoName:
        return QStringLiteral("Sisestage hinnale nimi.");
    case TariffLog::Problem::NameTooLong:
        return QStringLiteral("Nimi on liiga pikk (kuni 25 märki).");
    case TariffLog::Problem::PackageTooLong:
        return QStringLiteral("Paketi nimi on liiga pikk (kuni 25 märki).");
    case TariffLog::Problem::UnknownType:
        return QStringLiteral("Valige näidiku tüüp: 24h, päev või öö.");
    case TariffLog::Problem::PriceOutOfRange:
        return QStringLiteral("Hind peab olema suurem kui 0 ja kuni 10 €/kWh.");
    case TariffLog::Problem::NoStart:
        return QStringLiteral("Sisestage alguskuupäev.");
    case TariffLog::Problem::EndsBeforeStart:
        return QStringLiteral("Lõppkuupäev ei saa olla enne alguskuupäeva.");
    case TariffLog::Problem::Overlaps:
        return QStringLiteral(
            "Sellel paketil ja näidikul on sel ajal juba hind: lõpetage see enne uue lisamist.");
    case TariffLog::Problem::NotFound:
        return QStringLiteral("Seda hinda enam ei ole.");
    }
    return QString();
}

// The command line export (voltiva --export-csv KAUST).
inline QString exportUsage() {
    // The usage line shows the export folder as required and the separator option as optional.
    return QStringLiteral("Kasutus: voltiva --export-csv KAUST [--csv-separator MÄRK]");
}
inline QString exportBadSeparator() {
    return QStringLiteral(
        "Eraldaja peab olema üks märk (mitte jutumärk ega reavahetus) või sõna tab.");
}
inline QString exportNoDatabase(const QString& path) {
    return QStringLiteral("Andmebaasi ei ole: %1").arg(path);
}

} // namespace ScreenTexts
