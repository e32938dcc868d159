// Readings brought in from spreadsheet files into a real database file: the
// household's own sheets in their separators, encodings, dates and decimal
// marks, with a row per reading or a row per day, headed in Estonian,
// English or Russian; files refused whole for one bad line; a file read
// twice; a preview that stores nothing; and an export read into an empty
// database, which exports the same again.
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/CsvExport.h"
#include "logbook/CsvImport.h"
#include "readers/RecordKeys.h"
#include "store/Database.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Reads the whole file, or gives empty bytes when it cannot be opened, so a missing export
// compares as empty instead of failing here.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes each refusal as "line: reason" on its own line. This serves as the failure message in
// QVERIFY2 and is also compared whole in everyRefusedLineIsListed.
QString reasonsOf(const CsvImport::Outcome& outcome) {
    QStringList reasons;
    for (const CsvImport::Refusal& refusal : outcome.refused)
        reasons << QString::number(refusal.line) + ": " + refusal.reason;
    return reasons.join('\n');
}

const QByteArray kHeader = "arvesti;näidik;kuupäev;näit\n";

} // namespace

// Every slot runs against a fresh copy of the prepared database filled by fill(), so no slot sees
// what another stored.
class CsvImportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void goodFiles_data();
    void goodFiles();
    void refusedFilesStoreNothing_data();
    void refusedFilesStoreNothing();
    void importingTwiceAddsNothing();
    void reckoningsFollowTheImportedReadings();
    void aLongFileIsReckonedPairByPair();
    void exportReadIntoAnEmptyDatabaseExportsTheSame_data();
    void exportReadIntoAnEmptyDatabaseExportsTheSame();
    void aLineFindsItsMeterWhateverFormTheAddressTakes_data();
    void aLineFindsItsMeterWhateverFormTheAddressTakes();
    void newPointsAndMetersWaitForTheUsersWord();
    void unlikelyReadingsWaitForTheUsersWord_data();
    void unlikelyReadingsWaitForTheUsersWord();
    void numbersAreReadAsTheFileWritesThem_data();
    void numbersAreReadAsTheFileWritesThem();
    void bothShapesInThreeLanguages_data();
    void bothShapesInThreeLanguages();
    void everyRefusedLineIsListed();
    void aColumnTheHeaderDoesNotNameTakesTheRegisterChosen();
    void previewTellsWhatWouldBeStoredAndStoresNothing();

private:
    void fill();
    int count(const char* table);
    int readingCount() { return count("readings"); }
    // Builds a new CsvImport over the same database on each call. With the default Consent::Ask,
    // anything needing the user's word keeps the file from being stored.
    CsvImport::Outcome import(const QByteArray& bytes,
                              CsvImport::Consent consent = CsvImport::Consent::Ask) {
        return CsvImport(*m_database, consent).importBytes(bytes);
    }
    // Points, meters and displays, "address|meter|display|type", and the
    // readings, "meter|display|day|reading".
    QStringList rowsOf(const QString& sql);

    // Owns the temporary home whose settings point the database at its file, so it must outlive
    // m_database.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
};

// Copies the prepared database into a new temporary home, prepares it and fills it. Each slot
// therefore starts from the same rows.
void CsvImportTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
    fill();
}

// The database is released before the home that holds its file.
void CsvImportTest::cleanup() {
    m_database.reset();
    m_home.reset();
}

// A day/night meter with a reading on each display; a point whose address
// and meter need more than ASCII; a meter number stored at two points; a
// point stored without its town, with a meter that has a year's readings.
void CsvImportTest::fill() {
    DatabaseConnection& connection = m_database->connection();
    // Stores the address together with its addressHash in cpshash2, so lookups by hash find the
    // point.
    const auto point = [&](int id, const QString& address) {
        connection.execute("insert into cp (id, addr, cpshash2) values (:ID, :A, :H)",
                           {{"ID", id}, {"A", address}, {"H", addressHash(address)}});
    };
    // Keyed as storing keys them, so that storing finds them.
    const auto display = [&](int id, int meterId, const QString& number, const QString& type) {
        connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype, uniqv) "
                           "values (:ID, :M, :N, :T, :U)",
                           {{"ID", id},
                            {"M", meterId},
                            {"N", number},
                            {"T", type},
                            {"U", uniqueValueOf(number + type)}});
    };
    // Meter K-1 is stored at both point 1 and point 2, which the "meter at two points" refusal
    // relies on. Meters 11 and 21 get no displays.
    point(1, "Kuuse 3, Tartu");
    point(2, "Õismäe tee 5");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (11, 1, 'K-1')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (20, 2, 'Š-20')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (21, 2, 'K-1')");
    // M-10 has display 100 (1.8.1, päev) and display 101 (1.8.2, öö), so a file can name a
    // register either by number or by type.
    display(100, 10, "1.8.1", "päev");
    display(101, 10, "1.8.2", "öö");
    display(200, 20, "1.8.0", "24h");
    // These January readings back the "already stored", "another value" and "below the stored
    // reading" rows.
    TestSupport::addReading(connection, 100, QDate(2024, 1, 21), "001000");
    TestSupport::addReading(connection, 101, QDate(2024, 1, 21), "000500");
    // Point 4 is stored without its town. Its meter's two readings, 10000 and 14920, are 364 days
    // apart. The file-side address tests and the fuse checks measure against them.
    point(4, "Pärnu mnt 5");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (40, 4, '7654321')");
    display(400, 40, "1.8.0", "24h");
    TestSupport::addReading(connection, 400, QDate(2025, 1, 1), "10000");
    TestSupport::addReading(connection, 400, QDate(2025, 12, 31), "14920");
}

