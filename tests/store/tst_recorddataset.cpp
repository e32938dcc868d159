// The record datasets: ids, cached changes written by the insert and modify
// statements, lookups in memory, and what a rollback leaves behind.
#include "TempHome.h"
#include "store/DatabaseError.h"
#include "store/Tdmodule.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace {

void fillCp(RecordDataset& cp, const QString& address) {
    cp.FieldByName("ADDR").setAsString(address);
    cp.FieldByName("CPSHASH").setAsString("");
    cp.FieldByName("CPSHASH2").setAsString(address.toUpper());
    cp.FieldByName("CONTRACTNR").setAsString("K-1");
    cp.FieldByName("REFNR").setAsString("");
    cp.FieldByName("OWNER").setAsString("");
    cp.FieldByName("CONTACT").setAsString("");
    cp.FieldByName("CP_FUSE").setAsFloat(16);
    cp.FieldByName("VOLTAGE").setAsFloat(230);
    cp.FieldByName("PHASES").setAsInteger(1);
    cp.FieldByName("ENPACKAGE").setAsString("Kindel");
    cp.FieldByName("NEXTRDATE").setAsString("");
}

void appendReading(Tdmodule& dm, int displayId, const QDateTime& date, const QString& reading) {
    dm.qryReadings.Append();
    dm.qryReadings.FieldByName("MDISPLAY_ID").setAsInteger(displayId);
    dm.qryReadings.FieldByName("RDDATE").setAsDateTime(date);
    dm.qryReadings.FieldByName("RDTYPE").setAsString("päev");
    dm.qryReadings.FieldByName("READING").setAsString(reading);
    dm.qryReadings.Post();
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

private:
    QVariant selectOne(const QString& sql);

    std::unique_ptr<TempHome> fHome;
    std::unique_ptr<Tdmodule> fDm;
};

void RecordDatasetTest::init() {
    fHome = std::make_unique<TempHome>();
    fDm = std::make_unique<Tdmodule>();
    fDm->PrepareDatabase();
}

void RecordDatasetTest::cleanup() {
    fDm.reset();
    fHome.reset();
}

QVariant RecordDatasetTest::selectOne(const QString& sql) {
    QSqlQuery query = fDm->fbConnection.execute(sql);
    return query.next() ? query.value(0) : QVariant();
}

void RecordDatasetTest::postDrawsTheIdAndTheTriggerKeepsIt() {
    RecordDataset& cp = fDm->cpQry;
    // Move the generator on, so that the trigger's own value would differ.
    QCOMPARE(selectOne("SELECT GEN_ID(CP_ID_GEN, 5) FROM RDB$DATABASE").toInt(), 5);
    cp.Append();
    fillCp(cp, "Tamme 1");
    QVERIFY(cp.FieldByName("ID").isNull());
    cp.Post();
    const int id = cp.FieldByName("ID").asInteger();
    QCOMPARE(id, 6);
    cp.ApplyUpdates();
    cp.CommitUpdates();
    QCOMPARE(selectOne("select id from cp").toInt(), id);
    QCOMPARE(selectOne("select gen_id(cp_id_gen, 0) from rdb$database").toInt(), id);
}

void RecordDatasetTest::postKeepsAnIdThatIsAlreadySet() {
    RecordDataset& cp = fDm->cpQry;
    cp.Append();
    fillCp(cp, "Kase 2");
    cp.FieldByName("ID").setAsInteger(41);
    cp.Post();
    cp.ApplyUpdates();
    cp.CommitUpdates();
    QCOMPARE(selectOne("select id from cp").toInt(), 41);
    QCOMPARE(selectOne("select gen_id(cp_id_gen, 0) from rdb$database").toInt(), 0);
}

