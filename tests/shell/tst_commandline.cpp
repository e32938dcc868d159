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
    void speaksTheChosenOrTheSystemsLanguage_data();
    void speaksTheChosenOrTheSystemsLanguage();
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

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
