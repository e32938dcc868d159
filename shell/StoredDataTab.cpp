/*
 * Shows the stored consumption points, the selected point's meters and the selected meter's
 * readings as three linked grids, and carries the user's corrections to the logbook. bindGrids
 * gives each grid a DatasetTableModel; followSelection makes each grid's current row the next
 * grid's parent id, and after a model reset it selects again the row whose id m_keptIds holds and
 * puts back the scroll kept in m_keptScroll. Readings are asked of the logbook only for the
 * selected meter, and only while the tab is visible. Imports, removals, moves and hand readings
 * return futures whose replies end in the status label or a list dialog, while followReadingChoice
 * keeps the buttons' enabled states and tooltips in step with the selection.
 */
#include "StoredDataTab.h"

#include "Convention.h"
#include "CorrectionMessages.h"
#include "DatasetTableModel.h"
#include "FileDialogs.h"
#include "ImportMessages.h"
#include "ImportPreviewDialog.h"
#include "Look.h"
#include "ReadingDialog.h"
#include "RegisterNames.h"
#include "figures/ReadingCheck.h"
#include "logbook/Columns.h"
#include "logbook/Logbook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Tab leaves the grid, as it leaves any other field; the arrow keys move
// between its cells.
QTableView* dataGrid(const QString& name, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    // Cells are never edited in place: one whole row at a time is the current record, and changes
    // go through the tab's buttons and dialogs.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    grid->setShowGrid(true);
    grid->setSortingEnabled(false);
    grid->horizontalHeader()->setFont(Look::tahoma(11));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as tight as a data grid's, so that the small grids show a few.
    grid->verticalHeader()->setMinimumSectionSize(1);
    // Every row gets the font's line height plus 5 pixels; heightForRows counts rows at this
    // default size.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 5);
    grid->verticalHeader()->setMinimumWidth(14);
    return grid;
}

// Rows the small grids always show, whatever the screen: a household's points
// at a glance, and the meters of one point.
constexpr int kPointsRows = 8;
constexpr int kMetersRows = 2;

// Tall enough for its header, that many rows and the scroll bar its many
// columns need.
int heightForRows(const QTableView& grid, int rows) {
    // Header, rows, horizontal scroll bar and both frame edges: with a 20 px header, 18 px rows, a
    // 15 px scroll bar and a 1 px frame, 8 rows give 20 + 144 + 15 + 2 = 181 px.
    return grid.horizontalHeader()->sizeHint().height() +
           rows * grid.verticalHeader()->defaultSectionSize() +
           grid.horizontalScrollBar()->sizeHint().height() + 2 * grid.frameWidth();
}

// The fields shown, their titles and the widths of the first columns (the
// others take the grid's own).
std::vector<GridColumn> gridColumns(const QStringList& fields, const QStringList& titles,
                                    const std::vector<int>& widths) {
    std::vector<GridColumn> columns;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const auto index = static_cast<size_t>(i);
        // Titles beyond the list give an empty title, and widths beyond the list give 0, which
        // setModel reads as the grid's own width; for the seven point fields with widths {220,
        // 70}, the last five get 0.
        columns.push_back({fields[i], titles.value(i), index < widths.size() ? widths[index] : 0});
    }
    return columns;
}

// A column is as wide as its layout says, and never narrower than its title.
void setModel(QTableView* grid, DatasetTableModel* model) {
    grid->setModel(model);
    const auto& shown = model->columns();
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    for (size_t column = 0; column < shown.size(); ++column) {
        // The title's width plus 16 px of margin is the floor: a layout width of 70 with a title
        // 80 px wide gives 96; a width of 0 compares the grid's current column width instead.
        const int titleWidth = metrics.horizontalAdvance(shown[column].title) + 16;
        grid->setColumnWidth(static_cast<int>(column),
                             std::max(shown[column].width > 0
                                          ? shown[column].width
                                          : grid->columnWidth(static_cast<int>(column)),
                                      titleWidth));
    }
}

// A stored value that is 0 (or none) is not known, and shows as nothing.
QVariant knownValue(const QVariant& stored) {
    // A text that is no number also converts to 0, so it shows as nothing as well.
    return stored.isNull() || stored.toDouble() == 0 ? QVariant() : stored;
}

// Where a reading came from, in the user's words: a portal reading has none.
QString originText(const QVariant& origin) {
    // Compared trimmed, so padding around the stored word does not matter; any other word shows as
    // it was stored, and an empty one, a portal reading, shows as nothing.
    const QString word = origin.toString().trimmed();
    if (word == Columns::Origin::hand)
        return QCoreApplication::translate("StoredDataTab", "käsitsi");
    if (word == Columns::Origin::imported)
        return QCoreApplication::translate("StoredDataTab", "failist");
    return word;
}