void RecordDatasetTest::appendsAreAppliedInPostOrder() {
    RecordDataset& meters = fDm->cpMeters;
    const QStringList numbers{"M-200", "M-100"};
    for (const QString& number : numbers) {
        meters.Append();
        meters.FieldByName("CP_ID").setAsInteger(1);
        meters.FieldByName("METERNR").setAsString(number);
        meters.FieldByName("METERTYPE").setAsString("");
        meters.FieldByName("DIGITS").setAsInteger(0);
        meters.FieldByName("TFACTOR").setAsInteger(0);
        meters.FieldByName("BARCODE").setAsString("");
        meters.Post();
    }
    fDm->fbConnection.StartTransaction();
    meters.ApplyUpdates();
    meters.CommitUpdates();
    fDm->fbConnection.Commit();

    QStringList bound;
    for (const QString& entry : fDm->ZSQLMonitor1.entries()) {
        if (entry.contains("cat: Bind prepared") && entry.contains("METERNR="))
            bound << entry.section("METERNR=", 1).section(',', 0, 0);
    }
    QCOMPARE(bound, numbers);
    QCOMPARE(selectOne("select tfactor from cp_meters where meternr = 'M-100'").toInt(), 0);
}

void RecordDatasetTest::editIsWrittenByIdAndKeepsInsertTime() {
    RecordDataset& cp = fDm->cpQry;
    for (const char* address : {"Vahtra 3", "Lepa 4"}) {
        cp.Append();
        fillCp(cp, address);
        cp.ApplyUpdates();
        cp.CommitUpdates();
    }
    const QDateTime inserted =
        selectOne("select rmodified from cp where addr = 'Lepa 4'").toDateTime();
    QTest::qWait(30);

    QVERIFY(cp.Locate({"ADDR"}, {"Lepa 4"}));
    cp.Edit();
    cp.FieldByName("CONTRACTNR").setAsString("K-99");
    cp.Post();
    QCOMPARE(cp.pendingChanges(), 1);
    cp.ApplyUpdates();
    cp.CommitUpdates();

    QCOMPARE(selectOne("select count(*) from cp").toInt(), 2);
    QCOMPARE(selectOne("select contractnr from cp where addr = 'Lepa 4'").toString(),
             QString("K-99"));
    QCOMPARE(selectOne("select contractnr from cp where addr = 'Vahtra 3'").toString(),
             QString("K-1"));
    QCOMPARE(selectOne("select rmodified from cp where addr = 'Lepa 4'").toDateTime(), inserted);
}

void RecordDatasetTest::readingGetsItsCreationTime() {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    appendReading(*fDm, 7, QDateTime(QDate(2011, 9, 7), QTime(0, 0)), "12345");
    fDm->qryReadings.ApplyUpdates();
    fDm->qryReadings.CommitUpdates();
    const QDateTime created = selectOne("select created from readings").toDateTime();
    QVERIFY(created.isValid());
    QVERIFY(created >= before);
    QVERIFY(created <= QDateTime::currentDateTime().addSecs(2));
}

void RecordDatasetTest::readingIsFoundByItsDateTextAfterReopen() {
    appendReading(*fDm, 7, QDateTime(QDate(2011, 9, 7), QTime(0, 0)), "12345");
    fDm->qryReadings.ApplyUpdates();
    fDm->qryReadings.CommitUpdates();
    fDm->qryReadings.setActive(false);
    fDm->qryReadings.setActive(true);
    QVERIFY(
        fDm->qryReadings.Locate({"MDISPLAY_ID", "RDDATE2", "READING"}, {7, "07.09.2011", "12345"}));
    QCOMPARE(fDm->qryReadings.FieldByName("RDDATE2").asString(), QString("07.09.2011"));
    QVERIFY(
        !fDm->qryReadings.Locate({"MDISPLAY_ID", "RDDATE2", "READING"}, {7, "7.09.2011", "12345"}));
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
    RecordDataset& cp = fDm->cpQry;
    cp.Append();
    fillCp(cp, "ÕIE 5");
    cp.Post();
    cp.Append();
    fillCp(cp, "Other 1");
    cp.Post();
    QCOMPARE(cp.Locate({"ADDR"}, {wanted}), found);
    if (found)
        QCOMPARE(cp.currentIndex(), 0);
    else
        QCOMPARE(cp.currentIndex(), 1); // a failed lookup leaves the current row alone
}