// Each field is trimmed, and a NULL value turns into an empty string, so a missing display shows
// as empty text between the bars.
QStringList CsvImportTest::rowsOf(const QString& sql) {
    QSqlQuery query = m_database->connection().execute(sql);
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString().trimmed();
        rows << fields.join('|');
    }
    return rows;
}

// Returns -1 when the query yields no row, which keeps that case apart from a real count of zero.
int CsvImportTest::count(const char* table) {
    QSqlQuery query = m_database->connection().execute(QString("select count(*) from ") + table);
    return query.next() ? query.value(0).toInt() : -1;
}

// "added" and "skipped" are compared with outcome.added and outcome.alreadyStored. "newDisplays"
// is the growth of mdisplay. The rest locate the first line's reading.
void CsvImportTest::goodFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("newDisplays");
    // Where the first line's reading is looked for afterwards.
    QTest::addColumn<QString>("meter");
    QTest::addColumn<QString>("displayNumber");
    QTest::addColumn<QString>("displayType");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("reading");

    QTest::newRow("semicolon, Estonian date, display by number")
        << kHeader + "M-10;1.8.1;10.02.2024;001200\n"
        << 1 << 0 << 0 << "M-10"
        << "1.8.1"
        << "päev" << QDate(2024, 2, 10) << "001200";
    // A display given by type in capitals, "PÄEV", finds stored display 1.8.1. The reading
    // "1200.5" is stored as written, decimal point included.
    QTest::newRow("comma, ISO date, English header, display by type, CR LF")
        << QByteArray("Meter,Display,Date,Reading\r\nM-10,PÄEV,2024-02-10,1200.5\r\n"
                      "M-10,öö,2024-02-10,540\r\n")
        << 2 << 0 << 0 << "M-10"
        << "1.8.1"
        << "päev" << QDate(2024, 2, 10) << "1200.5";
    // Columns may come in any order. The unknown "extra" column is ignored, blanks around fields
    // are dropped, and a day and month of one digit are accepted.
    QTest::newRow("tab, type column, one-digit day and month, blanks around")
        << QByteArray("date\ttype\tmeter\treading\textra\n5.2.2024\t öö \t M-10 \t 540 \tx\n") << 1
        << 0 << 0 << "M-10"
        << "1.8.2"
        << "öö" << QDate(2024, 2, 5) << "540";
    // The UTF-8 byte-order mark is skipped. The quoted "540,5" stays one field although it holds a
    // comma, and the lower-case "m-10" finds M-10.
    QTest::newRow("byte-order mark, quoted decimal comma, lower-case meter")
        << "\xEF\xBB\xBF" + kHeader + "m-10;1.8.2;01.03.2024;\"540,5\"\n"
        << 1 << 0 << 0 << "M-10"
        << "1.8.2"
        << "öö" << QDate(2024, 3, 1) << "540,5";
    // These header and field bytes are not valid UTF-8. The expected meter "Š-20" shows the whole
    // file is read as Windows-1257, as the row's name says.
    QTest::newRow("Windows-1257: Õismäe and Š")
        << QByteArray("tarbimiskoht;arvesti;n\xE4idik;kuup\xE4"
                      "ev;n\xE4it\n"
                      "\xD5ism\xE4"
                      "e tee 5;\xD0-20;24h;01.03.2024;100\n")
        << 1 << 0 << 0 << "Š-20"
        << "1.8.0"
        << "24h" << QDate(2024, 3, 1) << "100";
    // A line repeated in one file is added once, and the repeat is counted in alreadyStored.
    QTest::newRow("the same line twice is stored once")
        << kHeader + "M-10;1.8.1;10.02.2024;1200\nM-10;1.8.1;10.02.2024;1200\n"
        << 1 << 1 << 0 << "M-10"
        << "1.8.1"
        << "päev" << QDate(2024, 2, 10) << "1200";
    // The first line equals the stored 001000 of 21.01.2024, so it is counted as already stored,
    // not added.
    QTest::newRow("a reading stored already is skipped")
        << kHeader + "M-10;1.8.1;21.01.2024;001000\nM-10;1.8.1;10.02.2024;001200\n"
        << 1 << 1 << 0 << "M-10"
        << "1.8.1"
        << "päev" << QDate(2024, 2, 10) << "001200";
    // The made display has an empty number and type 24h. Its expected number "" matches through
    // the coalesce in goodFiles().
    QTest::newRow("a kind the meter lacks is made as a type")
        << kHeader + "M-10;24h;10.02.2024;1740\n"
        << 1 << 0 << 1 << "M-10"
        << ""
        << "24h" << QDate(2024, 2, 10) << "1740";
    QTest::newRow("any other display the meter lacks is made as a number")
        << kHeader + "M-10;2.8.0;10.02.2024;7\n"
        << 1 << 0 << 1 << "M-10"
        << "2.8.0"
        << "" << QDate(2024, 2, 10) << "7";
    // The address is quoted because it holds the separator. Point, meter and display are all new,
    // yet mdisplay grows by exactly one.
    QTest::newRow("a new point, meter and display where the file names its point")
        << QByteArray("tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit\n"
                      "\"Uus 1; Tallinn\";N-1;1.8.0;24h;2024-02-10;12\n")
        << 1 << 0 << 1 << "N-1"
        << "1.8.0"
        << "24h" << QDate(2024, 2, 10) << "12";
}