// The same rule followReadingChoice uses: an empty origin after trimming is a portal reading, and
// any other origin is the user's own.
QString originToolTip(const QVariant& origin) {
    return origin.toString().trimmed().isEmpty()
               ? QCoreApplication::translate("StoredDataTab",
                                             "Portaalist loetud näit: jääb nii, nagu talletati")
               : QCoreApplication::translate(
                     "StoredDataTab", "Teie enda sisestatud näit: seda saab muuta ja eemaldada");
}

// The two overloads let showCorrected pick the message by the type of the outcome its reply
// carries.
QString correctionText(const ImportLog::TakenBack& outcome) {
    return CorrectionMessages::takenBack(outcome);
}

QString correctionText(const OwnRowsLog::Outcome& outcome) {
    return CorrectionMessages::written(outcome);
}

} // namespace

StoredDataTab::StoredDataTab(Logbook& logbook, QWidget* parent)
    : QWidget(parent), m_logbook(logbook) {
    setObjectName(QStringLiteral("fp2"));
    // Lets a style sheet paint this widget's own background.
    setAttribute(Qt::WA_StyledBackground);

    QFrame* panel = Look::gradientPanel(QStringLiteral("AdvSmoothPanel2"), this);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(3, 16, 2, 2);
    pageLayout->addWidget(panel);

    QLabel* pointsTitle =
        Look::smoothLabel(QStringLiteral("pointsTitle"), tr("Tarbimiskohad"), panel);
    m_points = dataGrid(QStringLiteral("DBGrid1"), panel);
    QLabel* metersTitle =
        Look::smoothLabel(QStringLiteral("AdvSmoothLabel1"), tr("Arvestid"), panel);
    m_meters = dataGrid(QStringLiteral("DBGrid2"), panel);
    QLabel* readingsTitle =
        Look::smoothLabel(QStringLiteral("AdvSmoothLabel2"), tr("Näidud"), panel);
    m_readings = dataGrid(QStringLiteral("DBGrid3"), panel);
    // Shown, the tab gives its first grid the focus, so that its keys work at once.
    setFocusProxy(m_points);

    // The top margin is what the first heading leaves of 48 px after 3 px of spacing: a heading 20
    // px high gives 48 - 20 - 3 = 25, and any heading taller than 45 px gives 0.
    auto* panelLayout = new QVBoxLayout(panel);
    // The first heading takes its room from the gap above the first grid.
    panelLayout->setContentsMargins(7, std::max(0, 48 - pointsTitle->sizeHint().height() - 3), 19,
                                    25);
    panelLayout->setSpacing(3);
    // The readings take what the screen has left; the points and the meters
    // keep the rows they always show.
    panelLayout->addWidget(pointsTitle);
    panelLayout->addWidget(m_points);
    panelLayout->addWidget(metersTitle);
    panelLayout->addWidget(m_meters);
    panelLayout->addWidget(readingsTitle);
    panelLayout->addWidget(m_readings, 1);
    panelLayout->addWidget(readingButtons(panel));
    panelLayout->addWidget(correctionButtons(panel));
    bindGrids();
    // Measured with the columns in place: their titles set the header's height.
    m_points->setFixedHeight(heightForRows(*m_points, kPointsRows));
    m_meters->setFixedHeight(heightForRows(*m_meters, kMetersRows));
}

// A cancelled file dialog returns an empty name, and then nothing happens.
void StoredDataTab::chooseImportFile() {
    const QString file = FileDialogs::openFile(this, tr("CSV-fail näitudega"), QString(),
                                               tr("CSV-failid (*.csv *.txt);;Kõik failid (*)"));
    if (!file.isEmpty())
        importFrom(file);
}

// Nothing is stored before the user has seen how the file was understood.
void StoredDataTab::importFrom(const QString& file) {
    // Only one preview is open at a time; once m_preview points at the new dialog, preview() drops
    // late outcomes meant for the old one.
    if (m_preview)
        m_preview->close();
    m_preview = new ImportPreviewDialog(file, this);
    // Each change the user makes to how the file is read asks for a new preview of the same file.
    connect(m_preview, &ImportPreviewDialog::choicesChanged, this,
            [this, file](const CsvLayout::Choices& choices) { preview(file, choices); });
    // The accepted dialog is captured when it is connected, so the import reads the file and the
    // choices of that dialog, whatever m_preview holds by then; consent is given only here, after
    // the user has accepted.
    connect(m_preview, &QDialog::accepted, this, [this, dialog = m_preview.data()] {
        const QString chosen = dialog->file();
        showImported(m_logbook.importCsv(chosen, CsvImport::Consent::Given, dialog->choices()),
                     chosen);
    });
    m_preview->open();
    // The first preview uses the default choices and is asked for after the dialog is shown.
    preview(file, {});
}

