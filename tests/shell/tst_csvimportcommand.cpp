// `voltiva --import-csv FILE` run as the user would run it, in a home of the
// test's own: a database made where there was none, how the columns were
// understood and the first readings shown, the points, meters and displays a
// file would create listed and stored only with --yes, and so a reading below
// the stored one, a file read twice, and
// the exit codes and messages of a refused file (a FIFO and a device among
// them, which must end at once), a wrong command line and a damaged database.
#include "TempHome.h"
#include "TestSupport.h"
#include "files/ExportTable.h"
#include "shell/CsvImportCommand.h"
#include "shell/Translators.h"
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

using Run = TestSupport::CommandRun;

Run voltiva(const QStringList& arguments) {
    // No region is passed, so runWithoutDisplay() uses its own default.
    return TestSupport::runWithoutDisplay(VOLTIVA_PATH, arguments);
}

// Each call writes "sheet.csv", so a later call in the same folder overwrites the earlier file. A
// failed open is ignored and the path is still returned.
QString written(const QTemporaryDir& folder, const QByteArray& bytes) {
    const QString path = folder.filePath("sheet.csv");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Readings by origin, "origin=count", and the reckonings.
QStringList stored(const TempHome& home) {
    // "order by 1" sorts the origins so the lists compare in a fixed order. With no readings, the
    // result is just "reckonings=0", and only rows with VALID = 1 are counted as reckonings.
    Database database(home.settings());
    database.openExisting();
    QStringList state;
    QSqlQuery query = database.connection().execute(
        "select RESERVED1, count(*) from readings group by RESERVED1 order by 1");
    while (query.next())
        state << query.value(0).toString() + "=" + query.value(1).toString();
    query = database.connection().execute("select count(*) from simreckoning where VALID = 1");
    query.next();
    state << "reckonings=" + query.value(0).toString();
    return state;
}

// The sheet mixes the dd.mm.yyyy and yyyy-mm-dd date forms and writes a reading with a decimal
// comma, all separated by ";".
const QByteArray kSheet = "tarbimiskoht;arvesti;näidik;kuupäev;näit\n"
                          "Aia 1;M-10;24h;01.01.2024;100\n"
                          "Aia 1;M-10;24h;2024-02-01;131,5\n";

} // namespace

class CsvImportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void createsTheDatabaseAsksAndAddsNothingTheSecondTime();
    void aReadingBelowTheStoredOneIsStoredOnlyWithYes();
    void aSheetWithARowPerDayIsShownAndStoredOnlyWithYesWhenItMakesRows();
    void theWorkbooksHeaderInEveryLanguageIsTaken_data();
    void theWorkbooksHeaderInEveryLanguageIsTaken();
    void failures_data();
    void failures();
};

void CsvImportCommandTest::createsTheDatabaseAsksAndAddsNothingTheSecondTime() {
    // No database is copied into this home, so the first command must create one.
    TempHome home;
    QTemporaryDir work;
    const QString file = written(work, kSheet);

    // The point and meter are new: listed, and nothing stored without --yes.
    const Run asked = voltiva({"--import-csv", file});
    // The file would add a new point and a new meter, so without --yes it is refused with
    // FileRefused.
    QCOMPARE(asked.exitCode, int(CsvImportCommand::FileRefused));
    QCOMPARE(asked.err.split('\n').mid(0, 4),
             (QStringList{file + ", rida 2: uus tarbimiskoht „Aia 1“",
                          file + ", rida 2: uus arvesti „M-10“ tarbimiskohas „Aia 1“",
                          "Faili " + file +
                              " ei imporditud: see lisaks andmebaasi uusi ridu, mis vajavad "
                              "sinu nõusolekut. Andmebaasi ei muudetud.",
                          "Kui need on õiged, käivita sama käsk uuesti võtmega --yes."}));
    // Both dates are shown as dd.mm.yyyy, whichever form they had in the file; 2024-02-01 appears
    // as 01.02.2024.
    QCOMPARE(asked.out.split('\n').mid(0, 9),
             (QStringList{"Veerud:", "  1. veerg „tarbimiskoht“: tarbimiskoht",
                          "  2. veerg „arvesti“: arvesti number",
                          "  3. veerg „näidik“: näidiku number", "  4. veerg „kuupäev“: kuupäev",
                          "  5. veerg „näit“: näit", "Esimesed lisatavad näidud:",
                          "  rida 2: Aia 1, arvesti „M-10“ näidik „24h“, 01.01.2024: 100",
                          "  rida 3: Aia 1, arvesti „M-10“ näidik „24h“, 01.02.2024: 131,5"}));
    // No reading was stored. stored() can still open the database, which the refused run created.
    QCOMPARE(stored(home), (QStringList{"reckonings=0"}));

    const Run first = voltiva({"--import-csv", file, "--yes"});
    QCOMPARE(first.err, QString());
    QCOMPARE(first.exitCode, int(CsvImportCommand::Stored));
    QVERIFY2(first.out.contains("\nFailist " + file + " lisati 2 "), qPrintable(first.out));
    // Two readings of one display give one reckoning.
    QCOMPARE(stored(home), (QStringList{"import=2", "reckonings=1"}));

    // Running again without --yes succeeds because nothing new would be created. It adds 0
    // readings and lists no first readings.
    const Run second = voltiva({"--import-csv", file});
    QCOMPARE(second.exitCode, int(CsvImportCommand::Stored));
    QVERIFY2(second.out.contains("\nFailist " + file + " lisati 0 "), qPrintable(second.out));
    QVERIFY2(!second.out.contains("Esimesed"), qPrintable(second.out));
    QCOMPARE(stored(home), (QStringList{"import=2", "reckonings=1"}));
}

