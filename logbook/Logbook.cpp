/*
 * Runs the program's database work for the window. One worker thread owns the writing connection,
 * made on its first job, and runs every write, import, export, backup and restore in the order
 * asked; the window's own connection serves the grids and small lookups. A request posts its job
 * to the worker, which posts the answer back with toWindow; a promise is settled there and
 * changed() says what was written. Background work runs a turn at a time and waits for requests
 * queued meanwhile. m_pendingRequests counts both; when it falls to zero, a due backup is queued
 * or idle() is said.
 */
#include "Logbook.h"

#include "FreedAside.h"
#include "ReckoningLog.h"
#include "StoreFailure.h"
#include "StoredReckonings.h"
#include "figures/ConsumptionSummary.h"
#include "figures/PriceList.h"
#include "files/BackupFolder.h"
#include "files/BackupRestore.h"
#include "files/BackupWriter.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/RecordDataset.h"
#include "store/Settings.h"

#include <QDateTime>
#include <QMetaObject>

// m_workerContext is a plain object moved onto the worker thread: every call queued on it runs
// there, in the order queued. The window's Database is made here, on the window's thread, and the
// views read through its connection.
Logbook::Logbook(const Settings& settings, QObject* parent)
    : QObject(parent), m_workerContext(std::make_unique<QObject>()),
      m_reader(std::make_unique<Database>(settings)), m_views(m_reader->connection()),
      m_settings(settings) {
    m_worker.setObjectName(QStringLiteral("database worker"));
    m_workerContext->moveToThread(&m_worker);
    m_worker.start();
}