// The preview answers only while it is open on the same file.
void StoredDataTab::preview(const QString& file, const CsvLayout::Choices& choices) {
    // The reply is handled in this object's thread, through the continuation bound to it.
    m_logbook.previewCsv(file, choices)
        .then(this, [this, file](const Reply<CsvImport::Outcome>& reply) {
            if (!reply.succeeded()) {
                // A refusal is not shown here; any other failure puts the general message in the
                // status, with the engine's text as its tooltip.
                if (!reply.refusal())
                    showStatus(ImportMessages::databaseFailed(), reply.engineText());
            } else if (m_preview && m_preview->file() == file) {
                m_preview->showOutcome(reply.outcome());
            }
        });
}

void StoredDataTab::showImported(QFuture<Reply<CsvImport::Outcome>> imported, const QString& file) {
    // Same split as in preview(): a success shows the outcome, a refusal stays silent, and any
    // other failure reaches the status label.
    imported.then(this, [this, file](const Reply<CsvImport::Outcome>& reply) {
        if (reply.succeeded())
            showImport(reply.outcome(), file);
        else if (!reply.refusal())
            // The engine's own words are there for whoever points at the line.
            showStatus(ImportMessages::databaseFailed(), reply.engineText());
    });
}

void StoredDataTab::showImport(const CsvImport::Outcome& outcome, const QString& file) {
    // Cleared first, so the engine text of an earlier failure does not stay on a new result.
    m_importStatus->setToolTip(QString());
    if (outcome.stored()) {
        m_importStatus->setText(ImportMessages::done(outcome, file));
    } else {
        m_importStatus->setText(ImportMessages::refused(file));
        // When nothing was stored, the status names the file and the rows refused are listed in a
        // separate dialog.
        showRefusals(ImportMessages::refusals(outcome, file), file);
    }
}

// Not modal: the window goes on answering while the list is read.
QDialog* StoredDataTab::listDialog(const QString& name, const QString& title,
                                   const QString& message, const QStringList& lines,
                                   QDialogButtonBox::StandardButtons buttons) {
    // The dialog deletes itself when closed; the caller decides how to show it.
    auto* dialog = new QDialog(this);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    auto* label = new QLabel(message, dialog);
    label->setWordWrap(true);
    // Without wrapping, each refused row stays on one line of the list.
    auto* list = new QPlainTextEdit(lines.join(QLatin1Char('\n')), dialog);
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* buttonBox = new QDialogButtonBox(buttons, dialog);
    connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttonBox);
    dialog->resize(640, 360);
    return dialog;
}

void StoredDataTab::showRefusals(const QStringList& refusals, const QString& file) {
    listDialog(QStringLiteral("importRefusals"), tr("Importimata read"),
               ImportMessages::refused(file), refusals, QDialogButtonBox::Close)
        ->open();
}

