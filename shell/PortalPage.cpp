/*
 * Keeps every new-window request in this same page and drops whatever the page's scripts write to
 * their console.
 */
#include "PortalPage.h"

PortalPage::PortalPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {}

QWebEnginePage* PortalPage::createWindow(WebWindowType) {
    return this;
}

void PortalPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                          const QString&) {}