void RecordDatasetTest::locateSeesAppendedAndEditedRows() {
    RecordDataset& meters = fDm->cpMeters;
    auto append = [&](int cpId, const QString& number) {
        meters.Append();
        meters.FieldByName("CP_ID").setAsInteger(cpId);
        meters.FieldByName("METERNR").setAsString(number);
        meters.Post();
    };
    append(1, "A1");
    QVERIFY(!meters.Locate({"CP_ID", "METERNR"}, {1, "B2"})); // the lookup table now exists
    append(1, "B2");
    append(2, "b2");
    QVERIFY(meters.Locate({"CP_ID", "METERNR"}, {1, "b2"}));
    QCOMPARE(meters.FieldByName("CP_ID").asInteger(), 1);
    QVERIFY(meters.Locate({"CP_ID", "METERNR"}, {2, "B2"}));
    QCOMPARE(meters.FieldByName("METERNR").asString(), QString("b2"));

    meters.Edit();
    meters.FieldByName("METERNR").setAsString("C3");
    meters.Post();
    QVERIFY(!meters.Locate({"CP_ID", "METERNR"}, {2, "B2"}));
    QVERIFY(meters.Locate({"CP_ID", "METERNR"}, {2, "c3"}));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, meters.Locate({"NO_SUCH_FIELD"}, {1}));
}

void RecordDatasetTest::rollbackLeavesNoGhostRowsAndNoResentChange() {
    DatabaseConnection& connection = fDm->fbConnection;
    RecordDataset& cp = fDm->cpQry;
    RecordDataset& displays = fDm->qrymDisplay;

    connection.StartTransaction();
    cp.Append();
    fillCp(cp, "Ghost 1");
    cp.ApplyUpdates();
    cp.CommitUpdates();
    displays.Append();
    displays.FieldByName("METER_ID").setAsInteger(1);
    displays.FieldByName("DISPLAYNR").setAsString("far too long for the column");
    displays.FieldByName("MRTYPE").setAsString("päev");
    displays.FieldByName("UNIQV").setAsInteger(5);
    displays.Post();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, displays.ApplyUpdates());
    connection.Rollback();

    QVERIFY(!connection.inTransaction());
    QVERIFY(!cp.Locate({"ADDR"}, {"Ghost 1"}));
    QCOMPARE(cp.recordCount(), 0);
    QCOMPARE(displays.recordCount(), 0);
    QCOMPARE(displays.pendingChanges(), 0);

    // The next block goes out alone.
    connection.StartTransaction();
    displays.Append();
    displays.FieldByName("METER_ID").setAsInteger(1);
    displays.FieldByName("DISPLAYNR").setAsString("1.8.1");
    displays.FieldByName("MRTYPE").setAsString("päev");
    displays.FieldByName("UNIQV").setAsInteger(6);
    displays.ApplyUpdates();
    displays.CommitUpdates();
    connection.Commit();
    QCOMPARE(selectOne("select count(*) from mdisplay").toInt(), 1);
    QCOMPARE(selectOne("select count(*) from cp").toInt(), 0);
}

void RecordDatasetTest::rollbackForgetsAnEditThatNeverReachedTheDatabase() {
    RecordDataset& cp = fDm->cpQry;
    cp.Append();
    fillCp(cp, "Lepa 4");
    cp.ApplyUpdates();
    cp.CommitUpdates();

    fDm->fbConnection.StartTransaction();
    QVERIFY(cp.Locate({"ADDR"}, {"Lepa 4"}));
    cp.Edit();
    cp.FieldByName("ADDR").setAsString("Lepa 44");
    cp.Post();
    fDm->fbConnection.Rollback();

    QVERIFY(cp.Locate({"ADDR"}, {"Lepa 4"}));
    QVERIFY(!cp.Locate({"ADDR"}, {"Lepa 44"}));
    QCOMPARE(cp.pendingChanges(), 0);
}

QTEST_GUILESS_MAIN(RecordDatasetTest)
#include "tst_recorddataset.moc"
