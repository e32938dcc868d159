// Finding stored rows by the keys storing uses: whole values without regard
// to letter case, values an earlier version stored with their character
// references, the first row of a key, rows another connection added after the
// keys were read, and keys of a rolled-back transaction forgotten.
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/ReadingsLog.h"
#include "logbook/StoredRows.h"
#include "readers/ReadingsPageReader.h"
#include "store/Database.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QTest>
#include <memory>

// Tests StoredRows, the lookup that storing uses to tell whether a point, meter, display or
// reading row already exists. Each test works on its own copy of a prepared database. A test
// inserts rows directly through run, then builds a StoredRows on the same connection. It then asks
// either find calls, which read the database, or known calls, which answer from keys already read
// or registered with added calls. The rollback test ties those remembered keys to the connection's
// transactions.
class StoredRowsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so each row starts from an
    // untouched copy of the prepared database.
    void init();
    void cleanup();

    void meterNumbersCompareWithoutLetterCase_data();
    void meterNumbersCompareWithoutLetterCase();
    void readingsCompareByDayAndText_data();
    void readingsCompareByDayAndText();
    void valuesStoredWithTheirReferencesAreFound_data();
    void valuesStoredWithTheirReferencesAreFound();
    void pageStoredAgainOverRowsOfAnEarlierVersionStoresOnlyWhatIsNew();
    void theFirstRowOfAKeyIsFound();
    void rowsAddedElsewhereAreFound();
    void keysOfARolledBackTransactionAreForgotten();

private:
    // Executes on the database's own connection, which is the one StoredRows is built on, so the
    // rows inserted here are what its lookups see.
    void run(const QString& sql, const QVariantMap& parameters = {});

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
};

void StoredRowsTest::init() {
    m_home = std::make_unique<TempHome>();
    // A failed QVERIFY returns from init, and the test is then not run against a database that was
    // never copied.
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
}

void StoredRowsTest::cleanup() {
    // The database is released first, while the temporary home it was opened from still exists.
    m_database.reset();
    m_home.reset();
}

void StoredRowsTest::run(const QString& sql, const QVariantMap& parameters) {
    m_database->connection().execute(sql, parameters);
}

void StoredRowsTest::meterNumbersCompareWithoutLetterCase_data() {
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("found");
    // Only point 1's meter (id 7) may ever be returned, so every found row expects 7.
    QTest::newRow("same") << "ÕIE-5" << true;
    // Folding covers non-ASCII letters such as Õ and õ, not only A to Z.
    QTest::newRow("other case, non-ASCII too") << "õie-5" << true;
    // Only whole values match: neither a prefix nor a leading blank is trimmed or completed into
    // the stored text.
    QTest::newRow("prefix only") << "ÕIE" << false;
    QTest::newRow("blank around") << " ÕIE-5" << false;
    QTest::newRow("empty") << "" << false;
}

void StoredRowsTest::meterNumbersCompareWithoutLetterCase() {
    QFETCH(QString, wanted);
    QFETCH(bool, found);
    run("insert into cp_meters (id, cp_id, meternr) values (7, 1, 'ÕIE-5')");
    // Row 8 belongs to point 2 and holds the lower-case text exactly, so a lookup that ignored the
    // point id could answer 8 instead of 7.
    run("insert into cp_meters (id, cp_id, meternr) values (8, 2, 'õie-5')");
    StoredRows rows(m_database->connection());
    QCOMPARE(rows.findMeter(1, wanted), found ? std::optional<int>(7) : std::nullopt);
}

void StoredRowsTest::readingsCompareByDayAndText_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<bool>("found");
    QTest::newRow("same day and text") << QDate(2011, 9, 7) << "12345a" << true;
    QTest::newRow("text in another case") << QDate(2011, 9, 7) << "12345A" << true;
    QTest::newRow("another day") << QDate(2011, 9, 8) << "12345a" << false;
    QTest::newRow("another text") << QDate(2011, 9, 7) << "12346a" << false;
    // The row for this day was stored at 10:30, so a match shows that only the day part of the
    // stored time stamp is compared.
    QTest::newRow("stored with a time of day") << QDate(2012, 1, 2) << "7" << true;
    // QDate(11, 12, 5) is the year 11 itself, and the row stored for that day must still be found.
    QTest::newRow("year 11") << QDate(11, 12, 5) << "10" << true;
}

