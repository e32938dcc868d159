// The record datasets: ids, cached changes written by the insert and modify
// statements, lookups in memory, and what a rollback leaves behind.
#include "TempHome.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/TransactionGuard.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace {

void fillCp(RecordDataset& cp, const QString& address) {
    cp.field("ADDR").setAsString(address);
    cp.field("CPSHASH").setAsString("");
    cp.field("CPSHASH2").setAsString(address.toUpper());
    cp.field("CONTRACTNR").setAsString("K-1");
    cp.field("REFNR").setAsString("");
    cp.field("OWNER").setAsString("");
    cp.field("CONTACT").setAsString("");
    cp.field("CP_FUSE").setAsFloat(16);
    cp.field("VOLTAGE").setAsFloat(230);
    cp.field("PHASES").setAsInteger(1);
    cp.field("ENPACKAGE").setAsString("Kindel");
    cp.field("NEXTRDATE").setAsString("");
}

void appendReading(Database& database, int displayId, const QDateTime& date,
                   const QString& reading) {
    database.readings().append();
    database.readings().field("MDISPLAY_ID").setAsInteger(displayId);
    database.readings().field("RDDATE").setAsDateTime(date);
    database.readings().field("RDTYPE").setAsString("päev");
    database.readings().field("READING").setAsString(reading);
    database.readings().post();
}

} // namespace

class RecordDatasetTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void postDrawsTheIdAndTheTriggerKeepsIt();
    void postKeepsAnIdThatIsAlreadySet();
    void appendsAreAppliedInPostOrder();
    void editIsWrittenByIdAndKeepsInsertTime();
    void readingGetsItsCreationTime();
    void readingIsFoundByItsDateTextAfterReopen();
    void locateComparesWholeValuesWithoutLetterCase_data();
    void locateComparesWholeValuesWithoutLetterCase();
    void locateSeesAppendedAndEditedRows();
    void rollbackLeavesNoGhostRowsAndNoResentChange();
    void rollbackForgetsAnEditThatNeverReachedTheDatabase();
    void transactionGuardRollsBackOnAThrow();
    void transactionGuardKeepsWhatWasCommitted();
    void rollbackRereadsExactlyTheDatasetsThatChanged();

private:
    QVariant selectOne(const QString& sql);

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
};

void RecordDatasetTest::init() {
    m_home = std::make_unique<TempHome>();
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
}

void RecordDatasetTest::cleanup() {
    m_database.reset();
    m_home.reset();
}

QVariant RecordDatasetTest::selectOne(const QString& sql) {
    QSqlQuery query = m_database->connection().execute(sql);
    return query.next() ? query.value(0) : QVariant();
}

void RecordDatasetTest::postDrawsTheIdAndTheTriggerKeepsIt() {
    RecordDataset& cp = m_database->consumptionPoints();
    // Move the generator on, so that the trigger's own value would differ.
    QCOMPARE(selectOne("SELECT GEN_ID(CP_ID_GEN, 5) FROM RDB$DATABASE").toInt(), 5);
    cp.append();
    fillCp(cp, "Tamme 1");
    QVERIFY(cp.field("ID").isNull());
    cp.post();
    const int id = cp.field("ID").asInteger();
    QCOMPARE(id, 6);
    cp.applyUpdates();
    cp.commitUpdates();
    QCOMPARE(selectOne("select id from cp").toInt(), id);
    QCOMPARE(selectOne("select gen_id(cp_id_gen, 0) from rdb$database").toInt(), id);
}

void RecordDatasetTest::postKeepsAnIdThatIsAlreadySet() {
    RecordDataset& cp = m_database->consumptionPoints();
    cp.append();
    fillCp(cp, "Kase 2");
    cp.field("ID").setAsInteger(41);
    cp.post();
    cp.applyUpdates();
    cp.commitUpdates();
    QCOMPARE(selectOne("select id from cp").toInt(), 41);
    QCOMPARE(selectOne("select gen_id(cp_id_gen, 0) from rdb$database").toInt(), 0);
}

void RecordDatasetTest::appendsAreAppliedInPostOrder() {
    RecordDataset& meters = m_database->meters();
    const QStringList numbers{"M-200", "M-100"};
    for (const QString& number : numbers) {
        meters.append();
        meters.field("CP_ID").setAsInteger(1);
        meters.field("METERNR").setAsString(number);
        meters.field("METERTYPE").setAsString("");
        meters.field("DIGITS").setAsInteger(0);
        meters.field("TFACTOR").setAsInteger(0);
        meters.field("BARCODE").setAsString("");
        meters.post();
    }
    m_database->connection().startTransaction();
    meters.applyUpdates();
    meters.commitUpdates();
    m_database->connection().commit();

    QStringList bound;
    for (const QString& entry : m_database->trace().entries()) {
        if (entry.contains("cat: Bind prepared") && entry.contains("METERNR="))
            bound << entry.section("METERNR=", 1).section(',', 0, 0);
    }
    QCOMPARE(bound, numbers);
    QCOMPARE(selectOne("select tfactor from cp_meters where meternr = 'M-100'").toInt(), 0);
}

