/*
 * Builds the program's main window: a tabbed form whose first page hosts a persistent browser with
 * a logging-consent checkbox, and whose second page shows three grids tied to the data module's
 * datasets once setDataModule is called. After a start delay Timer2 loads the start address once;
 * from then on Timer1's polls, and each finished load, start an inspection that fetches the page's
 * address and body markup in one script call. The fbusy flag and the fInspection counter allow one
 * inspection at a time, and AnswerWait abandons one that never answers. Answers reach the
 * agreement or readings reader only while consent is ticked and a data module is set.
 */
#include "TPortalHelper.h"

#include "DatasetTableModel.h"
#include "PortalPage.h"
#include "readers/AgreementReader.h"
#include "readers/ReadingsReader.h"
#include "store/DatabaseError.h"
#include "store/Tdmodule.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <algorithm>
#include <cstdlib>

namespace {

const QString kConsentCaption =
    QStringLiteral("        Luban programmil logida tarbimiskohtade infot !");
const QString kVersionCaption =
    QStringLiteral("Tarbimiskoha näitude järelkontrolli / statistika moodul 0.19 -  Koostaja");
const QString kOpeningStatus = QStringLiteral("Palun oodake...avan lehekülge ");
const QString kChoosePageStatus = QStringLiteral("Näitude logimiseks valige lehekülg näidud !");
// Both markers are matched against the lowercased page address in DispatchPage, so they must stay
// lowercase to match anything.
const QString kReadingsMarker = QStringLiteral("electricity/count");
const QString kAgreementMarker = QStringLiteral("electricity/agreement");

// Address and body markup come in one answer: asked for one after the other,
// they could belong to two different pages when a navigation starts between.
const QString kAddressAndBodyScript =
    QStringLiteral("[location.href, document.body ? document.body.innerHTML : null]");

// Selectors pick widgets by the object names set in the build functions (fp1, fp2 and the two
// panels), so renaming one of those drops its gradient; the sheet is applied to the whole window
// after both pages are built.
const QString kStyleSheet = QStringLiteral(R"(
QTabWidget::tab-bar { left: 4px; }
QTabBar::tab {
    background: #E3EFFF; border: 1px solid #8DB2E3; border-bottom: none;
    border-top-left-radius: 6px; border-top-right-radius: 6px;
    padding: 4px 14px; margin-right: 2px;
}
QTabBar::tab:pressed { background: #FFD9AA; }
QTabBar::tab:!selected { margin-top: 2px; }
#fp1, #fp2 {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E9F1FA, stop:0.5 #C7D8ED,
                                stop:1 #E7F2FF);
}
#AdvSmoothPanel1, #AdvSmoothPanel2 {
    border: 1px solid #8DB2E3; border-radius: 10px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E9F1FA, stop:0.5 #C7D8ED,
                                stop:1 #E7F2FF);
}
QHeaderView::section {
    background: #F0F0F0; border: none; border-right: 1px solid #C0C0C0;
    border-bottom: 1px solid #C0C0C0; padding: 1px 3px;
}
QHeaderView::section:hover { background: #DCE8F7; }
)");

QFont tahoma(int pixelSize) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    return font;
}

QString withoutScheme(const QString& address) {
    const qsizetype separator = address.indexOf(QStringLiteral("://"));
    return separator < 0 ? address : address.mid(separator + 3);
}

// The browser keeps cookies and site data between runs, so a portal login
// lasts as long as the portal allows; nobody else on the machine reads them.
void makePrivateFolder(const QString& path) {
    // mkpath also creates missing parent folders; the permissions are then narrowed to the owner
    // on the last folder only.
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::unique_ptr<QWebEngineProfile> makeBrowserProfile() {
    // A named profile, unlike an off-the-record one, keeps its data on disk; both its storage and
    // cache folders are restricted before any page is loaded into it.
    auto profile = std::make_unique<QWebEngineProfile>(QStringLiteral("voltiva"));
    makePrivateFolder(profile->persistentStoragePath());
    makePrivateFolder(profile->cachePath());
    return profile;
}

QFrame* gradientPanel(const QString& name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    return panel;
}

QLabel* smoothLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(tahoma(16));
    return label;
}