// Consent is given, so anything new is made without asking. The first line's reading must be
// stored exactly as the file wrote it and marked "import" in RESERVED1.
void CsvImportTest::goodFiles() {
    QFETCH(QByteArray, file);
    QFETCH(int, added);
    QFETCH(int, skipped);
    QFETCH(int, newDisplays);
    QFETCH(QString, meter);
    QFETCH(QString, displayNumber);
    QFETCH(QString, displayType);
    QFETCH(QDate, day);
    QFETCH(QString, reading);
    const int before = readingCount();
    const int displaysBefore = count("mdisplay");

    const CsvImport::Outcome outcome = import(file, CsvImport::Consent::Given);
    QVERIFY2(outcome.stored(), qPrintable(reasonsOf(outcome)));
    QCOMPARE(count("mdisplay"), displaysBefore + newDisplays);
    QCOMPARE(outcome.added, added);
    QCOMPARE(outcome.alreadyStored, skipped);
    QCOMPARE(readingCount(), before + added);

    // coalesce lets an expected empty number or type match a NULL column. The day is bound as its
    // midnight to compare with RDDATE.
    QSqlQuery query = m_database->connection().execute(
        "select r.READING, r.RESERVED1 from readings r join mdisplay d on d.ID = r.MDISPLAY_ID "
        "join cp_meters m on m.ID = d.METER_ID where m.METERNR = :M "
        "and coalesce(d.DISPLAYNR, '') = :N and coalesce(d.MRTYPE, '') = :T "
        "and r.RDDATE = :DAY",
        {{"M", meter}, {"N", displayNumber}, {"T", displayType}, {"DAY", day.startOfDay()}});
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), reading);
    QCOMPARE(query.value(1).toString(), QString("import"));
}

void CsvImportTest::refusedFilesStoreNothing_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("saying");

    // Each file's first reading line is good: it is not stored either.
    const QByteArray good = kHeader + "M-10;1.8.1;10.02.2024;1200\n";
    QTest::newRow("a day that does not exist") << good + "M-10;1.8.1;31.02.2024;1300\n"
                                               << 3 << "31.02.2024";
    QTest::newRow("a date in another form") << good + "M-10;1.8.1;02/20/2024;1300\n"
                                            << 3 << "02/20/2024";
    // A well-formed day can still be refused when it is too early for any reading.
    QTest::newRow("a day no reading can have") << good + "M-10;1.8.1;01.01.1980;1300\n"
                                               << 3 << "01.01.1980";
    QTest::newRow("a reading that is no number") << good + "M-10;1.8.1;20.02.2024;13OO\n"
                                                 << 3 << "13OO";
    // An empty reading is refused with the column's header name rather than a value.
    QTest::newRow("an empty reading") << good + "M-10;1.8.1;20.02.2024;\n" << 3 << "näit";
    QTest::newRow("an unknown meter") << good + "X-99;1.8.1;20.02.2024;1300\n" << 3 << "X-99";
    // K-1 is stored at two points and the file names no point, so the meter cannot be chosen.
    QTest::newRow("a meter at two points") << good + "K-1;1.8.1;20.02.2024;1300\n" << 3 << "K-1";
    // The reason quotes the stored value, 001000, that the file contradicts.
    QTest::newRow("another value than the one stored") << good + "M-10;1.8.1;21.01.2024;001001\n"
                                                       << 3 << "001000";
    QTest::newRow("another value than an earlier line") << good + "M-10;päev;10.02.2024;1201\n"
                                                        << 3 << "1200";
    QTest::newRow("a header without a reading column")
        << QByteArray("arvesti;näidik;kuupäev\n") << 1 << "näit";
    QTest::newRow("an empty file") << QByteArray("\n\n") << 0 << "päis";
    // The reason is given in the header's language, here naming the missing register column in
    // Russian.
    QTest::newRow("a header in Russian without a display column")
        << QByteArray("счётчик;дата;показание\nM-10;10.02.2024;1200\n") << 1 << "регистр";
    // No header names a register, and the reason shows an example header of that form.
    QTest::newRow("a row per day without a register's column")
        << QByteArray("kuupäev;vesi;märkused\n10.02.2024;1200;x\n") << 1 << "12345678 1.8.1";
    const QByteArray perDay = "kuupäev;M-10 1.8.1;M-10 1.8.2\n10.02.2024;1200;540\n";
    // One bad day on a row-per-day line yields a single refusal, not one per register column,
    // since exactly one refusal is expected.
    QTest::newRow("a row per day with a wrong day: said once for its registers")
        << perDay + "31.02.2024;1300;550\n"
        << 3 << "31.02.2024";
    QTest::newRow("a row per day with a reading that is no number")
        << perDay + "20.02.2024;1300;5x0\n"
        << 3 << "5x0";
    QTest::newRow("a row per day naming an unknown meter")
        << QByteArray("kuupäev;X-99 1.8.1\n10.02.2024;5\n") << 2 << "X-99";
    // What a reader of the file meets before any field: each is named.
    QTest::newRow("UTF-16 with its byte-order mark") << QByteArray("\xFF\xFE"
                                                                   "a\0r\0v\0e\0s\0t\0i\0;\0\n\0",
                                                                   20)
                                                     << 0 << "UTF-16";
    QTest::newRow("UTF-16 without a mark")
        << QByteArray("a\0r\0v\0e\0s\0t\0i\0;\0\n\0", 18) << 0 << "UTF-16";
    QTest::newRow("a NUL byte in a field")
        << good + QByteArray("M-10\0;1.8.1;20.02.2024;1300\n", 28) << 3 << "NUL";
    QTest::newRow("a quote open across lines") << good + "M-10;1.8.1;\"20.02.2024;1300\n\";\n"
                                               << 3 << "jutumärk";
    QTest::newRow("a line longer than 64 KB")
        << good + "M-10;1.8.1;20.02.2024;" + QByteArray(70'000, '1') + "\n"
        << 3 << "64 KB";
    // The header is valid UTF-8, but this line holds a byte that is not, so the file is refused
    // rather than read in another encoding.
    QTest::newRow("a line of Windows-1257 after the UTF-8 header") << good + "M-10;p\xE4"
                                                                             "ev;20.02.2024;1300\n"
                                                                   << 3 << "UTF-8";
    // A refused value is quoted cut short: the message stays readable.
    QTest::newRow("a date of 60,000 letters")
        << good + "M-10;1.8.1;" + QByteArray(60'000, '7') + ";1300\n"
        << 3 << "7777…";
    QTest::newRow("a meter number of 60,000 letters")
        << good + QByteArray(60'000, 'M') + ";1.8.1;20.02.2024;1300\n"
        << 3 << "MMMM…";
}

// With the default Ask consent, exactly one refusal is expected. The good first line is not stored
// either, so the reading count is unchanged.
void CsvImportTest::refusedFilesStoreNothing() {
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, saying);
    const int before = readingCount();

    const CsvImport::Outcome outcome = import(file);
    QCOMPARE(outcome.refused.size(), size_t(1));
    QCOMPARE(outcome.refused.front().line, line);
    QVERIFY2(outcome.refused.front().reason.contains(saying),
             qPrintable(outcome.refused.front().reason.left(200)));
    QVERIFY2(outcome.refused.front().reason.size() < 200,
             qPrintable(outcome.refused.front().reason.left(200)));
    QCOMPARE(outcome.added, 0);
    QCOMPARE(readingCount(), before);
}

// All three lines go to displays M-10 already has, so nothing waits for consent. The second run
// counts all three as already stored.
void CsvImportTest::importingTwiceAddsNothing() {
    const QByteArray file = kHeader + "M-10;1.8.1;10.02.2024;1200\nM-10;1.8.2;10.02.2024;540\n"
                                      "M-10;1.8.1;10.03.2024;1400\n";
    QCOMPARE(import(file).added, 3);
    const int stored = readingCount();

    const CsvImport::Outcome again = import(file);
    QVERIFY2(again.stored(), qPrintable(reasonsOf(again)));
    QCOMPARE(again.added, 0);
    QCOMPARE(again.alreadyStored, 3);
    QCOMPARE(readingCount(), stored);
}

// 001200 after the stored 001000 of 21.01.2024 gives a valid reckoning for display 100. The amount
// is 1200 - 1000 = 200, over 21.01 to 10.02.
void CsvImportTest::reckoningsFollowTheImportedReadings() {
    QVERIFY(import(kHeader + "M-10;1.8.1;10.02.2024;001200\n").stored());
    QSqlQuery query = m_database->connection().execute(
        "select AMOUNT, PRVDATE, NEWDATE from simreckoning where RESERVED1 = 100 and VALID = 1");
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 200);
    QCOMPARE(query.value(1).toDate(), QDate(2024, 1, 21));
    QCOMPARE(query.value(2).toDate(), QDate(2024, 2, 10));
}

