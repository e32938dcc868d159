#include "ProgramUnderTest.h"
#include "store/DatabaseError.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <cstdlib>

// A start whose database cannot be prepared shows the failure once and ends
// the program. Each case runs the real event loop until the program ends it.
class StartupFailureTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void failedPreparationShowsOneMessageAndEnds_data();
    void failedPreparationShowsOneMessageAndEnds();
};

void StartupFailureTest::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void StartupFailureTest::failedPreparationShowsOneMessageAndEnds_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("summaryStart"); // what the user is told, in the user's language
    QTest::newRow("not a database") << "garbage"
                                    << "Andmebaasi fail ";
    QTest::newRow("empty file") << "empty"
                                << "Andmebaasi fail ";
    QTest::newRow("data folder blocked by a file") << "blocked folder"
                                                   << "Kausta ";
}

void StartupFailureTest::failedPreparationShowsOneMessageAndEnds() {
    QFETCH(QString, damage);
    QFETCH(QString, summaryStart);
    ProgramUnderTest program(ProgramUnderTest::DatabaseFile::None);
    QString damaged = program.home.databasePath();
    QByteArray content;
    if (damage == QStringLiteral("garbage")) {
        content = QByteArray(64 * 1024, '\x5a');
    } else if (damage == QStringLiteral("blocked folder")) {
        damaged = program.home.dataFolder();
        content = "not a folder";
    }
    QVERIFY(QDir().mkpath(QFileInfo(damaged).path()));
    {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The engine's own words, as a direct call gets them.
    QString expected;
    {
        Database probe(program.home.settings());
        try {
            probe.prepare();
        } catch (const DatabaseError& error) {
            expected = error.message();
        }
    }
    QVERIFY(!expected.isEmpty());

    QStringList shown;
    QStringList details;
    int pageLoads = 0;
    bool portalAsked = false;
    QTimer answerer;
    answerer.setInterval(20);
    connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            details << box->detailedText();
            // Nothing else runs behind the box: the portal is not opened,
            // now or in the turns of the box's own loop that follow.
            for (int turn = 0; turn < 20; ++turn)
                QCoreApplication::processEvents();
            const QWebEngineView* browser = child<QWebEngineView>(*program.window, "wb");
            portalAsked =
                !browser->url().isEmpty() || child<QTimer>(*program.window, "Timer1")->isActive();
            pageLoads = program.portal.hits(QString::fromLatin1(ProgramUnderTest::kStartPath));
            box->accept();
        }
    });
    answerer.start();
    // Ends a program that never ends itself.
    QTimer::singleShot(TestSupport::kHangGuardMs, [] { QCoreApplication::exit(99); });

    program.create();
    program.window->start();
    const int result = QApplication::exec();
    answerer.stop();

    // No empty window ever stood behind the message.
    QVERIFY(!program.window->isVisible());
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(summaryStart), qPrintable(shown.first()));
    // The engine's own words are under "Details".
    QCOMPARE(details, QStringList{expected});
    QCOMPARE(pageLoads, 0);
    QVERIFY(!portalAsked);
    QCOMPARE(result, EXIT_FAILURE);
    QVERIFY(!child<QStatusBar>(*program.window, "StatusBar1")
                 ->currentMessage()
                 .startsWith(QStringLiteral("Palun oodake...avan lehekülge ")));
    // The damaged file is left as it was.
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

QTEST_MAIN(StartupFailureTest)
#include "tst_startupfailure.moc"
