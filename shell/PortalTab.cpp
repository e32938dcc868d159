/*
 * Builds the portal tab. It holds a caption with a consent box, a browser with its own profile
 * kept on disk, a navigation bar with an address field and the settings action, a label of
 * expected readings, and a footer link. Consent is read from Settings by loadConsent, written back
 * on every toggle, and announced by consentChanged; loggingAllowed reads the box itself. The event
 * filter handles three cases: the browser's close, a double-click on the link and a click on the
 * caption. The order of building matters: the bar takes its actions from the browser, and the
 * local start page names the settings action's key.
 */
#include "PortalTab.h"

#include "Convention.h"
#include "Look.h"
#include "PortalPage.h"
#include "RegisterNames.h"
#include "store/Settings.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

QString withoutScheme(const QString& address) {
    const qsizetype separator = address.indexOf(QStringLiteral("://"));
    return separator < 0 ? address : address.mid(separator + 3);
}

// The browser keeps cookies and site data between runs, so a portal login
// lasts as long as the portal allows; nobody else on the machine reads them.
void makePrivateFolder(const QString& path) {
    // mkpath also creates any missing parent folders; the permissions then leave the folder to its
    // owner alone.
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The program's own start page stands at an address no network answers.
QUrl localStartAddress() {
    return QUrl(QStringLiteral("about:blank"));
}

std::unique_ptr<QWebEngineProfile> makeBrowserProfile() {
    // A named profile keeps its storage on disk. The caller owns it, and it must outlive every
    // page made with it.
    auto profile = std::make_unique<QWebEngineProfile>(QStringLiteral("voltiva"));
    makePrivateFolder(profile->persistentStoragePath());
    makePrivateFolder(profile->cachePath());
    return profile;
}

} // namespace

