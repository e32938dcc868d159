#pragma once

#include <QString>

// What a page reader needs of the window around it: the main window passes
// itself, a test passes a recorder.
class ReaderHost {
public:
    virtual ~ReaderHost() = default;
    // Makes the grids show what has just been committed.
    virtual void ReloadViews() = 0;
    // Shows a failure of the storing step to the user (a modal message box).
    virtual void ShowMessage(const QString& text) = 0;
};