QWidget* StoredDataTab::readingButtons(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Creates each button in the row with its name, text and shortcut, and hands it back so it can
    // be connected below.
    const auto button = [row, layout](const QString& name, const QString& text,
                                      const QKeySequence& key) {
        auto* pushButton = new QPushButton(text, row);
        pushButton->setObjectName(name);
        Look::giveKey(pushButton, key);
        layout->addWidget(pushButton);
        return pushButton;
    };
    m_addReading =
        button(QStringLiteral("addReading"), tr("Lisa näit…"), QKeySequence(Qt::CTRL | Qt::Key_R));
    m_changeReading = button(QStringLiteral("changeReading"), tr("Muuda näitu…"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    m_removeReading = button(QStringLiteral("removeReading"), tr("Eemalda näit"),
                             QKeySequence(Qt::CTRL | Qt::Key_Delete));
    auto* importButton =
        button(QStringLiteral("importCsv"), tr("Impordi CSV…"), QKeySequence(Qt::CTRL | Qt::Key_I));
    // The import button is never disabled, unlike the three reading buttons.
    connect(importButton, &QPushButton::clicked, this, &StoredDataTab::chooseImportFile);
    m_importStatus = new QLabel(row);
    m_importStatus->setObjectName(QStringLiteral("importStatus"));
    // The status label takes the stretch, so it fills the rest of the row after the buttons.
    layout->addWidget(m_importStatus, 1);
    connect(m_addReading, &QPushButton::clicked, this, &StoredDataTab::addReading);
    connect(m_changeReading, &QPushButton::clicked, this, &StoredDataTab::changeReading);
    connect(m_removeReading, &QPushButton::clicked, this, &StoredDataTab::removeReading);
    // Disabled until followReadingChoice knows whether a meter and an own reading are selected.
    m_addReading->setEnabled(false);
    m_changeReading->setEnabled(false);
    m_removeReading->setEnabled(false);
    return row;
}

QWidget* StoredDataTab::correctionButtons(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Unlike readingButtons' helper, this one also connects the button to its action.
    const auto button = [this, row, layout](const QString& name, const QString& text,
                                            const QKeySequence& key, void (StoredDataTab::*act)()) {
        auto* pushButton = new QPushButton(text, row);
        pushButton->setObjectName(name);
        Look::giveKey(pushButton, key);
        layout->addWidget(pushButton);
        connect(pushButton, &QPushButton::clicked, this, act);
        return pushButton;
    };
    // Taking back an import needs no selection, so this button is always enabled.
    button(QStringLiteral("takeBackImport"), tr("Võta import tagasi…"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), &StoredDataTab::chooseImportToTakeBack);
    m_moveReadings =
        button(QStringLiteral("moveReadings"), tr("Vii näidud teisele arvestile…"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), &StoredDataTab::chooseMeterToMoveTo);
    m_removeMeter =
        button(QStringLiteral("removeMeter"), tr("Eemalda arvesti…"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), &StoredDataTab::removeMeter);
    m_removePoint =
        button(QStringLiteral("removePoint"), tr("Eemalda tarbimiskoht…"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), &StoredDataTab::removePoint);
    layout->addStretch(1);
    // Enabled by followReadingChoice once the points or meters grid has rows.
    for (QPushButton* needsARow : {m_moveReadings, m_removeMeter, m_removePoint})
        needsARow->setEnabled(false);
    return row;
}

qlonglong StoredDataTab::selectedId(const QTableView* grid) const {
    // Gives 0 when there is no current row or no model, or when the text is not a number, since
    // toLongLong then returns 0.
    return selectedText(grid, QStringLiteral("ID")).toLongLong();
}

QString StoredDataTab::selectedText(const QTableView* grid, const QString& field) const {
    // Each grid's model is a DatasetTableModel, as bindGrids installs them.
    const auto* model = static_cast<const DatasetTableModel*>(grid->model());
    const int row = grid->currentIndex().row();
    return model && row >= 0 ? model->fieldValue(row, field).toString().trimmed() : QString();
}

void StoredDataTab::showStatus(const QString& text, const QString& toolTip) {
    m_importStatus->setText(text);
    // An empty tooltip clears the engine text of an earlier failure.
    m_importStatus->setToolTip(toolTip);
}

bool StoredDataTab::askToRemove(const QString& title, const QString& question) {
    // Only Yes counts as consent; any other button, or closing the box, is a no.
    return QMessageBox::question(this, title, question) == QMessageBox::Yes;
}

// Items whose data is an invalid QVariant are listed but cannot be chosen; chosen gets the data of
// the item current when the dialog is accepted, and is copied into the handler, so it outlives the
// call.
void StoredDataTab::offerChoice(const QString& name, const QString& title, const QString& label,
                                const QString& acceptText,
                                const std::vector<std::pair<QString, QVariant>>& items,
                                const std::function<void(const QVariant&)>& chosen) {
    auto* dialog = new QDialog(this);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    auto* list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("choices"));
    for (const auto& [text, data] : items) {
        auto* item = new QListWidgetItem(text, list);
        item->setData(Qt::UserRole, data);
        // What cannot be chosen is shown, and stays grey.
        if (!data.isValid())
            item->setFlags(Qt::NoItemFlags);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    QPushButton* accept = buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    // Enabled only while the current item carries valid data, so accepting always has a choice to
    // pass on.
    accept->setEnabled(false);
    connect(list, &QListWidget::currentItemChanged, accept, [accept](QListWidgetItem* current) {
        accept->setEnabled(current && current->data(Qt::UserRole).isValid());
    });
    connect(list, &QListWidget::itemDoubleClicked, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(dialog, &QDialog::accepted, this, [list, chosen] {
        // Checked again because a double click or the button box can accept the dialog without the
        // current item being one that can be chosen.
        if (const QListWidgetItem* item = list->currentItem();
            item && item->data(Qt::UserRole).isValid())
            chosen(item->data(Qt::UserRole));
    });
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(label, dialog));
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog->resize(520, 300);
    // open() returns at once: chosen runs later, from the accepted signal, and only if the user
    // accepts.
    dialog->open();
}

// Taken back, an import stays in the list, marked, and cannot be chosen.
void StoredDataTab::chooseImportToTakeBack() {
    const std::vector<ImportLog::Import> imports = m_logbook.imports();
    // With no imports at all, the status says so and no dialog opens.
    if (imports.empty()) {
        showStatus(tr("Ühtegi importi ei ole, mida tagasi võtta."));
        return;
    }
    std::vector<std::pair<QString, QVariant>> items;
    for (const ImportLog::Import& import : imports)
        items.emplace_back(CorrectionMessages::importLine(import),
                           import.takenBack.isValid() ? QVariant() : QVariant(import.id));
    offerChoice(QStringLiteral("importsToTakeBack"), tr("Võta import tagasi"),
                tr("Milline import tagasi võtta?"), tr("Võta tagasi…"), items,
                [this](const QVariant& id) { takeBackImport(id.toInt()); });
}

void StoredDataTab::takeBackImport(int importId) {
    // The import is looked up again by id for the question's text; if no import has that id,
    // nothing is asked or removed.
    for (const ImportLog::Import& import : m_logbook.imports()) {
        if (import.id == importId &&
            askToRemove(tr("Võta import tagasi"), CorrectionMessages::takeBackQuestion(import)))
            showCorrected(m_logbook.takeBackImport(importId));
    }
}

void StoredDataTab::removePoint() {
    const qlonglong pointId = selectedId(m_points);
    // 0 means no point is selected, or its id could not be read.
    if (pointId == 0)
        return;
    if (askToRemove(tr("Eemalda tarbimiskoht"),
                    tr("Kas eemaldada tarbimiskoht %1 koos kõigi selle arvestite, näitude ja "
                       "arvestustega?")
                        .arg(selectedText(m_points, QStringLiteral("DUMMY")))))
        showCorrected(m_logbook.removePoint(static_cast<int>(pointId)));
}

void StoredDataTab::removeMeter() {
    const qlonglong meterId = selectedId(m_meters);
    if (meterId == 0)
        return;
    // The meter is named by its METERNR in the question, as the point above is named by its DUMMY
    // field.
    if (askToRemove(tr("Eemalda arvesti"),
                    tr("Kas eemaldada arvesti %1 koos kõigi selle näitude ja arvestustega?")
                        .arg(selectedText(m_meters, QStringLiteral("METERNR")))))
        showCorrected(m_logbook.removeMeter(static_cast<int>(meterId)));
}

void StoredDataTab::chooseMeterToMoveTo() {
    const int fromMeterId = static_cast<int>(selectedId(m_meters));
    if (fromMeterId == 0)
        return;
    std::vector<std::pair<QString, QVariant>> items;
    // Every meter but the one whose readings move is offered, labelled with its address and meter
    // number; with no other meter the list is empty and accepting stays disabled.
    for (const MeterPlace& place : m_logbook.meterPlaces()) {
        if (place.meterId != fromMeterId)
            items.emplace_back(place.address + QStringLiteral(" — ") + place.meterNumber,
                               QVariant(place.meterId));
    }
    offerChoice(QStringLiteral("meterToMoveTo"), tr("Vii näidud teisele arvestile"),
                tr("Millisele arvestile viia arvesti %1 näidud?")
                    .arg(selectedText(m_meters, QStringLiteral("METERNR"))),
                tr("Vii üle"), items, [this, fromMeterId](const QVariant& toMeterId) {
                    showCorrected(m_logbook.moveReadings(fromMeterId, toMeterId.toInt()));
                });
}

void StoredDataTab::keepSelection(qlonglong pointId, qlonglong meterId) {
    // Both ids are kept: the point is selected now, and the meter once the meters grid's rows are
    // read again and its reset handler looks for the kept id.
    m_keptIds[m_points] = pointId;
    m_keptIds[m_meters] = meterId;
    if (m_points->model())
        selectRow(m_points, pointId);
}

// A refused change is said by the window, in a box.
template <typename Outcome> void StoredDataTab::showCorrected(QFuture<Reply<Outcome>> corrected) {
    // A success shows the message matching the outcome's type; a failure that is not a refusal
    // shows the general message, with the engine text as the tooltip.
    corrected.then(this, [this](const Reply<Outcome>& reply) {
        if (reply.succeeded())
            showStatus(correctionText(reply.outcome()));
        else if (!reply.refusal())
            showStatus(CorrectionMessages::failed(), reply.engineText());
    });
}

void StoredDataTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Readings of a meter selected while the tab was hidden are read here, because the meters
    // grid's readDetail skips reading them while the tab is not visible.
    m_logbook.showReadingsOfMeter(m_shownMeterId);
}

void StoredDataTab::bindGrids() {
    Logbook& logbook = m_logbook;
    // The portal says when it next expects a reading; it is kept as the
    // portal wrote it, and shown as a day wherever it names one.
    std::vector<GridColumn> pointColumns =
        gridColumns({QStringLiteral("DUMMY"), QStringLiteral("CONTRACTNR"),
                     QStringLiteral("CP_FUSE"), QStringLiteral("PHASES"), QStringLiteral("VOLTAGE"),
                     QStringLiteral("ENPACKAGE"), QStringLiteral("NEXTRDATE")},
                    {tr("Tarbimiskoht"), tr("Lepingu nr."), tr("Kaitse"), tr("Faaside arv"),
                     tr("Pinge (V)"), tr("Pakett"), tr("Järgmine näit")},
                    {220, 70});
    // NEXTRDATE is the last point column, so back() is that field.
    pointColumns.back().dayText = true;
    // The meter-reading page knows none of these: 0 is what it left, not a
    // value. The voltage shows in volts whatever unit the page wrote it in.
    for (const size_t unknownWhenZero : {2, 3})
        pointColumns[unknownWhenZero].valueOf = knownValue;
    // Index 4 is VOLTAGE: 0 stays empty, and any other value goes through ReadingCheck::volts.
    pointColumns[4].valueOf = [](const QVariant& stored) {
        const QVariant known = knownValue(stored);
        return known.isNull() ? known : QVariant(ReadingCheck::volts(known.toDouble()));
    };
    // Each model is parented to its grid, so the grid owns it.
    auto* points = new DatasetTableModel(logbook.pointsView(), pointColumns, m_points);
    auto* meters =
        new DatasetTableModel(logbook.metersView(),
                              gridColumns({QStringLiteral("METERNR"), QStringLiteral("METERTYPE")},
                                          {tr("Arvesti nr"), tr("Tüüp")}, {200, 135}),
                              m_meters);
    // followSelection gives the meters model the selected point's ID as its parent id, matched
    // against CP_ID.
    meters->setParentField(QStringLiteral("CP_ID"));
    std::vector<GridColumn> readingColumns = gridColumns(
        {QStringLiteral("DISPLAYNR"), QStringLiteral("DUMMY"), QStringLiteral("RDDATE"),
         QStringLiteral("READING"), QStringLiteral("ORIGIN")},
        {tr("Näidiku nr"), tr("Tüüp"), tr("Näidu kuupäev"), tr("Näit"), tr("Sisestatud")},
        {65, 65, 80});
    // A reading is stored as the portal's text, yet read as a number.
    readingColumns[3].alignment = Qt::AlignRight;
    // The register's kind in the user's words, the portal's word for it beside.
    readingColumns[1].shownAs = [](const QVariant& type) {
        return RegisterNames::shown(type.toString());
    };
    // The tooltip keeps the stored type word, while the cell shows RegisterNames' wording for it.
    readingColumns[1].toolTipOf = [](const QVariant& type) { return type.toString(); };
    readingColumns[4].shownAs = originText;
    readingColumns[4].toolTipOf = originToolTip;
    auto* readings = new DatasetTableModel(logbook.readingsView(), readingColumns, m_readings);
    // The readings model takes the selected meter's ID as its parent id, matched against METER_ID.
    readings->setParentField(QStringLiteral("METER_ID"));
    readings->setRowMark({QStringLiteral("OUTSIDE_RANGE"),
                          tr("Näit on väljaspool oodatud vahemikku: kontrolli seda."),
                          QColor(255, 228, 196)});
    for (DatasetTableModel* model : {points, meters, readings})
        model->setFetcher([this](RecordDataset& view) { m_logbook.fetchMore(view); });

    setModel(m_points, points);
    setModel(m_meters, meters);
    setModel(m_readings, readings);
    // The chain runs from points to meters and from meters to readings; the readings grid has no
    // detail, and is followed only to mark its row and keep its reading id.
    followSelection(m_points, points, meters, {});
    // Only the selected meter's readings are read from the database, and
    // only once they can be seen.
    followSelection(m_meters, meters, readings, [this](qlonglong meterId) {
        m_shownMeterId = meterId;
        if (isVisible())
            m_logbook.showReadingsOfMeter(meterId);
    });
    followSelection(m_readings, readings, nullptr, {});
    // The buttons follow the reading's row, and also resets of readings and meters, since either
    // can change whether a reading is selected or whether any meter exists.
    connect(m_readings->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &StoredDataTab::followReadingChoice);
    connect(readings, &QAbstractItemModel::modelReset, this, &StoredDataTab::followReadingChoice);
    connect(meters, &QAbstractItemModel::modelReset, this, &StoredDataTab::followReadingChoice);
    // Sets the buttons before any row is selected, so they start disabled and with the reason in
    // their tooltips.
    followReadingChoice();
    // Id 0 selects the first point; with no points at all, the listeners are told that neither a
    // point nor a meter is selected.
    if (!selectRow(m_points, 0))
        announceSelection(0, 0);
}

// The meters grid selects the meter once it shows the point's meters: its
// rows are read again when the point changes, and keep the row kept for it.
void StoredDataTab::selectMeter(int pointId, int meterId) {
    // Kept first, so that a reset of the meters grid selects this meter.
    m_keptIds[m_meters] = meterId;
    const auto* points = static_cast<DatasetTableModel*>(m_points->model());
    const qlonglong shownPoint =
        points->fieldValue(m_points->currentIndex().row(), QStringLiteral("ID")).toLongLong();
    // When the point is already shown, its meters are in the grid and the meter is selected now;
    // otherwise selecting the point reloads the meters, and their reset selects the kept meter.
    if (shownPoint == pointId)
        selectRow(m_meters, meterId);
    else
        selectRow(m_points, pointId);
}

// The grid's selected row is the current one: it is marked in the row header
// and its id is the detail grid's parent id (0 while none is selected).
void StoredDataTab::followSelection(QTableView* grid, DatasetTableModel* model,
                                    DatasetTableModel* detail,
                                    const std::function<void(qlonglong)>& readDetail) {
    const auto follow = [this, grid, model, detail, readDetail](const QModelIndex& current) {
        // An invalid index gives row -1, which counts as no selection, and the id is then 0.
        const int row = current.isValid() ? current.row() : -1;
        model->setMarkedRow(row);
        const qlonglong id = model->fieldValue(row, QStringLiteral("ID")).toLongLong();
        // The kept id changes only for a real row, so a reset that empties the grid keeps the old
        // id to look for once rows come back.
        if (row >= 0)
            m_keptIds[grid] = model->fieldValue(row, keyField(grid)).toLongLong();
        // Every selection ends in the meters grid, whose parent is the point.
        if (grid == m_meters)
            announceSelection(static_cast<int>(model->parentId()), static_cast<int>(id));
        if (!detail)
            return;
        // The meters grid asks the logbook for the meter's readings before the readings model
        // takes the new parent id.
        if (readDetail)
            readDetail(id);
        detail->setParentId(id);
    };
    // The grid is the context of each connection here, so the connections end with the grid.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid, follow);
    // The scroll position is saved before the rows go, so it can be put back after the reset.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, grid,
            [this, grid] { m_keptScroll[grid] = grid->verticalScrollBar()->value(); });
    connect(model, &QAbstractItemModel::modelReset, grid, [this, grid, follow] {
        // selectRow fails only when the grid has no rows; follow then runs with no row, so the
        // detail gets parent id 0, and the meters grid announces its point with meter 0.
        if (!selectRow(grid, m_keptIds.value(grid))) {
            follow(QModelIndex());
            return;
        }
        // The scroll range follows the new rows only once they are laid out.
        grid->doItemsLayout();
        // Puts back the scroll saved before the reset, so the rows do not jump to the top.
        grid->verticalScrollBar()->setValue(m_keptScroll.value(grid));
    });
}