PortalTab::PortalTab(const Settings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings) {
    setObjectName(QStringLiteral("fp1"));
    setAttribute(Qt::WA_StyledBackground);

    QFrame* panel = Look::gradientPanel(QStringLiteral("AdvSmoothPanel1"), this);
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    m_status->setSizeGripEnabled(false);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(2, 2, 2, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(panel, 1);
    pageLayout->addWidget(m_status);
    // A permanent widget sits at the right of the status bar, and the messages from showStatus
    // never cover it.
    m_reminder = new QLabel(m_status);
    m_reminder->setObjectName(QStringLiteral("reminderText"));
    m_reminder->setTextFormat(Qt::PlainText);
    m_status->addPermanentWidget(m_reminder);

    // The checkbox sits in the caption's indent, so the caption reads as the
    // checkbox's label.
    auto* caption = new QLabel(tr("Luban programmil logida tarbimiskohtade infot!"), panel);
    caption->setObjectName(QStringLiteral("consentCaption"));
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(Look::tahoma(15));
    caption->setCursor(Qt::PointingHandCursor);
    caption->installEventFilter(this);
    m_caption = caption;
    m_consent = new QCheckBox(panel);
    m_consent->setObjectName(QStringLiteral("staton"));
    // The box starts cleared, so logging is not allowed until loadConsent or the user ticks it.
    m_consent->setChecked(false);
    // The caption and the box share grid cell 0,0. The indent, the box's width plus one space,
    // keeps the caption's text clear of the box drawn over it.
    caption->setIndent(m_consent->sizeHint().width() +
                       caption->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    connect(m_consent, &QCheckBox::toggled, this, &PortalTab::storeConsent);
    auto* captionRow = new QGridLayout;
    captionRow->setContentsMargins(14, 0, 0, 0);
    captionRow->addWidget(caption, 0, 0);
    captionRow->addWidget(m_consent, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);

    auto* browserFrame = new QFrame(panel);
    browserFrame->setObjectName(QStringLiteral("Panel1"));
    browserFrame->setFrameShape(QFrame::NoFrame);
    // The browser must exist before the bar, whose page actions come from it, and before it is
    // added to the layout below.
    buildBrowser(browserFrame);
    auto* browserLayout = new QVBoxLayout(browserFrame);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    browserLayout->setSpacing(2);
    QToolBar* bar = buildNavigationBar(browserFrame);
    browserLayout->addWidget(bar);
    browserLayout->addWidget(m_browser, 1);
    m_expected = new QLabel(browserFrame);
    m_expected->setObjectName(QStringLiteral("expectedReadings"));
    m_expected->setTextFormat(Qt::PlainText);
    m_expected->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_expected->setWordWrap(true);
    m_expected->setContentsMargins(6, 2, 6, 2);
    // Stays hidden until showExpectedReadings has at least one line to show.
    m_expected->hide();
    browserLayout->addWidget(m_expected);
    // Runs last, once the box, the bar's buttons and the browser all exist.
    followLayoutInTabOrder(bar);

    QLabel* version = Look::smoothLabel(
        QStringLiteral("AdvSmoothLabel3"),
        tr("Tarbimiskoha näitude järelkontrolli ja statistika moodul 0.19. Koostaja:"), panel);
    // The link shows the address without its scheme; a double-click opens the full address.
    m_link = new QLabel(withoutScheme(m_settings.linkAddress()), panel);
    m_link->setObjectName(QStringLiteral("Label1"));
    m_link->setTextFormat(Qt::PlainText);
    QFont linkFont = Look::tahoma(11);
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    m_link->setFont(linkFont);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->installEventFilter(this);
    auto* footer = new QHBoxLayout;
    footer->setSpacing(11);
    footer->addWidget(version, 0, Qt::AlignBottom);
    footer->addWidget(m_link, 0, Qt::AlignBottom);
    footer->addStretch(1);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(7, 1, 18, 2);
    panelLayout->setSpacing(4);
    panelLayout->addLayout(captionRow);
    panelLayout->addWidget(browserFrame, 1);
    panelLayout->addLayout(footer);
}

// Members, m_profile among them, are destroyed before QWidget's destructor deletes the child
// widgets. Without this line the view and its page would outlive their profile.
PortalTab::~PortalTab() {
    // The page must go before the profile it was made with.
    delete m_browser;
}

void PortalTab::buildBrowser(QWidget* parent) {
    // The profile comes first, because the page below is made with it.
    m_profile = makeBrowserProfile();
    m_browser = new QWebEngineView(parent);
    m_browser->setObjectName(QStringLiteral("wb"));
    // Shown, the tab gives the page the focus, so that its keys work at once.
    setFocusProxy(m_browser);
    // The page is parented to the view, so deleting the view deletes the page.
    m_browser->setPage(new PortalPage(m_profile.get(), m_browser));
    // While the program runs, the page may not close the browser.
    connect(m_browser->page(), &QWebEnginePage::windowCloseRequested, this, [this] {
        if (m_browserMayClose)
            m_browser->close();
    });
    m_browser->installEventFilter(this);
    // Ctrl+N would ask for a new browser window; the program has only this one.
    auto* newWindowKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), m_browser);
    newWindowKey->setContext(Qt::WidgetWithChildrenShortcut);
    m_browser->setContextMenuPolicy(Qt::CustomContextMenu);
    // The standard menu, without its dead ends, shown at the click and deleted once closed.
    connect(m_browser, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = m_browser->createStandardContextMenu();
        removeDeadEnds(*menu, *m_browser);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_browser->mapToGlobal(at));
    });
}

