/*
 * Shows what a CSV import would do before anything is stored: a summary, the header's columns with
 * their meanings, the first readings, and then either the refused lines or the questions. The
 * caller passes the outcome of each check to showOutcome. In a file with one column per register,
 * the user may give a left-out or chosen column a register through a combo box. Choosing records
 * the choice, disables Import and emits choicesChanged with every choice made, so the caller can
 * check the file again and show the new outcome. Import is enabled only for an outcome without
 * refusals that adds at least one reading.
 */
#include "ImportPreviewDialog.h"

#include "ImportMessages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QTableWidget* table(const QString& name, const QStringList& headers, QWidget* parent) {
    // The table starts without rows and with one column per header; each outcome sets the row
    // count.
    auto* widget = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    widget->setObjectName(name);
    widget->setHorizontalHeaderLabels(headers);
    // Read-only, without row numbers, and with the last column taking any spare width.
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->verticalHeader()->hide();
    widget->horizontalHeader()->setStretchLastSection(true);
    return widget;
}

void setRow(QTableWidget* widget, int row, const QStringList& texts) {
    // setItem hands the new item to the table, so filling the table again with the same rows needs
    // no clearing first.
    for (int column = 0; column < texts.size(); ++column)
        widget->setItem(row, column, new QTableWidgetItem(texts[column]));
}

// An outcome with a column of readings has one reading per row; without one, the file has a column
// per register, the only case in which columns can be assigned.
bool hasReadingColumn(const CsvImport::Outcome& outcome) {
    return std::ranges::any_of(outcome.columns, [](const CsvLayout::Column& column) {
        return column.meaning == CsvLayout::Meaning::Reading;
    });
}

CsvLayout::Register registerOf(const CsvImport::KnownRegister& known) {
    // A register is named by its display number, or by its display type when it has no number.
    // Stored choices are compared in this same form.
    return {known.meterNumber,
            known.displayNumber.isEmpty() ? known.displayType : known.displayNumber};
}

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const QString& file, QWidget* parent)
    : QDialog(parent), m_file(file) {
    setObjectName(QStringLiteral("importPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Impordi CSV"));
    m_summary = new QLabel(tr("Loen faili %1…").arg(file), this);
    m_summary->setObjectName(QStringLiteral("previewSummary"));
    m_summary->setWordWrap(true);
    m_columns =
        table(QStringLiteral("previewColumns"), {tr("Veerg"), tr("Päis"), tr("Tähendus")}, this);
    m_readings = table(
        QStringLiteral("previewReadings"),
        {tr("Rida"), tr("Tarbimiskoht"), tr("Arvesti"), tr("Näidik"), tr("Kuupäev"), tr("Näit")},
        this);
    m_findingsTitle = new QLabel(this);
    m_findingsTitle->setWordWrap(true);
    m_findings = new QPlainTextEdit(this);
    m_findings->setObjectName(QStringLiteral("previewFindings"));
    m_findings->setReadOnly(true);
    m_findings->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* confirm = m_buttons->addButton(tr("Impordi"), QDialogButtonBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("importConfirm"));
    // Import stays disabled until an outcome that allows it arrives.
    confirm->setEnabled(false);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(new QLabel(tr("Kuidas veerud aru saadi:"), this));
    layout->addWidget(m_columns, 1);
    layout->addWidget(new QLabel(tr("Esimesed näidud, nagu need salvestatakse:"), this));
    layout->addWidget(m_readings, 1);
    layout->addWidget(m_findingsTitle);
    layout->addWidget(m_findings, 1);
    layout->addWidget(m_buttons);
    resize(760, 600);
}

void ImportPreviewDialog::showOutcome(const CsvImport::Outcome& outcome) {
    showColumns(outcome);
    showReadings(outcome);
    showFindings(outcome);
    // A file whose readings are all stored already shows its counts, yet cannot be confirmed,
    // since it adds no new reading.
    const bool importable = outcome.refused.empty() && outcome.newReadings > 0;
    // The button is found again by its object name, as no pointer to it is kept.
    m_buttons->findChild<QPushButton*>(QStringLiteral("importConfirm"))->setEnabled(importable);
    if (!outcome.refused.empty())
        m_summary->setText(ImportMessages::refused(m_file));
    else
        m_summary->setText(tr("Failist %1 lisatakse %2, juba olemas %3.",
                              "file, readings to add, readings stored already")
                               .arg(m_file, tr("%n näitu", "", outcome.newReadings),
                                    tr("%n näitu", "", outcome.alreadyStored)));
}

