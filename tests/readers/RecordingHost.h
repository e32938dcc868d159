#pragma once

#include "readers/ReaderHost.h"

#include <QStringList>
#include <functional>

// Stands in for the main window: counts the view reloads and keeps every
// message a reader shows. A test can make a reload fail.
class RecordingHost : public ReaderHost {
public:
    void ReloadViews() override {
        ++reloads;
        if (onReload)
            onReload();
    }
    void ShowMessage(const QString& text) override { messages << text; }

    int reloads = 0;
    QStringList messages;
    std::function<void()> onReload;
};
