/*
 * Runs the built voltiva binary as a child process with a controlled environment and checks its
 * exit code, standard output and standard error. answerOf removes every display variable and
 * LANGUAGE, optionally names a Qt platform, and sets LC_ALL. That way an answer shows both that no
 * display was needed and which language the program picked from the region or from the ui/language
 * setting. The data functions list command lines with the expected codes and texts. Each test runs
 * them in a fresh TempHome and, where nothing should happen, checks afterwards that the home's
 * data folder was never made. Only engineSpeaksOnlyWhenAsked runs a whole start, against a fixture
 * portal, and ends it with SIGTERM.
 */
#include "FixtureServer.h"
#include "TempHome.h"
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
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
    void namesWhatIsWrongBeforeAnything_data();
    void namesWhatIsWrongBeforeAnything();
    void speaksTheChosenOrTheSystemsLanguage_data();
    void speaksTheChosenOrTheSystemsLanguage();
    void engineSpeaksOnlyWhenAsked_data();
    void engineSpeaksOnlyWhenAsked();
};

namespace {

struct Answer {
    // Stays -1 when answerOf returns its empty Answer, so a run that hung or crashed fails every
    // exit code comparison.
    int exitCode = -1;
    QString output;
    QString error;
};

// Runs the program in the region (LC_ALL) without a display, or with the
// platform given.
Answer answerOf(const QStringList& arguments, const QString& platform, const QString& region) {
    // Removing LANGUAGE as well as the display variables leaves LC_ALL, plus any ui/language
    // setting, as the only things deciding the language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    // An empty platform leaves QT_QPA_PLATFORM unset, so Qt picks its own default with no display
    // to reach.
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("LC_ALL"), region);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VOLTIVA_BINARY), arguments);
    // A timeout or an abnormal end, such as a crash, gives the empty Answer with exit code -1.
    if (!program.waitForFinished(TestSupport::kHangGuardMs) ||
        program.exitStatus() != QProcess::NormalExit)
        return {};
    // Both streams are decoded with the local 8-bit codec, which the UTF-8 regions set through
    // LC_ALL.
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

} // namespace

void CommandLineTest::answersWithoutWindowOrDatabase_data() {
    QTest::addColumn<QStringList>("arguments");
    // An empty platform means no QT_QPA_PLATFORM at all.
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; none when empty
    QTest::addColumn<int>("exitCode");
    // An expected output that ends in a newline is compared exactly; any other expected output
    // only has to appear somewhere in it.
    QTest::addColumn<QString>("output"); // expected in standard output
    QTest::addColumn<QString>("error");  // expected in standard error
    const QString version =
        QStringLiteral("voltiva ") + QStringLiteral(VOLTIVA_PROJECT_VERSION) + QLatin1Char('\n');
    // A fragment that every help text contains.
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
    // --help-all also lists Qt's own options, -platform among them.
    QTest::newRow("help with all of Qt's options")
        << QStringList{QStringLiteral("--help-all")} << QString() << 0
        << QStringLiteral("-platform") << QString();
    // With the display variables removed, xcb could not connect to anything, so exit code 0 shows
    // the help was given before any window was attempted.
    QTest::newRow("help with all of Qt's options, after another platform")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                       QStringLiteral("--help-all")}
        << QString() << 0 << QStringLiteral("--qwindowgeometry") << QString();

    // Wrong command lines end with exit code 1 before any window is made,
    // so that they need no display either; the program's own words name
    // the option (namesWhatIsWrongBeforeAnything has them all, in Estonian).
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus")} << QString() << 1 << QString()
        << QStringLiteral("voltiva: unknown option '--bogus'\n");
    // -platform is the last word on the line, so Qt's option has no value.
    QTest::newRow("Qt option without its value")
        << QStringList{QStringLiteral("-platform")} << QString() << 1 << QString()
        << QStringLiteral("option -platform lacks its value\n");
    // "-reverse" is Qt's option, not -r -e -v -e -r -s -e asking for the version.
    QTest::newRow("unknown option after a Qt option")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("--bogus")} << QString() << 1
        << QString() << QStringLiteral("unknown option '--bogus'");
    // Were "-style=fusion" not taken as Qt's, two options would be unknown.
    QTest::newRow("unknown option after a Qt option with its value joined")
        << QStringList{QStringLiteral("-style=fusion"), QStringLiteral("--bogus")} << QString() << 1
        << QString() << QStringLiteral("unknown option '--bogus'");
    // Even with the offscreen platform named, the wrong option is refused with the same code.
    QTest::newRow("unknown option with a display named")
        << QStringList{QStringLiteral("--bogus")} << QStringLiteral("offscreen") << 1 << QString()
        << QStringLiteral("unknown option '--bogus'");
    // Qt's options are no error with a command either, nor is --verbose: the
    // export gets as far as the missing database (exit code 1).
    QTest::newRow("export, verbose")
        << QStringList{QStringLiteral("--verbose"), QStringLiteral("-platform"),
                       QStringLiteral("offscreen"), QStringLiteral("--export-csv"),
                       QDir::tempPath() + QStringLiteral("/voltiva-no-export")}
        << QString() << 1 << QString() << QStringLiteral("voltiva.fdb");
    // The questions are answered whatever else the line holds.
    QTest::newRow("help beside a wrong option")
        << QStringList{QStringLiteral("--bogus"), QStringLiteral("--export-csv"),
                       QStringLiteral("--help")}
        << QString() << 0 << help << QString();
}

