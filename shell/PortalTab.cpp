#include "PortalTab.h"

#include "Look.h"
#include "PortalPage.h"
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
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::unique_ptr<QWebEngineProfile> makeBrowserProfile() {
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

    // The caption's leading blanks leave room for the checkbox, which sits on
    // them, so the caption reads as the checkbox's label.
    auto* caption =
        new QLabel(tr("        Luban programmil logida tarbimiskohtade infot !"), panel);
    caption->setObjectName(QStringLiteral("consentCaption"));
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(Look::tahoma(15));
    caption->setCursor(Qt::PointingHandCursor);
    caption->installEventFilter(this);
    m_caption = caption;
    m_consent = new QCheckBox(panel);
    m_consent->setObjectName(QStringLiteral("staton"));
    m_consent->setChecked(false);
    connect(m_consent, &QCheckBox::toggled, this, &PortalTab::storeConsent);
    auto* captionRow = new QGridLayout;
    captionRow->setContentsMargins(14, 0, 0, 0);
    captionRow->addWidget(caption, 0, 0);
    captionRow->addWidget(m_consent, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);

    auto* browserFrame = new QFrame(panel);
    browserFrame->setObjectName(QStringLiteral("Panel1"));
    browserFrame->setFrameShape(QFrame::NoFrame);
    buildBrowser(browserFrame);
    auto* browserLayout = new QVBoxLayout(browserFrame);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    browserLayout->setSpacing(2);
    browserLayout->addWidget(buildNavigationBar(browserFrame));
    browserLayout->addWidget(m_browser, 1);

    QLabel* version = Look::smoothLabel(
        QStringLiteral("AdvSmoothLabel3"),
        tr("Tarbimiskoha näitude järelkontrolli / statistika moodul 0.19 -  Koostaja"), panel);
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

PortalTab::~PortalTab() {
    // The page must go before the profile it was made with.
    delete m_browser;
}

void PortalTab::buildBrowser(QWidget* parent) {
    m_profile = makeBrowserProfile();
    m_browser = new QWebEngineView(parent);
    m_browser->setObjectName(QStringLiteral("wb"));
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
    connect(m_browser, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = m_browser->createStandardContextMenu();
        removeDeadEnds(*menu, *m_browser);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_browser->mapToGlobal(at));
    });
}

QWidget* PortalTab::buildNavigationBar(QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("navigationBar"));
    bar->setIconSize(QSize(16, 16));
    const auto pageAction = [this, bar](QWebEnginePage::WebAction action, const QString& name,
                                        const QString& text, const QKeySequence& key) {
        QAction* shown = m_browser->pageAction(action);
        shown->setObjectName(name);
        shown->setText(text);
        if (!key.isEmpty()) {
            shown->setShortcut(key);
            shown->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(shown);
        }
        bar->addAction(shown);
    };
    pageAction(QWebEnginePage::Back, QStringLiteral("backAction"), tr("Tagasi"),
               QKeySequence(Qt::ALT | Qt::Key_Left));
    pageAction(QWebEnginePage::Forward, QStringLiteral("forwardAction"), tr("Edasi"),
               QKeySequence(Qt::ALT | Qt::Key_Right));
    pageAction(QWebEnginePage::Reload, QStringLiteral("reloadAction"), tr("Laadi uuesti"),
               QKeySequence(Qt::Key_F5));
    pageAction(QWebEnginePage::Stop, QStringLiteral("stopAction"), tr("Peata"),
               QKeySequence(Qt::Key_Escape));

    QAction* home = bar->addAction(tr("Algus"));
    home->setObjectName(QStringLiteral("homeAction"));
    connect(home, &QAction::triggered, this,
            [this] { m_browser->load(QUrl(m_settings.startAddress())); });

    m_address = new QLineEdit(bar);
    m_address->setObjectName(QStringLiteral("addressField"));
    bar->addWidget(m_address);
    connect(m_address, &QLineEdit::returnPressed, this, &PortalTab::openTypedAddress);
    connect(m_browser, &QWebEngineView::urlChanged, m_address,
            [this](const QUrl& url) { m_address->setText(url.toString()); });
    auto* addressKey = new QAction(this);
    addressKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    addressKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(addressKey, &QAction::triggered, m_address, [this] {
        m_address->setFocus(Qt::ShortcutFocusReason);
        m_address->selectAll();
    });
    addAction(addressKey);

    QAction* settings = bar->addAction(tr("Seaded"));
    settings->setObjectName(QStringLiteral("settingsAction"));
    connect(settings, &QAction::triggered, this, &PortalTab::settingsRequested);
    return bar;
}

void PortalTab::openTypedAddress() {
    const QUrl url = QUrl::fromUserInput(m_address->text().trimmed());
    if (url.isValid())
        m_browser->load(url);
}

void PortalTab::removeDeadEnds(QMenu& menu, QWebEngineView& browser) {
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

bool PortalTab::loggingAllowed() const {
    return m_consent->isChecked();
}

void PortalTab::loadConsent() {
    // A stored consent ticks the box, which stores it again (storeConsent).
    try {
        if (const std::optional<bool> stored = m_settings.hasLogPermission())
            m_consent->setChecked(*stored);
    } catch (...) {
    }
}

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

void PortalTab::openLinkAddress() {
    QDesktopServices::openUrl(QUrl(m_settings.linkAddress()));
}

bool PortalTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_browser && event->type() == QEvent::Close && !m_browserMayClose) {
        event->ignore();
        return true;
    }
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
    return QWidget::eventFilter(watched, event);
}