void ImportPreviewDialog::showColumns(const CsvImport::Outcome& outcome) {
    // A choice is offered only when no column holds readings.
    const bool perDay = !hasReadingColumn(outcome);
    m_columns->setRowCount(static_cast<int>(outcome.columns.size()));
    for (int row = 0; row < m_columns->rowCount(); ++row) {
        const CsvLayout::Column& column = outcome.columns[static_cast<size_t>(row)];
        setRow(m_columns, row,
               {QString::number(row + 1), column.header, ImportMessages::meaningOf(column)});
        // A column can take a register when it is left out or marked chosen. A cell that offers no
        // choice has any earlier combo box removed, so none remains from an earlier outcome.
        const bool choosable = column.meaning == CsvLayout::Meaning::LeftOut || column.chosen;
        if (perDay && choosable && !outcome.knownRegisters.empty())
            m_columns->setCellWidget(row, 2, registerChoice(row, outcome));
        else
            m_columns->removeCellWidget(row, 2);
    }
    m_columns->resizeColumnsToContents();
}

QComboBox* ImportPreviewDialog::registerChoice(int column, const CsvImport::Outcome& outcome) {
    auto* choice = new QComboBox(m_columns);
    // Entry 0 means left out, and entry i+1 the i-th known register; the object name numbers the
    // column from 1.
    choice->setObjectName(QStringLiteral("registerOfColumn%1").arg(column + 1));
    choice->addItem(tr("jäetakse välja"));
    const std::vector<CsvImport::KnownRegister>& known = outcome.knownRegisters;
    for (const CsvImport::KnownRegister& each : known)
        choice->addItem(ImportMessages::registerName(each));
    // A remembered choice is restored by matching meter and display, before the connection below
    // exists, so restoring it starts no new check. When no known register matches, the box stays
    // on left out.
    if (m_choices.contains(column)) {
        const CsvLayout::Register chosen = m_choices.value(column);
        const auto found = std::ranges::find_if(known, [&chosen](const auto& each) {
            const CsvLayout::Register named = registerOf(each);
            return named.meter == chosen.meter && named.display == chosen.display;
        });
        if (found != known.end())
            choice->setCurrentIndex(static_cast<int>(found - known.begin()) + 1);
    }
    // The lambda holds its own copy of the register list, so the indexes stay valid after the
    // outcome is gone. Index 0 clears the column's choice.
    connect(choice, &QComboBox::currentIndexChanged, this, [this, column, known](int index) {
        choose(column, index > 0 ? std::optional(registerOf(known[static_cast<size_t>(index - 1)]))
                                 : std::nullopt);
    });
    return choice;
}

// Nothing is imported until the file was checked with the choice.
void ImportPreviewDialog::choose(int column, const std::optional<CsvLayout::Register>& chosen) {
    // Choices are keyed by table row, which is the column's position in the header.
    if (chosen)
        m_choices.insert(column, *chosen);
    else
        m_choices.remove(column);
    // The outcome on screen no longer reflects the choices, so Import is disabled and the summary
    // shows the reading text again until the caller sends the next outcome.
    m_buttons->findChild<QPushButton*>(QStringLiteral("importConfirm"))->setEnabled(false);
    m_summary->setText(tr("Loen faili %1…").arg(m_file));
    emit choicesChanged(m_choices);
}

void ImportPreviewDialog::showReadings(const CsvImport::Outcome& outcome) {
    // Setting the row count first drops the rows of an earlier outcome that had more readings.
    m_readings->setRowCount(static_cast<int>(outcome.firstReadings.size()));
    int row = 0;
    for (const CsvImport::FirstReading& reading : outcome.firstReadings)
        setRow(m_readings, row++,
               {QString::number(reading.line), reading.address, reading.meterNumber,
                reading.display, reading.day.toString(QStringLiteral("dd.MM.yyyy")),
                reading.reading});
    m_readings->resizeColumnsToContents();
}

// Refused lines first: while there are any, nothing can be imported.
void ImportPreviewDialog::showFindings(const CsvImport::Outcome& outcome) {
    QStringList lines;
    // Questions are shown only when no line was refused; with neither, the title alone says all
    // lines fit.
    if (!outcome.refused.empty()) {
        m_findingsTitle->setText(tr("Need read ei sobi:"));
        lines = ImportMessages::refusals(outcome, m_file);
    } else if (!outcome.questions.empty()) {
        m_findingsTitle->setText(tr("Importides lisatakse ka need uued read ja näidud:"));
        lines = ImportMessages::questions(outcome, m_file);
    } else {
        m_findingsTitle->setText(tr("Kõik read sobivad."));
    }
    m_findings->setPlainText(lines.join(QLatin1Char('\n')));
    // The text box is hidden when there is nothing to list, leaving only the title.
    m_findings->setVisible(!lines.isEmpty());
}
