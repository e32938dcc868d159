/*
 * Runs QFileDialog modally with FileTypeNames naming each entry's type. Both public functions
 * configure a dialog and pass it to chosen(), which installs the names, widens the detailed list's
 * type and date columns to fit their contents, runs the dialog and returns the first selected
 * path.
 */
#include "FileDialogs.h"

#include "FileTypeNames.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace FileDialogs {

namespace {

// The columns of the detailed list: name, size, type, date changed.
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

QString chosen(QFileDialog& dialog, FileTypeNames& names) {
    dialog.setIconProvider(&names);
    // The detailed list is looked up by its object name; when no such child exists, the column
    // sizing is skipped and the dialog still runs.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        for (const int column : {kTypeColumn, kDateColumn})
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // exec() blocks until the dialog closes. Cancel gives an empty string, and value(0) also gives
    // an empty one when nothing was selected.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                 const QString& filter) {
    // Outlives the dialog, which only borrows it.
    FileTypeNames names;
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog, names);
}

QString existingFolder(QWidget* parent, const QString& caption, const QString& folder) {
    FileTypeNames names;
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    // Only folders are listed, so a file cannot be picked.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosen(dialog, names);
}

} // namespace FileDialogs