// Stored and reckoned in pieces: no pair is lost or counted twice where one
// piece ends and the next begins.
void CsvImportTest::aLongFileIsReckonedPairByPair() {
    // 12,000 days from 1991-01-01, each reading 3 above the last. That gives 11,999 consecutive
    // pairs, each of amount 3, summing to 35,997.
    constexpr int kDays = 12'000;
    const QDate first(1991, 1, 1);
    QByteArray file = "tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit\n";
    for (int day = 0; day < kDays; ++day)
        file += "Uus 1;N-1;1.8.0;24h;" + first.addDays(day).toString("dd.MM.yyyy").toLatin1() +
                ";" + QByteArray::number(day * 3) + "\n";
    const CsvImport::Outcome outcome = import(file, CsvImport::Consent::Given);
    QVERIFY2(outcome.stored(), qPrintable(reasonsOf(outcome)));
    QCOMPARE(outcome.added, kDays);
    QSqlQuery query = m_database->connection().execute(
        "select count(*), sum(r.AMOUNT) from simreckoning r join mdisplay d on d.ID = "
        "r.RESERVED1 join cp_meters m on m.ID = d.METER_ID where m.METERNR = 'N-1' and "
        "r.VALID = 1");
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), kDays - 1);
    QCOMPARE(query.value(1).toLongLong(), (kDays - 1) * 3LL);
}

void CsvImportTest::exportReadIntoAnEmptyDatabaseExportsTheSame_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("decimalMark");
    QTest::newRow("semicolon") << QChar(';') << QChar(',');
    QTest::newRow("comma") << QChar(',') << QChar('.');
}

// Point 3 gets 12 readings, 100 and 200 one each, and fill() already stored 4, so 18 are exported.
// The database that reads the export back is prepared but not filled. With consent it must rebuild
// points, meters and displays so that its own export matches byte for byte.
void CsvImportTest::exportReadIntoAnEmptyDatabaseExportsTheSame() {
    QFETCH(QChar, separator);
    QFETCH(QChar, decimalMark);
    const CsvFormat format(separator, decimalMark);
    DatabaseConnection& connection = m_database->connection();
    // An address a spreadsheet would run, with quotes and both separators.
    connection.execute("insert into cp (id, addr) values (3, '=Kase 1; \"Uus\", Tartu')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (30, 3, 'A-30')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(300, 30, '', '24h')");
    // Readings 5150 up to 6800, on the 3rd of each month of 2023.
    for (int month = 1; month <= 12; ++month)
        TestSupport::addReading(connection, 300, QDate(2023, month, 3),
                                QString::number(5000 + month * 150));
    TestSupport::addReading(connection, 100, QDate(2024, 2, 10), "001200");
    // A reading stored with a decimal comma must come back with the same text whichever decimal
    // mark the export uses.
    TestSupport::addReading(connection, 200, QDate(2024, 2, 10), "12,5");

    QTemporaryDir first;
    CsvExport(connection, format).writeTo(first.path());
    const QByteArray exported = contents(first.filePath("readings.csv"));

    TempHome emptyHome;
    QVERIFY(emptyHome.copyPreparedDatabase());
    Database empty(emptyHome.settings());
    empty.prepare();
    const CsvImport::Outcome outcome =
        CsvImport(empty, CsvImport::Consent::Given).importFile(first.filePath("readings.csv"));
    QVERIFY2(outcome.stored(), qPrintable(reasonsOf(outcome)));
    QCOMPARE(outcome.added, 18);

    QTemporaryDir second;
    CsvExport(empty.connection(), format).writeTo(second.path());
    QCOMPARE(contents(second.filePath("readings.csv")), exported);
}

