// The rows of a query held for a grid: opened with bound parameters, closed
// empty, fields found by name in any letter case; and the transaction guard.
#include "TempHome.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/RecordDataset.h"
#include "store/TransactionGuard.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <memory>
#include <stdexcept>

// Each test gets a new temporary home with a prepared database copied in by init, so rows added by
// one test never reach the next.
class RecordDatasetTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parametersAreBoundAsValues();
    void closeEmptiesAndAFailedOpenLeavesItClosed();
    void transactionGuardRollsBackOnAThrow();
    void transactionGuardKeepsWhatWasCommitted();
    void rollbackIsAnnouncedWithItsTransaction();

private:
    int count(const QString& table);
    void addCp(const QString& address);

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
};

void RecordDatasetTest::init() {
    m_home = std::make_unique<TempHome>();
    // QVERIFY returns from init when the copy fails, so the Database is then never built and the
    // test fails.
    QVERIFY(m_home->copyPreparedDatabase());
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
}

void RecordDatasetTest::cleanup() {
    // The database is released before the home, so its connection goes while the file it uses
    // still exists.
    m_database.reset();
    m_home.reset();
}

int RecordDatasetTest::count(const QString& table) {
    QSqlQuery query = m_database->connection().execute("select count(*) from " + table);
    // Gives -1 when the query yields no row, which is distinct from the 0 of an empty table.
    return query.next() ? query.value(0).toInt() : -1;
}

void RecordDatasetTest::addCp(const QString& address) {
    m_database->connection().execute("insert into cp (addr) values (:ADDR)", {{"ADDR", address}});
}

void RecordDatasetTest::parametersAreBoundAsValues() {
    addCp("Tamme 1");
    // This address would widen the where clause if it were spliced into the SQL text; bound as a
    // value, it matches only its own row, so recordCount is 1.
    addCp("x' or '1'='1");
    RecordDataset dataset("points", m_database->connection());
    dataset.setSql({"select ID, ADDR from cp", "where addr = :ADDR"});
    dataset.setParameters({{"ADDR", "x' or '1'='1"}});
    // The spy is made before open, so it counts the single rowsReset that open emits.
    QSignalSpy reset(&dataset, &RecordDataset::rowsReset);
    dataset.open();
    QVERIFY(dataset.active());
    QCOMPARE(reset.size(), 1);
    QCOMPARE(dataset.recordCount(), 1);
    // "addr" in lower case finds column ADDR, the second of the select, at index 1; an unknown
    // name gives -1.
    QCOMPARE(dataset.fieldIndex("addr"), 1);
    QCOMPARE(dataset.fieldIndex("NO_SUCH_FIELD"), -1);
    QCOMPARE(dataset.valueAt(0, 1).toString(), QString("x' or '1'='1"));
}

void RecordDatasetTest::closeEmptiesAndAFailedOpenLeavesItClosed() {
    addCp("Kase 2");
    RecordDataset dataset("points", m_database->connection());
    dataset.setSql({"select * from cp"});
    dataset.open();
    QCOMPARE(dataset.recordCount(), 1);
    dataset.close();
    // After close there are no rows and no field names, so the lookup of ADDR gives -1.
    QVERIFY(!dataset.active());
    QCOMPARE(dataset.recordCount(), 0);
    QCOMPARE(dataset.fieldIndex("ADDR"), -1);

    dataset.setSql({"select * from no_such_table"});
    // A statement the engine rejects makes open throw DatabaseError and leaves the dataset closed.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dataset.open());
    QVERIFY(!dataset.active());
}

void RecordDatasetTest::transactionGuardRollsBackOnAThrow() {
    const auto storeThenFail = [&] {
        // The lambda throws before any commit, so the test expects the guard's exit to roll back:
        // no open transaction and no cp row remain.
        TransactionGuard transaction(m_database->connection());
        addCp("Pooleli 1");
        throw std::runtime_error("failed half way");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, storeThenFail());
    QVERIFY(!m_database->connection().inTransaction());
    QCOMPARE(count("cp"), 0);
}

void RecordDatasetTest::transactionGuardKeepsWhatWasCommitted() {
    {
        TransactionGuard transaction(m_database->connection());
        addCp("Valmis 2");
        // The commit comes before the guard's scope ends, and leaving the scope afterwards must
        // keep the row.
        transaction.commit();
    }
    QVERIFY(!m_database->connection().inTransaction());
    QCOMPARE(count("cp"), 1);
}

void RecordDatasetTest::rollbackIsAnnouncedWithItsTransaction() {
    DatabaseConnection& connection = m_database->connection();
    QSignalSpy rolledBack(&connection, &DatabaseConnection::rolledBack);
    connection.startTransaction();
    const quint64 first = connection.transactionNumber();
    connection.commit();
    connection.startTransaction();
    const quint64 second = connection.transactionNumber();
    // Each new transaction gets a larger number than the one before it.
    QVERIFY(second > first);
    connection.rollback();
    QCOMPARE(rolledBack.size(), 1);
    // rolledBack carries the number of the transaction it undid, and the number reads 0 once no
    // transaction is open.
    QCOMPARE(rolledBack.first().first().toULongLong(), second);
    QCOMPARE(connection.transactionNumber(), 0u);
}

QTEST_GUILESS_MAIN(RecordDatasetTest)
#include "tst_recorddataset.moc"
