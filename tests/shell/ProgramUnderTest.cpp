/*
 * Drives the whole program inside a test. The constructor fills a private home and serves the
 * three portal pages from a fixture server. create() builds the logbook and then the window.
 * prepare() starts the window, waits for the logbook's prepared or startFailed signal, and only
 * then opens the test's own Database. start() also waits for the start page to be inspected. Every
 * wait is bounded by TestSupport::kHangGuardMs, so a hang comes back as false instead of a stuck
 * test. end() takes the objects down in the order window, logbook, database.
 */
#include "ProgramUnderTest.h"

#include <QAbstractItemModel>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QWebEngineView>

// The pages and the start address setting are written only after listen(), so every URL taken from
// portal.url() names a server that is already listening.
ProgramUnderTest::ProgramUnderTest(DatabaseFile databaseFile) {
    // Without the prepared file every test would still pass, only slower.
    if (databaseFile == DatabaseFile::Prepared && !home.copyPreparedDatabase())
        qFatal("the prepared database could not be copied into the test's home");
    portal.listen();
    portal.setPage(QString::fromLatin1(kStartPath), fixture(QStringLiteral("portal-start.html")));
    portal.setPage(QString::fromLatin1(kAgreementPath),
                   fixture(QStringLiteral("portal-agreement.html")));
    portal.setPage(QString::fromLatin1(kCountPath), fixture(QStringLiteral("portal-count.html")));
    writeSetting(QStringLiteral("portal/startAddress"),
                 portal.url(QString::fromLatin1(kStartPath)).toString());
}

// Delegates to end(), so a test that never calls end() still tears down in the same order.
ProgramUnderTest::~ProgramUnderTest() {
    end();
}

// The window goes first because it was built on *logbook. The test's connection goes last, after
// the program has let go of the database.
void ProgramUnderTest::end() {
    window.reset();
    logbook.reset();
    database.reset();
}

void ProgramUnderTest::writeSetting(const QString& key, const QVariant& value) const {
    TestSupport::writeSetting(home, key, value);
}

QVariant ProgramUnderTest::storedSetting(const QString& key) const {
    return TestSupport::storedSetting(home, key);
}

void ProgramUnderTest::create() {
    logbook = std::make_unique<Logbook>(home.settings());
    // Needs the logbook that was made on the line above, which is why create() builds the two in
    // this order.
    window = std::make_unique<MainWindow>(home.settings(), *logbook);
    // A page on a busy machine may answer an inspection late; it must not be
    // taken for a page that never answers.
    child<QTimer>(*window, "AnswerWait")->setInterval(TestSupport::kHangGuardMs);
}

bool ProgramUnderTest::prepare() {
    if (!window)
        create();
    // Both spies exist before window->start(), so a signal sent while start() is still running is
    // caught as well.
    QSignalSpy prepared(logbook.get(), &Logbook::prepared);
    QSignalSpy failed(logbook.get(), &Logbook::startFailed);
    window->start();
    // The loop ends once either spy holds a signal, or as soon as one wait runs out without a
    // prepared signal.
    while (prepared.isEmpty() && failed.isEmpty()) {
        if (!prepared.wait(TestSupport::kHangGuardMs))
            return false;
    }
    // Only startFailed arrived, so the start did not succeed.
    if (prepared.isEmpty())
        return false;
    // Opened only after prepared, so openExisting() finds the database the program has just made
    // ready.
    database = std::make_unique<Database>(home.settings());
    database->openExisting();
    return true;
}

bool ProgramUnderTest::start(int startDelay) {
    if (!window)
        create();
    // Set before prepare(), because prepare() calls window->start(). With the default of 10, the
    // start page is asked for 10 ms after the start.
    child<QTimer>(*window, "Timer2")->setInterval(startDelay);
    if (!prepare())
        return false;
    return waitForInspection(portal.url(QString::fromLatin1(kStartPath)).toString());
}

bool ProgramUnderTest::waitUntilIdle() {
    QSignalSpy idle(logbook.get(), &Logbook::idle);
    // Checks isWorking() before waiting, so an idle logbook returns true at once instead of
    // waiting for an idle signal that would never come.
    while (logbook->isWorking()) {
        if (!idle.wait(TestSupport::kHangGuardMs))
            return false;
    }
    return true;
}

bool ProgramUnderTest::visit(const QString& target) {
    child<QWebEngineView>(*window, "wb")->load(portal.url(target));
    // The address is the full URL text made by portal.url(). The address carried by
    // captureFinished must match it exactly.
    return waitForInspection(portal.url(target).toString());
}

bool ProgramUnderTest::waitForInspection(const QString& address) {
    QSignalSpy inspected(&window->pageMonitor(), &PageMonitor::captureFinished);
    const QDeadlineTimer deadline(TestSupport::kHangGuardMs);
    // seen counts the captureFinished signals already checked. Signals for other addresses are
    // passed over and the wait goes on, but always within the one deadline: if a first inspection
    // of another page takes 2 s, the next wait gets only what is left.
    int seen = 0;
    while (!deadline.hasExpired()) {
        // Waits only when no unchecked signal is waiting, and never longer than the time the
        // deadline has left.
        if (inspected.size() == seen && !inspected.wait(int(deadline.remainingTime())))
            return false;
        for (; seen < inspected.size(); ++seen) {
            if (address.isEmpty() || inspected.at(seen).at(0).toString() == address)
                return true;
        }
    }
    return false;
}

QStringList ProgramUnderTest::query(const QString& sql) const {
    // Needs `database`, which only prepare() sets. Only the first column of each row is read.
    QSqlQuery rows = database->connection().execute(sql);
    QStringList values;
    while (rows.next())
        values << rows.value(0).toString();
    return values;
}

int ProgramUnderTest::count(const QString& table) const {
    // Counts only rows with valid=1. The table name is pasted into the statement as text.
    return query(QStringLiteral("select count(*) from %1 where valid=1").arg(table))
        .value(0)
        .toInt();
}

QStringList ProgramUnderTest::gridColumn(const QTableView* grid, int column) {
    // Reads the model the view was given, row by row, taking each cell's display text.
    const QAbstractItemModel* model = grid->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

int ProgramUnderTest::gridRow(const QTableView* grid, int column, const QString& text) {
    // The first row whose text matches, or -1 when no row does.
    return static_cast<int>(gridColumn(grid, column).indexOf(text));
}
