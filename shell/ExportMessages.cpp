/*
 * Builds the texts an export reports: the success line naming the workbook and its counts, a full
 * disk or an unwritable folder or file, and a database failure.
 */
#include "ExportMessages.h"

#include <QDir>

// The workbook first: it is what a spreadsheet opens; the CSV files beside it
// are for programs and the import.
QString ExportMessages::done(const CsvExport::Written& written, const QString& folder) {
    // The workbook's full path inside the chosen folder. Each count goes through %n, so every
    // number takes its own plural form.
    const QString workbook = QDir(folder).filePath(QLatin1String(CsvExport::kWorkbookFile));
    return tr("Eksporditud tööraamat %1 ja CSV-failid samas kaustas: %2, %3 ja %4",
              "workbook, readings, reckonings, months")
        .arg(workbook, tr("%n näitu", "", written.readings),
             tr("%n arvestust", "", written.reckonings), tr("%n kuud", "", written.months));
}

QString ExportMessages::problem(const ExportError& error) {
    // A full disk gets its own text, naming the file cut short.
    if (error.kind() == ExportError::Kind::DiskFull)
        return tr("Kettal pole piisavalt ruumi: faili %1 ei saanud lõpuni kirjutada. Kausta "
                  "varasemaid faile ei muudetud.")
            .arg(error.path());
    // An empty reason is reported against the folder with the path alone; otherwise both the file
    // and the reason are shown.
    if (error.reason().isEmpty())
        return tr("Kausta ei saa kirjutada: %1").arg(error.path());
    return tr("Faili ei saa kirjutada: %1 (%2)").arg(error.path(), error.reason());
}

QString ExportMessages::databaseFailed() {
    return tr("Andmebaasi viga: andmeid ei saanud lugeda.");
}