void CsvImportCommandTest::aReadingBelowTheStoredOneIsStoredOnlyWithYes() {
    TempHome home;
    QTemporaryDir work;
    QCOMPARE(voltiva({"--import-csv", written(work, kSheet), "--yes"}).exitCode,
             int(CsvImportCommand::Stored));
    // The new fourth row reads 120 on 01.03.2024, below the stored 131 of 01.02.2024. 131 − 120 =
    // 11 kWh, and February 2024 has 29 days.
    const QString file = written(work, kSheet + "Aia 1;M-10;24h;01.03.2024;120\n");

    const Run asked = voltiva({"--import-csv", file});
    QCOMPARE(asked.exitCode, int(CsvImportCommand::FileRefused));
    QCOMPARE(asked.err.split('\n').front(),
             file + ", rida 4: arvesti „M-10“ näidiku „24h“ näit 120 (01.03.2024) on väiksem "
                    "kui eelmine (131, 01.02.2024): see on 11 kWh vähem 29 päevaga");
    // The refused run changed nothing.
    QCOMPARE(stored(home), (QStringList{"import=2", "reckonings=1"}));

    const Run given = voltiva({"--import-csv", file, "--yes"});
    QCOMPARE(given.exitCode, int(CsvImportCommand::Stored));
    // With --yes only the new row is added, because the two rows already stored are not added
    // again. The counts become import=3 and reckonings=2.
    QCOMPARE(stored(home), (QStringList{"import=3", "reckonings=2"}));
}

// A new display of a stored meter needs --yes as a new meter does; readings
// of stored displays alone are stored without it.
void CsvImportCommandTest::aSheetWithARowPerDayIsShownAndStoredOnlyWithYesWhenItMakesRows() {
    TempHome home;
    QTemporaryDir work;
    // This is one row per day. The header "M-10 1.8.0" holds the meter and the display, and the
    // unrecognised column "märkused" is left out of the import.
    const QString file = written(work, "tarbimiskoht;kuupäev;M-10 1.8.0;märkused\n"
                                       "Aia 1;01.01.2024;100;\n"
                                       "Aia 1;01.02.2024;131;uus\n");
    const Run asked = voltiva({"--import-csv", file});
    QCOMPARE(asked.exitCode, int(CsvImportCommand::FileRefused));
    QCOMPARE(asked.out.split('\n').mid(0, 8),
             (QStringList{"Veerud:", "  1. veerg „tarbimiskoht“: tarbimiskoht",
                          "  2. veerg „kuupäev“: kuupäev",
                          "  3. veerg „M-10 1.8.0“: arvesti „M-10“ näidiku „1.8.0“ näidud",
                          "  4. veerg „märkused“: jäetakse välja", "Esimesed lisatavad näidud:",
                          "  rida 2: Aia 1, arvesti „M-10“ näidik „1.8.0“, 01.01.2024: 100",
                          "  rida 3: Aia 1, arvesti „M-10“ näidik „1.8.0“, 01.02.2024: 131"}));
    QCOMPARE(voltiva({"--import-csv", file, "--yes"}).exitCode, int(CsvImportCommand::Stored));

    // Display 2.8.0 is new on the stored meter M-10. The whole file is refused, including its
    // reading of the known display 1.8.0, so the stored counts stay as before.
    const QString newDisplay = written(work, "tarbimiskoht;kuupäev;M-10 1.8.0;M-10 2.8.0\n"
                                             "Aia 1;01.03.2024;160;5\n");
    const Run askedAgain = voltiva({"--import-csv", newDisplay});
    QCOMPARE(askedAgain.exitCode, int(CsvImportCommand::FileRefused));
    QCOMPARE(askedAgain.err.split('\n').front(),
             newDisplay + ", rida 2: uus näidik „2.8.0“ arvestil „M-10“");
    QCOMPARE(stored(home), (QStringList{"import=2", "reckonings=1"}));

    // With no point column and only a known display, no new rows are needed. The reading is stored
    // without --yes and adds one reckoning.
    const QString readingsOnly = written(work, "kuupäev;M-10 1.8.0\n01.03.2024;160\n");
    const Run plain = voltiva({"--import-csv", readingsOnly});
    QCOMPARE(plain.exitCode, int(CsvImportCommand::Stored));
    QCOMPARE(stored(home), (QStringList{"import=3", "reckonings=2"}));
}