void StoredRowsTest::readingsCompareByDayAndText() {
    QFETCH(QDate, day);
    QFETCH(QString, reading);
    QFETCH(bool, found);
    // Every row goes to display 3, and only date and text vary between them.
    const auto add = [this](const QDateTime& date, const QString& text) {
        run("insert into readings (mdisplay_id, rddate, reading) values (3, :D, :R)",
            {{"D", date}, {"R", text}});
    };
    add(QDateTime(QDate(2011, 9, 7), QTime(0, 0)), "12345a");
    add(QDateTime(QDate(2012, 1, 2), QTime(10, 30)), "7");
    add(QDateTime(QDate(11, 12, 5), QTime(0, 0)), "10");
    StoredRows rows(m_database->connection());
    // findReading goes first because it is what reads display 3's keys into memory for the
    // knownReading check below.
    QCOMPARE(rows.findReading(3, day, reading), found);
    // The answer is the same from memory, once the display's keys were read.
    QCOMPARE(rows.knownReading(3, day, reading), found);
}

// Meter numbers and readings compare alike.
void StoredRowsTest::valuesStoredWithTheirReferencesAreFound_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("found");
    // The stored side holds character references and the wanted side the decoded characters, so a
    // match shows that stored text is decoded before comparing.
    QTest::newRow("no-break space") << "4&nbsp;612"
                                    << "4\u00A0612" << true;
    QTest::newRow("angle brackets") << "&lt;b&gt;"
                                    << "<b>" << true;
    // Decoding and letter-case folding both apply: A&amp;b decodes to A&b, which equals a&B
    // without regard to case.
    QTest::newRow("ampersand, other letter case") << "A&amp;b"
                                                  << "a&B" << true;
    QTest::newRow("numeric") << "&#77;1"
                             << "M1" << true;
    // Text stored already decoded still matches, so decoding leaves text without references as it
    // is.
    QTest::newRow("stored decoded") << "4\u00A0612"
                                    << "4\u00A0612" << true;
    // After decoding, U+00A0 and an ordinary space stay different; blanks are not folded together.
    QTest::newRow("a no-break space is no blank") << "4&nbsp;612"
                                                  << "4 612" << false;
    QTest::newRow("another text") << "&lt;b&gt;"
                                  << "<i>" << false;
}

void StoredRowsTest::valuesStoredWithTheirReferencesAreFound() {
    QFETCH(QString, stored);
    QFETCH(QString, wanted);
    QFETCH(bool, found);
    // One stored text goes both into a meter number and into a reading, so one data row checks
    // both lookups.
    run("insert into cp_meters (id, cp_id, meternr) values (7, 1, :NR)", {{"NR", stored}});
    run("insert into readings (mdisplay_id, rddate, reading) values (3, :D, :R)",
        {{"D", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}, {"R", stored}});
    StoredRows rows(m_database->connection());
    QCOMPARE(rows.findMeter(1, wanted), found ? std::optional<int>(7) : std::nullopt);
    QCOMPARE(rows.findReading(3, QDate(2024, 3, 1), wanted), found);
}

// The rows as an earlier version stored them from the page below: the texts
// undecoded, the address digest and the display key taken over them (the
// key computed with Python's zlib.crc32 over "1.8&amp;x24h").
void StoredRowsTest::pageStoredAgainOverRowsOfAnEarlierVersionStoresOnlyWhatIsNew() {
    // The address keeps its reference undecoded, and its digest is the MD5 hex of the lower-cased
    // Latin-1 bytes of that undecoded text.
    const QString address = "Kuuse &amp; Ko 3";
    const QByteArray digest =
        QCryptographicHash::hash(address.toLower().toLatin1(), QCryptographicHash::Md5).toHex();
    // The digest is stored in upper-case hex, and the store must find point 1 by it rather than
    // add a new point.
    run("insert into cp (id, addr, cpshash2, contractnr) values (1, :A, :H, 'L1')",
        {{"A", address}, {"H", QString::fromLatin1(digest.toUpper())}});
    run("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M&lt;1&gt;')");
    run("insert into mdisplay (id, meter_id, displaynr, mrtype, uniqv) values "
        "(100, 10, '1.8&amp;x', '24h', -257389706)");
    // The 1 March reading already exists, its no-break space still written as a reference.
    TestSupport::addReading(m_database->connection(), 100, QDate(2024, 3, 1), "4&nbsp;612");

    // The page names the same address, contract L1, meter and display, all with references, and
    // has two history rows: 1 April, which is new, and 1 March, which is stored already.
    const QString page =
        "<table class=\"readingsTable\"><tr><td class=\"meters-meter_address\">Koht, " + address +
        "</td><td class=\"meters-meter_agreementNumber\">Leping: L1&nbsp;Arvesti: M&lt;1&gt;"
        "</td></tr><tr class=\"ba header\"><th><span>24h</span><span>1.8&amp;x</span></th>"
        "</tr><tr><td class=\"meters-historyDateTime\">01.04.2024</td>"
        "<td class=\"meters-historyRead\">4&nbsp;700</td></tr><tr>"
        "<td class=\"meters-historyDateTime\">01.03.2024</td>"
        "<td class=\"meters-historyRead\">4&nbsp;612</td></tr></table>";
    const StoreResult result =
        ReadingsLog(*m_database).store(ReadingsPageReader::readMeterBlocks(page));
    QVERIFY2(!result.failed(), qPrintable(result.failure.value_or(QString())));
    // One added reading and one added row in all show that the point, meter and display were each
    // found rather than added again, and that the March reading was recognised despite its
    // different stored form.
    QCOMPARE(result.addedReadings, 1);
    QCOMPARE(result.addedRows, 1);
    const auto column = [this](const QString& sql) {
        QStringList values;
        QSqlQuery query = m_database->connection().execute(sql);
        while (query.next())
            values << query.value(0).toString();
        return values;
    };
    // Each table still holds only its original id, so no duplicate point, meter or display row was
    // written.
    QCOMPARE(column("select id from cp"), QStringList{"1"});
    QCOMPARE(column("select id from cp_meters"), QStringList{"10"});
    QCOMPARE(column("select id from mdisplay"), QStringList{"100"});
    // The old reading keeps its undecoded text, while the new April reading is stored decoded with
    // U+00A0.
    QCOMPARE(column("select reading from readings where mdisplay_id = 100 order by rddate"),
             (QStringList{"4&nbsp;612", "4\u00A0700"}));
}

