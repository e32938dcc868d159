#pragma once

#include "logbook/CsvImport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What an import says, in the user's words: the same in the window and on
// the command line.
class ImportMessages {
    Q_DECLARE_TR_FUNCTIONS(ImportMessages)

public:
    static QString done(const CsvImport::Outcome& outcome, const QString& file);
    // Why the file was not stored, and that nothing of it was.
    static QString refused(const QString& file);
    // Each refused line with its number (or the file as a whole), one a
    // line, and then a header the import takes.
    static QStringList refusals(const CsvImport::Outcome& outcome, const QString& file);
    static QString acceptedHeaders();
    // How each column of the header was understood, one a line.
    static QStringList columnsUnderstood(const CsvImport::Outcome& outcome);
    static QString meaningOf(const CsvLayout::Column& column);
    // The first readings as they would be stored, one a line with its line number.
    static QStringList firstReadings(const CsvImport::Outcome& outcome);
    static QString registerName(const CsvImport::KnownRegister& known);
    // What the file would store that needs the user's word, one a line with
    // its line number.
    static QStringList questions(const CsvImport::Outcome& outcome, const QString& file);
    // That the file waits for the user's word, and nothing of it is stored yet.
    static QString waitsForWord(const QString& file);
    // The database failed; the engine's words are said apart.
    static QString databaseFailed();
};