QToolBar* PortalTab::buildNavigationBar(QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("navigationBar"));
    bar->setIconSize(QSize(16, 16));
    // The view's own actions are used, so each button's enabled state follows the page, as with
    // Back when there is no history. Adding each action to the tab as well lets its key work
    // anywhere in the tab, not only on the bar.
    const auto pageAction = [this, bar](QWebEnginePage::WebAction action, const QString& name,
                                        const QString& text, const QKeySequence& key) {
        QAction* shown = m_browser->pageAction(action);
        shown->setObjectName(name);
        shown->setText(text);
        shown->setShortcut(key);
        shown->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(shown);
        bar->addAction(shown);
        makeReachableByTab(bar, shown);
    };
    pageAction(QWebEnginePage::Back, QStringLiteral("backAction"), tr("Tagasi"),
               QKeySequence(Qt::ALT | Qt::Key_Left));
    pageAction(QWebEnginePage::Forward, QStringLiteral("forwardAction"), tr("Edasi"),
               QKeySequence(Qt::ALT | Qt::Key_Right));
    pageAction(QWebEnginePage::Reload, QStringLiteral("reloadAction"), tr("Laadi uuesti"),
               QKeySequence(Qt::Key_F5));
    pageAction(QWebEnginePage::Stop, QStringLiteral("stopAction"), tr("Peata"),
               QKeySequence(Qt::Key_Escape));

    // Home runs openStartPage: either the stored start address or the built-in page.
    QAction* home = bar->addAction(tr("Algus"));
    home->setObjectName(QStringLiteral("homeAction"));
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    home->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(home);
    makeReachableByTab(bar, home);
    connect(home, &QAction::triggered, this, &PortalTab::openStartPage);

    m_address = new QLineEdit(bar);
    m_address->setObjectName(QStringLiteral("addressField"));
    bar->addWidget(m_address);
    connect(m_address, &QLineEdit::returnPressed, this, &PortalTab::openTypedAddress);
    // For the built-in start page the field stays empty, so its local address never shows as if it
    // were the portal's.
    connect(m_browser, &QWebEngineView::urlChanged, m_address, [this](const QUrl& url) {
        m_address->setText(showsLocalStartPage() ? QString() : url.toString());
    });
    // Added to the tab but not to the bar, so Ctrl+L has no button of its own.
    auto* addressKey = new QAction(this);
    addressKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    addressKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(addressKey, &QAction::triggered, m_address, [this] {
        m_address->setFocus(Qt::ShortcutFocusReason);
        m_address->selectAll();
    });
    addAction(addressKey);
    // The field's tooltip names Ctrl+L, shown in the platform's own notation.
    m_address->setToolTip(addressKey->shortcut().toString(QKeySequence::NativeText));

    // The window offers the settings on every tab, so their key is the window's.
    m_settingsAction = bar->addAction(tr("Seaded"));
    m_settingsAction->setObjectName(QStringLiteral("settingsAction"));
    m_settingsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // Works in the whole window, not just in this tab.
    m_settingsAction->setShortcutContext(Qt::WindowShortcut);
    makeReachableByTab(bar, m_settingsAction);
    connect(m_settingsAction, &QAction::triggered, this, &PortalTab::settingsRequested);
    return bar;
}

// A tool bar's buttons take no focus of their own: here they are the only way
// to some of the browser's commands, so Tab must reach them, and their
// tooltips name the key that does the same.
void PortalTab::makeReachableByTab(QToolBar* bar, QAction* action) {
    // The button itself, not the action, takes the focus policy; the tooltip pairs the text with
    // the key.
    bar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    action->setToolTip(Look::keyToolTip(action->text(), action->shortcut()));
}

// The browser is made before the bar above it; Tab goes down the tab as it is
// laid out: the box, the bar from left to right, then the page.
void PortalTab::followLayoutInTabOrder(QToolBar* bar) {
    QWidget* previous = m_consent;
    // Widgets with no focus, and actions with no widget, are skipped, so Tab stops only where
    // focus can land.
    for (QAction* action : bar->actions()) {
        QWidget* next = bar->widgetForAction(action);
        if (!next || next->focusPolicy() == Qt::NoFocus)
            continue;
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, m_browser);
}

void PortalTab::openTypedAddress() {
    // fromUserInput adds a missing scheme to an address typed without one. An empty or invalid
    // entry loads nothing.
    const QUrl url = QUrl::fromUserInput(m_address->text().trimmed());
    if (url.isValid())
        m_browser->load(url);
}

void PortalTab::removeDeadEnds(QMenu& menu, QWebEngineView& browser) {
    // Actions that would lead to another window or tab, to a file on disk, or to the page's inner
    // workings.
    const QWebEnginePage::WebAction deadEnds[] = {
        QWebEnginePage::ViewSource,
        QWebEnginePage::OpenLinkInNewWindow,
        QWebEnginePage::OpenLinkInNewTab,
        QWebEnginePage::OpenLinkInNewBackgroundTab,
        QWebEnginePage::DownloadLinkToDisk,
        QWebEnginePage::DownloadImageToDisk,
        QWebEnginePage::DownloadMediaToDisk,
        QWebEnginePage::InspectElement,
        QWebEnginePage::SavePage,
    };
    for (const QWebEnginePage::WebAction action : deadEnds)
        menu.removeAction(browser.pageAction(action));
}

QWebEnginePage& PortalTab::page() const {
    return *m_browser->page();
}

// Reads the box as it stands now, not the stored value.
bool PortalTab::loggingAllowed() const {
    return m_consent->isChecked();
}

// toggled fires only on a change, so only a stored true is stored again. A stored false, no stored
// value or a failed read all leave the box cleared.
void PortalTab::loadConsent() {
    // A stored consent ticks the box, which stores it again (storeConsent).
    try {
        if (const std::optional<bool> stored = m_settings.hasLogPermission())
            m_consent->setChecked(*stored);
    } catch (...) {
    }
}