void RecordDatasetTest::editIsWrittenByIdAndKeepsInsertTime() {
    RecordDataset& cp = m_database->consumptionPoints();
    for (const char* address : {"Vahtra 3", "Lepa 4"}) {
        cp.append();
        fillCp(cp, address);
        cp.applyUpdates();
        cp.commitUpdates();
    }
    const QDateTime inserted =
        selectOne("select rmodified from cp where addr = 'Lepa 4'").toDateTime();
    QTest::qWait(30);

    QVERIFY(cp.locate({"ADDR"}, {"Lepa 4"}));
    cp.edit();
    cp.field("CONTRACTNR").setAsString("K-99");
    cp.post();
    QCOMPARE(cp.pendingChanges(), 1);
    cp.applyUpdates();
    cp.commitUpdates();

    QCOMPARE(selectOne("select count(*) from cp").toInt(), 2);
    QCOMPARE(selectOne("select contractnr from cp where addr = 'Lepa 4'").toString(),
             QString("K-99"));
    QCOMPARE(selectOne("select contractnr from cp where addr = 'Vahtra 3'").toString(),
             QString("K-1"));
    QCOMPARE(selectOne("select rmodified from cp where addr = 'Lepa 4'").toDateTime(), inserted);
}

void RecordDatasetTest::readingGetsItsCreationTime() {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    appendReading(*m_database, 7, QDateTime(QDate(2011, 9, 7), QTime(0, 0)), "12345");
    m_database->readings().applyUpdates();
    m_database->readings().commitUpdates();
    const QDateTime created = selectOne("select created from readings").toDateTime();
    QVERIFY(created.isValid());
    QVERIFY(created >= before);
    QVERIFY(created <= QDateTime::currentDateTime().addSecs(2));
}

void RecordDatasetTest::readingIsFoundByItsDateTextAfterReopen() {
    appendReading(*m_database, 7, QDateTime(QDate(2011, 9, 7), QTime(0, 0)), "12345");
    m_database->readings().applyUpdates();
    m_database->readings().commitUpdates();
    m_database->readings().setActive(false);
    m_database->readings().setActive(true);
    QVERIFY(m_database->readings().locate({"MDISPLAY_ID", "RDDATE2", "READING"},
                                          {7, "07.09.2011", "12345"}));
    QCOMPARE(m_database->readings().field("RDDATE2").asString(), QString("07.09.2011"));
    QVERIFY(!m_database->readings().locate({"MDISPLAY_ID", "RDDATE2", "READING"},
                                           {7, "7.09.2011", "12345"}));
}

void RecordDatasetTest::locateComparesWholeValuesWithoutLetterCase_data() {
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("found");
    QTest::newRow("same") << "ÕIE 5" << true;
    QTest::newRow("other case, non-ASCII too") << "õie 5" << true;
    QTest::newRow("prefix only") << "ÕIE" << false;
    QTest::newRow("blank around") << " ÕIE 5" << false;
    QTest::newRow("empty") << "" << false;
}

void RecordDatasetTest::locateComparesWholeValuesWithoutLetterCase() {
    QFETCH(QString, wanted);
    QFETCH(bool, found);
    RecordDataset& cp = m_database->consumptionPoints();
    cp.append();
    fillCp(cp, "ÕIE 5");
    cp.post();
    cp.append();
    fillCp(cp, "Other 1");
    cp.post();
    QCOMPARE(cp.locate({"ADDR"}, {wanted}), found);
    if (found)
        QCOMPARE(cp.currentIndex(), 0);
    else
        QCOMPARE(cp.currentIndex(), 1); // a failed lookup leaves the current row alone
}

void RecordDatasetTest::locateSeesAppendedAndEditedRows() {
    RecordDataset& meters = m_database->meters();
    auto append = [&](int cpId, const QString& number) {
        meters.append();
        meters.field("CP_ID").setAsInteger(cpId);
        meters.field("METERNR").setAsString(number);
        meters.post();
    };
    append(1, "A1");
    QVERIFY(!meters.locate({"CP_ID", "METERNR"}, {1, "B2"})); // the lookup table now exists
    append(1, "B2");
    append(2, "b2");
    QVERIFY(meters.locate({"CP_ID", "METERNR"}, {1, "b2"}));
    QCOMPARE(meters.field("CP_ID").asInteger(), 1);
    QVERIFY(meters.locate({"CP_ID", "METERNR"}, {2, "B2"}));
    QCOMPARE(meters.field("METERNR").asString(), QString("b2"));

    meters.edit();
    meters.field("METERNR").setAsString("C3");
    meters.post();
    QVERIFY(!meters.locate({"CP_ID", "METERNR"}, {2, "B2"}));
    QVERIFY(meters.locate({"CP_ID", "METERNR"}, {2, "c3"}));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, meters.locate({"NO_SUCH_FIELD"}, {1}));
}

