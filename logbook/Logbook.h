#pragma once

#include "CsvExport.h"
#include "CsvImport.h"
#include "GridViews.h"
#include "HandReading.h"
#include "HandReadingLog.h"
#include "ImportLog.h"
#include "MeterExpectations.h"
#include "MeterPlace.h"
#include "OwnRowsLog.h"
#include "PageLog.h"
#include "ReckoningSteps.h"
#include "Reply.h"
#include "TariffLog.h"
#include "figures/ConsumptionFigures.h"
#include "figures/Reckoning.h"
#include "figures/SharedReckonings.h"
#include "figures/TariffPeriod.h"
#include "files/BackupError.h"
#include "files/CsvFormat.h"
#include "files/ExportError.h"
#include "store/Database.h"
#include "store/StopRequest.h"

#include <QDate>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class Database;
class DatabaseConnection;
class DatabaseError;
class RecordDataset;
class Settings;

// The one door to the household's database for the window.
//
// Two connections, each opened, used and closed on its own thread. The
// worker thread owns the writing one: preparing the database at start
// (schema, upgrades, unique keys), storing portal pages, changing prices,
// computing a meter's reckonings for the consumption tab and exporting run
// there, one request after the other in the order they were made. Work the
// program does on its own (completing the reckonings an earlier version left
// undone, pricing every reckoning anew after a price change, the backup made
// when one is due) runs there too, in steps that each leave the history
// whole, and steps aside between two steps for any request the household
// makes meanwhile; a reckoning step in hand is rolled back for it and done
// again after. The window's thread owns a reading one for the grids,
// which read a page of rows at a time and never wait on anything longer.
//
// Requests return at once, with a future of their answer; what the program
// does on its own, and what the database's state became, come as signals on
// the window's thread. A failure is an answer too (the engine's words), and
// failed() says it for the window; never an exception: a lost database is a
// state the window shows, and the next request connects again. Ending the
// program stops the work in flight at its next statement; its transaction is
// rolled back and done again later.
class Logbook : public QObject {
    Q_OBJECT
public:
    // What a request does, for progress reports.
    enum class Work {
        Preparing,
        Completing,
        Storing,
        Pricing,
        Exporting,
        Reading,
        BackingUp,
        Restoring,
        Importing
    };
    Q_ENUM(Work)

    // What a committed write changed, for those that show it.
    enum class Change {
        // Consumption points and meters, and the readings of these meters.
        Rows = 0x1,
        Reckonings = 0x2,
        Prices = 0x4
    };
    Q_DECLARE_FLAGS(Changes, Change)
    Q_FLAG(Changes)

    explicit Logbook(const Settings& settings, QObject* parent = nullptr);
    // Stops the work in flight and waits for the worker to end.
    ~Logbook() override;
    Logbook(const Logbook&) = delete;
    Logbook& operator=(const Logbook&) = delete;

    QString dataFolder() const;
    QString databasePath() const;

    // For work without a window: the file the embedded database lives in,
    // none when the settings name a server.
    static QString localDatabasePath(const Settings& settings);
    // Exports the database as it is, at once: it is never created, upgraded
    // or written. Raises DatabaseError (no database included) and ExportError;
    // a stop requested raises the DatabaseError of a stop, and no file of the
    // export takes its name.
    static CsvExport::Written exportExisting(const Settings& settings, const QString& folder,
                                             const CsvFormat& format, const StopRequest& stop = {});
    // Creates the database as the first start does (one on a server only as
    // `missing` allows), or brings it up to date, makes a checked backup of
    // it, and imports the file into it, at once. Raises DatabaseError, and
    // BackupError when the backup failed (nothing is imported then); a stop
    // requested raises the DatabaseError of a stop, and nothing of the file
    // is stored.
    static CsvImport::Outcome importPreparing(const Settings& settings, const QString& file,
                                              CsvImport::Consent consent,
                                              Database::MissingOnServer missing,
                                              const StopRequest& stop = {});
    // Writes a checked backup of the open database into the settings'
    // backup folder under a name no file has, at once; returns its file.
    // Raises BackupError.
    static QString backUpIntoFolder(const Settings& settings, Database& database);
    // Whether prepare() succeeded: the grids' views can be read.
    bool isPrepared() const { return m_prepared; }
    // Whether the worker is busy with a request or has some waiting.
    bool isWorking() const { return m_pendingRequests > 0; }

    // Finds or creates the database and brings it up to date: prepared() or
    // startFailed(), or serverDatabaseMissing() where the server holds none
    // and `missing` does not allow one to be made; then reckonings an
    // earlier version left undone are completed (busy() while that lasts,
    // changed() after).
    void prepare(Database::MissingOnServer missing = Database::MissingOnServer::Refuse);

