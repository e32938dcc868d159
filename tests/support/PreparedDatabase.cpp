#include "PreparedDatabase.h"

#include <QFileInfo>
#include <QProcess>

namespace {

const QString kProgram = QStringLiteral(VOLTIVA_PREPARE_DATABASE_PROGRAM);

// A file made by an earlier build of the program may lack what the schema
// has since gained.
bool isUpToDate(const QString& file) {
    const QFileInfo prepared(file);
    return prepared.exists() && prepared.lastModified() >= QFileInfo(kProgram).lastModified();
}

} // namespace

QString PreparedDatabase::path() {
    return QStringLiteral(VOLTIVA_PREPARED_DATABASE);
}

QString PreparedDatabase::upToDatePath() {
    const QString file = path();
    if (isUpToDate(file))
        return file;
    const int exitCode = QProcess::execute(kProgram, {});
    if (exitCode != 0 || !QFileInfo::exists(file)) {
        qWarning("%s did not prepare %s (exit code %d)", qPrintable(kProgram), qPrintable(file),
                 exitCode);
        return {};
    }
    return file;
}
