#pragma once

#include <QString>

class QWidget;

// Qt's file dialogs, asked as QFileDialog's own static functions ask them,
// yet speaking the user's language throughout: the type of each file in its
// words (FileTypeNames), and the type and date columns as wide as what they
// show, which Qt sizes for English.
namespace FileDialogs {

// The file chosen; empty when none was.
QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                 const QString& filter);
// The folder chosen; empty when none was.
QString existingFolder(QWidget* parent, const QString& caption, const QString& folder = {});

} // namespace FileDialogs