// The connection must be closed on the thread that opened it; the last job
// does that, after the work in flight gave up at its next statement.
Logbook::~Logbook() {
    // The stop comes first, so that jobs already queued ahead of the last one return at once
    // (runOnWorker checks it) and a running statement gives up; wait() then blocks until the
    // worker's loop has quit.
    m_stop.request();
    QMetaObject::invokeMethod(
        m_workerContext.get(),
        [this] {
            m_background.clear();
            m_pageLog.reset();
            m_writer.reset();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    m_worker.wait();
}

// A throwaway Database yields the path when no location is set; with a location the answer is
// empty.
QString Logbook::localDatabasePath(const Settings& settings) {
    return settings.databaseLocation().isEmpty() ? Database(settings).databasePath() : QString();
}

// Works on a Database of its own on the calling thread, apart from the worker and the window's
// connection.
CsvExport::Written Logbook::exportExisting(const Settings& settings, const QString& folder,
                                           const CsvFormat& format, const StopRequest& stop) {
    Database database(settings);
    database.connection().followStop(stop);
    database.openExisting();
    return CsvExport(database.connection(), format).writeTo(folder);
}

// The order matters: the database is prepared and its reckonings completed first, so the backup
// holds them in step, and the import comes only after the backup is written; when the backup
// raises, nothing is imported.
CsvImport::Outcome Logbook::importPreparing(const Settings& settings, const QString& file,
                                            CsvImport::Consent consent,
                                            Database::MissingOnServer missing,
                                            const StopRequest& stop) {
    Database database(settings);
    database.connection().followStop(stop);
    database.prepare(missing);
    ReckoningLog(database.connection()).completeAtStart();
    // As in the window: the database as it was is kept before the import.
    backUpIntoFolder(settings, database);
    return CsvImport(database, consent).importFile(file);
}

QString Logbook::dataFolder() const {
    return m_reader->dataFolder();
}

QString Logbook::databasePath() const {
    return m_reader->databasePath();
}

namespace {

// The connection's statements give way to other work while this lives.
class GivingWay {
public:
    // The condition is installed only when active, but the destructor always clears it, so none
    // outlives the step; copying is refused so it is cleared once.
    GivingWay(DatabaseConnection& connection, bool active, std::function<bool()> wanted)
        : m_connection(connection) {
        if (active)
            m_connection.giveWayWhen(std::move(wanted));
    }
    ~GivingWay() { m_connection.giveWayWhen({}); }
    GivingWay(const GivingWay&) = delete;
    GivingWay& operator=(const GivingWay&) = delete;

private:
    DatabaseConnection& m_connection;
};

} // namespace

// Queued on this object's thread, the window's, so emits and settlements posted from the worker
// reach the window in the order posted.
void Logbook::toWindow(std::function<void()> call) {
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

// Both counters rise on the window's thread before the job is queued. m_requestsWaiting falls when
// the worker picks the job up, and background turns yield while it is above zero;
// m_pendingRequests falls only in finishRequest, posted after the job whether it failed or not. A
// failure is said with failed() before the caller's own whenFailed runs.
void Logbook::request(Work work, std::function<void(Database&)> job,
                      std::function<void(const QString&)> whenFailed) {
    ++m_pendingRequests;
    ++m_requestsWaiting;
    QMetaObject::invokeMethod(
        m_workerContext.get(),
        [this, work, job = std::move(job), whenFailed = std::move(whenFailed)] {
            --m_requestsWaiting;
            const std::optional<QString> failure = runOnWorker(work, job);
            toWindow([this, failure, whenFailed] {
                if (failure) {
                    emit failed(*failure);
                    if (whenFailed)
                        whenFailed(*failure);
                }
                finishRequest();
            });
        },
        Qt::QueuedConnection);
}

namespace {

constexpr Logbook::Changes kRowsAndReckonings{Logbook::Change::Rows, Logbook::Change::Reckonings};
constexpr Logbook::Changes kEverything{Logbook::Change::Rows, Logbook::Change::Reckonings,
                                       Logbook::Change::Prices};

// A write of the household's own rows changes them, and the reckonings that
// follow from them, when it found no problem.
template <typename Outcome> Logbook::Changes rowsIfWritten(const Outcome& outcome) {
    // Serves any Outcome whose problem enum has None for success: a refused write changes nothing
    // and announces nothing.
    return outcome.problem == decltype(outcome.problem)::None ? kRowsAndReckonings
                                                              : Logbook::Changes();
}

// Shared, so the promise lives as long as the last job or callback holding it on either thread;
// started, so its future runs until settled.
template <typename Answer> std::shared_ptr<QPromise<Answer>> startedPromise() {
    auto promise = std::make_shared<QPromise<Answer>>();
    promise->start();
    return promise;
}

template <typename Answer> void settle(QPromise<Answer>& promise, Answer answer) {
    promise.addResult(std::move(answer));
    promise.finish();
}

} // namespace

// The answer comes on the window's thread, before changed() says what it
// changed: the caller's own reaction (the reading written chosen to be
// selected) is in place when the grids read their rows again.
template <typename Outcome>
void Logbook::answer(QPromise<Reply<Outcome>>& promise, const Outcome& outcome,
                     const ChangesOf<Outcome>& changes) {
    settle(promise, Reply<Outcome>::of(outcome));
    if (const Changes what = changes ? changes(outcome) : Changes())
        announceChange(what);
}

template <typename Outcome>
std::function<void(Database&)> Logbook::answering(std::shared_ptr<QPromise<Reply<Outcome>>> promise,
                                                  std::function<Outcome(Database&)> job,
                                                  ChangesOf<Outcome> changes) {
    // The outcome is computed in the capture itself, on the worker, before anything is posted: a
    // job that throws posts no answer, and the promise is then settled by the failure path alone.
    return [this, promise, job = std::move(job), changes = std::move(changes)](Database& database) {
        toWindow([this, promise, outcome = job(database), changes] {
            answer(*promise, outcome, changes);
        });
    };
}

template <typename Outcome>
QFuture<Reply<Outcome>> Logbook::ask(Work work, std::function<Outcome(Database&)> job,
                                     ChangesOf<Outcome> changes) {
    auto promise = startedPromise<Reply<Outcome>>();
    request(work, answering(promise, std::move(job), std::move(changes)),
            [promise](const QString& engineText) {
                settle(*promise, Reply<Outcome>::failed(engineText));
            });
    return promise->future();
}

// A refused backup runs whenRefused before the promise is settled, so the caller's reaction is in
// place when its future ends.
template <typename Outcome>
QFuture<Reply<Outcome>> Logbook::askAfterBackup(Work work, std::function<Outcome(Database&)> job,
                                                ChangesOf<Outcome> changes,
                                                std::function<void()> whenRefused) {
    auto promise = startedPromise<Reply<Outcome>>();
    requestAfterBackup(
        work, answering(promise, std::move(job), std::move(changes)),
        [promise](const QString& engineText) {
            settle(*promise, Reply<Outcome>::failed(engineText));
        },
        [promise, whenRefused = std::move(whenRefused)](const BackupError& why) {
            if (whenRefused)
                whenRefused();
            settle(*promise, Reply<Outcome>::refused(why));
        });
    return promise->future();
}

// Queued on the worker, so m_background is only touched there. The work counts as pending from
// now, but not as a waiting request, so it makes no background turn yield.
void Logbook::inBackground(Background background) {
    ++m_pendingRequests;
    QMetaObject::invokeMethod(
        m_workerContext.get(),
        [this, background = std::move(background)] { queueOnWorker(background); },
        Qt::QueuedConnection);
}

// Two works that each bring every reckoning in step would leave the history
// in step with the prices of the first after the first ended: the later one
// takes the place of the earlier, and answers its requests.
void Logbook::queueOnWorker(Background background) {
    // A queued reckoning work A with one request meets a new one B with one: A is erased, B
    // carries two requests, and when B ends, A's whenDone run before B's own.
    if (background.reckons) {
        for (auto queued = m_background.begin(); queued != m_background.end();) {
            if (!queued->reckons) {
                ++queued;
                continue;
            }
            background.requests += queued->requests;
            background.whenDone.insert(background.whenDone.begin(), queued->whenDone.begin(),
                                       queued->whenDone.end());
            queued = m_background.erase(queued);
        }
    }
    m_background.push_back(std::move(background));
    postBackgroundTurn();
}

// At most one turn is posted at a time; the flag is cleared when it runs.
void Logbook::postBackgroundTurn() {
    if (m_backgroundTurnPosted)
        return;
    m_backgroundTurnPosted = true;
    QMetaObject::invokeMethod(
        m_workerContext.get(), [this] { runBackgroundTurn(); }, Qt::QueuedConnection);
}

// A request queued meanwhile lies ahead of the turn posted again, in the
// worker's own queue of events: it runs first.
void Logbook::runBackgroundTurn() {
    // After a stop, turns end here and post nothing more.
    m_backgroundTurnPosted = false;
    if (m_background.empty() || m_stop.requested())
        return;
    if (m_requestsWaiting > 0) {
        postBackgroundTurn();
        return;
    }
    const StepOutcome step = runStep(m_background.front());
    if (m_stop.requested())
        return;
    // A step that gave way is done again; a step that failed ends the work even when more was
    // left.
    if (step.gaveWay || (!step.failure && step.more)) {
        postBackgroundTurn();
        return;
    }
    // The finished entry is moved into the window's call before it is popped. whenDone run only on
    // success, but every request the entry carries is finished either way, so the pending count
    // still reaches zero.
    toWindow([this, failure = step.failure, done = std::move(m_background.front())] {
        if (failure)
            emit failed(*failure);
        else
            for (const std::function<void()>& whenDone : done.whenDone)
                whenDone();
        for (int request = 0; request < done.requests; ++request)
            finishRequest();
    });
    m_background.pop_front();
    if (!m_background.empty())
        postBackgroundTurn();
}

// A reckoning step in progress gives way to a request made meanwhile: its
// transaction is rolled back at its next statement and the same step is
// done again after the request, so that nothing of it is lost or done twice.
Logbook::StepOutcome Logbook::runStep(Background& background) {
    // Only the first step of a work announces busy. Only reckoning work gives way, and not after
    // kMostTimesGivenWay yields in a row: the next try then runs to its end, so a steady flow of
    // requests cannot hold it back for ever. A step that did not give way sets the count back to
    // zero.
    const bool first = !background.started;
    background.started = true;
    const bool mayGiveWay = background.reckons && background.timesGivenWay < kMostTimesGivenWay;
    StepOutcome outcome;
    outcome.failure = runOnWorker(
        background.work,
        [this, &background, &outcome, mayGiveWay](Database& database) {
            GivingWay givingWay(database.connection(), mayGiveWay,
                                [this] { return m_requestsWaiting > 0; });
            try {
                outcome.more = background.step(database);
            } catch (const DatabaseError& error) {
                // Only the yield is swallowed; any other DatabaseError goes on to runOnWorker,
                // which turns it into the failure.
                if (!error.gaveWay())
                    throw;
                outcome.gaveWay = true;
            }
        },
        first);
    background.timesGivenWay = outcome.gaveWay ? background.timesGivenWay + 1 : 0;
    return outcome;
}

// The steps object is shared by every call of the step and made lazily on the worker; wrote is
// read by whenDone on the window's thread, hence the atomic. Each call does one step and tells
// whether more are left; the last value, true, marks the work as reckoning, which lets it merge
// and give way.
Logbook::Background Logbook::reckoningInSteps(Work work, ReckoningSteps::Scope scope,
                                              std::function<void(bool wrote)> whenDone) {
    // Made by the first step, on the worker, with the writing connection.
    auto steps = std::make_shared<std::optional<ReckoningSteps>>();
    auto wrote = std::make_shared<std::atomic<bool>>(false);
    return {work,
            [this, work, scope, steps, wrote](Database& database) {
                if (!*steps)
                    steps->emplace(database.connection(), scope, progressOf(work));
                const bool more = (*steps)->next();
                *wrote = (*steps)->wroteAnything();
                return more;
            },
            {[wrote, whenDone = std::move(whenDone)] { whenDone(*wrote); }},
            true};
}

// Their whenDone are dropped with them; the sum of their requests is handed back so that the
// caller can finish each.
int Logbook::dropReckoningWork() {
    int requests = 0;
    std::erase_if(m_background, [&requests](const Background& background) {
        if (background.reckons)
            requests += background.requests;
        return background.reckons;
    });
    return requests;
}

// Made on first use, which is on the worker, so the writing connection is opened on the thread
// that closes it in the destructor's last job.
Database& Logbook::writer() {
    if (!m_writer) {
        m_writer = std::make_unique<Database>(m_settings);
        m_writer->connection().followStop(m_stop);
    }
    return *m_writer;
}

// With a backup due, the queued backup counts as pending again, so idle() waits: when it finishes,
// this runs once more with the flag cleared and says idle().
void Logbook::finishRequest() {
    if (--m_pendingRequests > 0)
        return;
    // The session's work is done: a backup, when one is due, comes last.
    if (m_changedSinceBackup) {
        m_changedSinceBackup = false;
        if (backUpIfDue())
            return;
    }
    emit idle();
}

// The one place where a failure of work on the worker ends: it is announced,
// and a connection that no longer answers is closed, to be opened again by
// the next request.
std::optional<QString> Logbook::runOnWorker(Work work, const std::function<void(Database&)>& job,
                                            bool announce) {
    // A stop ends the job silently, whether found before it or raised during it. A connection
    // found lost earlier is reconnected before the job; when the reconnect itself raises, the flag
    // stays set and the next request tries again. Other exceptions are reported without asking the
    // connection whether it still answers.
    Database& database = writer();
    try {
        if (database.connection().stopRequested())
            return std::nullopt;
        if (announce)
            toWindow([this, work] { emit busy(work, 0, 0); });
        if (m_writerLost) {
            database.reconnect();
            m_writerLost = false;
            toWindow([this] { emit reachableAgain(); });
        }
        job(database);
        return std::nullopt;
    } catch (const DatabaseError& error) {
        if (error.isStop())
            return std::nullopt;
        loseWriterUnlessItAnswers(database);
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

// Called on the worker with each step's counts; each call posts busy(work, done, total) to the
// window.
std::function<void(int, int)> Logbook::progressOf(Work work) {
    return [this, work](int done, int total) {
        toWindow([this, work, done, total] { emit busy(work, done, total); });
    };
}

// Returns true when the connection was found not answering and was closed.
bool Logbook::loseWriterUnlessItAnswers(Database& database) {
    if (database.connection().answers())
        return false;
    database.connection().close();
    // Said once for each loss: a request that finds it still lost says no more.
    if (!m_writerLost)
        toWindow([this] { emit lost(); });
    m_writerLost = true;
    return true;
}

// Failures are handled inside the job, so runOnWorker never sees them and failed() is not said: a
// missing server database and any other start failure have signals of their own, and a stop says
// nothing. Only after success does the window open its connection, and reckoning completion is
// queued after that.
void Logbook::prepare(Database::MissingOnServer missing) {
    request(Work::Preparing, [this, missing](Database& database) {
        try {
            // The grids are read by the window's own connection only.
            database.prepare(missing);
        } catch (const DatabaseError& error) {
            if (error.isMissing())
                toWindow([this, text = error.message()] { emit serverDatabaseMissing(text); });
            else if (!error.isStop())
                toWindow([this, text = error.message()] { emit startFailed(text); });
            return;
        } catch (const std::exception& error) {
            toWindow([this, text = QString::fromUtf8(error.what())] { emit startFailed(text); });
            return;
        }
        toWindow([this] {
            openReader();
            completeReckonings();
        });
    });
}

// The window's connection is opened, and the grids read, while the worker
// waits: the engine, busy with the reckonings of a long history, would keep
// the window waiting on the file meanwhile.
void Logbook::openReader() {
    try {
        m_reader->openExisting();
        m_views.reload();
    } catch (const DatabaseError& error) {
        emit startFailed(error.message());
        return;
    }
    // Set only once the reader opened and the views loaded; readOnWindow refuses every read until
    // then.
    m_prepared = true;
    emit prepared();
}

// Reckonings an earlier version left undone are completed while the window
// already answers, a display at a time, each in its own transaction: a page
// visited meanwhile is stored between two displays.
void Logbook::completeReckonings() {
    // changed() is said only when a step wrote something.
    inBackground(reckoningInSteps(Work::Completing, ReckoningSteps::Scope::OutOfStepAtStart,
                                  [this](bool wrote) {
                                      if (wrote)
                                          announceChange(Change::Reckonings);
                                  }));
}

// Every page asked for is answered, also when the database could not be
// reached at all.
QFuture<PageLog::Outcome> Logbook::storePage(const QString& address, const QString& markup) {
    // An address PageLog does not recognise gets a future with no result, and no work is queued.
    const std::optional<PageLog::Page> page = PageLog::recognise(address);
    if (!page)
        return {};
    auto promise = startedPromise<PageLog::Outcome>();
    request(
        Work::Storing,
        [this, address, markup, promise](Database& database) {
            const std::optional<PageLog::Outcome> outcome =
                storeOnWorker(database, address, markup);
            if (!outcome)
                return;
            Changes what;
            what.setFlag(Change::Rows, outcome->result.changedRows());
            what.setFlag(Change::Reckonings, outcome->result.addedReadings > 0);
            toWindow([this, promise, outcome = *outcome, what] {
                if (what)
                    announceChange(what);
                settle(*promise, outcome);
            });
        },
        [page, promise](const QString& failure) {
            // An engine failure still answers: its text becomes a failed result for the same page.
            StoreResult result;
            const StoreFailure::Failure said = StoreFailure::ofEngineText(failure);
            result.noteFailure(said.message, said.details);
            settle(*promise, PageLog::Outcome{*page, result, {}});
        });
    return promise->future();
}

// A page is stored an item (a meter block, a contract) at a time; the meter
// blocks are committed together at the end. When the database is lost half
// way, the items left are not tried and what the page wrote is not stored:
// the next visit stores it.
std::optional<PageLog::Outcome> Logbook::storeOnWorker(Database& database, const QString& address,
                                                       const QString& markup) {
    // The page log is made once, on the worker, and kept for the pages after; writes of hand
    // readings, corrections and restores drop it, so it reads its rows afresh.
    if (!m_pageLog)
        m_pageLog.emplace(database);
    std::optional<PageLog::Job> job = m_pageLog->start(address, markup);
    if (!job)
        return std::nullopt;
    const int items = job->items();
    while (!job->done()) {
        const int failedBefore = job->outcome().result.failedItems;
        job->storeNext();
        // A stop returns without finishing the job.
        if (database.connection().stopRequested())
            return std::nullopt;
        // Only an item that failed just now leads to asking whether the connection still answers;
        // when it does not, the items left are skipped.
        if (job->outcome().result.failedItems > failedBefore && loseWriterUnlessItAnswers(database))
            break;
        toWindow([this, done = job->itemsDone(), items] { emit busy(Work::Storing, done, items); });
    }
    job->finish();
    const PageLog::Outcome outcome = job->outcome();
    return outcome;
}

// These four differ only in the TariffLog call they make; writeTariff does the rest.
QFuture<Reply<TariffLog::Problem>> Logbook::addTariff(const TariffPeriod& tariff) {
    return writeTariff([tariff](TariffLog& log) { return log.add(tariff); });
}

QFuture<Reply<TariffLog::Problem>> Logbook::changeTariff(const TariffPeriod& was,
                                                         const TariffPeriod& becomes) {
    return writeTariff([was, becomes](TariffLog& log) { return log.change(was, becomes); });
}

QFuture<Reply<TariffLog::Problem>> Logbook::startTariffFrom(const TariffPeriod& tariff) {
    return writeTariff([tariff](TariffLog& log) { return log.startFrom(tariff); });
}

QFuture<Reply<TariffLog::Problem>> Logbook::endTariff(int id, const QDate& lastDay) {
    return writeTariff([id, lastDay](TariffLog& log) { return log.end(id, lastDay); });
}

// The price is committed with every reckoning marked out of step; pricing
// them anew is background work; the price is announced, and answered, once
// it is done.
QFuture<Reply<TariffLog::Problem>>
Logbook::writeTariff(const std::function<TariffLog::Problem(TariffLog&)>& write) {
    using Answer = Reply<TariffLog::Problem>;
    auto promise = startedPromise<Answer>();
    const auto answer = [this, promise](TariffLog::Problem problem) {
        settle(*promise, Answer::of(problem));
        if (problem == TariffLog::Problem::None)
            announceChange({Change::Prices, Change::Reckonings});
    };
    request(
        Work::Pricing,
        [this, write, answer](Database& database) {
            // The tariff write leaves the repricing to the caller; repricingLeft tells whether it
            // is needed, and then the answer waits for a background work over every display. The
            // job posts inBackground before request posts its finishRequest, so the pending count
            // never passes through zero between them.
            TariffLog log(database.connection(), {}, TariffLog::Repricing::LeftToCaller);
            const TariffLog::Problem problem = write(log);
            toWindow([this, problem, answer, reprice = log.repricingLeft()] {
                if (!reprice) {
                    answer(problem);
                    return;
                }
                inBackground(reckoningInSteps(Work::Pricing, ReckoningSteps::Scope::EveryDisplay,
                                              [answer, problem](bool) { answer(problem); }));
            });
        },
        [promise](const QString& engineText) { settle(*promise, Answer::failed(engineText)); });
    return promise->future();
}

QFuture<Reply<HandReadingLog::Outcome>> Logbook::addHandReading(const HandReading& reading) {
    return writeHandReading([reading](HandReadingLog& log) { return log.add(reading); });
}

QFuture<Reply<HandReadingLog::Outcome>>
Logbook::changeHandReading(int readingId, const QDate& day, const QString& reading,
                           const HandReading::Answers& answers) {
    return writeHandReading(
        [=](HandReadingLog& log) { return log.change(readingId, day, reading, answers); });
}

QFuture<Reply<HandReadingLog::Outcome>> Logbook::removeHandReading(int readingId) {
    return writeHandReading([readingId](HandReadingLog& log) { return log.remove(readingId); });
}

// The page log's remembered rows may hold the reading changed or removed:
// it reads them afresh.
QFuture<Reply<HandReadingLog::Outcome>>
Logbook::writeHandReading(const std::function<HandReadingLog::Outcome(HandReadingLog&)>& write) {
    return ask<HandReadingLog::Outcome>(
        Work::Storing,
        [this, write](Database& database) {
            // The page log is dropped here, on the worker, the thread that uses it.
            HandReadingLog log(database);
            const HandReadingLog::Outcome outcome = write(log);
            if (outcome.problem == HandReadingLog::Problem::None)
                m_pageLog.reset();
            return outcome;
        },
        rowsIfWritten<HandReadingLog::Outcome>);
}

// Each correction is one call on ImportLog or OwnRowsLog, run by correct after a backup.
QFuture<Reply<ImportLog::TakenBack>> Logbook::takeBackImport(int importId) {
    return correct<ImportLog::TakenBack>([importId](DatabaseConnection& connection) {
        return ImportLog(connection).takeBack(importId);
    });
}

QFuture<Reply<OwnRowsLog::Outcome>> Logbook::removePoint(int pointId) {
    return correct<OwnRowsLog::Outcome>([pointId](DatabaseConnection& connection) {
        return OwnRowsLog(connection).removePoint(pointId);
    });
}

QFuture<Reply<OwnRowsLog::Outcome>> Logbook::removeMeter(int meterId) {
    return correct<OwnRowsLog::Outcome>([meterId](DatabaseConnection& connection) {
        return OwnRowsLog(connection).removeMeter(meterId);
    });
}

QFuture<Reply<OwnRowsLog::Outcome>> Logbook::moveReadings(int fromMeterId, int toMeterId) {
    return correct<OwnRowsLog::Outcome>([=](DatabaseConnection& connection) {
        return OwnRowsLog(connection).moveReadings(fromMeterId, toMeterId);
    });
}

// Each of these removes rows that only a backup brings back: one is made
// first. As with a hand reading, the page log reads its remembered rows
// afresh.
template <typename Outcome>
QFuture<Reply<Outcome>> Logbook::correct(std::function<Outcome(DatabaseConnection&)> write) {
    return askAfterBackup<Outcome>(
        Work::Storing,
        [this, write = std::move(write)](Database& database) {
            const Outcome outcome = write(database.connection());
            if (outcome.problem == decltype(outcome.problem)::None)
                m_pageLog.reset();
            return outcome;
        },
        rowsIfWritten<Outcome>);
}

QFuture<Reply<Logbook::Exported>> Logbook::exportTo(const QString& folder,
                                                    const CsvFormat& format) {
    // An ExportError is an answer carried in Exported; any other exception is the request's
    // failure.
    return ask<Exported>(Work::Exporting, [folder, format](Database& database) -> Exported {
        try {
            return CsvExport(database.connection(), format).writeTo(folder);
        } catch (const ExportError& error) {
            return error;
        }
    });
}

QFuture<Reply<CsvImport::Outcome>> Logbook::previewCsv(const QString& file,
                                                       const CsvLayout::Choices& choices) {
    // Work::Reading, yet it runs on the worker's connection, queued behind writes asked before it.
    return ask<CsvImport::Outcome>(Work::Reading, [file, choices](Database& database) {
        CsvImport import(database);
        import.chooseRegisters(choices);
        return import.preview(file);
    });
}

QFuture<Reply<CsvImport::Outcome>> Logbook::importCsv(const QString& file,
                                                      CsvImport::Consent consent,
                                                      const CsvLayout::Choices& choices) {
    return askAfterBackup<CsvImport::Outcome>(
        Work::Importing,
        [this, file, consent, choices](Database& database) {
            CsvImport import(database, consent);
            import.chooseRegisters(choices);
            return import.importFile(file, progressOf(Work::Importing));
        },
        [](const CsvImport::Outcome& outcome) {
            // Nothing is announced when the import added no reading.
            return outcome.added > 0 ? kRowsAndReckonings : Changes();
        });
}

QFuture<Reply<Logbook::Consumption>> Logbook::readConsumption(int meterId) {
    return ask<Consumption>(Work::Reading, [meterId](Database& database) {
        // kWholeHousehold asks for every point; otherwise the meter's whole point is read, since
        // the summary needs its other meters for fees, and those are dropped only after the
        // summary is made.
        const bool household = meterId == kWholeHousehold;
        std::vector<Reckoning> reckonings =
            household ? StoredReckonings::ofHousehold(database.connection())
                      : StoredReckonings::ofPointOfMeter(database.connection(), meterId);
        const ConsumptionSummary summary = ConsumptionSummary::of(
            reckonings, TariffLog::load(database.connection()), QDate::currentDate());
        ConsumptionFigures figures = household ? summary.household() : summary.ofMeter(meterId);
        // The point's other meters were read for its fees only.
        std::erase_if(reckonings, [&](const Reckoning& reckoning) {
            return !household && reckoning.display.meterId != meterId;
        });
        // Shared, not copied, and freed away from the window's thread.
        return Consumption{meterId, freedAside(std::move(reckonings)), std::move(figures)};
    });
}

QFuture<Reply<std::vector<MeterExpectations::Display>>>
Logbook::expectReadings(const QString& markup, const QDate& day) {
    // Both overloads run MeterExpectations on the worker's connection, from markup or from blocks
    // already read.
    return ask<std::vector<MeterExpectations::Display>>(
        Work::Reading, [markup, day](Database& database) {
            return MeterExpectations::ofPage(database.connection(), markup, day);
        });
}

QFuture<Reply<std::vector<MeterExpectations::Display>>>
Logbook::expectReadings(const std::vector<MeterBlock>& blocks, const QDate& day) {
    return ask<std::vector<MeterExpectations::Display>>(
        Work::Reading, [blocks, day](Database& database) {
            return MeterExpectations::ofBlocks(database.connection(), blocks, day);
        });
}

RecordDataset& Logbook::pointsView() {
    return m_views.points();
}

RecordDataset& Logbook::metersView() {
    return m_views.meters();
}

RecordDataset& Logbook::readingsView() {
    return m_views.readings();
}

// Refused, returning false, until the reader is prepared; a reader lost earlier is reconnected
// first and reachableAgain() said. A failure is said with failed(), and when the connection no
// longer answers it is closed and lost() said, so the next read reconnects.
bool Logbook::readOnWindow(const std::function<void()>& read) {
    if (!m_prepared)
        return false;
    try {
        if (m_readerLost) {
            m_reader->reconnect();
            m_readerLost = false;
            emit reachableAgain();
        }
        read();
        return true;
    } catch (const DatabaseError& error) {
        if (!m_reader->connection().answers()) {
            m_reader->connection().close();
            m_readerLost = true;
            emit lost();
        }
        emit failed(error.message());
    } catch (const std::exception& error) {
        emit failed(QString::fromUtf8(error.what()));
    }
    return false;
}

void Logbook::reloadViews() {
    readOnWindow([this] { m_views.reload(); });
}

void Logbook::showReadingsOfMeter(qlonglong meterId) {
    readOnWindow([this, meterId] { m_views.showReadingsOfMeter(meterId); });
}

void Logbook::fetchMore(RecordDataset& view) {
    readOnWindow([&view] { view.fetchMore(); });
}

// These lookups return an empty list when readOnWindow refused or failed.
std::vector<TariffPeriod> Logbook::tariffs() {
    std::vector<TariffPeriod> tariffs;
    readOnWindow([this, &tariffs] { tariffs = TariffLog::load(m_reader->connection()); });
    return tariffs;
}

QStringList Logbook::packages() {
    QStringList packages;
    readOnWindow([this, &packages] { packages = TariffLog::packages(m_reader->connection()); });
    return packages;
}

std::vector<HandReadingLog::Display> Logbook::displaysOf(int meterId) {
    std::vector<HandReadingLog::Display> displays;
    readOnWindow([this, &displays, meterId] {
        displays = HandReadingLog::displaysOf(m_reader->connection(), meterId);
    });
    return displays;
}

std::vector<ImportLog::Import> Logbook::imports() {
    std::vector<ImportLog::Import> found;
    readOnWindow([this, &found] { found = ImportLog::imports(m_reader->connection()); });
    return found;
}

std::vector<MeterPlace> Logbook::meterPlaces() {
    std::vector<MeterPlace> places;
    readOnWindow([this, &places] { places = MeterPlace::allStored(m_reader->connection()); });
    return places;
}

QString Logbook::backupFolder() const {
    return m_settings.backupFolder(dataFolder());
}

// Returns true only when a backup was queued; backups dated after now are reported whatever the
// answer. The backup is background work that does not reckon: it never gives way mid-step, but its
// turn still waits behind requests.
bool Logbook::backUpIfDue() {
    if (!m_prepared)
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const BackupFolder folder(backupFolder());
    sayFutureBackups(folder.survey(now).fromTheFuture);
    if (!folder.isDue(now, m_settings.backupIntervalDays()))
        return false;
    // A backup the program makes on its own waits for the household's requests.
    inBackground({Work::BackingUp,
                  [this](Database& database) {
                      backUpOnWorker(database);
                      return false;
                  },
                  {},
                  false});
    return true;
}

// Reckonings alone are made again from the rows and prices a backup holds:
// their change makes no backup due.
void Logbook::announceChange(Changes what) {
    if (what & (Change::Rows | Change::Prices))
        m_changedSinceBackup = true;
    emit changed(what);
}

// Each such file is said once in the life of this object.
void Logbook::sayFutureBackups(const QStringList& files) {
    for (const QString& file : files) {
        if (m_futureBackupsSaid.contains(file))
            continue;
        m_futureBackupsSaid << file;
        emit futureBackupFound(file);
    }
}

// A backup the household asks for is a request and runs in turn with the others, not behind them.
void Logbook::backUpNow() {
    request(Work::BackingUp, [this](Database& database) { backUpOnWorker(database); });
}

void Logbook::backUpOnWorker(Database& database) {
    // Old backups are pruned only after a new one was written.
    std::variant<QString, BackupError> written = writeBackup(database);
    if (const auto* error = std::get_if<BackupError>(&written)) {
        toWindow([this, error = *error] { emit backupFailed(error); });
        return;
    }
    const QStringList removed = removeBackupsBeyondKept(database);
    toWindow(
        [this, file = std::get<QString>(written), removed] { emit backupMade(file, removed); });
}

QString Logbook::backUpIntoFolder(const Settings& settings, Database& database) {
    // The name is a free one for the present time in the settings' backup folder; being static, it
    // serves the import at start without a Logbook.
    const QString file = BackupFolder(settings.backupFolder(database.dataFolder()))
                             .freeNameFor(QDateTime::currentDateTime());
    BackupWriter(settings, database.connection(), database.databasePath()).write(file);
    return file;
}

// Only BackupError becomes a value; other exceptions go on to the request's failure.
std::variant<QString, BackupError> Logbook::writeBackup(Database& database) {
    try {
        return backUpIntoFolder(m_settings, database);
    } catch (const BackupError& error) {
        return error;
    }
}

QStringList Logbook::removeBackupsBeyondKept(const Database& database) const {
    return BackupFolder(m_settings.backupFolder(database.dataFolder()))
        .keepNewest(m_settings.backupKeep(), QDateTime::currentDateTime());
}

void Logbook::requestAfterBackup(Work work, std::function<void(Database&)> job,
                                 std::function<void(const QString&)> whenFailed,
                                 std::function<void(const BackupError&)> whenRefused) {
    request(
        work,
        [this, work, job = std::move(job),
         whenRefused = std::move(whenRefused)](Database& database) {
            // The backup comes first; when it is refused, the job never runs, changeRefused and
            // whenRefused are said, and the request ends without failure. Pruning follows the job,
            // so a job that raises leaves the old backups as they were.
            toWindow([this] { emit busy(Work::BackingUp, 0, 0); });
            std::variant<QString, BackupError> written = writeBackup(database);
            if (const auto* error = std::get_if<BackupError>(&written)) {
                toWindow([this, work, error = *error, whenRefused] {
                    emit changeRefused(work, error);
                    whenRefused(error);
                });
                return;
            }
            toWindow([this, work, file = std::get<QString>(written)] {
                // No removed files are named here: pruning comes after the job, and its list is
                // not reported.
                emit backupMade(file, {});
                emit busy(work, 0, 0);
            });
            job(database);
            removeBackupsBeyondKept(database);
        },
        std::move(whenFailed));
}

// The window's connection is closed here, on its own thread, and the grids
// keep the rows they hold until it is open again.
QFuture<Reply<Logbook::Restored>> Logbook::restoreFrom(const QString& backupFile) {
    // m_prepared is cleared so that every window read is refused until reopenReader; when the
    // backup is refused, the restore never ran and the reader is opened again at once. Success
    // announces every kind of change.
    m_prepared = false;
    m_reader->connection().close();
    return askAfterBackup<Restored>(
        Work::Restoring,
        [this, backupFile](Database& database) { return restoreOnWorker(database, backupFile); },
        [](const Restored& restored) {
            return std::holds_alternative<QString>(restored) ? kEverything : Changes();
        },
        [this] { reopenReader(); });
}

// Reckoning work under way belongs to the database restored over: it goes,
// and the restored one is completed in its place.
Logbook::Restored Logbook::restoreOnWorker(Database& database, const QString& backupFile) {
    m_pageLog.reset();
    // The writing connection is closed before the file is replaced.
    database.connection().close();
    std::optional<BackupError> refusal;
    QString keptAs;
    try {
        keptAs =
            BackupRestore(m_settings, database.databasePath(), database.connection().stopRequest())
                .restore(backupFile);
    } catch (const BackupError& error) {
        refusal = error;
    }
    // Whatever the outcome, a database is opened again: the restored one, or
    // the one left as it was.
    database.prepare();
    // The requests of the dropped work are finished on the window, and a completion is queued for
    // the restored database only when reckoning work was dropped; it is queued before those
    // requests are finished, so the pending count does not touch zero between.
    const int reckoningRequests = dropReckoningWork();
    toWindow([this, reckoningRequests] {
        reopenReader();
        if (reckoningRequests > 0)
            completeReckonings();
        for (int request = 0; request < reckoningRequests; ++request)
            finishRequest();
    });
    if (refusal)
        return *refusal;
    return keptAs;
}

// Unlike openReader, a failure says failed() rather than startFailed(), prepared() is not said,
// and the result tells whether the reader is open.
bool Logbook::reopenReader() {
    try {
        m_reader->openExisting();
        m_views.reload();
    } catch (const DatabaseError& error) {
        emit failed(error.message());
        return false;
    }
    m_prepared = true;
    return true;
}
