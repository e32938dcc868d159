#include "ExportMessages.h"

QString ExportMessages::done(const CsvExport::Written& written, const QString& folder) {
    return tr("Eksporditud %1, %2 ja %3 kausta %4", "readings, reckonings, months, folder")
        .arg(tr("%n näitu", "", written.readings), tr("%n arvestust", "", written.reckonings),
             tr("%n kuud", "", written.months), folder);
}

QString ExportMessages::problem(const ExportError& error) {
    if (error.kind() == ExportError::Kind::DiskFull)
        return tr("Kettal pole piisavalt ruumi: faili %1 ei saanud lõpuni kirjutada. Kausta "
                  "varasemaid faile ei muudetud.")
            .arg(error.path());
    if (error.reason().isEmpty())
        return tr("Kausta ei saa kirjutada: %1").arg(error.path());
    return tr("Faili ei saa kirjutada: %1 (%2)").arg(error.path(), error.reason());
}

QString ExportMessages::databaseFailed() {
    return tr("Andmebaasi viga: andmeid ei saanud lugeda.");
}
