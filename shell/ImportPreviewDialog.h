#pragma once

#include "logbook/CsvImport.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

// What an import of the file would do, shown before anything is stored: how
// each column of its header was understood, the first readings as they
// would be stored, the refused lines with their numbers and reasons (and a
// header that would be taken), and the new rows and unlikely readings that
// importing it stores. "Impordi" is offered only for a file with readings to
// add and no refused line; it is the user's word for what the file creates.
//
// In a sheet with a row per day, a column whose header names no register
// offers the stored displays to choose from; a choice asks for the file to
// be checked again (choicesChanged), and showOutcome() shows the new
// outcome. Not modal: the window goes on answering.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(const QString& file, QWidget* parent);

    const QString& file() const { return m_file; }
    const CsvLayout::Choices& choices() const { return m_choices; }
    void showOutcome(const CsvImport::Outcome& outcome);

signals:
    void choicesChanged(const CsvLayout::Choices& choices);

private:
    void showColumns(const CsvImport::Outcome& outcome);
    void showReadings(const CsvImport::Outcome& outcome);
    void showFindings(const CsvImport::Outcome& outcome);
    // A register to choose for a column whose header names none.
    QComboBox* registerChoice(int column, const CsvImport::Outcome& outcome);
    void choose(int column, const std::optional<CsvLayout::Register>& chosen);

    QString m_file;
    CsvLayout::Choices m_choices;
    QLabel* m_summary = nullptr;
    QTableWidget* m_columns = nullptr;
    QTableWidget* m_readings = nullptr;
    QLabel* m_findingsTitle = nullptr;
    QPlainTextEdit* m_findings = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