    // Each request below answers with a future, finished on the window's
    // thread; a caller continues it on its own context: future.then(this,
    // ...). The future is cancelled when the program ends first. A write's
    // answer comes just before changed() says what it changed (a page's just
    // after), so that the caller's own reaction is in place when the grids
    // read their rows again.

    // Stores the page when its address names one of the portal's pages (an
    // empty future otherwise); a database that could not be reached is in
    // the outcome.
    QFuture<PageLog::Outcome> storePage(const QString& address, const QString& markup);
    // A price added, changed or ended, with every reckoning's cost brought in
    // step: the problem found, or none.
    QFuture<Reply<TariffLog::Problem>> addTariff(const TariffPeriod& tariff);
    // Only while the row still holds what `was` holds (ChangedMeanwhile otherwise).
    QFuture<Reply<TariffLog::Problem>> changeTariff(const TariffPeriod& was,
                                                    const TariffPeriod& becomes);
    QFuture<Reply<TariffLog::Problem>> endTariff(int id, const QDate& lastDay);
    // The price of the tariff's package and type that covers its first day
    // ends the day before, and the tariff is added, both or neither.
    QFuture<Reply<TariffLog::Problem>> startTariffFrom(const TariffPeriod& tariff);
    // The workbook and the spreadsheet files, written into the folder; or
    // the file that could not be written.
    using Exported = std::variant<CsvExport::Written, ExportError>;
    QFuture<Reply<Exported>> exportTo(const QString& folder, const CsvFormat& format);
    // Readings from a spreadsheet file, all or none, after a backup of the
    // database as it is: what was stored, why the file was refused, or what
    // it waits for the user's word on (CsvImport::Consent).
    QFuture<Reply<CsvImport::Outcome>>
    importCsv(const QString& file, CsvImport::Consent consent = CsvImport::Consent::Ask,
              const CsvLayout::Choices& choices = {});
    // The file checked as importCsv() would, with the registers chosen for
    // columns; nothing is stored.
    QFuture<Reply<CsvImport::Outcome>> previewCsv(const QString& file,
                                                  const CsvLayout::Choices& choices = {});
    // The reckonings of one meter, or with kWholeHousehold those of every
    // meter together, with its months, years and forecast as
    // ConsumptionSummary reckons them today.
    static constexpr int kWholeHousehold = -1;
    struct Consumption {
        int meterId = 0;
        SharedReckonings reckonings;
        ConsumptionFigures figures;
    };
    QFuture<Reply<Consumption>> readConsumption(int meterId);
    // The reading each display of the meters the meter-reading page's markup
    // shows should have on the day.
    QFuture<Reply<std::vector<MeterExpectations::Display>>> expectReadings(const QString& markup,
                                                                           const QDate& day);
    // The same for the meter blocks a stored page was read into
    // (PageLog::Outcome::meterBlocks), so that a visit reads its page once.
    QFuture<Reply<std::vector<MeterExpectations::Display>>>
    expectReadings(const std::vector<MeterBlock>& blocks, const QDate& day);

    // A reading typed by the household, a change of one of its own readings
    // (its day and value) or its removal, each in one transaction with the
    // reckonings that follow from it.
    QFuture<Reply<HandReadingLog::Outcome>> addHandReading(const HandReading& reading);
    QFuture<Reply<HandReadingLog::Outcome>> changeHandReading(int readingId, const QDate& day,
                                                              const QString& reading,
                                                              const HandReading::Answers& answers);
    QFuture<Reply<HandReadingLog::Outcome>> removeHandReading(int readingId);
    // The displays of a stored meter, for choosing one; empty after a
    // failure, which failed() announces.
    std::vector<HandReadingLog::Display> displaysOf(int meterId);

    // The household's mistakes mended, each after a backup of the database
    // as it is (see requestAfterBackup) and in one transaction with the
    // reckonings that follow from it: an import taken back, a point or meter
    // of its own readings removed, or a meter's readings moved to another.
    QFuture<Reply<ImportLog::TakenBack>> takeBackImport(int importId);
    QFuture<Reply<OwnRowsLog::Outcome>> removePoint(int pointId);
    QFuture<Reply<OwnRowsLog::Outcome>> removeMeter(int meterId);
    QFuture<Reply<OwnRowsLog::Outcome>> moveReadings(int fromMeterId, int toMeterId);
    // The imports kept, newest first; empty after a failure, which failed()
    // announces.
    std::vector<ImportLog::Import> imports();