namespace {

// Left joins keep points without meters and meters without displays. Ordering by ids lets a list
// comparison reveal any added or changed row.
const QString kPlaces = "select c.ADDR, m.METERNR, d.DISPLAYNR, d.MRTYPE from cp c "
                        "left join cp_meters m on m.CP_ID = c.ID "
                        "left join mdisplay d on d.METER_ID = m.ID order by c.ID, m.ID, d.ID";
const QString kReadingsOfPärnu = "select m.METERNR, d.MRTYPE, cast(r.RDDATE as date), r.READING "
                                 "from readings r join mdisplay d on d.ID = r.MDISPLAY_ID "
                                 "join cp_meters m on m.ID = d.METER_ID where m.CP_ID = 4 "
                                 "order by r.RDDATE, m.ID";

} // namespace

// The meter-reading page prints "Tallinn, Pärnu mnt 5" where the point was
// stored as "Pärnu mnt 5": the meter's number decides, and its history stays
// one, with nothing to ask.
void CsvImportTest::aLineFindsItsMeterWhateverFormTheAddressTakes_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("the town before the address") << "Tallinn, Pärnu mnt 5";
    QTest::newRow("other blanks and letter case") << "PÄRNU  MNT 5";
    QTest::newRow("another address altogether") << "Kase 9, Tartu";
}

// The file's address never matches "Pärnu mnt 5", yet meter 7654321 is stored once. The reading
// therefore joins display 400: no questions, no new rows in kPlaces, and a third reading after the
// two from fill().
void CsvImportTest::aLineFindsItsMeterWhateverFormTheAddressTakes() {
    QFETCH(QString, address);
    const QStringList places = rowsOf(kPlaces);

    const CsvImport::Outcome outcome = import("tarbimiskoht;arvesti;näidik;kuupäev;näit\n" +
                                              address.toUtf8() + ";7654321;24h;01.02.2026;15300\n");
    QVERIFY2(outcome.stored(), qPrintable(reasonsOf(outcome)));
    QCOMPARE(outcome.questions.size(), size_t(0));
    QCOMPARE(outcome.added, 1);
    QCOMPARE(rowsOf(kPlaces), places);
    QCOMPARE(rowsOf(kReadingsOfPärnu),
             (QStringList{"7654321|24h|2025-01-01|10000", "7654321|24h|2025-12-31|14920",
                          "7654321|24h|2026-02-01|15300"}));
}

// What the file would create (points, meters, and displays of stored
// meters) is listed, once each at its first line, and
// nothing is stored until the user says yes: then the same file stores it.
// A new meter at a point stored under another form of its address joins
// that point.
void CsvImportTest::newPointsAndMetersWaitForTheUsersWord() {
    const QByteArray file = "tarbimiskoht;arvesti;näidik;kuupäev;näit\n"
                            "Uus 1;N-1;24h;01.02.2024;10\n"
                            "Uus 1;N-1;24h;01.03.2024;20\n"
                            "Tallinn, Pärnu mnt 5;N-2;24h;01.03.2024;30\n"
                            "Tartu, UUS 1;N-3;24h;01.03.2024;40\n"
                            "Kuuse 3, Tartu;M-10;1.8.1;10.02.2024;1200\n"
                            "Kuuse 3, Tartu;M-10;2.8.0;10.02.2024;3\n";
    const QStringList places = rowsOf(kPlaces);
    const int readings = readingCount();

    const CsvImport::Outcome asked = import(file);
    QVERIFY(!asked.stored());
    QVERIFY(asked.waitsForWord);
    QVERIFY2(asked.refused.empty(), qPrintable(reasonsOf(asked)));
    QStringList questions;
    for (const CsvImport::Question& question : asked.questions)
        questions << QString::number(question.line) + ": " + question.text;
    QCOMPARE(questions, (QStringList{"2: uus tarbimiskoht „Uus 1“",
                                     "2: uus arvesti „N-1“ tarbimiskohas „Uus 1“",
                                     "4: uus arvesti „N-2“ tarbimiskohas „Pärnu mnt 5“",
                                     "5: uus arvesti „N-3“ tarbimiskohas „Uus 1“",
                                     "7: uus näidik „2.8.0“ arvestil „M-10“"}));
    QCOMPARE(asked.added, 0);
    QCOMPARE(rowsOf(kPlaces), places);
    QCOMPARE(readingCount(), readings);

    // Six readings are stored. N-1 and N-3 share the one new point and N-2 joins point 4, so cp
    // goes from fill's three points to four.
    const CsvImport::Outcome given = import(file, CsvImport::Consent::Given);
    QVERIFY2(given.stored(), qPrintable(reasonsOf(given)));
    QCOMPARE(given.added, 6);
    QCOMPARE(rowsOf("select c.ADDR, m.METERNR from cp_meters m join cp c on c.ID = m.CP_ID "
                    "where m.METERNR starting with 'N-' order by m.METERNR"),
             (QStringList{"Uus 1|N-1", "Pärnu mnt 5|N-2", "Uus 1|N-3"}));
    QCOMPARE(count("cp"), 4);

    // Stored now: the same file asks nothing.
    const CsvImport::Outcome again = import(file);
    QVERIFY(again.stored());
    QCOMPARE(again.questions.size(), size_t(0));
    QCOMPARE(again.alreadyStored, 6);
}

