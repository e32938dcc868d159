// `voltiva --export-csv FOLDER` run as the user would run it, in a home of the
// test's own: what it writes, its exit codes and messages (a full disk among
// them), and that it leaves the database file as it found it.
#include "SmallDisk.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "shell/CsvExportCommand.h"
#include "store/Database.h"
#include "store/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

using Run = TestSupport::CommandRun;

// The program with the arguments and the numbers of the region given.
Run voltiva(const QStringList& arguments, const QString& region = "C.UTF-8") {
    // Every row of the data tables runs this built program in a separate process with no display.
    // The region sets the number format: et_EE.UTF-8 gives decimal commas and ";" between fields,
    // while C.UTF-8 gives decimal points and "," between fields.
    return TestSupport::runWithoutDisplay(VOLTIVA_PATH, arguments, region);
}

// The header after the byte-order mark a spreadsheet needs to take the file
// for UTF-8; nothing without one.
QString firstLine(const QString& path) {
    // An empty result makes the caller's startsWith(header) check fail, because every header in
    // the data is non-empty. A file that can't be opened and a file without the mark therefore
    // both fail the test.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readLine();
    // sliced(3) drops the three bytes of the mark. trimmed() removes the line end, so a "\r\n"
    // ending compares the same as "\n".
    return line.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(line.sliced(3)).trimmed()
                                           : QString();
}

// What an earlier version leaves: readings, no price column, no reckonings.
void fillAsAnEarlierVersion(const TempHome& home) {
    // prepare() runs before the inserts so the tables exist. The two readings of one display, a
    // month apart, are the source of the single 2024-01 row the export test expects.
    Database database(home.settings());
    database.prepare();
    DatabaseConnection& connection = database.connection();
    connection.execute("insert into cp (id, addr) values (1, 'Aia 1')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    connection.execute(
        "insert into mdisplay (id, meter_id, displaynr, mrtype) values (100, 10, '1.8.0', '24h')");
    connection.execute("insert into readings (mdisplay_id, rddate, reading) values "
                       "(100, '2024-01-01', '100')");
    connection.execute("insert into readings (mdisplay_id, rddate, reading) values "
                       "(100, '2024-02-01', '131,5')");
    // Dropping the price column makes the schema older than the program's own. tableState()
    // reports "no price", and the export test requires that this is still true after the run.
    connection.executeDirect("ALTER TABLE tariffs DROP price");
}

// Takes a snapshot of the schema and of the row counts of seven tables. It is compared before and
// after an export, so any upgrade, insert or delete shows up as a difference. It uses
// openExisting() rather than the prepare() the fill helper uses.
QStringList tableState(const TempHome& home) {
    Database database(home.settings());
    database.openExisting();
    QStringList state{SchemaUpgrade::hasTariffPrice(database.connection()) ? "price" : "no price"};
    for (const char* table :
         {"cp", "cp_meters", "mdisplay", "readings", "simreckoning", "cp_consumption", "tariffs"}) {
        QSqlQuery query = database.connection().execute(QString("select count(*) from ") + table);
        query.next();
        state << QString("%1=%2").arg(table).arg(query.value(0).toInt());
    }
    return state;
}

} // namespace

class CsvExportCommandTest : public QObject {
    Q_OBJECT
public:
    // QTest calls initMain() before it constructs the application object and before any test slot
    // runs. SmallDisk therefore gets its setup done before the full-disk test mounts its small
    // disk.
    static void initMain() { SmallDisk::allowMounting(); }

private slots:
    void writesTheFilesAndLeavesTheDatabaseAlone_data();
    void writesTheFilesAndLeavesTheDatabaseAlone();
    void failures_data();
    void failures();
    void fullDiskFailsAndLeavesTheEarlierExport();
};