    // The grids' views, on the window's thread. Reading them again raises
    // nothing: a failure is announced by failed() and the views stay as they
    // were.
    RecordDataset& pointsView();
    RecordDataset& metersView();
    RecordDataset& readingsView();
    void reloadViews();
    void showReadingsOfMeter(qlonglong meterId);
    // Reads the next page of a view read a page at a time.
    void fetchMore(RecordDataset& view);
    // The stored prices and the packages to choose from: small tables read
    // on the window's thread; empty after a failure, which failed() announces.
    std::vector<TariffPeriod> tariffs();
    QStringList packages();
    // The stored meters with their points, for choosing one; empty after a
    // failure, which failed() announces.
    std::vector<MeterPlace> meterPlaces();

    // Backups. A backup goes into the settings' backup folder under a name of
    // its own (BackupFolder), is checked, and only the newest backups are
    // kept: backupMade() or backupFailed(). Every change of rows or prices
    // (changed()) makes a backup due; after the session's work one is made
    // on its own when the newest backup is old enough. A backup that claims to be made after now is
    // not counted, and futureBackupFound() names it once.
    void backUpNow();
    // Whether a backup was due and has been asked for.
    bool backUpIfDue();
    // Puts the backup in the database's place, after a backup of the
    // database as it is (see requestAfterBackup): both connections are
    // closed first, and the database (the restored one, or the one kept
    // after a refusal) is opened again after; the grids keep the rows they
    // show until then. The outcome names the database as it was before
    // (none where there was none), or says why the backup was not restored.
    using Restored = std::variant<QString, BackupError>;
    QFuture<Reply<Restored>> restoreFrom(const QString& backupFile);
    QString backupFolder() const;

signals:
    void prepared();
    void startFailed(const QString& engineText);
    // The server holds no database where the settings say; nothing was
    // created. prepare() may be asked again, to create it.
    void serverDatabaseMissing(const QString& engineText);
    // Work under way: what it is and how far (total 0: unknown).
    void busy(Logbook::Work work, int done, int total);
    // Nothing is running or waiting any more.
    void idle();
    // A write was committed: what it changed.
    void changed(Logbook::Changes what);
    // file is the new backup; removed the older ones no longer kept (none
    // for a backup made before a change: they go once the change is made).
    void backupMade(const QString& file, const QStringList& removed);
    void backupFailed(const BackupError& error);
    // A change (an import, a removal, a restore) was not made because the
    // backup that goes before it failed.
    void changeRefused(Logbook::Work work, const BackupError& error);
    // A file in the backup folder is a backup made after now by its own
    // account: it is neither counted nor removed. Said once for each file.
    void futureBackupFound(const QString& file);
    // A request or a read failed in the engine; engineText is its own words.
    void failed(const QString& engineText);
    // The database no longer answers (a server that went away); the next
    // request or read connects again.
    void lost();
    // The database can be reached again after it was lost.
    void reachableAgain();

private:
    // Work the program does on its own, a step per turn of the worker.
    struct Background {
        Work work;
        // Does one step; true while more remain.
        std::function<bool(Database&)> step;
        // On the window's thread once the last step succeeded.
        std::vector<std::function<void()>> whenDone;
        // Brings every reckoning in step: a later such work takes its place.
        bool reckons = false;
        // Requests it answers: more than one once it took another's place.
        int requests = 1;
        bool started = false;
        // Times in a row the step in progress gave way to a request.
        int timesGivenWay = 0;
    };
    // A reckoning step gives way to a request at its next statement, and is
    // done again whole after it; one that gave way this often runs to its
    // end, so that requests made one after the other cannot hold it back
    // for ever.
    static constexpr int kMostTimesGivenWay = 2;