// Display 400 has readings 10000 on 01.01.2025 and 14920 on 31.12.2025;
// display 100 of M-10 has 001000 on 21.01.2024.
void CsvImportTest::unlikelyReadingsWaitForTheUsersWord_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line"); // the line asked about, 0 for none
    QTest::addColumn<QString>("saying");

    // 16000 - 14920 = 1080 kWh over the 10 days since 31.12.2025. At 88.32 kWh a day, 10 days
    // allow 883.2, shown as 883.
    QTest::newRow("far above what the fuse lets through")
        << kHeader + "7654321;1.8.0;10.01.2026;16000\n"
        << 2
        << "arvesti „7654321“ näidiku „1.8.0 24h“ näit 16000 (10.01.2026) tähendaks 1080 kWh "
           "10 päevaga (eelmine näit 14920, 31.12.2025), rohkem kui 883 kWh";
    // 000900 is 100 below the stored 1000 of 21.01.2024, twenty days earlier.
    QTest::newRow("below the stored reading")
        << kHeader + "M-10;1.8.1;10.02.2024;000900\n"
        << 2
        << "näit 000900 (10.02.2024) on väiksem kui eelmine (1000, 21.01.2024): see on 100 kWh "
           "vähem 20 päevaga";
    QTest::newRow("below the line before it in the file")
        << kHeader + "M-10;1.8.1;10.02.2024;1200\nM-10;1.8.1;10.03.2024;1100\n"
        << 3 << "on väiksem kui eelmine (1200, 10.02.2024)";
    // 15500 - 14920 = 580 kWh in 10 days, under the 883 allowed, so nothing is asked.
    QTest::newRow("plausible") << kHeader + "7654321;1.8.0;10.01.2026;15500\n" << 0 << "";
    // 01.06.2025 lies between the stored readings, so it is measured from 10000 of 01.01.2025.
    // That is 2000 kWh in 151 days, far under 88.32 × 151, and no question comes.
    QTest::newRow("before the stored ones: judged by the reading before its day")
        << kHeader + "7654321;1.8.0;01.06.2025;12000\n"
        << 0 << "";
    // Asked about as a new display, but its drop is not.
    QTest::newRow("a display the file makes is not judged")
        << kHeader + "M-10;2.8.0;10.02.2024;7\nM-10;2.8.0;10.03.2024;5\n"
        << 2 << "uus näidik „2.8.0“ arvestil „M-10“";
}

void CsvImportTest::unlikelyReadingsWaitForTheUsersWord() {
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, saying);
    // 16 A on one phase at 230 V: 88.32 kWh a day.
    m_database->connection().execute(
        "update cp set CP_FUSE = 16, PHASES = 1, VOLTAGE = 230 where ID = 4");
    const int before = readingCount();

    const CsvImport::Outcome asked = import(file);
    QVERIFY2(asked.refused.empty(), qPrintable(reasonsOf(asked)));
    if (line == 0) {
        QVERIFY(asked.stored());
        QCOMPARE(asked.questions.size(), size_t(0));
        QVERIFY(readingCount() > before);
        return;
    }
    QVERIFY(asked.waitsForWord);
    QCOMPARE(asked.questions.size(), size_t(1));
    QCOMPARE(asked.questions.front().line, line);
    QVERIFY2(asked.questions.front().text.contains(saying),
             qPrintable(asked.questions.front().text));
    QCOMPARE(readingCount(), before);

    const CsvImport::Outcome given = import(file, CsvImport::Consent::Given);
    QVERIFY2(given.stored(), qPrintable(reasonsOf(given)));
    QCOMPARE(readingCount(), before + given.added);
    QVERIFY(given.added > 0);
}

// "stored" lists the readings as kept, with any thousands marks removed. A refusedLine of 3 points
// at the second reading's line.
void CsvImportTest::numbersAreReadAsTheFileWritesThem_data() {
    QTest::addColumn<QByteArray>("readings");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("refusedLine");
    QTest::addColumn<QString>("saying");

    // "1.234,5" settles '.' as the thousands mark and ',' as decimal, so "1.300" is stored as
    // 1300, not 1.3.
    QTest::newRow("thousands by point, decimal comma")
        << QByteArray("1.234,5\n1.300\n") << QStringList{"1234,5", "1300"} << 0 << "";
    QTest::newRow("thousands by comma, decimal point")
        << QByteArray("1,234.5\n1,300\n") << QStringList{"1234.5", "1300"} << 0 << "";
    QTest::newRow("thousands twice in one number")
        << QByteArray("1,234,567\n1,300\n") << QStringList{"1234567", "1300"} << 0 << "";
    // 17,5 already makes ',' decimal, so 1,300 is a decimal and is kept as written.
    QTest::newRow("1,300 after a decimal comma elsewhere")
        << QByteArray("17,5\n1,300\n") << QStringList{"17,5", "1,300"} << 0 << "";
    // The comma follows five digits, so it cannot be a thousands mark, and three decimals stay
    // decimals.
    QTest::newRow("three decimals after more than three digits")
        << QByteArray("12345,678\n12346,001\n") << QStringList{"12345,678", "12346,001"} << 0 << "";
    QTest::newRow("a leading zero is no thousands group")
        << QByteArray("001,300\n001,400\n") << QStringList{"001,300", "001,400"} << 0 << "";
    // Blanks between thousand groups are kept in the stored text.
    QTest::newRow("blanks between thousands")
        << QByteArray("1 234,5\n1 300\n") << QStringList{"1 234,5", "1 300"} << 0 << "";
    // Without another number to settle it, "1,300" could be 1300 or 1.3, so its line is refused.
    QTest::newRow("1,300 and nothing that tells")
        << QByteArray("1200\n1,300\n") << QStringList{} << 3 << "1,300";
    QTest::newRow("a decimal comma and a decimal point")
        << QByteArray("12,5\n13.5\n") << QStringList{} << 3 << "rida 2";
    QTest::newRow("the same mark for decimals and thousands")
        << QByteArray("1.234,5\n1,234,567\n") << QStringList{} << 3 << "rida 2";
    // "12.34" has a group of two digits after the mark, so it is no thousands group.
    QTest::newRow("thousands not in threes")
        << QByteArray("1.234,5\n12.34,5\n") << QStringList{} << 3 << "12.34,5";
}

