// The unique keys of the lookups: which rows they refuse as stored twice (as a
// conflict), and the upgrade step that adds them to a file made without them.
#include "TempHome.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/UniqueKeys.h"

#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace {

// Two rows of one table, as column = value lists of an insert.
struct Row {
    // Table the row goes into; its values are inserted as named parameters.
    QString table;
    // QVariantMap iterates its keys in sorted order, so the column list and the placeholder list
    // built from it stay in the same order.
    QVariantMap values;
};

// Builds one insert with a :name placeholder per column. For example, meter(1, "ab-1") gives
// "insert into cp_meters (cp_id,meternr) values (:cp_id,:meternr)". The tests expect a refused row
// to come out of this call as a DatabaseError.
void insert(DatabaseConnection& connection, const Row& row) {
    QStringList names;
    QStringList placeholders;
    for (auto it = row.values.cbegin(); it != row.values.cend(); ++it) {
        names << it.key();
        placeholders << ':' + it.key();
    }
    connection.execute(QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(row.table, names.join(','), placeholders.join(',')),
                       row.values);
}

// The date is parsed as ISO text, and valid defaults to 1, a row in use.
Row reading(int display, const QString& date, const QString& reading, int valid = 1) {
    return {"readings",
            {{"mdisplay_id", display},
             {"rddate", QDateTime::fromString(date, Qt::ISODate)},
             {"reading", reading},
             {"valid", valid}}};
}

Row meter(int point, const QString& number) {
    return {"cp_meters", {{"cp_id", point}, {"meternr", number}}};
}

Row point(const QString& hash, int valid = 1) {
    return {"cp", {{"cpshash2", hash}, {"valid", valid}}};
}

Row display(int meter, int key) {
    return {"mdisplay", {{"meter_id", meter}, {"uniqv", key}}};
}

} // namespace

Q_DECLARE_METATYPE(Row)

class UniqueKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondRowIsAConflictOnlyWhenTheLookupsFindTheFirst_data();
    void secondRowIsAConflictOnlyWhenTheLookupsFindTheFirst();
    void fileWithoutTheKeysGetsThemAtTheNextStart();
    void keyStoredTwiceLeavesItsIndexOutAndSaysSo();

private:
    QStringList uniqueIndexes();
    void dropUniqueKeys();
    void startAgain();

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
};

// Runs before every test function and before every data row, so each row starts from its own copy
// of the prepared database.
void UniqueKeysTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
}

void UniqueKeysTest::cleanup() {
    // The Database is dropped before the home its settings came from.
    m_database.reset();
    m_home.reset();
}

