#include "ProgramUnderTest.h"
#include "shell/ScreenTexts.h"
#include "store/DatabaseError.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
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
    QTest::newRow("not a database") << "garbage";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("data folder blocked by a file") << "blocked folder";
}

void StartupFailureTest::failedPreparationShowsOneMessageAndEnds() {
    QFETCH(QString, damage);
    ProgramUnderTest program;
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
    QTimer answerer;
    answerer.setInterval(20);
    connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    });
    answerer.start();
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });

    program.create();
    program.window->show();
    const int result = QApplication::exec();
    answerer.stop();

    QCOMPARE(shown, QStringList{expected});
    QCOMPARE(result, EXIT_FAILURE);
    QVERIFY(child<QStatusBar>(*program.window, "StatusBar1")
                ->currentMessage()
                .startsWith(ScreenTexts::openingStatus()));
    // The damaged file is left as it was.
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

QTEST_MAIN(StartupFailureTest)
#include "tst_startupfailure.moc"
