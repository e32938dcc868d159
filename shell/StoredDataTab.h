#pragma once

#include "logbook/CsvImport.h"
#include "logbook/HandReadingLog.h"
#include "logbook/Reply.h"

#include <QDialogButtonBox>
#include <QFuture>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class DatasetTableModel;
class ImportPreviewDialog;
class QDialog;
class Logbook;
class QLabel;
class QPushButton;
class ReadingDialog;
class QTableView;
class QString;

// The second tab: what has been stored, in three linked grids. The selected
// consumption point decides which meters show, the selected meter which
// readings. Rows read afresh keep the row the user selected, and the grid
// where it was scrolled to, as long as that row is still there; otherwise
// the first row is selected.
//
// "Impordi CSV…" checks a spreadsheet file on the logbook's worker and shows
// how it was understood (ImportPreviewDialog), which the window does not
// wait on; the file is imported only when the user says so there. A file
// refused then, as a file changed meanwhile may be, shows its refused lines
// in a dialog of their own.
//
// The household's mistakes are mended here too, on the logbook's worker:
// "Võta import tagasi…" offers the imports kept to choose one from, a point
// or meter of the household's own readings is removed, and a meter's
// readings are moved to another meter. Nothing is removed before the user
// has said yes; the outcome, or why nothing was done, shows on the status
// line.
class StoredDataTab : public QWidget {
    Q_OBJECT
public:
    // The grids show the logbook's views.
    explicit StoredDataTab(Logbook& logbook, QWidget* parent = nullptr);

    // Selects that consumption point and meter once their rows are read, as
    // the user selected them before (0: the first).
    void keepSelection(qlonglong pointId, qlonglong meterId);
    // Selects the meter of that point, as if the user had chosen both.
    void selectMeter(int pointId, int meterId);
    // Imports the file, as the import button does after the file is chosen.
    void importFrom(const QString& file);

signals:
    // The consumption point and meter now selected (0: none), after every
    // change of either and after every reload.
    void selectionChanged(int pointId, int meterId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void bindGrids();
    void chooseImportFile();
    QDialog* listDialog(const QString& name, const QString& title, const QString& message,
                        const QStringList& lines, QDialogButtonBox::StandardButtons buttons);
    // How the file would be imported, shown in the preview.
    void preview(const QString& file, const CsvLayout::Choices& choices);
    // What became of an import, when it comes.
    void showImported(QFuture<Reply<CsvImport::Outcome>> imported, const QString& file);
    void showImport(const CsvImport::Outcome& outcome, const QString& file);
    void showRefusals(const QStringList& refusals, const QString& file);
    // Selects the row of that id, else the first; false when there is none.
    bool selectRow(QTableView* grid, qlonglong id);
    void announceSelection(int pointId, int meterId);
    // The household's own readings: added, changed and removed here.
    QWidget* readingButtons(QWidget* parent);
    void followReadingChoice();
    void addReading();
    void showWritten(ReadingDialog* dialog);
    void giveFocusBackWhenClosed(QDialog* dialog);
    void selectWritten(const HandReadingLog::Outcome& outcome);
    void changeReading();
    void removeReading();
    QWidget* correctionButtons(QWidget* parent);
    // What became of a correction, when it comes.
    template <typename Outcome> void showCorrected(QFuture<Reply<Outcome>> corrected);
    void chooseImportToTakeBack();
    void takeBackImport(int importId);
    void removePoint();
    void removeMeter();
    void chooseMeterToMoveTo();
    // A dialog that offers the items to choose one from; chosen() gets the
    // data of the item chosen. The window does not wait on it.
    void offerChoice(const QString& name, const QString& title, const QString& label,
                     const QString& acceptText,
                     const std::vector<std::pair<QString, QVariant>>& items,
                     const std::function<void(const QVariant&)>& chosen);
    bool askToRemove(const QString& title, const QString& question);
    // The id, and the text of the field, of the row selected in the grid.
    qlonglong selectedId(const QTableView* grid) const;
    QString selectedText(const QTableView* grid, const QString& field) const;
    void showStatus(const QString& text, const QString& toolTip = {});
    // The field of the reading selected; nothing while none is.
    QVariant selectedReading(const QString& field) const;
    // The field that tells a grid's rows apart.
    QString keyField(const QTableView* grid) const;
    // readDetail, when given, reads the detail's rows for a new parent id.
    void followSelection(QTableView* grid, DatasetTableModel* model, DatasetTableModel* detail,
                         const std::function<void(qlonglong)>& readDetail);

    QTableView* m_points = nullptr;
    QTableView* m_meters = nullptr;
    QTableView* m_readings = nullptr;
    QLabel* m_importStatus = nullptr;
    QPointer<ImportPreviewDialog> m_preview;
    QPushButton* m_addReading = nullptr;
    QPushButton* m_changeReading = nullptr;
    QPushButton* m_removeReading = nullptr;
    QPushButton* m_removePoint = nullptr;
    QPushButton* m_removeMeter = nullptr;
    QPushButton* m_moveReadings = nullptr;
    Logbook& m_logbook;
    // The meter whose readings show, read when the tab is first seen.
    qlonglong m_shownMeterId = 0;
    // Per grid: the key of the row the user selected last, and how far the
    // grid was scrolled before its rows were read again.
    QHash<const QTableView*, qlonglong> m_keptIds;
    QHash<const QTableView*, int> m_keptScroll;
    std::pair<int, int> m_announced{-1, -1};
};