// A read-only grid selecting one whole row at a time; tabMovesBetweenColumns decides whether Tab
// walks the cells or leaves the grid. Sorting stays off because bindGrid treats a grid row number
// as the dataset's position.
QTableView* dataGrid(const QString& name, bool tabMovesBetweenColumns, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(tabMovesBetweenColumns);
    grid->setShowGrid(true);
    grid->setSortingEnabled(false);
    grid->horizontalHeader()->setFont(tahoma(11));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as tight as a data grid's, so that the small grids show a few.
    grid->verticalHeader()->setMinimumSectionSize(1);
    // Row height is the grid font's height plus 5 pixels: a font 13 pixels high gives rows of 18.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 5);
    grid->verticalHeader()->setMinimumWidth(14);
    return grid;
}

} // namespace

// The pages are built before the timers start because Timer1Timer and Timer2Timer use wb and fp1,
// and the style sheet comes after them so that it reaches every widget they make.
TPortalHelper::TPortalHelper(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Voltiva"));
    setFont(tahoma(11));
    resize(748, 548);

    AdvSmoothTabPager1 = new QTabWidget(this);
    AdvSmoothTabPager1->setObjectName(QStringLiteral("AdvSmoothTabPager1"));
    AdvSmoothTabPager1->setMovable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AdvSmoothTabPager1);

    buildFirstPage();
    buildSecondPage();
    AdvSmoothTabPager1->setCurrentWidget(fp1);
    setStyleSheet(kStyleSheet);
    startTimers();
}

// fProfile is a member, destroyed only after this body has run, so deleting wb here removes the
// view and its PortalPage first.
TPortalHelper::~TPortalHelper() {
    // The page must go before the profile it was made with.
    delete wb;
}

