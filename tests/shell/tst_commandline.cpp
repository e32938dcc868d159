#include "FixtureServer.h"
#include "TempHome.h"
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <csignal>

// The program's command line, asked of the real binary. The questions are
// answered, and wrong command lines refused, before there is a window or a
// database: without a display, and without a trace of the database in the
// home folder.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutWindowOrDatabase_data();
    void answersWithoutWindowOrDatabase();
    void speaksTheChosenOrTheSystemsLanguage_data();
    void speaksTheChosenOrTheSystemsLanguage();
    void engineSpeaksOnlyWhenAsked_data();
    void engineSpeaksOnlyWhenAsked();
};

namespace {

struct Answer {
    int exitCode = -1;
    QString output;
    QString error;
};

// Runs the program in the region (LC_ALL) without a display, or with the
// platform given.
Answer answerOf(const QStringList& arguments, const QString& platform, const QString& region) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("LC_ALL"), region);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VOLTIVA_BINARY), arguments);
    if (!program.waitForFinished(TestSupport::kHangGuardMs) ||
        program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

} // namespace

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
    QTest::newRow("help with all of Qt's options")
        << QStringList{QStringLiteral("--help-all")} << QString() << 0
        << QStringLiteral("-platform") << QString();
    QTest::newRow("help with all of Qt's options, after another platform")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                       QStringLiteral("--help-all")}
        << QString() << 0 << QStringLiteral("--qwindowgeometry") << QString();

    // Wrong command lines end with exit code 1 before any window is made,
    // so that they need no display either.
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus")} << QString() << 1 << QString()
        << QStringLiteral("voltiva: Unknown option 'bogus'.\n");
    QTest::newRow("unknown single-dash word")
        << QStringList{QStringLiteral("-bogus")} << QString() << 1 << QString()
        << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("option without its value")
        << QStringList{QStringLiteral("--style")} << QString() << 1 << QString()
        << QStringLiteral("Missing value after '--style'.");
    QTest::newRow("Qt option without its value")
        << QStringList{QStringLiteral("-platform")} << QString() << 1 << QString()
        << QStringLiteral("Missing value after '-platform'.");
    // "-reverse" is Qt's option, not -r -e -v -e -r -s -e asking for the version.
    QTest::newRow("unknown option after a Qt option")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("--bogus")} << QString() << 1
        << QString() << QStringLiteral("Unknown option 'bogus'.");
    // Were "-style=fusion" not taken as Qt's, two options would be unknown.
    QTest::newRow("unknown option after a Qt option with its value joined")
        << QStringList{QStringLiteral("-style=fusion"), QStringLiteral("--bogus")} << QString() << 1
        << QString() << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("unknown option with a display named")
        << QStringList{QStringLiteral("--bogus")} << QStringLiteral("offscreen") << 1 << QString()
        << QStringLiteral("Unknown option 'bogus'.");
    // The export judges its own command line (exit code 2): --verbose is no
    // error there, so it gets as far as the missing database (exit code 1).
    QTest::newRow("export, verbose")
        << QStringList{QStringLiteral("--verbose"), QStringLiteral("--export-csv"),
                       QDir::tempPath() + QStringLiteral("/voltiva-no-export")}
        << QString() << 1 << QString() << QStringLiteral("voltiva.fdb");
    QTest::newRow("export, unknown option")
        << QStringList{QStringLiteral("--export-csv"), QDir::tempPath(), QStringLiteral("--bogus")}
        << QString() << 2 << QString() << QStringLiteral("--export-csv");
}

void CommandLineTest::answersWithoutWindowOrDatabase() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    const TempHome home;
    const Answer answer = answerOf(arguments, platform, QStringLiteral("en_US.UTF-8"));
    QCOMPARE(answer.exitCode, exitCode);
    if (output.endsWith(QLatin1Char('\n')))
        QCOMPARE(answer.output, output);
    else
        QVERIFY2(answer.output.contains(output), qPrintable(answer.output));
    QVERIFY2(answer.error.contains(error), qPrintable(answer.error));
    QVERIFY(!QDir(home.dataFolder()).exists());
}