    // Runs the job on the worker after those asked for before it, and before
    // the next step of background work. The job gets the open writing
    // database; a failure in it is announced, and handed to whenFailed on the
    // window's thread.
    void request(Work work, std::function<void(Database&)> job,
                 std::function<void(const QString&)> whenFailed = {});
    // What an outcome changed in the database.
    template <typename Outcome> using ChangesOf = std::function<Changes(const Outcome&)>;
    // A request answered with what the job returns, or with the engine's
    // words when it failed; changed() follows the answer with what changed.
    template <typename Outcome>
    QFuture<Reply<Outcome>> ask(Work work, std::function<Outcome(Database&)> job,
                                ChangesOf<Outcome> changes = {});
    // The same for a change that goes only after a backup (requestAfterBackup).
    template <typename Outcome>
    QFuture<Reply<Outcome>> askAfterBackup(Work work, std::function<Outcome(Database&)> job,
                                           ChangesOf<Outcome> changes,
                                           std::function<void()> whenRefused = {});
    template <typename Outcome>
    std::function<void(Database&)> answering(std::shared_ptr<QPromise<Reply<Outcome>>> promise,
                                             std::function<Outcome(Database&)> job,
                                             ChangesOf<Outcome> changes);
    template <typename Outcome>
    void answer(QPromise<Reply<Outcome>>& promise, const Outcome& outcome,
                const ChangesOf<Outcome>& changes);
    // Queues background work after that queued before it; a failure in a
    // step is announced and ends it.
    void inBackground(Background background);
    // On the worker.
    void queueOnWorker(Background background);
    void postBackgroundTurn();
    // Runs the next step of background work, unless a request waits: then
    // the turn comes again after it.
    void runBackgroundTurn();
    struct StepOutcome {
        std::optional<QString> failure;
        bool more = false;
        // Rolled back for a request: the same step comes again.
        bool gaveWay = false;
    };
    StepOutcome runStep(Background& background);
    // Background work that brings the reckonings in step in ReckoningSteps,
    // with `whenDone` after the last step.
    Background reckoningInSteps(Work work, ReckoningSteps::Scope scope,
                                std::function<void(bool wrote)> whenDone);
    // Drops the reckoning work queued (of a database restored over); returns
    // the requests it answered.
    int dropReckoningWork();
    // The writing database, made on the worker the first time it is needed.
    Database& writer();
    // The engine's words when the job failed; nothing when it succeeded or
    // was stopped. `announce` says busy() first.
    std::optional<QString> runOnWorker(Work work, const std::function<void(Database&)>& job,
                                       bool announce = true);
    // Runs on the window's thread, unless the logbook has gone by then.
    void toWindow(std::function<void()> call);
    // For the worker: tells the window how far long work has come.
    std::function<void(int done, int total)> progressOf(Work work);
    void finishRequest();
    QFuture<Reply<TariffLog::Problem>>
    writeTariff(const std::function<TariffLog::Problem(TariffLog&)>& write);
    // Runs a read on the window's thread; false when it failed (announced).
    bool readOnWindow(const std::function<void()>& read);
    void openReader();
    // Opens the window's connection again after a restore; a failure is
    // announced by failed().
    bool reopenReader();
    void completeReckonings();
    // Closes the writing connection when it no longer answers; true then.
    bool loseWriterUnlessItAnswers(Database& database);
    // The outcome; none when the work was stopped.
    std::optional<PageLog::Outcome> storeOnWorker(Database& database, const QString& address,
                                                  const QString& markup);
    // For a change that cannot be taken back without a backup: the job runs
    // on the worker after a backup of the database as it is has been made
    // and checked (backupMade()). When that backup fails the job does not
    // run: changeRefused(work, why), then whenRefused(why), on the window's
    // thread. Backups beyond those kept are removed after the job, so that a
    // restore never loses the backup it restores from.
    void requestAfterBackup(Work work, std::function<void(Database&)> job,
                            std::function<void(const QString&)> whenFailed,
                            std::function<void(const BackupError&)> whenRefused);
    // Writes a checked backup into the backup folder: its file, or why not.
    std::variant<QString, BackupError> writeBackup(Database& database);
    void backUpOnWorker(Database& database);
    // Removes the backups beyond the newest kept beside the database;
    // returns them.
    QStringList removeBackupsBeyondKept(const Database& database) const;
    // The one place a committed write is announced from: a change of rows or
    // prices makes a backup due here, so that no kind of write can forget it.
    void announceChange(Changes what);
    void sayFutureBackups(const QStringList& files);
    Restored restoreOnWorker(Database& database, const QString& backupFile);
    QFuture<Reply<HandReadingLog::Outcome>>
    writeHandReading(const std::function<HandReadingLog::Outcome(HandReadingLog&)>& write);
    // Mends a mistake on the worker; changed() says it when it changed something.
    template <typename Outcome>
    QFuture<Reply<Outcome>> correct(std::function<Outcome(DatabaseConnection&)> write);

    // Lives on the worker thread; requests are run in its context.
    std::unique_ptr<QObject> m_workerContext;
    QThread m_worker;
    // Made on the window's thread, followed by the writing connection: ending
    // the program stops the work in flight at its next statement.
    StopRequest m_stop;
    // Requests queued for the worker that it has not begun: background work
    // waits for them.
    std::atomic<int> m_requestsWaiting = 0;
    // Used on the worker thread only.
    std::unique_ptr<Database> m_writer;
    std::optional<PageLog> m_pageLog;
    bool m_writerLost = false;
    std::deque<Background> m_background;
    bool m_backgroundTurnPosted = false;
    // Used on the window's thread only.
    std::unique_ptr<Database> m_reader;
    GridViews m_views;
    bool m_readerLost = false;
    bool m_prepared = false;
    int m_pendingRequests = 0;
    // The data changed since the last backup was considered.
    bool m_changedSinceBackup = false;
    // Backups made after now by their own account, said once.
    QStringList m_futureBackupsSaid;
    const Settings& m_settings;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Logbook::Changes)