// Lists the unique indexes built on expressions, read from the engine's rdb$indices table.
// Ordinary unique constraints have no expression source and are left out. Names are trimmed
// because the stored names carry trailing blanks, and they are sorted so the list can be compared
// directly.
QStringList UniqueKeysTest::uniqueIndexes() {
    QSqlQuery query = m_database->connection().execute(
        "select trim(rdb$index_name) from rdb$indices where rdb$unique_flag = 1 and "
        "rdb$expression_source is not null order by 1");
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// As a file made before the keys existed.
void UniqueKeysTest::dropUniqueKeys() {
    // Drops every index that UniqueKeys knows. The check after it confirms that none remain.
    for (const UniqueKeys::Key& key : UniqueKeys::keys())
        m_database->connection().executeDirect("drop index " + key.index);
    QCOMPARE(uniqueIndexes(), QStringList());
}

void UniqueKeysTest::startAgain() {
    // Replaces the Database with a new one on the same settings and prepares it again, as the next
    // program start would.
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
}

// The first row is inserted, then the second, and the row says whether the second must be refused.
// The rows show how the lookups match: letter case is ignored, readings are compared by day, and a
// trailing blank makes the values differ. Rows with valid 0, an empty digest or a display key of 0
// never clash.
void UniqueKeysTest::secondRowIsAConflictOnlyWhenTheLookupsFindTheFirst_data() {
    QTest::addColumn<Row>("first");
    QTest::addColumn<Row>("second");
    QTest::addColumn<bool>("conflict");

    const QString day = "2024-03-01T00:00:00";
    QTest::newRow("same reading") << reading(7, day, "0012a") << reading(7, day, "0012a") << true;
    QTest::newRow("reading in other letter case")
        << reading(7, day, "0012a") << reading(7, day, "0012A") << true;
    QTest::newRow("reading later the same day")
        << reading(7, day, "10") << reading(7, "2024-03-01T18:30:00", "10") << true;
    QTest::newRow("reading with a trailing blank")
        << reading(7, day, "10") << reading(7, day, "10 ") << false;
    QTest::newRow("reading of the next day")
        << reading(7, day, "10") << reading(7, "2024-03-02T00:00:00", "10") << false;
    QTest::newRow("reading of another display")
        << reading(7, day, "10") << reading(8, day, "10") << false;
    QTest::newRow("reading out of use")
        << reading(7, day, "10", 0) << reading(7, day, "10") << false;
    QTest::newRow("meter number in other letter case")
        << meter(1, "ab-1") << meter(1, "AB-1") << true;
    QTest::newRow("meter number of another point") << meter(1, "ab-1") << meter(2, "ab-1") << false;
    QTest::newRow("meter number with a trailing blank")
        << meter(1, "ab-1") << meter(1, "ab-1 ") << false;
    QTest::newRow("address digest") << point("D41D8CD9") << point("d41d8cd9") << true;
    QTest::newRow("address digest out of use")
        << point("D41D8CD9", 0) << point("D41D8CD9") << false;
    QTest::newRow("address digest left empty") << point("") << point("") << false;
    QTest::newRow("display key") << display(3, -1978473346) << display(3, -1978473346) << true;
    QTest::newRow("display key of another meter")
        << display(3, -1978473346) << display(4, -1978473346) << false;
    QTest::newRow("display key left at 0") << display(3, 0) << display(3, 0) << false;
}

// If the second insert succeeds where a conflict was expected, QVERIFY(!conflict) fails. If it
// throws, the row must expect a conflict, and the error must also report itself as one.
void UniqueKeysTest::secondRowIsAConflictOnlyWhenTheLookupsFindTheFirst() {
    QFETCH(Row, first);
    QFETCH(Row, second);
    QFETCH(bool, conflict);
    DatabaseConnection& connection = m_database->connection();
    insert(connection, first);
    try {
        insert(connection, second);
        QVERIFY(!conflict);
    } catch (const DatabaseError& error) {
        QVERIFY2(conflict, qPrintable(error.message()));
        QVERIFY2(error.isConflict(), qPrintable(error.message()));
    }
}

// The two readings differ only in validity, and a row out of use does not count, so the next start
// can add every index. The same reading in use is then refused.
void UniqueKeysTest::fileWithoutTheKeysGetsThemAtTheNextStart() {
    dropUniqueKeys();
    insert(m_database->connection(), reading(7, "2024-03-01T00:00:00", "10"));
    insert(m_database->connection(), reading(7, "2024-03-01T00:00:00", "10", 0));
    startAgain();
    QStringList expected;
    for (const UniqueKeys::Key& key : UniqueKeys::keys())
        expected << key.index;
    expected.sort();
    QCOMPARE(uniqueIndexes(), expected);
    QVERIFY_THROWS_EXCEPTION(
        DatabaseError, insert(m_database->connection(), reading(7, "2024-03-01T00:00:00", "10")));
}

// Point 1 gets "ab-1" and "AB-1", equal when case is ignored, and point 2 gets "cd-2" twice. That
// makes two keys stored more than once. The start must still succeed and add every other index,
// leaving out only this one, with exactly one trace entry naming it.
void UniqueKeysTest::keyStoredTwiceLeavesItsIndexOutAndSaysSo() {
    dropUniqueKeys();
    for (int copy = 0; copy < 2; ++copy) {
        insert(m_database->connection(), meter(1, copy == 0 ? "ab-1" : "AB-1"));
        insert(m_database->connection(), meter(2, "cd-2"));
    }
    startAgain();
    QVERIFY(!uniqueIndexes().contains("CP_METERS_NUMBER_UQ"));
    QCOMPARE(uniqueIndexes().size(), static_cast<int>(UniqueKeys::keys().size()) - 1);
    QVERIFY(m_database->trace()
                .entries()
                .filter("unique key CP_METERS_NUMBER_UQ left out: "
                        "2 keys of CP_METERS are stored more than once")
                .size() == 1);
}

QTEST_GUILESS_MAIN(UniqueKeysTest)
#include "tst_uniquekeys.moc"
