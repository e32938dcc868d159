// The logbook over a database on a server that goes away under a running
// program and comes back: a lost server is a state, and storing goes on by
// itself once it answers again, with nothing stored twice or lost.
#include "Answer.h"
#include "PrivateFirebirdServer.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/Logbook.h"
#include "store/Database.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace {

const QString kCountAddress = QStringLiteral("https://portal.example/et/electricity/count");

int countOf(const TempHome& home, const QString& table) {
    Database database(home.settings());
    database.openExisting();
    QSqlQuery rows = database.connection().execute(QStringLiteral("select count(*) from ") + table);
    return rows.next() ? rows.value(0).toInt() : -1;
}

PageLog::Outcome storeAndWait(Logbook& logbook, const QString& markup) {
    return TestSupport::answerOf(logbook.storePage(kCountAddress, markup))
        .value_or(PageLog::Outcome{PageLog::Page::Readings, {}, {}});
}

} // namespace

class ServerLogbookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void storingGoesOnWhenTheServerIsBack();

private:
    PrivateFirebirdServer m_server;
};

void ServerLogbookTest::initTestCase() {
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
}

void ServerLogbookTest::storingGoesOnWhenTheServerIsBack() {
    TempHome home;
    const PrivateFirebirdServer::Login household = PrivateFirebirdServer::household();
    TestSupport::writeSetting(home, "database/user", household.user);
    TestSupport::writeSetting(home, "database/password", household.password);
    TestSupport::writeSetting(home, "database/location",
                              m_server.location(m_server.dataFolder() + "/comes-back.fdb"));
    Logbook logbook(home.settings());
    QSignalSpy prepared(&logbook, &Logbook::prepared);
    logbook.prepare(Database::MissingOnServer::Create);
    QVERIFY(prepared.wait(TestSupport::kHangGuardMs));
    const QString page = QString::fromUtf8(TestSupport::fixture("portal-count.html"));

    m_server.stop();
    QSignalSpy lost(&logbook, &Logbook::lost);
    QSignalSpy back(&logbook, &Logbook::reachableAgain);
    const PageLog::Outcome whileAway = storeAndWait(logbook, page);
    QVERIFY(whileAway.result.failed());
    QCOMPARE(whileAway.result.addedReadings, 0);
    QCOMPARE(lost.size(), 1);
    // Reads for the grids fail too, and say so instead of raising.
    QSignalSpy failed(&logbook, &Logbook::failed);
    logbook.reloadViews();
    QVERIFY(!failed.isEmpty());

    QVERIFY2(m_server.resume(), qPrintable(m_server.error()));
    // The next poll stores the page, without a restart.
    const PageLog::Outcome afterwards = storeAndWait(logbook, page);
    QVERIFY2(!afterwards.result.failed(), qPrintable(afterwards.result.failure.value_or("")));
    QVERIFY(afterwards.result.addedReadings > 0);
    QCOMPARE(back.size(), 1);
    const int readings = countOf(home, "readings");
    QCOMPARE(readings, afterwards.result.addedReadings);

    // Read again, it adds nothing: stored once.
    const PageLog::Outcome again = storeAndWait(logbook, page);
    QVERIFY(!again.result.failed());
    QCOMPARE(again.result.addedReadings, 0);
    QCOMPARE(countOf(home, "readings"), readings);
    logbook.reloadViews();
    QVERIFY(logbook.pointsView().recordCount() > 0);
}

QTEST_GUILESS_MAIN(ServerLogbookTest)
#include "tst_serverlogbook.moc"