void CsvImportCommandTest::theWorkbooksHeaderInEveryLanguageIsTaken_data() {
    QTest::addColumn<QString>("language");
    // There is one data row per language returned by Translators::all(), named by its code.
    for (const Translators::Language language : Translators::all())
        QTest::newRow(qPrintable(Translators::code(language))) << Translators::code(language);
}

// The readings sheet of the workbook, saved as CSV in any of the languages
// the export writes it in, comes back with every column understood.
void CsvImportCommandTest::theWorkbooksHeaderInEveryLanguageIsTaken() {
    QFETCH(QString, language);
    QStringList header;
    {
        // The translators live only inside this block, which is where translatedName() gives the
        // header in that language.
        const Translators translators(*Translators::fromCode(language));
        // If a translation were incomplete, some header names could come out in another language.
        QVERIFY(translators.complete());
        for (const ExportTable::Column& column : ExportTable::readings().columns())
            header << ExportTable::translatedName(column);
    }
    TempHome home;
    QTemporaryDir work;
    const QString file =
        written(work, header.join(';').toUtf8() + "\nAia 1;M-10;1.8.0;24h;01.01.2024;100;100\n");

    const Run run = voltiva({"--import-csv", file, "--yes"});
    QCOMPARE(run.exitCode, int(CsvImportCommand::Stored));
    // The check reads the six lines after "Veerud:": each original header name together with the
    // meaning the command gave it.
    QCOMPARE(run.out.split('\n').mid(1, 6),
             (QStringList{"  1. veerg „" + header[0] + "“: tarbimiskoht",
                          "  2. veerg „" + header[1] + "“: arvesti number",
                          "  3. veerg „" + header[2] + "“: näidiku number",
                          "  4. veerg „" + header[3] + "“: näidiku tüüp",
                          "  5. veerg „" + header[4] + "“: kuupäev",
                          "  6. veerg „" + header[5] + "“: näit"}));
    // A single reading is stored and makes no reckoning.
    QCOMPARE(stored(home), (QStringList{"import=1", "reckonings=0"}));
}