// consentChanged is emitted even when the value could not be stored.
void PortalTab::storeConsent() {
    // A consent that cannot be stored still holds for this run.
    try {
        m_settings.setHasLogPermission(m_consent->isChecked());
    } catch (...) {
    }
    emit consentChanged(m_consent->isChecked());
}

void PortalTab::showStatus(const QString& text) {
    m_status->showMessage(text);
}

void PortalTab::showReminder(const QString& text) {
    m_reminder->setText(text);
}

// One line for each display; with no displays the label is emptied and hidden.
void PortalTab::showExpectedReadings(const std::vector<MeterExpectations::Display>& displays) {
    QStringList lines;
    for (const MeterExpectations::Display& display : displays)
        lines << expectedReadingText(display);
    m_expected->setText(lines.join(QLatin1Char('\n')));
    m_expected->setVisible(!lines.isEmpty());
}

// Whole kWh: what the meter's wheels show and the supplier is sent.
QString PortalTab::expectedReadingText(const MeterExpectations::Display& display) {
    // Each arg call fills the lowest-numbered placeholder left, in the order written.
    const QString last =
        tr("Arvesti %1, näidik %2 (%3): viimane näit %4 (%5)")
            .arg(display.meterNumber, display.displayNumber,
                 RegisterNames::shown(display.displayType), display.lastReading.simplified(),
                 Convention::day(display.lastDay));
    const ExpectedReading& expected = display.expectation;
    // Without an expectation the line still gives the last reading, with a note instead of a
    // range.
    if (!expected.known())
        return tr("%1; oodatavat näitu pole millest arvutada").arg(last);
    return tr("%1; täna oodatav %2 (vahemik %3–%4)")
        .arg(last)
        .arg(expected.expected())
        .arg(expected.low())
        .arg(expected.high());
}

void PortalTab::openStartPage() {
    // The start address is opened only when it was actually stored; otherwise the built-in page is
    // shown.
    if (m_settings.value(Settings::Key::StartAddress).isValid())
        m_browser->load(QUrl(m_settings.startAddress()));
    else
        showLocalStartPage();
}

// Built into the program: until the user has given the portal's address
// there is nothing to open, and the placeholder address would only end in
// the browser's error page.
void PortalTab::showLocalStartPage() {
    // Every translated text is HTML-escaped before it is placed in the markup. The title fills %1
    // twice, and the settings key is given in the platform's notation.
    const QString page =
        QStringLiteral("<!DOCTYPE html><html lang=\"et\"><head><meta charset=\"utf-8\">"
                       "<title>%1</title></head><body style=\"font-family: sans-serif; "
                       "margin: 2em;\"><h1>%1</h1><p>%2</p><p>%3</p></body></html>")
            .arg(tr("Portaali aadress on andmata").toHtmlEscaped(),
                 tr("Voltiva avab siin sinu elektrimüüja iseteeninduse, kui tead selle "
                    "alguslehekülje aadressi.")
                     .toHtmlEscaped(),
                 tr("Vajuta ülal nuppu „Seaded“ (%1) ja sisesta aadress, näiteks "
                    "portaal.example.ee. Sama leht avaneb siis nupust „Algus“.")
                     .arg(m_settingsAction->shortcut().toString(QKeySequence::NativeText))
                     .toHtmlEscaped());
    // The base address becomes the page's url, which showsLocalStartPage and the address field
    // compare against.
    m_browser->setHtml(page, localStartAddress());
}

bool PortalTab::showsLocalStartPage() const {
    return m_browser->url() == localStartAddress();
}

void PortalTab::openLinkAddress() {
    // Opens in the system's own browser, not in this tab.
    QDesktopServices::openUrl(QUrl(m_settings.linkAddress()));
}

bool PortalTab::eventFilter(QObject* watched, QEvent* event) {
    // A close sent to the view is swallowed while closing is not allowed.
    if (watched == m_browser && event->type() == QEvent::Close && !m_browserMayClose) {
        event->ignore();
        return true;
    }
    // Only a double-click opens the link; a single click does nothing.
    if (watched == m_link && event->type() == QEvent::MouseButtonDblClick) {
        openLinkAddress();
        return true;
    }
    // The caption is the box's label: a click on it ticks or clears the box.
    if (watched == m_caption && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_consent->toggle();
        return true;
    }
    // Every other event takes its usual path.
    return QWidget::eventFilter(watched, event);
}