bool StoredDataTab::selectRow(QTableView* grid, qlonglong id) {
    auto* model = static_cast<DatasetTableModel*>(grid->model());
    if (model->rowCount() == 0)
        return false;
    int row = 0;
    // Id 0, or an id no row carries, leaves row 0: with ids 5, 9 and 12 in the grid, 9 selects row
    // 1 and 7 selects row 0.
    for (int candidate = 0; id != 0 && candidate < model->rowCount(); ++candidate) {
        if (model->fieldValue(candidate, keyField(grid)).toLongLong() == id) {
            row = candidate;
            break;
        }
    }
    // Setting the current row sets off followSelection's handler, which marks the row and passes
    // the id down the chain.
    grid->selectionModel()->setCurrentIndex(
        model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

// A reading row's ID is its display's; the reading has an id of its own.
QString StoredDataTab::keyField(const QTableView* grid) const {
    return grid == m_readings ? QStringLiteral("READING_ID") : QStringLiteral("ID");
}

void StoredDataTab::announceSelection(int pointId, int meterId) {
    // Only a changed pair is emitted: a reset that selects the same point and meter again tells
    // nobody.
    if (m_announced == std::pair(pointId, meterId))
        return;
    m_announced = {pointId, meterId};
    emit selectionChanged(pointId, meterId);
}

QVariant StoredDataTab::selectedReading(const QString& field) const {
    const auto* model = static_cast<const DatasetTableModel*>(m_readings->model());
    const int row = m_readings->currentIndex().row();
    // With no current row the value is invalid, so the callers' toInt() gives 0.
    return row >= 0 ? model->fieldValue(row, field) : QVariant();
}

// Portal readings are the record: the buttons say why they stay as stored.
void StoredDataTab::followReadingChoice() {
    const QVariant readingId = selectedReading(QStringLiteral("READING_ID"));
    // A reading is the user's own only when one is selected and its origin, trimmed, is not empty,
    // as originToolTip decides.
    const bool own = readingId.isValid() &&
                     !selectedReading(QStringLiteral("ORIGIN")).toString().trimmed().isEmpty();
    // Adding a reading, removing a meter and moving readings need only some meter in the grid;
    // changing and removing need an own reading.
    const bool meters = m_meters->model() && m_meters->model()->rowCount() > 0;
    m_addReading->setEnabled(meters);
    m_removeMeter->setEnabled(meters);
    m_moveReadings->setEnabled(meters);
    m_removePoint->setEnabled(m_points->model() && m_points->model()->rowCount() > 0);
    m_changeReading->setEnabled(own);
    m_removeReading->setEnabled(own);
    // Nothing selected, an own reading and a portal reading each give their own reason; for
    // example, a portal reading disables both buttons and adds the second sentence.
    const QString why = !readingId.isValid() ? tr("Valige näit, mida muuta või eemaldada.")
                        : own                ? QString()
                              : tr("Portaalist loetud näit jääb nii, nagu talletati: muuta ja "
                                   "eemaldada saab ainult enda sisestatud näite.");
    for (QPushButton* button : {m_changeReading, m_removeReading}) {
        const QString tip = Look::keyToolTip(button->text(), button->shortcut());
        // The reason goes on a line of its own, under the button's name and shortcut.
        button->setToolTip(why.isEmpty() ? tip : tip + QLatin1Char('\n') + why);
    }
}

void StoredDataTab::addReading() {
    // The reading is added to the meter whose readings are shown, which is 0 while no meter is
    // selected.
    showWritten(ReadingDialog::addReading(m_logbook, static_cast<int>(m_shownMeterId), this));
}

// The reading the dialog writes is selected once written.
void StoredDataTab::showWritten(ReadingDialog* dialog) {
    // The tab learns of the written reading through the dialog's signal, and selects it then.
    connect(dialog, &ReadingDialog::written, this, &StoredDataTab::selectWritten);
    giveFocusBackWhenClosed(dialog);
}

// A dialog gives the focus back to where it was when it closes. A button of
// the tab only opened it: then the readings grid takes the focus, where the
// reading written is the row selected.
void StoredDataTab::giveFocusBackWhenClosed(QDialog* dialog) {
    // QPointer holds the widget, so a widget deleted while the dialog is open is not given the
    // focus.
    QPointer<QWidget> before = QApplication::focusWidget();
    if (!before || !isAncestorOf(before) || qobject_cast<QAbstractButton*>(before))
        before = m_readings;
    connect(dialog, &QDialog::finished, this, [before] {
        if (before)
            before->setFocus(Qt::OtherFocusReason);
    });
}

// The reading written is the one the readings grid selects once its rows are
// read again, under its meter.
void StoredDataTab::selectWritten(const HandReadingLog::Outcome& outcome) {
    // A problem, or no reading id, leaves the selection as it is.
    if (outcome.problem != HandReadingLog::Problem::None || outcome.readingId == 0)
        return;
    // Kept, so that the next reset of the readings grid selects this reading.
    m_keptIds[m_readings] = outcome.readingId;
    // When the reading is under the meter already shown, or under no meter, the readings reset
    // alone selects it.
    if (outcome.meterId == 0 || outcome.meterId == m_shownMeterId)
        return;
    // Otherwise the meter's point is found among the meter places, and selectMeter walks the grids
    // to it.
    for (const MeterPlace& place : m_logbook.meterPlaces()) {
        if (place.meterId == outcome.meterId)
            selectMeter(place.pointId, place.meterId);
    }
}

void StoredDataTab::changeReading() {
    const int readingId = selectedReading(QStringLiteral("READING_ID")).toInt();
    if (readingId == 0)
        return;
    // The dialog names the reading's place by its display number and the DUMMY field, joined by a
    // space.
    const QString place = selectedReading(QStringLiteral("DISPLAYNR")).toString().trimmed() +
                          QLatin1Char(' ') +
                          selectedReading(QStringLiteral("DUMMY")).toString().trimmed();
    // The dialog starts from the reading's stored day and its value as text, trimmed.
    showWritten(ReadingDialog::changeReading(
        m_logbook, readingId, place, selectedReading(QStringLiteral("RDDATE")).toDate(),
        selectedReading(QStringLiteral("READING")).toString().trimmed(), this));
}

void StoredDataTab::removeReading() {
    const int readingId = selectedReading(QStringLiteral("READING_ID")).toInt();
    if (readingId == 0)
        return;
    const QString question =
        tr("Kas eemaldada näit %1 (%2)? Arvestused arvutatakse uuesti.")
            .arg(selectedReading(QStringLiteral("READING")).toString().trimmed(),
                 Convention::day(selectedReading(QStringLiteral("RDDATE")).toDate()));
    // Only a successful removal goes on, through selectWritten like a written reading; a failed
    // reply does nothing here.
    if (askToRemove(tr("Eemalda näit"), question))
        m_logbook.removeHandReading(readingId).then(
            this, [this](const Reply<HandReadingLog::Outcome>& reply) {
                if (reply.succeeded())
                    selectWritten(reply.outcome());
            });
}