void CsvImportTest::numbersAreReadAsTheFileWritesThem() {
    QFETCH(QByteArray, readings);
    QFETCH(QStringList, stored);
    QFETCH(int, refusedLine);
    QFETCH(QString, saying);
    // One reading a day on the day display, in the file's order.
    QByteArray file = "arvesti;näidik;kuupäev;näit\n";
    int day = 1;
    for (const QByteArray& reading : readings.split('\n')) {
        if (!reading.isEmpty())
            file += "M-10;1.8.1;" + QByteArray::number(day++) + ".02.2024;\"" + reading + "\"\n";
    }
    const int before = readingCount();

    // Several of these numbers drop below the one before: given the word, so
    // that only how they are read is looked at here.
    const CsvImport::Outcome outcome = import(file, CsvImport::Consent::Given);
    if (refusedLine > 0) {
        QCOMPARE(outcome.refused.size(), size_t(1));
        QCOMPARE(outcome.refused.front().line, refusedLine);
        QVERIFY2(outcome.refused.front().reason.contains(saying),
                 qPrintable(outcome.refused.front().reason));
        QCOMPARE(readingCount(), before);
        return;
    }
    QVERIFY2(outcome.stored(), qPrintable(reasonsOf(outcome)));
    QCOMPARE(rowsOf("select READING from readings where MDISPLAY_ID = 100 and "
                    "RDDATE >= '2024-02-01' order by RDDATE"),
             stored);
}

// A file of each shape, headed as the export and its workbook name the
// columns in each language, or as a household heads its own sheet. Readings
// are listed "meter|number|type|day|reading".
const QString kImported = "select m.METERNR, d.DISPLAYNR, d.MRTYPE, cast(r.RDDATE as date), "
                          "r.READING from readings r join mdisplay d on d.ID = r.MDISPLAY_ID "
                          "join cp_meters m on m.ID = d.METER_ID where r.RESERVED1 = 'import' "
                          "order by m.METERNR, d.ID, r.RDDATE";

void CsvImportTest::bothShapesInThreeLanguages_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("readings");

    const QStringList dayOfM10{"M-10|1.8.1|päev|2024-02-10|1200"};
    // Russian header words, capitalized, with a UTF-8 byte-order mark.
    QTest::newRow("a row per reading, Russian, byte-order mark")
        << QByteArray("\xEF\xBB\xBFСчётчик;Регистр;Дата;Показание\nM-10;1.8.1;10.02.2024;1200\n")
        << dayOfM10;
    // The comma-separated sheet quotes the address, and its numeric copy of the reading adds no
    // second reading.
    QTest::newRow("a row per reading, the English workbook's sheet")
        << QByteArray("consumption point,meter,display,type,date,reading,reading as a number\n"
                      "\"Kuuse 3, Tartu\",M-10,1.8.1,päev,10.02.2024,1200,1200\n")
        << dayOfM10;
    QTest::newRow("a row per reading, the Russian workbook's sheet")
        << QByteArray("место потребления;счётчик;регистр;тип;дата;показание;показание числом\n"
                      "Kuuse 3, Tartu;M-10;1.8.1;päev;10.02.2024;1200;1200\n")
        << dayOfM10;
    // The empty cell on 11.02.2024 for 1.8.2 simply adds no reading and is not refused.
    QTest::newRow("a row per day, meter and register in each header, an empty cell")
        << QByteArray("kuupäev;M-10 1.8.1;M-10 1.8.2\n10.02.2024;1200;540\n11.02.2024;1210;\n")
        << QStringList{"M-10|1.8.1|päev|2024-02-10|1200", "M-10|1.8.1|päev|2024-02-11|1210",
                       "M-10|1.8.2|öö|2024-02-10|540"};
    // The meter comes from its own column, and the headers "päev" and "öö" choose displays 1.8.1
    // and 1.8.2. The decimal comma in "1200,5" is kept.
    QTest::newRow("a row per day, English, the meter in a column, registers by type")
        << QByteArray("Date\tMeter\tpäev\töö\n2024-02-10\tM-10\t1200,5\t540\n")
        << QStringList{"M-10|1.8.1|päev|2024-02-10|1200,5", "M-10|1.8.2|öö|2024-02-10|540"};
    // The Russian words around the meter and register in the header are passed over.
    QTest::newRow("a row per day, Russian, words around the meter and register")
        << QByteArray("Дата;Счётчик M-10 регистр 1.8.2\n10.02.2024;540\n")
        << QStringList{"M-10|1.8.2|öö|2024-02-10|540"};
    // The total and remarks columns add no readings.
    QTest::newRow("a row per day, a total and remarks left out, no byte-order mark")
        << QByteArray("kuupäev;M-10 päev;M-10 öö;kokku;märkused\n10.02.2024;1200;540;1740;uus\n")
        << QStringList{"M-10|1.8.1|päev|2024-02-10|1200", "M-10|1.8.2|öö|2024-02-10|540"};
    // The new display has number 1.8.0 and no type, so the type field in the expected row is
    // empty.
    QTest::newRow("a row per day with its point: a new meter and display")
        << QByteArray("tarbimiskoht;kuupäev;N-1 1.8.0\nUus 1;2024-02-10;12\n")
        << QStringList{"N-1|1.8.0||2024-02-10|12"};
}