void RecordDatasetTest::rollbackLeavesNoGhostRowsAndNoResentChange() {
    DatabaseConnection& connection = m_database->connection();
    RecordDataset& cp = m_database->consumptionPoints();
    RecordDataset& displays = m_database->displays();

    connection.startTransaction();
    cp.append();
    fillCp(cp, "Ghost 1");
    cp.applyUpdates();
    cp.commitUpdates();
    displays.append();
    displays.field("METER_ID").setAsInteger(1);
    displays.field("DISPLAYNR").setAsString("far too long for the column");
    displays.field("MRTYPE").setAsString("päev");
    displays.field("UNIQV").setAsInteger(5);
    displays.post();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, displays.applyUpdates());
    connection.rollback();

    QVERIFY(!connection.inTransaction());
    QVERIFY(!cp.locate({"ADDR"}, {"Ghost 1"}));
    QCOMPARE(cp.recordCount(), 0);
    QCOMPARE(displays.recordCount(), 0);
    QCOMPARE(displays.pendingChanges(), 0);

    // The next block goes out alone.
    connection.startTransaction();
    displays.append();
    displays.field("METER_ID").setAsInteger(1);
    displays.field("DISPLAYNR").setAsString("1.8.1");
    displays.field("MRTYPE").setAsString("päev");
    displays.field("UNIQV").setAsInteger(6);
    displays.applyUpdates();
    displays.commitUpdates();
    connection.commit();
    QCOMPARE(selectOne("select count(*) from mdisplay").toInt(), 1);
    QCOMPARE(selectOne("select count(*) from cp").toInt(), 0);
}

void RecordDatasetTest::rollbackForgetsAnEditThatNeverReachedTheDatabase() {
    RecordDataset& cp = m_database->consumptionPoints();
    cp.append();
    fillCp(cp, "Lepa 4");
    cp.applyUpdates();
    cp.commitUpdates();

    m_database->connection().startTransaction();
    QVERIFY(cp.locate({"ADDR"}, {"Lepa 4"}));
    cp.edit();
    cp.field("ADDR").setAsString("Lepa 44");
    cp.post();
    m_database->connection().rollback();

    QVERIFY(cp.locate({"ADDR"}, {"Lepa 4"}));
    QVERIFY(!cp.locate({"ADDR"}, {"Lepa 44"}));
    QCOMPARE(cp.pendingChanges(), 0);
}

void RecordDatasetTest::transactionGuardRollsBackOnAThrow() {
    RecordDataset& cp = m_database->consumptionPoints();
    const auto storeThenFail = [&] {
        TransactionGuard transaction(m_database->connection());
        cp.append();
        fillCp(cp, "Pooleli 1");
        cp.applyUpdates();
        cp.commitUpdates();
        throw std::runtime_error("failed half way");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, storeThenFail());

    QVERIFY(!m_database->connection().inTransaction());
    QCOMPARE(selectOne("select count(*) from cp").toInt(), 0);
    QVERIFY(!cp.locate({"ADDR"}, {"Pooleli 1"}));
}

void RecordDatasetTest::transactionGuardKeepsWhatWasCommitted() {
    RecordDataset& cp = m_database->consumptionPoints();
    {
        TransactionGuard transaction(m_database->connection());
        cp.append();
        fillCp(cp, "Valmis 2");
        cp.applyUpdates();
        cp.commitUpdates();
        transaction.commit();
    }
    QVERIFY(!m_database->connection().inTransaction());
    QCOMPARE(selectOne("select count(*) from cp").toInt(), 1);
    QVERIFY(cp.locate({"ADDR"}, {"Valmis 2"}));
}

// Only a dataset that changed inside the rolled-back transaction is read
// again; one changed in an earlier, committed transaction keeps its rows.
void RecordDatasetTest::rollbackRereadsExactlyTheDatasetsThatChanged() {
    DatabaseConnection& connection = m_database->connection();
    RecordDataset& cp = m_database->consumptionPoints();
    RecordDataset& meters = m_database->meters();
    RecordDataset& displays = m_database->displays();

    connection.startTransaction();
    meters.append();
    meters.field("CP_ID").setAsInteger(1);
    meters.field("METERNR").setAsString("earlier");
    meters.applyUpdates();
    meters.commitUpdates();
    connection.commit();

    QSignalSpy cpReset(&cp, &RecordDataset::rowsReset);
    QSignalSpy metersReset(&meters, &RecordDataset::rowsReset);
    QSignalSpy displaysReset(&displays, &RecordDataset::rowsReset);
    connection.startTransaction();
    cp.append();
    fillCp(cp, "Tagasi 3");
    cp.applyUpdates();
    cpReset.clear();
    connection.rollback();

    QCOMPARE(cpReset.size(), 2); // closed and opened again
    QCOMPARE(metersReset.size(), 0);
    QCOMPARE(displaysReset.size(), 0);
    QCOMPARE(cp.recordCount(), 0);
    QVERIFY(meters.locate({"METERNR"}, {"earlier"}));
}

QTEST_GUILESS_MAIN(RecordDatasetTest)
#include "tst_recorddataset.moc"