void TPortalHelper::buildFirstPage() {
    fp1 = new QWidget;
    fp1->setObjectName(QStringLiteral("fp1"));
    fp1->setAttribute(Qt::WA_StyledBackground);
    AdvSmoothTabPager1->addTab(fp1, QStringLiteral("Näidu teatamine"));

    AdvSmoothPanel1 = gradientPanel(QStringLiteral("AdvSmoothPanel1"), fp1);
    StatusBar1 = new QStatusBar(fp1);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    auto* pageLayout = new QVBoxLayout(fp1);
    pageLayout->setContentsMargins(2, 2, 2, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(AdvSmoothPanel1, 1);
    pageLayout->addWidget(StatusBar1);

    // The caption's leading blanks leave room for the checkbox, which sits on
    // them, so the caption reads as the checkbox's label.
    auto* caption = new QLabel(kConsentCaption, AdvSmoothPanel1);
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(tahoma(15));
    staton = new QCheckBox(AdvSmoothPanel1);
    staton->setObjectName(QStringLiteral("staton"));
    staton->setChecked(false);
    // Connected to toggled, so user clicks and the setChecked in loadConsent both store the value;
    // setting the state the box already has fires nothing.
    connect(staton, &QCheckBox::toggled, this, &TPortalHelper::statonClick);
    auto* captionRow = new QGridLayout;
    captionRow->setContentsMargins(14, 0, 0, 0);
    captionRow->addWidget(caption, 0, 0);
    captionRow->addWidget(staton, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);

    // Panel1 must exist before buildBrowser, which makes the view as its child, and the view must
    // exist before browserLayout adds it.
    Panel1 = new QFrame(AdvSmoothPanel1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    buildBrowser();
    auto* browserLayout = new QVBoxLayout(Panel1);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    browserLayout->addWidget(wb);

    AdvSmoothLabel3 =
        smoothLabel(QStringLiteral("AdvSmoothLabel3"), kVersionCaption, AdvSmoothPanel1);
    // The label shows the link without its scheme; the full address is opened by a double click,
    // which eventFilter catches.
    Label1 = new QLabel(withoutScheme(fSettings.linkAddress()), AdvSmoothPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    QFont linkFont = tahoma(11);
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    Label1->setFont(linkFont);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    auto* footer = new QHBoxLayout;
    footer->setSpacing(11);
    footer->addWidget(AdvSmoothLabel3, 0, Qt::AlignBottom);
    footer->addWidget(Label1, 0, Qt::AlignBottom);
    footer->addStretch(1);

    auto* panelLayout = new QVBoxLayout(AdvSmoothPanel1);
    panelLayout->setContentsMargins(7, 1, 18, 2);
    panelLayout->setSpacing(4);
    panelLayout->addLayout(captionRow);
    panelLayout->addWidget(Panel1, 1);
    panelLayout->addLayout(footer);
}

void TPortalHelper::buildBrowser() {
    fProfile = makeBrowserProfile();
    wb = new QWebEngineView(Panel1);
    wb->setObjectName(QStringLiteral("wb"));
    auto* page = new PortalPage(fProfile.get(), wb);
    wb->setPage(page);
    // Every finished load, failed or not, leads to wbDocumentComplete and so to an inspection.
    connect(page, &QWebEnginePage::loadFinished, this, &TPortalHelper::wbDocumentComplete);
    // While the program runs, the page may not close the browser.
    connect(page, &QWebEnginePage::windowCloseRequested, this, [this] {
        if (fProgrammaticApplicationClose)
            wb->close();
    });
    // The view's events go through eventFilter to BrowserWndProc, which refuses Close until the
    // window itself is closing.
    wb->installEventFilter(this);
    // Ctrl+N would ask for a new browser window; the program has only this one.
    auto* newWindowKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), wb);
    newWindowKey->setContext(Qt::WidgetWithChildrenShortcut);
}

void TPortalHelper::buildSecondPage() {
    fp2 = new QWidget;
    fp2->setObjectName(QStringLiteral("fp2"));
    fp2->setAttribute(Qt::WA_StyledBackground);
    AdvSmoothTabPager1->addTab(fp2, QStringLiteral("Tarbimiskoht / näidud"));

    AdvSmoothPanel2 = gradientPanel(QStringLiteral("AdvSmoothPanel2"), fp2);
    auto* pageLayout = new QVBoxLayout(fp2);
    pageLayout->setContentsMargins(3, 16, 2, 2);
    pageLayout->addWidget(AdvSmoothPanel2);

    // Tab leaves the point grid but walks the cells of the other two. The two upper grids have
    // fixed heights, and the readings grid takes the rest of the height through its stretch
    // factor.
    DBGrid1 = dataGrid(QStringLiteral("DBGrid1"), false, AdvSmoothPanel2);
    DBGrid1->setFixedHeight(89);
    AdvSmoothLabel1 =
        smoothLabel(QStringLiteral("AdvSmoothLabel1"), QStringLiteral("Arvestid"), AdvSmoothPanel2);
    DBGrid2 = dataGrid(QStringLiteral("DBGrid2"), true, AdvSmoothPanel2);
    DBGrid2->setFixedHeight(63);
    AdvSmoothLabel2 =
        smoothLabel(QStringLiteral("AdvSmoothLabel2"), QStringLiteral("Näidud"), AdvSmoothPanel2);
    DBGrid3 = dataGrid(QStringLiteral("DBGrid3"), true, AdvSmoothPanel2);

    auto* panelLayout = new QVBoxLayout(AdvSmoothPanel2);
    panelLayout->setContentsMargins(7, 48, 19, 25);
    panelLayout->setSpacing(3);
    panelLayout->addWidget(DBGrid1);
    panelLayout->addWidget(AdvSmoothLabel1);
    panelLayout->addWidget(DBGrid2);
    panelLayout->addWidget(AdvSmoothLabel2);
    panelLayout->addWidget(DBGrid3, 1);
}

// Timer1 repeats for the window's whole life; Timer2 repeats too, but Timer2Timer stops it on its
// first timeout, so it gives one delayed load. AnswerWait is single-shot and is started only by
// InspectDocument.
void TPortalHelper::startTimers() {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kPollInterval);
    connect(Timer1, &QTimer::timeout, this, &TPortalHelper::Timer1Timer);
    Timer1->start();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(kStartDelay);
    connect(Timer2, &QTimer::timeout, this, &TPortalHelper::Timer2Timer);
    Timer2->start();

    AnswerWait = new QTimer(this);
    AnswerWait->setObjectName(QStringLiteral("AnswerWait"));
    AnswerWait->setSingleShot(true);
    AnswerWait->setInterval(kAnswerWait);
    connect(AnswerWait, &QTimer::timeout, this, &TPortalHelper::giveUpWaiting);
}

// Until this is called the grids have no model, ReloadViews does nothing and DispatchPage drops
// every page. Both readers are given the data module and this window by reference.
void TPortalHelper::setDataModule(Tdmodule& dmodule) {
    fDmodule = &dmodule;
    fAgreementReader = std::make_unique<AgreementReader>(dmodule, *this);
    fReadingsReader = std::make_unique<ReadingsReader>(dmodule, *this);
    bindGrid(DBGrid1, dmodule.qryUICP,
             {{QStringLiteral("DUMMY"), QStringLiteral("Tarbimiskoht"), 220},
              {QStringLiteral("CONTRACTNR"), QStringLiteral("Lepingu nr."), 70},
              {QStringLiteral("CP_FUSE"), QStringLiteral("Kaitse")},
              {QStringLiteral("PHASES"), QStringLiteral("Faaside arv")},
              {QStringLiteral("VOLTAGE"), QStringLiteral("Pinge")},
              {QStringLiteral("ENPACKAGE"), QStringLiteral("Pakett")}});
    bindGrid(DBGrid2, dmodule.qryUIMeters,
             {{QStringLiteral("METERNR"), QStringLiteral("Arvesti nr"), 200},
              {QStringLiteral("METERTYPE"), QStringLiteral("Tüüp"), 135}});
    bindGrid(DBGrid3, dmodule.qryUIReadings,
             {{QStringLiteral("DISPLAYNR"), QStringLiteral("Näidiku nr"), 65},
              {QStringLiteral("DUMMY"), QStringLiteral("Tüüp"), 65},
              {QStringLiteral("RDDATE"), QStringLiteral("Näidu kuupäev"), 80},
              {QStringLiteral("READING"), QStringLiteral("Näit")}});
}