void CommandLineTest::speaksTheChosenOrTheSystemsLanguage_data() {
    QTest::addColumn<QString>("region"); // LC_ALL
    QTest::addColumn<QString>("chosen"); // ui/language; none when empty
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("said"); // in standard output and error
    const QStringList help{QStringLiteral("--help")};
    const QStringList bogus{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                            QStringLiteral("--bogus")};
    const QStringList estonianHelp{QStringLiteral("Kirjutab kausta <kaust>"),
                                   QStringLiteral("Valikud:"),
                                   QStringLiteral("Näitab käsurea valikute abi.")};
    const QStringList russianHelp{QStringLiteral("Записывает readings.csv"),
                                  QStringLiteral("Параметры:")};
    QTest::newRow("Estonian region") << "et_EE.UTF-8" << QString() << help << estonianHelp;
    QTest::newRow("English region")
        << "en_US.UTF-8" << QString() << help
        << QStringList{QStringLiteral("Writes readings.csv"), QStringLiteral("Options:")};
    QTest::newRow("Russian region") << "ru_RU.UTF-8" << QString() << help << russianHelp;
    QTest::newRow("another region") << "de_DE.UTF-8" << QString() << help << estonianHelp;
    QTest::newRow("no region") << "C.UTF-8" << QString() << help << estonianHelp;
    QTest::newRow("Russian chosen") << "en_US.UTF-8"
                                    << "ru" << help << russianHelp;
    QTest::newRow("Estonian chosen") << "ru_RU.UTF-8"
                                     << "et" << help << estonianHelp;
    QTest::newRow("unknown chosen") << "ru_RU.UTF-8"
                                    << "fi" << help << russianHelp;
    QTest::newRow("unknown option, Estonian")
        << "et_EE.UTF-8" << QString() << bogus
        << QStringList{QStringLiteral("Tundmatu valik „bogus“.")};
    QTest::newRow("unknown option, Russian")
        << "ru_RU.UTF-8" << QString() << bogus
        << QStringList{QStringLiteral("Неизвестный параметр «bogus».")};
}

void CommandLineTest::speaksTheChosenOrTheSystemsLanguage() {
    QFETCH(QString, region);
    QFETCH(QString, chosen);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, said);
    const TempHome home;
    if (!chosen.isEmpty())
        TestSupport::writeSetting(home, QStringLiteral("ui/language"), chosen);
    const Answer answer = answerOf(arguments, QString(), region);
    QVERIFY(answer.exitCode >= 0);
    for (const QString& text : said)
        QVERIFY2((answer.output + answer.error).contains(text),
                 qPrintable(answer.output + answer.error));
}

void CommandLineTest::engineSpeaksOnlyWhenAsked_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("verbose");
    QTest::newRow("by default") << QStringList() << false;
    QTest::newRow("verbose") << QStringList{QStringLiteral("--verbose")} << true;
    QTest::newRow("verbose, after a Qt option")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("--verbose")}
        << true;
}

// A whole start, with the browser showing the portal's start page, and an
// end from outside: by default nothing but the program's own messages, and
// there are none, reaches stderr.
void CommandLineTest::engineSpeaksOnlyWhenAsked() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, verbose);

    const TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    FixtureServer portal;
    QVERIFY(portal.listen());
    const QString start = QStringLiteral("/et/home/start");
    portal.setPage(start, TestSupport::fixture(QStringLiteral("portal-start.html")));
    TestSupport::writeSetting(home, QStringLiteral("portal/startAddress"),
                              portal.url(start).toString());

    QProcess program;
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    program.start(QStringLiteral(VOLTIVA_BINARY), arguments);
    QVERIFY(program.waitForStarted(TestSupport::kHangGuardMs));
    // The browser engine has started once it asks for the start page.
    QTRY_VERIFY_WITH_TIMEOUT(portal.hits(start) > 0 || program.state() == QProcess::NotRunning,
                             TestSupport::kHangGuardMs);
    if (program.state() != QProcess::Running)
        QFAIL(program.readAllStandardError().constData());
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(TestSupport::kHangGuardMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    if (verbose)
        QVERIFY2(said.contains(QStringLiteral("qt.webenginecontext")), qPrintable(said));
    else
        QVERIFY2(said.isEmpty(), qPrintable(said));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