void CsvExportCommandTest::writesTheFilesAndLeavesTheDatabaseAlone_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("row");
    // The header check uses startsWith, so each header stops after the sixth column and its
    // separator. The row is compared in full, with empty fields where there is no price.
    QTest::newRow("region with a decimal comma")
        << QStringList{} << "et_EE.UTF-8"
        << "tarbimiskoht;arvesti;kuu;24h kWh;päev kWh;öö kWh;"
        << "Aia 1;M-10;2024-01;31,00;0,00;0,00;31,00;0,00;0,00;;;;;31;hind puudub 31 päeval;"
           "0,00;0,00;0,00;0,00;0,00;0,00";
    // Under C.UTF-8 the default field separator becomes "," and the decimals use ".".
    QTest::newRow("region with a decimal point")
        << QStringList{} << "C.UTF-8"
        << "tarbimiskoht,arvesti,kuu,24h kWh,päev kWh,öö kWh,"
        << "Aia 1,M-10,2024-01,31.00,0.00,0.00,31.00,0.00,0.00,,,,,31,hind puudub 31 päeval,"
           "0.00,0.00,0.00,0.00,0.00,0.00";
    QTest::newRow("separator chosen")
        << QStringList{"--csv-separator", "|"} << "et_EE.UTF-8"
        << "tarbimiskoht|arvesti|kuu|24h kWh|päev kWh|öö kWh|"
        << "Aia 1|M-10|2024-01|31,00|0,00|0,00|31,00|0,00|0,00|||||31|hind puudub 31 päeval|"
           "0,00|0,00|0,00|0,00|0,00|0,00";
    // "-" alone is the separator, no option; fields that hold it are quoted.
    QTest::newRow("dash")
        << QStringList{"--csv-separator", "-"} << "C.UTF-8"
        << "tarbimiskoht-arvesti-kuu-24h kWh-päev kWh-öö kWh-"
        << "Aia 1-\"M-10\"-\"2024-01\"-31.00-0.00-0.00-31.00-0.00-0.00-----31-hind puudub 31 "
           "päeval-0.00-0.00-0.00-0.00-0.00-0.00";
    // The "=" form of the option names the tab by word. Fields are then split by "\t".
    QTest::newRow("tab")
        << QStringList{"--csv-separator=tab"} << "C.UTF-8"
        << "tarbimiskoht\tarvesti\tkuu\t24h kWh\tpäev kWh\töö kWh\t"
        << "Aia 1\tM-10\t2024-01\t31.00\t0.00\t0.00\t31.00\t0.00\t0.00\t\t\t\t\t31\thind puudub 31 "
           "päeval\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00";
}

void CsvExportCommandTest::writesTheFilesAndLeavesTheDatabaseAlone() {
    QFETCH(QStringList, options);
    QFETCH(QString, region);
    QFETCH(QString, header);
    QFETCH(QString, row);
    // The home gets a prepared database, and fillAsAnEarlierVersion() then adds readings and
    // removes the price column. The export therefore reads an older schema it must not upgrade.
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    fillAsAnEarlierVersion(home);
    const QStringList before = tableState(home);
    QTemporaryDir parent;
    // Neither "new" nor "new/folder" exists inside the fresh temporary directory, so the export
    // must create the whole path.
    const QString folder = parent.filePath("new/folder");

    const Run run = voltiva(QStringList{"--export-csv", folder} + options, region);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, int(CsvExportCommand::Written));
    // A count of one is said in the singular.
    QCOMPARE(run.out, QStringLiteral("Eksporditud tööraamat %1/history.xlsx ja CSV-failid samas "
                                     "kaustas: 2 näitu, 1 arvestus ja 1 kuu")
                          .arg(folder));
    QVERIFY(firstLine(folder + "/months.csv").startsWith(header));
    QFile months(folder + "/months.csv");
    QVERIFY(months.open(QIODevice::ReadOnly));
    // The file is split on '\n' only, and trimmed() removes any '\r'. lines.value(1) gives an
    // empty string rather than failing when the file holds only a header.
    const QList<QByteArray> lines = months.readAll().split('\n');
    QCOMPARE(QString::fromUtf8(lines.value(1)).trimmed(), row);
    QVERIFY(QFile::exists(folder + "/history.xlsx"));
    QVERIFY(QFile::exists(folder + "/readings.csv"));
    QVERIFY(QFile::exists(folder + "/reckonings.csv"));
    QVERIFY(QFile::exists(folder + "/household.csv"));

    // An equal snapshot, together with "no price" as its first entry, shows that the export left
    // both the schema and the data as they were.
    QCOMPARE(tableState(home), before);
    QCOMPARE(before.first(), QString("no price"));
}

