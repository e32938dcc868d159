#pragma once

#include "GridColumn.h"
#include "readers/ReaderHost.h"
#include "store/AppSettings.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class AgreementReader;
class DatasetTableModel;
class ReadingsReader;
class RecordDataset;
class Tdmodule;
class QCheckBox;
class QFrame;
class QLabel;
class QStatusBar;
class QTabWidget;
class QTableView;
class QTimer;
class QWebEngineProfile;
class QWebEngineView;

// The program's one window: the portal in an embedded browser on the first
// tab, what has been logged from it on the second, and the monitor that reads
// every portal page the browser shows while the user allows it.
class TPortalHelper : public QWidget, public ReaderHost {
    Q_OBJECT
public:
    static constexpr int kPollInterval = 20000;
    static constexpr int kStartDelay = 3000;
    // How long an inspection waits for the page to answer before it gives up.
    static constexpr int kAnswerWait = 10000;

    explicit TPortalHelper(QWidget* parent = nullptr);
    ~TPortalHelper() override;
    TPortalHelper(const TPortalHelper&) = delete;
    TPortalHelper& operator=(const TPortalHelper&) = delete;

    // The data module comes to life after the window; from now on the grids
    // show its views and the readers write through it.
    void setDataModule(Tdmodule& dmodule);

    void ReloadViews() override;
    void ShowMessage(const QString& text) override;

    // Reads the address and body markup of the page the browser shows and
    // hands them to DispatchPage, unless an inspection is still running.
    void InspectDocument();
    // Hands the markup to the reader the address calls for, if the user allows
    // logging at this moment.
    void DispatchPage(const QString& address, const QString& markup);
    bool inspecting() const { return fbusy; }

    void Timer1Timer();
    void Timer2Timer();
    void wbDocumentComplete(bool ok);
    void statonClick();
    void Label1DblClick();

    // The window's controls, owned by the window.
    QTabWidget* AdvSmoothTabPager1 = nullptr;
    QWidget* fp1 = nullptr;
    QFrame* AdvSmoothPanel1 = nullptr;
    QCheckBox* staton = nullptr;
    QFrame* Panel1 = nullptr;
    QWebEngineView* wb = nullptr;
    QLabel* AdvSmoothLabel3 = nullptr;
    QLabel* Label1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QWidget* fp2 = nullptr;
    QFrame* AdvSmoothPanel2 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* AdvSmoothLabel1 = nullptr;
    QTableView* DBGrid2 = nullptr;
    QLabel* AdvSmoothLabel2 = nullptr;
    QTableView* DBGrid3 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    // Ends an inspection whose answer does not come within kAnswerWait.
    QTimer* AnswerWait = nullptr;

signals:
    // An inspection has ended, however it ended; address is the page's address
    // as read, empty when none could be read.
    void inspectionFinished(const QString& address);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFirstPage();
    void buildSecondPage();
    void buildBrowser();
    void applyLook();
    void startTimers();
    void bindGrid(QTableView* grid, RecordDataset& dataset, std::vector<GridColumn> columns);

    void FormShow();
    void FormClose();
    void failStart(const QString& message);
    void loadConsent();
    bool BrowserWndProc(QEvent* event);
    void takeAnswer(unsigned inspection, const QVariant& answer);
    void giveUpWaiting();
    void endInspection(const QString& address);

    AppSettings fSettings;
    Tdmodule* fDmodule = nullptr;
    std::unique_ptr<AgreementReader> fAgreementReader;
    std::unique_ptr<ReadingsReader> fReadingsReader;
    std::unique_ptr<QWebEngineProfile> fProfile;

    bool fbusy = false;
    bool fProgrammaticApplicationClose = false;
    bool fShown = false;
    bool fShowsFailedLoad = false;
    unsigned fInspection = 0; // numbers the inspections, so that a late answer is known
};
