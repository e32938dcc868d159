#pragma once

#include <QCoreApplication>
#include <QFileIconProvider>

// What Qt's file dialog says a file is, in the user's language: a folder, or
// a file by its ending ("CSV-fail"). Qt's own words come from the desktop's
// file types, which have no Estonian and say "unknown" of most files, and
// from a part of Qt that its Russian translation leaves in English.
class FileTypeNames : public QFileIconProvider {
    Q_DECLARE_TR_FUNCTIONS(FileTypeNames)

public:
    QString type(const QFileInfo& info) const override;
};
