#include "TempHome.h"
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTest>

// The program's command line, asked of the real binary. The questions are
// answered before there is a window or a database: without a display, and
// without a trace of the database in the home folder.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutWindowOrDatabase_data();
    void answersWithoutWindowOrDatabase();
};

void CommandLineTest::answersWithoutWindowOrDatabase_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; none when empty
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // expected in standard output
    QTest::addColumn<QString>("error");  // expected in standard error
    const QString version =
        QStringLiteral("voltiva ") + QStringLiteral(VOLTIVA_PROJECT_VERSION) + QLatin1Char('\n');
    const QString help = QStringLiteral("-v, --version");

    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << QString() << 0
                             << version << QString();
    QTest::newRow("version, short")
        << QStringList{QStringLiteral("-v")} << QString() << 0 << version << QString();
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << QString() << 0 << help
                          << QString();
    QTest::newRow("help, short") << QStringList{QStringLiteral("-h")} << QString() << 0 << help
                                 << QString();
    // Qt's own options come before the program's and are no obstacle.
    QTest::newRow("help after a Qt option")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("minimal"),
                       QStringLiteral("--help")}
        << QString() << 0 << help << QString();
    // "-reverse" is Qt's option, not -r -e -v -e -r -s -e asking for the version.
    QTest::newRow("unknown option after a Qt option")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("--bogus")}
        << QStringLiteral("offscreen") << 1 << QString()
        << QStringLiteral("Unknown option 'bogus'.");
}

void CommandLineTest::answersWithoutWindowOrDatabase() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    const TempHome home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VOLTIVA_BINARY), arguments);
    QVERIFY(program.waitForFinished(TestSupport::kHangGuardMs));
    const QString standardOutput = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString standardError = QString::fromLocal8Bit(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    if (output.endsWith(QLatin1Char('\n')))
        QCOMPARE(standardOutput, output);
    else
        QVERIFY2(standardOutput.contains(output), qPrintable(standardOutput));
    QVERIFY2(standardError.contains(error), qPrintable(standardError));
    QVERIFY(!QDir(home.dataFolder()).exists());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