// Only columns with a width above zero get it; the others keep the view's default width.
void TPortalHelper::bindGrid(QTableView* grid, RecordDataset& dataset,
                             std::vector<GridColumn> columns) {
    auto* model = new DatasetTableModel(dataset, std::move(columns), grid);
    grid->setModel(model);
    const auto& shown = model->columns();
    for (size_t column = 0; column < shown.size(); ++column) {
        if (shown[column].width > 0)
            grid->setColumnWidth(static_cast<int>(column), shown[column].width);
    }

    // The grid's selection and the dataset's current row follow each other:
    // selecting a row moves the dataset (and so filters the grids below it),
    // and a move of the dataset, or new rows, show in the grid.
    const auto selectCurrentRow = [grid, model] {
        const int row = model->dataset().currentIndex();
        QItemSelectionModel* selection = grid->selectionModel();
        // A position outside the model's rows, such as -1 on an empty dataset, clears the
        // selection instead of leaving a stale row selected.
        if (row < 0 || row >= model->rowCount()) {
            selection->clear();
            return;
        }
        // Keeps the column the user was in; with no current cell the column is -1, which becomes
        // 0.
        const int column = std::max(selection->currentIndex().column(), 0);
        selection->setCurrentIndex(model->index(row, column),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    connect(model, &QAbstractItemModel::modelReset, grid, selectCurrentRow);
    connect(&dataset, &RecordDataset::afterScroll, grid, selectCurrentRow);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
            [model](const QModelIndex& current) {
                RecordDataset& shownDataset = model->dataset();
                // When selectCurrentRow sets the current row itself, that row already equals the
                // dataset's position, so no moveTo is made and the grid and dataset do not drive
                // each other in a loop.
                if (current.isValid() && current.row() != shownDataset.currentIndex())
                    shownDataset.moveTo(current.row());
            });
    // Selects at once the row the dataset is already on, for rows read before the grid was bound.
    selectCurrentRow();
}

void TPortalHelper::ReloadViews() {
    if (fDmodule)
        fDmodule->ReloadViews();
}

void TPortalHelper::ShowMessage(const QString& text) {
    // exec blocks until the user presses OK, so failStart queues its exit only after the message
    // has been read.
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void TPortalHelper::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // FormShow runs on the first show only; showing the window again after hiding it does nothing
    // more.
    if (!fShown) {
        fShown = true;
        FormShow();
    }
}

void TPortalHelper::FormShow() {
    // Consent is loaded before the database is prepared, so the box shows the stored choice even
    // when preparing fails.
    loadConsent();
    try {
        if (fDmodule)
            fDmodule->PrepareDatabase();
    } catch (const DatabaseError& error) {
        failStart(error.message());
    } catch (const std::exception& error) {
        failStart(QString::fromUtf8(error.what()));
    }
    // This status stays until a load finishes, when wbDocumentComplete replaces it.
    StatusBar1->showMessage(kOpeningStatus + fSettings.startAddress());
}

void TPortalHelper::failStart(const QString& message) {
    ShowMessage(message);
    // The window may be shown before the event loop runs; the request to end
    // waits for the loop, so that it is not lost.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(EXIT_FAILURE); },
        Qt::QueuedConnection);
}

void TPortalHelper::loadConsent() {
    // A stored consent ticks the box, which stores it again (statonClick); a
    // missing or unreadable value leaves logging off for this run.
    try {
        if (const std::optional<bool> stored = fSettings.hasLogPermission())
            staton->setChecked(*stored);
    } catch (...) {
    }
}

void TPortalHelper::statonClick() {
    // A consent that cannot be stored still holds for this run.
    try {
        fSettings.setHasLogPermission(staton->isChecked());
    } catch (...) {
    }
}