void CsvImportCommandTest::failures_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("errors");
    // The columns are shown once the header is read.
    QTest::addColumn<bool>("understood");
    const int refused = CsvImportCommand::FileRefused;
    const int commandLine = CsvImportCommand::WrongCommandLine;
    const QString notStored = "Faili SHEET ei imporditud: see ei sobi. Andmebaasi ei muudetud.";
    // Rows 4 and 5 of the sheet built in failures() hold an impossible date and a non-number. The
    // whole file is refused, although rows 2 and 3 are valid, and the columns were still shown
    // because the header was read.
    QTest::newRow("lines refused")
        << "fine" << QStringList{"--import-csv", "SHEET"} << refused
        << QStringList{"SHEET, rida 4: kuupäev „30.02.2024“ ei ole kujul pp.kk.aaaa ega aaaa-kk-pp",
                       "SHEET, rida 5: näit „x“ ei ole arv",
                       "Sobiv päis on näiteks „tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit“ "
                       "(üks näit real) või „kuupäev;12345678 1.8.1;12345678 1.8.2“ (üks päev "
                       "real, igal registril oma veerg). Veergude nimed võivad olla ka inglise "
                       "või vene keeles.",
                       notStored}
        << true;
    // The system's error text follows the path. The header is never read, so no columns are shown.
    QTest::newRow("no such file")
        << "fine" << QStringList{"--import-csv", "MISSING"} << refused
        << QStringList{"MISSING: faili ei saa lugeda: No such file or directory",
                       "Faili MISSING ei imporditud: see ei sobi. Andmebaasi ei muudetud."}
        << false;
    // Neither waits for a writer nor reads without end.
    const QString notAFile =
        ": see ei ole tavaline fail: importida saab ainult faile, mitte torusid, seadmeid ega "
        "kaustu";
    // The FIFO is created by mkfifo() in failures() with no writer. A command that opened it for
    // reading would block, so refusing it keeps the test from hanging.
    QTest::newRow("a FIFO") << "fine" << QStringList{"--import-csv", "FIFO"} << refused
                            << QStringList{"FIFO" + notAFile,
                                           "Faili FIFO ei imporditud: see ei sobi. Andmebaasi ei "
                                           "muudetud."}
                            << false;
    // /dev/zero never reaches its end, so reading it would not end.
    QTest::newRow("a device that never ends")
        << "fine" << QStringList{"--import-csv", "/dev/zero"} << refused
        << QStringList{"/dev/zero" + notAFile,
                       "Faili /dev/zero ei imporditud: see ei sobi. Andmebaasi ei muudetud."}
        << false;
    // The rest of the wrong command lines are in tst_commandline.
    QTest::newRow("no file named")
        << "fine" << QStringList{"--import-csv"} << 1
        << QStringList{"voltiva: võtmel --import-csv puudub väärtus: fail",
                       "Võimalikud võtmed loetleb voltiva --help."}
        << false;
    QTest::newRow("a word too many")
        << "fine" << QStringList{"--import-csv", "SHEET", "more"} << commandLine
        << QStringList{"voltiva: üleliigne argument „more“"} << false;
    // The damaged database is refused before any columns are shown.
    QTest::newRow("damaged database")
        << "damaged" << QStringList{"--import-csv", "SHEET"}
        << int(CsvImportCommand::DatabaseFailed)
        << QStringList{"Andmebaasi viga: faili ei imporditud."} << false;
}

void CsvImportCommandTest::failures() {
    QFETCH(QString, database);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, errors);
    QFETCH(bool, understood);
    TempHome home;
    QTemporaryDir work;
    // The two appended rows become rows 4 and 5, counting the header as row 1.
    const QString sheet = written(work, kSheet + "Aia 1;M-10;24h;30.02.2024;140\n"
                                                 "Aia 1;M-10;24h;01.03.2024;x\n");
    // Every row other than "fine" is the damaged case; there is no row without a database.
    if (database == "fine") {
        QVERIFY(home.copyPreparedDatabase());
    } else {
        QDir().mkpath(home.dataFolder());
        QFile damaged(home.databasePath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(40000, 'x'));
    }
    const QString missing = work.filePath("missing.csv");
    const QString fifo = work.filePath("pipe.csv");
    // The FIFO is made for every row, even for rows that never name it. mkfifo() returns 0 on
    // success.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const Run run = voltiva(arguments.replaceInStrings("SHEET", sheet)
                                .replaceInStrings("MISSING", missing)
                                .replaceInStrings("FIFO", fifo));
    // The placeholders are replaced in both arguments and expected messages, so the two refer to
    // the same real paths.
    QCOMPARE(run.exitCode, exitCode);
    const QStringList said = run.err.split('\n');
    const QStringList expected = errors.replaceInStrings("SHEET", sheet)
                                     .replaceInStrings("MISSING", missing)
                                     .replaceInStrings("FIFO", fifo);
    // A failing database adds the engine's own words below the message.
    QCOMPARE(said.mid(0, expected.size()), expected);
    QCOMPARE(run.out.startsWith("Veerud:\n"), understood);
    // No failing run may report an added count.
    QVERIFY(!run.out.contains("lisati"));
    // With a sound database, a refused run stores no reading.
    if (database == "fine")
        QCOMPARE(stored(home), (QStringList{"reckonings=0"}));
}

QTEST_GUILESS_MAIN(CsvImportCommandTest)
#include "tst_csvimportcommand.moc"