// With consent everything is stored. Then, under Ask, each reading counts as already stored.
void CsvImportTest::bothShapesInThreeLanguages() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, readings);

    const CsvImport::Outcome outcome = import(file, CsvImport::Consent::Given);
    QVERIFY2(outcome.stored(), qPrintable(reasonsOf(outcome)));
    QCOMPARE(outcome.added, int(readings.size()));
    QCOMPARE(rowsOf(kImported), readings);
    // Stored, the same file adds nothing.
    const CsvImport::Outcome again = import(file);
    QVERIFY2(again.stored(), qPrintable(reasonsOf(again)));
    QCOMPARE(again.added, 0);
    QCOMPARE(again.alreadyStored, int(readings.size()));
}

// Every line is checked: the refused ones are listed, each once, in order.
void CsvImportTest::everyRefusedLineIsListed() {
    const int before = readingCount();
    const CsvImport::Outcome outcome = import("kuupäev;M-10 1.8.1;M-10 1.8.2\n"
                                              "10.02.2024;1200;540\n"
                                              "1.13.2024;1300;550\n"
                                              "12.02.2024;12x0;550\n"
                                              "13.02.2024;1300;550\n"
                                              "14.02.2024;x;y\n");
    QCOMPARE(reasonsOf(outcome), QString("3: kuupäev „1.13.2024“ ei ole kujul pp.kk.aaaa ega "
                                         "aaaa-kk-pp\n"
                                         "4: näit „12x0“ ei ole arv\n"
                                         "6: näit „x“ ei ole arv\n"
                                         "6: näit „y“ ei ole arv"));
    QCOMPARE(outcome.added, 0);
    QCOMPARE(readingCount(), before);
}

void CsvImportTest::aColumnTheHeaderDoesNotNameTakesTheRegisterChosen() {
    const QByteArray file = "kuupäev;vesi;elekter\n10.02.2024;7;1200\n";
    // Neither "vesi" nor "elekter" names a register, so without a choice the file is refused.
    QVERIFY(!import(file).refused.empty());

    CsvImport chosen(*m_database, CsvImport::Consent::Ask);
    // Column 2, counted from 0 after "kuupäev" and "vesi", is chosen as M-10 1.8.1. Column 1 stays
    // left out.
    chosen.chooseRegisters({{2, {"M-10", "1.8.1"}}});
    const CsvImport::Outcome outcome = chosen.importBytes(file);
    QVERIFY2(outcome.stored(), qPrintable(reasonsOf(outcome)));
    QCOMPARE(outcome.columns.size(), size_t(3));
    QCOMPARE(outcome.columns[1].meaning, CsvLayout::Meaning::LeftOut);
    QVERIFY(outcome.columns[2].chosen);
    QCOMPARE(rowsOf(kImported), QStringList{"M-10|1.8.1|päev|2024-02-10|1200"});
}

// A preview tells the columns, the first readings and the stored displays,
// and stores nothing even when nothing needs the user's word.
void CsvImportTest::previewTellsWhatWouldBeStoredAndStoresNothing() {
    // The preview reads a path, so twelve lines with readings 1101 to 1112 are written to a file.
    QTemporaryDir folder;
    const QString path = folder.filePath("sheet.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray lines = "kuupäev;M-10 1.8.1;märkused\n";
    for (int day = 1; day <= 12; ++day)
        lines += QString("%1.02.2024;%2;\n").arg(day).arg(1100 + day).toUtf8();
    file.write(lines);
    file.close();
    const int before = readingCount();

    // Built with only the database, without naming a consent.
    const CsvImport::Outcome outcome = CsvImport(*m_database).preview(path);
    QVERIFY(outcome.refused.empty());
    QVERIFY(!outcome.stored());
    // All twelve readings would be new, and still none is stored.
    QCOMPARE(outcome.newReadings, 12);
    QCOMPARE(outcome.columns.size(), size_t(3));
    QCOMPARE(outcome.columns[1].meaning, CsvLayout::Meaning::Register);
    QCOMPARE(outcome.columns[1].target.meter, QString("M-10"));
    QCOMPARE(outcome.columns[2].meaning, CsvLayout::Meaning::LeftOut);
    // The twelve lines are enough to fill the first-readings list to CsvImport::kFirstReadings
    // entries.
    QCOMPARE(outcome.firstReadings.size(), CsvImport::kFirstReadings);
    const CsvImport::FirstReading& first = outcome.firstReadings.front();
    QCOMPARE(first.line, 2);
    QCOMPARE(first.address, QString("Kuuse 3, Tartu"));
    // The display is written as its number and type.
    QCOMPARE(first.display, QString("1.8.1 päev"));
    QCOMPARE(first.day, QDate(2024, 2, 1));
    QCOMPARE(first.reading, QString("1101"));
    // The four displays fill() stored are offered: 100, 101, 200 and 400.
    QCOMPARE(outcome.knownRegisters.size(), size_t(4));
    QCOMPARE(readingCount(), before);
}

// Runs with a core application only, without a GUI, since the slots need none.
QTEST_GUILESS_MAIN(CsvImportTest)
#include "tst_csvimport.moc"