// A file of an earlier version may hold a key twice (and then goes without
// the unique index): the first row counts.
void StoredRowsTest::theFirstRowOfAKeyIsFound() {
    // Without the unique indexes, the duplicate keys below can be inserted.
    run("drop index CP_ADDRESS_UQ");
    run("drop index MDISPLAY_KEY_UQ");
    // Three points share the digest H1: ids 20 and 10 are valid, and id 5 has valid set to 0.
    run("insert into cp (id, addr, cpshash2) values (20, 'B', 'H1')");
    run("insert into cp (id, addr, cpshash2) values (10, 'A', 'H1')");
    run("insert into cp (id, addr, cpshash2, valid) values (5, 'old', 'H1', 0)");
    run("insert into mdisplay (id, meter_id, uniqv) values (31, 4, -17)");
    run("insert into mdisplay (id, meter_id, uniqv) values (30, 4, -17)");
    StoredRows rows(m_database->connection());
    // Id 10 is found over 20 although it was inserted later, so the first row is the lowest id; id
    // 5 is passed over despite being lower because it is not valid.
    QCOMPARE(rows.findPoint("H1"), std::optional<int>(10));
    QCOMPARE(rows.findPointValues("H1")->value("ADDR").toString(), QString("A"));
    // Display 30 is found over 31 in the same way, and the sign of the key matters, so 17 finds
    // nothing.
    QCOMPARE(rows.findDisplay(4, -17), std::optional<int>(30));
    QCOMPARE(rows.findDisplay(4, 17), std::nullopt);
}

void StoredRowsTest::rowsAddedElsewhereAreFound() {
    StoredRows rows(m_database->connection());
    // These misses must not be remembered as absent: the same lookups after the inserts below
    // return the new rows.
    QCOMPARE(rows.findMeter(1, "M1"), std::nullopt);
    QCOMPARE(rows.findReading(3, QDate(2024, 3, 5), "1"), false);
    // Another copy of the program stores them now.
    run("insert into cp_meters (id, cp_id, meternr) values (9, 1, 'M1')");
    run("insert into readings (id, mdisplay_id, rddate, reading) values (4, 3, :D, '1')",
        {{"D", QDateTime(QDate(2024, 3, 5), QTime(0, 0))}});
    QCOMPARE(rows.findMeter(1, "M1"), std::optional<int>(9));
    QCOMPARE(rows.findReading(3, QDate(2024, 3, 5), "1"), true);
}

void StoredRowsTest::keysOfARolledBackTransactionAreForgotten() {
    DatabaseConnection& connection = m_database->connection();
    StoredRows rows(connection);
    // A key registered inside a committed transaction stays known after the commit.
    connection.startTransaction();
    rows.addedMeter(1, "kept", 11);
    connection.commit();
    connection.startTransaction();
    // Keys registered inside the second transaction are known at once, before that transaction
    // ends.
    rows.addedMeter(1, "ghost", 12);
    rows.addedReading(5, QDate(2024, 1, 1), "9", 13);
    QVERIFY(rows.knownMeter(1, "ghost"));
    connection.rollback();

    // The rollback drops every key registered since the transaction started, both the meter and
    // the reading, and only the key from the committed transaction survives.
    QCOMPARE(rows.knownMeter(1, "ghost"), std::nullopt);
    QVERIFY(!rows.knownReading(5, QDate(2024, 1, 1), "9"));
    QCOMPARE(rows.knownMeter(1, "kept"), std::optional<int>(11));
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(StoredRowsTest)
#include "tst_storedrows.moc"