void TPortalHelper::Label1DblClick() {
    QDesktopServices::openUrl(QUrl(fSettings.linkAddress()));
}

void TPortalHelper::closeEvent(QCloseEvent* event) {
    // The flag is set before the base close handling, so during shutdown the browser's own Close
    // is no longer refused.
    FormClose();
    QWidget::closeEvent(event);
}

void TPortalHelper::FormClose() {
    fProgrammaticApplicationClose = true;
}

bool TPortalHelper::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the view goes to BrowserWndProc, and its answer is final: the base filter is
    // not asked about the view.
    if (watched == wb)
        return BrowserWndProc(event);
    // Returning true consumes the double click, so the label itself never receives it.
    if (watched == Label1 && event->type() == QEvent::MouseButtonDblClick) {
        Label1DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TPortalHelper::BrowserWndProc(QEvent* event) {
    // Ignoring the event and returning true keeps the view open while the window is open; once
    // FormClose has set the flag, the event passes on unfiltered.
    if (event->type() == QEvent::Close && !fProgrammaticApplicationClose) {
        event->ignore();
        return true;
    }
    return false;
}

void TPortalHelper::Timer2Timer() {
    Timer2->stop();
    wb->load(QUrl(fSettings.startAddress()));
}

void TPortalHelper::Timer1Timer() {
    // No poll inspects while a page is still loading, because loadFinished starts one when it
    // ends, or while the grids page is showing.
    if (wb->page()->isLoading())
        return;
    if (AdvSmoothTabPager1->currentWidget() != fp1)
        return;
    InspectDocument();
}

void TPortalHelper::wbDocumentComplete(bool ok) {
    // A failed load shows an error page (the server's or the engine's own),
    // which is never read as a portal page.
    fShowsFailedLoad = !ok;
    InspectDocument();
    StatusBar1->showMessage(kChoosePageStatus);
}

void TPortalHelper::InspectDocument() {
    // After a failed load every inspection, polls included, is skipped until a later load succeeds
    // and wbDocumentComplete clears the flag.
    if (fbusy || fShowsFailedLoad)
        return;
    fbusy = true;
    // Each inspection gets a new number, so an answer can be matched to the request that asked for
    // it.
    const unsigned inspection = ++fInspection;
    // The wait starts before the script is sent, so a script that never answers still ends the
    // inspection through giveUpWaiting.
    AnswerWait->start();
    wb->page()->runJavaScript(
        kAddressAndBodyScript, QWebEngineScript::ApplicationWorld,
        [this, inspection](const QVariant& answer) { takeAnswer(inspection, answer); });
}

void TPortalHelper::takeAnswer(unsigned inspection, const QVariant& answer) {
    // Both checks are needed: after giveUpWaiting a newer inspection may already have set fbusy
    // again, and only the number then shows the answer is stale.
    if (!fbusy || inspection != fInspection)
        return; // came after the wait had run out
    AnswerWait->stop();
    QString address;
    try {
        const QVariantList parts = answer.toList();
        // An answer that is not a two-item list leaves the address empty, so inspectionFinished is
        // emitted with an empty address.
        if (parts.size() == 2) {
            address = parts.at(0).toString();
            // No body: the markup arrives as an invalid value.
            if (parts.at(1).typeId() == QMetaType::QString)
                DispatchPage(address, parts.at(1).toString());
        }
    } catch (...) {
        // A page that cannot be read or stored is left alone; the storing step
        // has shown its own message already.
    }
    // Reached whether or not the page was dispatched, or its reading threw, so fbusy is always
    // cleared and polling goes on.
    endInspection(address);
}

void TPortalHelper::giveUpWaiting() {
    if (!fbusy)
        return;
    // Raising the counter makes takeAnswer drop the late answer when it comes; the empty address
    // tells listeners that nothing was read.
    ++fInspection;
    endInspection({});
}

void TPortalHelper::endInspection(const QString& address) {
    fbusy = false;
    emit inspectionFinished(address);
}

void TPortalHelper::DispatchPage(const QString& address, const QString& markup) {
    if (!staton->isChecked() || !fDmodule)
        return;
    // Lowercased so the markers match whatever case the address uses; the readings marker is
    // tested first, so an address containing both goes to the readings reader.
    const QString page = address.toLower();
    if (page.contains(kReadingsMarker))
        fReadingsReader->ProcessReadingsPage(markup);
    else if (page.contains(kAgreementMarker))
        fAgreementReader->ProcessAgreementPage(markup);
}
