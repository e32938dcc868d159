/*
 * Builds the translated sentences shown for backup and restore outcomes. Each function wraps one
 * tr() text and fills a file name where %1 stands. problem picks a sentence per BackupError kind,
 * and changeRefused puts a refusal sentence before that one, so a change refused for an unwritable
 * backup reads as the refusal followed by the problem.
 */
#include "BackupMessages.h"

QString BackupMessages::made(const QString& file) {
    // The file is filled in after translation, so every translation has to keep the %1 marker.
    return tr("Varukoopia on tehtud ja kontrollitud: %1").arg(file);
}

QString BackupMessages::restored(const QString& backupFile) {
    return tr("Andmebaas on taastatud varukoopiast %1.").arg(backupFile);
}

QString BackupMessages::keptAs(const QString& file) {
    return tr("Varasem andmebaas on alles failina %1.").arg(file);
}

QString BackupMessages::problem(const BackupError& error) {
    switch (error.kind()) {
    case BackupError::Kind::CheckFailed:
        return tr("Varukoopia kontroll ebaõnnestus: sellest taastatud andmebaas ei vasta "
                  "praegusele. Faili ei loeta varukoopiaks.");
    case BackupError::Kind::NotFound:
        // The only kind whose sentence names the error's file; the other sentences ignore it.
        return tr("Faili %1 ei ole või see pole fail. Andmebaasi ei muudetud.").arg(error.file());
    case BackupError::Kind::Damaged:
        return tr("See fail ei ole terve Voltiva varukoopia. Andmebaasi ei muudetud.");
    case BackupError::Kind::InUse:
        return tr("Andmebaas on avatud teises töötavas Voltivas. Sulge see ja proovi uuesti; "
                  "andmebaasi ei muudetud.");
    case BackupError::Kind::OnServer:
        return tr("Andmebaas asub serveris; selle taastab serveri haldaja. Andmebaasi ei "
                  "muudetud.");
    case BackupError::Kind::NotWritten:
        return tr("Varukoopiat ei saanud kirjutada.");
    case BackupError::Kind::OwnFile:
        return tr("See fail on andmebaas, selle kaaslane või Voltiva kasutuses olev fail. "
                  "Varukoopia ei kirjuta seda üle; vali teine failinimi.");
    case BackupError::Kind::Taken:
        return tr("Selle nimega fail on juba olemas. Varukoopia ei kirjuta olemasolevat faili "
                  "üle; vali teine failinimi.");
    case BackupError::Kind::RestoredNotWritten:
        return tr("Taastatud andmebaasi ei saanud kirjutada: kettal pole ruumi, andmekausta ei "
                  "saa kirjutada või seda pole. Andmebaasi ei muudetud.");
    }
    // Reached only for a kind outside the cases above; the message is then empty.
    return QString();
}

QString BackupMessages::changeRefused(const BackupError& error) {
    // A single space joins the two sentences; the error's details are not included here.
    return tr("Muudatust ei tehtud, sest enne seda tehtav varukoopia ebaõnnestus.") +
           QLatin1Char(' ') + problem(error);
}

QString BackupMessages::fromTheFuture(const QString& file) {
    return tr("Varukoopia %1 on tehtud tulevikus kuupäeval; seda ei arvestata ega kustutata. "
              "Kontrolli arvuti kella.")
        .arg(file);
}