void CsvExportCommandTest::failures_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const int database = CsvExportCommand::DatabaseFailed;
    const int commandLine = CsvExportCommand::WrongCommandLine;
    const int folder = CsvExportCommand::FolderFailed;
    // In failures(), "DB" is replaced by the home's database path. The "none" case writes no
    // database at all.
    QTest::newRow("no database") << "none" << QStringList{"--export-csv", "OUT"} << database
                                 << QStringLiteral("Andmebaasi ei ole: DB");
    QTest::newRow("damaged database")
        << "damaged" << QStringList{"--export-csv", "OUT"} << database
        << QStringLiteral("Andmebaasi viga: andmeid ei saanud lugeda.\n");
    // The rest of the wrong command lines are in tst_commandline.
    QTest::newRow("no folder") << "fine" << QStringList{"--export-csv"} << 1
                               << QStringLiteral(
                                      "voltiva: võtmel --export-csv puudub väärtus: kaust");
    QTest::newRow("two characters")
        << "fine" << QStringList{"--export-csv", "OUT", "--csv-separator", ";;"} << commandLine
        << QStringLiteral("voltiva: võtme --csv-separator väärtus „;;“ ei sobi");
    // "FILE" becomes a plain file created in failures(), so a folder below it cannot be created.
    QTest::newRow("folder below a file")
        << "fine" << QStringList{"--export-csv", "FILE/below"} << folder
        << QStringLiteral("Kausta ei saa kirjutada: FILE/below");
}

void CsvExportCommandTest::failures() {
    QFETCH(QString, database);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    TempHome home;
    QTemporaryDir work;
    const QString file = work.filePath("a-file");
    // Opening for writing is enough to create the empty file that the FILE rows point through.
    QFile(file).open(QIODevice::WriteOnly);
    if (database == "fine") {
        QVERIFY(home.copyPreparedDatabase());
        Database(home.settings()).prepare();
    } else if (database == "damaged") {
        QDir().mkpath(home.dataFolder());
        QFile damaged(home.databasePath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // 40000 bytes of 'x' are not a valid database file, so opening or reading it fails.
        damaged.write(QByteArray(40000, 'x'));
    }
    const QStringList filled =
        arguments.replaceInStrings("OUT", work.filePath("out")).replaceInStrings("FILE", file);

    const Run run = voltiva(filled);
    QCOMPARE(run.exitCode, exitCode);
    const QString expected =
        QString(message).replace("DB", home.databasePath()).replace("FILE", file);
    // startsWith is used because more text may follow the expected message. The damaged row's
    // message ends in "\n" for that reason.
    QVERIFY2(run.err.startsWith(expected), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    // No failure may leave a readings.csv in the output folder.
    QVERIFY(!QFile::exists(work.filePath("out/readings.csv")));
    // Nothing was made where there was no database.
    if (database == "none")
        QVERIFY(!QDir(home.dataFolder()).exists());
}

// With a small history every file is written at its end, the readings first:
// the message names them.
void CsvExportCommandTest::fullDiskFailsAndLeavesTheEarlierExport() {
    TempHome home;
    fillAsAnEarlierVersion(home);
    // The disk holds 128 KiB. An empty problem() means it was set up, and otherwise the text of
    // the problem becomes the failure message.
    SmallDisk disk(128 * 1024);
    QVERIFY2(disk.problem().isEmpty(), qPrintable(disk.problem()));
    const QString folder = disk.filePath("csv");
    // The first export has room, so it writes every file and gives the baseline to compare
    // against.
    QCOMPARE(voltiva({"--export-csv", folder}).exitCode, int(CsvExportCommand::Written));
    QFile months(folder + "/months.csv");
    QVERIFY(months.open(QIODevice::ReadOnly));
    const QByteArray earlier = months.readAll();
    months.close();

    // After leaveRoom(0) the second export cannot finish writing its first file, readings.csv,
    // which the error message must name.
    QVERIFY(disk.leaveRoom(0));
    const Run run = voltiva({"--export-csv", folder});
    QCOMPARE(run.exitCode, int(CsvExportCommand::FolderFailed));
    QCOMPARE(run.err, QStringLiteral("Kettal pole piisavalt ruumi: faili %1/readings.csv ei saanud "
                                     "lõpuni kirjutada. Kausta varasemaid faile ei muudetud.")
                          .arg(folder));
    QCOMPARE(run.out, QString());
    // entryList() sorts by name. The exact list of five files shows that no partial or temporary
    // file is left beside the earlier export.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{"history.xlsx", "household.csv", "months.csv", "readings.csv",
                          "reckonings.csv"}));
    QVERIFY(months.open(QIODevice::ReadOnly));
    // months.csv must be byte for byte the one the first export wrote.
    QCOMPARE(months.readAll(), earlier);
}

QTEST_GUILESS_MAIN(CsvExportCommandTest)
#include "tst_csvexportcommand.moc"
