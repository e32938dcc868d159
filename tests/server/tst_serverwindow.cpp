// The window over a database on a server of the test's own: while the
// server cannot be reached the line under the tabs says so, and that the
// program tries again, until the server answers; a database the server does
// not hold (a disk not mounted there) is made only when the user says so.
#include "Answer.h"
#include "PrivateFirebirdServer.h"
#include "ProgramUnderTest.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

const QString kCountAddress = QStringLiteral("https://portal.example/et/electricity/count");
const QString kLostText = QStringLiteral(
    "Andmebaasiga ei saa ühendust. Proovin uuesti järgmise lehekülje juures; midagi ei lähe "
    "kaotsi.");

void useServer(const ProgramUnderTest& program, const QString& location) {
    const PrivateFirebirdServer::Login household = PrivateFirebirdServer::household();
    program.writeSetting(QStringLiteral("database/user"), household.user);
    program.writeSetting(QStringLiteral("database/password"), household.password);
    program.writeSetting(QStringLiteral("database/location"), location);
}

bool storeAndWait(Logbook& logbook) {
    return TestSupport::answerOf(
               logbook.storePage(kCountAddress,
                                 QString::fromUtf8(TestSupport::fixture("portal-count.html"))))
        .has_value();
}

// Closes each message box the window shows (a page that could not be
// stored), so that none waits for a hand.
class BoxCloser : public QObject {
public:
    BoxCloser() {
        connect(&m_timer, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

} // namespace

class ServerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void statusSaysTheServerIsAwayUntilItIsBack();
    void missingDatabaseIsMadeOnlyWhenTheUserSaysSo_data();
    void missingDatabaseIsMadeOnlyWhenTheUserSaysSo();

private:
    PrivateFirebirdServer m_server;
};

void ServerWindowTest::initTestCase() {
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
}

void ServerWindowTest::statusSaysTheServerIsAwayUntilItIsBack() {
    ProgramUnderTest program(ProgramUnderTest::DatabaseFile::None);
    useServer(program, m_server.location(m_server.dataFolder() + "/away.fdb"));
    Database(program.home.settings()).prepare(Database::MissingOnServer::Create);
    QVERIFY(program.prepare());
    program.database.reset();
    const BoxCloser closer;
    const QLabel* line = child<QLabel>(*program.window, "workText");

    m_server.stop();
    // The worker finds it lost, then fails again at its next request; the
    // window's own reads fail as well.
    QVERIFY(storeAndWait(*program.logbook));
    QVERIFY(storeAndWait(*program.logbook));
    program.logbook->reloadViews();
    QVERIFY(program.waitUntilIdle());
    QCOMPARE(line->text(), kLostText);
    QVERIFY(line->isVisibleTo(program.window.get()));

    QVERIFY2(m_server.resume(), qPrintable(m_server.error()));
    QVERIFY(storeAndWait(*program.logbook));
    QCOMPARE(line->text(), QStringLiteral("Ühendus andmebaasiga on taastatud."));
}

void ServerWindowTest::missingDatabaseIsMadeOnlyWhenTheUserSaysSo_data() {
    QTest::addColumn<bool>("create");
    QTest::newRow("the user has a new one made") << true;
    // Last: the program's exit leaves no event loop of the test running.
    QTest::newRow("the user ends the start") << false;
}

void ServerWindowTest::missingDatabaseIsMadeOnlyWhenTheUserSaysSo() {
    QFETCH(bool, create);
    const QString file = m_server.dataFolder() + (create ? "/made.fdb" : "/unmounted.fdb");
    ProgramUnderTest program(ProgramUnderTest::DatabaseFile::None);
    useServer(program, m_server.location(file));
    QString asked;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String("createDatabaseBox"))
            return;
        asked = box->text();
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) ==
                (create ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                button->click();
        }
    });
    answerer.start(20);

    if (create) {
        QVERIFY(program.prepare());
        QVERIFY(QFile::exists(file));
    } else {
        program.create();
        program.window->start();
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), TestSupport::kHangGuardMs);
        QVERIFY(program.waitUntilIdle());
        QVERIFY(!program.logbook->isPrepared());
        QVERIFY(!QFile::exists(file));
    }
    QVERIFY2(asked.startsWith("Serveris ei ole andmebaasi " + m_server.location(file)),
             qPrintable(asked));
}

QTEST_MAIN(ServerWindowTest)
#include "tst_serverwindow.moc"