void CommandLineTest::answersWithoutWindowOrDatabase() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    const TempHome home;
    // Runs in the English region. An empty expected error matches anything, because every string
    // contains the empty string.
    const Answer answer = answerOf(arguments, platform, QStringLiteral("en_US.UTF-8"));
    QCOMPARE(answer.exitCode, exitCode);
    if (output.endsWith(QLatin1Char('\n')))
        QCOMPARE(answer.output, output);
    else
        QVERIFY2(answer.output.contains(output), qPrintable(answer.output));
    QVERIFY2(answer.error.contains(error), qPrintable(answer.error));
    // The data folder was never made, so neither the question nor the refusal touched a database.
    QVERIFY(!QDir(home.dataFolder()).exists());
}

void CommandLineTest::namesWhatIsWrongBeforeAnything_data() {
    // WORK is replaced with a temporary folder before the run.
    QTest::addColumn<QStringList>("arguments"); // WORK: a folder of the test's own
    QTest::addColumn<int>("exitCode");
    // The first line of standard error with the "voltiva: " prefix taken off. The second line is
    // the fixed hint compared in namesWhatIsWrongBeforeAnything.
    QTest::addColumn<QString>("said"); // the first line of standard error, after "voltiva: "
    const QString sheet = QStringLiteral("WORK/readings.csv");
    const QString backup = QStringLiteral("WORK/voltiva.fbk");

    // An option the program does not know, or one without its value (or
    // with one it does not take), is 1 for every start.
    const QString noFolder = QStringLiteral("võtmel --export-csv puudub väärtus: kaust");
    const QString noBackupFile = QStringLiteral("võtmel --backup puudub väärtus: fail");
    QTest::newRow("export without its folder") << QStringList{"--export-csv"} << 1 << noFolder;
    QTest::newRow("backup without its file") << QStringList{"--backup"} << 1 << noBackupFile;
    QTest::newRow("restore without its file")
        << QStringList{"--restore"} << 1 << "võtmel --restore puudub väärtus: fail";
    QTest::newRow("import without its file")
        << QStringList{"--import-csv"} << 1 << "võtmel --import-csv puudub väärtus: fail";
    QTest::newRow("separator without its character")
        << QStringList{"--export-csv", "WORK", "--csv-separator"} << 1
        << "võtmel --csv-separator puudub väärtus: eraldaja";
    // An option that stands where the file should be is not taken as the file, so --backup lacks
    // its value.
    QTest::newRow("an option where the file should be")
        << QStringList{"--backup", "--verbose"} << 1 << noBackupFile;
    // A value joined with = but left empty counts as no value.
    QTest::newRow("an empty value") << QStringList{"--export-csv="} << 1 << noFolder;
    // An empty word given as a separate argument is missing in the same way.
    QTest::newRow("an empty value apart") << QStringList{"--backup", ""} << 1 << noBackupFile;
    // The single-dash form is taken as the same option: the message names it with one dash and the
    // kind of value it lacks.
    QTest::newRow("a single dash") << QStringList{"-export-csv"} << 1
                                   << QStringLiteral("võtmel -export-csv puudub väärtus: kaust");
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 1 << QStringLiteral("tundmatu võti „--bogus“");
    // The message names only the option, without the joined =1.
    QTest::newRow("unknown single-dash word")
        << QStringList{"-bogus=1"} << 1 << QStringLiteral("tundmatu võti „-bogus“");
    QTest::newRow("unknown option beside a command")
        << QStringList{"--export-csv", "WORK", "--bogus"} << 1
        << QStringLiteral("tundmatu võti „--bogus“");
    // Options are matched whole, never by their beginning: --restore-now is not --restore.
    QTest::newRow("an option that only begins like restore")
        << QStringList{"--restore-now", backup} << 1
        << QStringLiteral("tundmatu võti „--restore-now“");
    QTest::newRow("an option that only begins like backup, its value joined")
        << QStringList{"--backups=" + backup} << 1 << QStringLiteral("tundmatu võti „--backups“");
    QTest::newRow("an option that only begins like the separator")
        << QStringList{"--export-csv", "WORK", "--csv-separators", ";"} << 1
        << QStringLiteral("tundmatu võti „--csv-separators“");
    // A shortened name is unknown, not an abbreviation of --import-csv.
    QTest::newRow("a shortened option")
        << QStringList{"--import", sheet} << 1 << QStringLiteral("tundmatu võti „--import“");
    // A value joined to an option that takes none is refused, and the message shows the value that
    // was given.
    QTest::newRow("a value where none is taken")
        << QStringList{"--import-csv", sheet, "--yes=no"} << 1
        << QStringLiteral("võti --yes ei võta väärtust, anti „no“");
    QTest::newRow("a value to verbose")
        << QStringList{"--verbose=1"} << 1
        << QStringLiteral("võti --verbose ei võta väärtust, anti „1“");

    // A command's line that the command cannot run with is 2, as its other
    // failures are 1, 3 and 4.
    QTest::newRow("backup and restore at once")
        << QStringList{"--backup", backup, "--restore", backup} << 2
        << QStringLiteral("--backup ja --restore on kaks eri käsku: anna korraga üks");
    // Each pair or repeat below is a line the command itself cannot run with, so it ends with 2
    // rather than 1.
    QTest::newRow("export and import at once")
        << QStringList{"--export-csv", "WORK", "--import-csv", sheet} << 2
        << QStringLiteral("--export-csv ja --import-csv on kaks eri käsku: anna korraga üks");
    QTest::newRow("the backup twice") << QStringList{"--backup", backup, "--backup=WORK/other.fbk"}
                                      << 2 << QStringLiteral("võti --backup on antud mitu korda");
    QTest::newRow("the separator twice")
        << QStringList{"--export-csv", "WORK", "--csv-separator", ";", "--csv-separator", ","} << 2
        << QStringLiteral("võti --csv-separator on antud mitu korda");
    // The separator, --yes and --create-database each belong to one command only, and naming them
    // with no command or the wrong one is refused.
    QTest::newRow("separator without the export")
        << QStringList{"--csv-separator", ";"} << 2
        << QStringLiteral("võti --csv-separator käib ainult koos võtmega --export-csv");
    QTest::newRow("consent without the import")
        << QStringList{"--yes"} << 2
        << QStringLiteral("võti --yes käib ainult koos võtmega --import-csv");
    QTest::newRow("consent to the export")
        << QStringList{"--export-csv", "WORK", "--yes"} << 2
        << QStringLiteral("võti --yes käib ainult koos võtmega --import-csv");
    QTest::newRow("a new database for a backup")
        << QStringList{"--backup", backup, "--create-database"} << 2
        << QStringLiteral("võti --create-database käib ainult koos võtmega --import-csv");
    // --import-csv takes one file; a second word is left over.
    QTest::newRow("a word too many") << QStringList{"--import-csv", sheet, "more.csv"} << 2
                                     << QStringLiteral("üleliigne argument „more.csv“");
    // The separator must be a single character other than a quote or a line break, or else the
    // word tab. Two semicolons are refused, and so is a quote.
    QTest::newRow("separator of two characters")
        << QStringList{"--export-csv", "WORK", "--csv-separator", ";;"} << 2
        << QStringLiteral("võtme --csv-separator väärtus „;;“ ei sobi: eraldaja peab olema üks "
                          "märk (mitte jutumärk ega reavahetus) või sõna tab");
    QTest::newRow("a quote for a separator")
        << QStringList{"--export-csv", "WORK", "--csv-separator=\""} << 2
        << QStringLiteral("võtme --csv-separator väärtus „\"“ ei sobi: eraldaja peab olema üks "
                          "märk (mitte jutumärk ega reavahetus) või sõna tab");
    // The window takes no words: 1, as for its options.
    QTest::newRow("a word for the window")
        << QStringList{"readings.csv"} << 1 << QStringLiteral("üleliigne argument „readings.csv“");
}

