#pragma once

#include <QWebEnginePage>

// The page of the program's browser. The program shows one page only: a link
// or script asking for a new window opens in this same page, so that the
// portal page it leads to can still be read; and what the page's scripts write
// to their console is nobody's business but the portal's.
class PortalPage : public QWebEnginePage {
    Q_OBJECT
public:
    PortalPage(QWebEngineProfile* profile, QObject* parent);

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceId) override;
};