// Said in the user's language, with nothing done: no database, no home
// folder of the program, nothing in the folder named.
void CommandLineTest::namesWhatIsWrongBeforeAnything() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);

    const TempHome home;
    const QTemporaryDir work;
    // C.UTF-8 is a region with no language of its own, so the messages are expected in Estonian,
    // the fallback the language test also shows.
    const Answer answer = answerOf(arguments.replaceInStrings(QStringLiteral("WORK"), work.path()),
                                   QString(), QStringLiteral("C.UTF-8"));
    QCOMPARE(answer.exitCode, exitCode);
    // The whole of standard error is compared: the prefix, the message, then the fixed hint line
    // telling the user to run voltiva --help.
    QCOMPARE(answer.error, QStringLiteral("voltiva: ") + said +
                               QStringLiteral("\nVõimalikud võtmed loetleb voltiva --help.\n"));
    QCOMPARE(answer.output, QString());
    QVERIFY(!QDir(home.dataFolder()).exists());
    // Nothing was written into the named folder either: no export, no backup, no restored file.
    QCOMPARE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void CommandLineTest::speaksTheChosenOrTheSystemsLanguage_data() {
    QTest::addColumn<QString>("region"); // LC_ALL
    // When the row gives no language here, ui/language is not written at all.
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
    // A region whose language the program does not speak falls back to Estonian, as no region
    // does.
    QTest::newRow("another region") << "de_DE.UTF-8" << QString() << help << estonianHelp;
    QTest::newRow("no region") << "C.UTF-8" << QString() << help << estonianHelp;
    QTest::newRow("Russian chosen") << "en_US.UTF-8"
                                    << "ru" << help << russianHelp;
    QTest::newRow("Estonian chosen") << "ru_RU.UTF-8"
                                     << "et" << help << estonianHelp;
    // A chosen language the program does not know is passed over, and the Russian region decides.
    QTest::newRow("unknown chosen") << "ru_RU.UTF-8"
                                    << "fi" << help << russianHelp;
    QTest::newRow("unknown option, Estonian")
        << "et_EE.UTF-8" << QString() << bogus
        << QStringList{QStringLiteral("voltiva: tundmatu võti „--bogus“\n"),
                       QStringLiteral("Võimalikud võtmed loetleb voltiva --help.")};
    // The Russian message uses its own quotation marks, not the Estonian ones.
    QTest::newRow("unknown option, Russian")
        << "ru_RU.UTF-8" << QString() << bogus
        << QStringList{QStringLiteral("voltiva: неизвестный параметр «--bogus»\n")};
    const QStringList noFolder{QStringLiteral("--export-csv")};
    QTest::newRow("missing value, English")
        << "en_US.UTF-8" << QString() << noFolder
        << QStringList{QStringLiteral("voltiva: option --export-csv lacks its value: folder\n")};
    QTest::newRow("missing value, Russian")
        << "ru_RU.UTF-8" << QString() << noFolder
        << QStringList{QStringLiteral("voltiva: у параметра --export-csv нет значения: папка\n")};
    // The chosen language wins over the Estonian region.
    QTest::newRow("missing value, Russian chosen")
        << "et_EE.UTF-8"
        << "ru" << noFolder
        << QStringList{QStringLiteral("voltiva: у параметра --export-csv нет значения: папка\n")};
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
    // Only checks that the program ran to an end. The expected texts are then looked for in output
    // and error together, since help and refusals go to different streams.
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
    // A prepared database and a fixture start page give a start that reaches the browser.
    QVERIFY(home.copyPreparedDatabase());
    FixtureServer portal;
    QVERIFY(portal.listen());
    const QString start = QStringLiteral("/et/home/start");
    portal.setPage(start, TestSupport::fixture(QStringLiteral("portal-start.html")));
    TestSupport::writeSetting(home, QStringLiteral("portal/startAddress"),
                              portal.url(start).toString());

    QProcess program;
    // The full environment keeps the display variables that answerOf removes, since this run makes
    // a window.
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    program.start(QStringLiteral(VOLTIVA_BINARY), arguments);
    QVERIFY(program.waitForStarted(TestSupport::kHangGuardMs));
    // The browser engine has started once it asks for the start page.
    QTRY_VERIFY_WITH_TIMEOUT(portal.hits(start) > 0 || program.state() == QProcess::NotRunning,
                             TestSupport::kHangGuardMs);
    // The program ended before the browser asked for the start page, so its standard error becomes
    // the failure message.
    if (program.state() != QProcess::Running)
        QFAIL(program.readAllStandardError().constData());
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    // After SIGTERM the program must end normally with code 0, the same as an end from the window.
    QVERIFY(program.waitForFinished(TestSupport::kHangGuardMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    // With --verbose the engine's qt.webenginecontext messages must reach standard error. Without
    // it, standard error must be empty.
    if (verbose)
        QVERIFY2(said.contains(QStringLiteral("qt.webenginecontext")), qPrintable(said));
    else
        QVERIFY2(said.isEmpty(), qPrintable(said));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
