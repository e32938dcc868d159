// The schema additions of this version, the price column of TARIFFS, the
// imports kept (the IMPORTS table and the import of each reading) and the
// column of marks of SIMRECKONING: made on a
// new file and on a file an earlier version made, once, and never again on a
// file that has them.
#include "TempHome.h"
#include "figures/PriceList.h"
#include "logbook/TariffLog.h"
#include "store/Database.h"
#include "store/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace {

// The statements of a start are read from its trace file: the trace kept in
// memory holds the last SqlTrace::kMaxEntries only, fewer than building a
// new file runs. Each start is traced anew.
QString traceFileOf(const TempHome& home) {
    return home.dataFolder() + "/debug/voltrace.txt";
}

void traceAnew(const TempHome& home) {
    QDir().mkpath(home.dataFolder() + "/debug");
    QFile::remove(traceFileOf(home));
}

int statementsIn(const TempHome& home, QLatin1String statement) {
    QFile trace(traceFileOf(home));
    if (!trace.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(QString::fromUtf8(trace.readAll()).count(statement));
}

int alterStatementsIn(const TempHome& home) {
    return statementsIn(home, QLatin1String("ALTER TABLE tariffs ADD price "));
}

// The table, its generator and trigger, the column and its index.
int importStatementsIn(const TempHome& home) {
    int count = 0;
    for (const char* statement :
         {"CREATE TABLE imports", "CREATE GENERATOR imports_id_gen",
          "CREATE TRIGGER imports_id_trig", "ALTER TABLE readings ADD import_id",
          "create index READINGS_IMPORT_IDX"})
        count += statementsIn(home, QLatin1String(statement));
    return count;
}

// The column's type as the engine describes it: field type, scale, precision.
QString priceType(DatabaseConnection& connection) {
    QSqlQuery query = connection.execute(
        "select f.RDB$FIELD_TYPE, f.RDB$FIELD_SCALE, f.RDB$FIELD_PRECISION, "
        "rf.RDB$NULL_FLAG from RDB$RELATION_FIELDS rf join RDB$FIELDS f on "
        "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = 'TARIFFS' and "
        "rf.RDB$FIELD_NAME = 'PRICE'");
    if (!query.next())
        return QString();
    return QStringLiteral("%1/%2/%3/%4")
        .arg(query.value(0).toInt())
        .arg(query.value(1).toInt())
        .arg(query.value(2).toInt())
        .arg(query.value(3).toInt());
}

} // namespace

class SchemaUpgradeTest : public QObject {
    Q_OBJECT
private slots:
    void priceColumn_data();
    void priceColumn();
    void importsKept_data();
    void importsKept();
    void reckoningFlags_data();
    void reckoningFlags();
    void earlierPricesAreTheEnergy();
};

void SchemaUpgradeTest::priceColumn_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("additions");
    QTest::newRow("new file") << "new" << 1;
    QTest::newRow("file of an earlier version") << "earlier" << 1;
    QTest::newRow("file that has it") << "current" << 0;
}

void SchemaUpgradeTest::priceColumn() {
    QFETCH(QString, file);
    QFETCH(int, additions);
    TempHome home;
    if (file != "new") {
        Database before(home.settings());
        before.prepare();
        before.connection().execute(
            "insert into tariffs (package, tariff_code, tariff_type) values ('', 'vana', '24h')");
        if (file == "earlier")
            before.connection().executeDirect("ALTER TABLE tariffs DROP price");
        QCOMPARE(SchemaUpgrade::hasTariffPrice(before.connection()), file == "current");
    }

    traceAnew(home);
    Database database(home.settings());
    database.prepare();
    QCOMPARE(alterStatementsIn(home), additions);
    QVERIFY(SchemaUpgrade::hasTariffPrice(database.connection()));
    // DECIMAL(18, 6) NOT NULL: an INT64 with scale -6 and precision 18.
    QCOMPARE(priceType(database.connection()), QString("16/-6/18/1"));
    QVERIFY(!database.connection().inTransaction());
    // Rows written before the column existed read as price 0.
    QSqlQuery rows = database.connection().execute("select tariff_code, price from tariffs");
    if (file != "new") {
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toString(), QString("vana"));
        QCOMPARE(rows.value(1).toDouble(), 0.0);
    }
    QVERIFY(!rows.next());

    // Once there, a later start leaves it alone.
    Database later(home.settings());
    database.connection().close();
    traceAnew(home);
    later.prepare();
    QCOMPARE(alterStatementsIn(home), 0);
}

void SchemaUpgradeTest::importsKept_data() {
    priceColumn_data();
}

void SchemaUpgradeTest::importsKept() {
    QFETCH(QString, file);
    QFETCH(int, additions);
    TempHome home;
    if (file != "new") {
        Database before(home.settings());
        before.prepare();
        if (file == "earlier") {
            for (const char* statement :
                 {"DROP INDEX READINGS_IMPORT_IDX", "ALTER TABLE readings DROP import_id",
                  "DROP TABLE imports", "DROP GENERATOR imports_id_gen"})
                before.connection().executeDirect(statement);
        }
        // As an earlier version writes a reading: the columns it knows.
        before.connection().execute(
            "insert into readings (mdisplay_id, rdtype, reading) values (1, '24h', '100')");
        QCOMPARE(SchemaUpgrade::hasImports(before.connection()), file == "current");
    }

    traceAnew(home);
    Database database(home.settings());
    database.prepare();
    QCOMPARE(importStatementsIn(home), 5 * additions);
    QVERIFY(SchemaUpgrade::hasImports(database.connection()));
    // The ids come from the table's own generator; a reading of an earlier
    // version, or written as one, belongs to no import.
    database.connection().execute("insert into imports (filename) values ('a.csv')");
    database.connection().execute(
        "insert into readings (mdisplay_id, rdtype, reading) values (1, '24h', '101')");
    QSqlQuery imports = database.connection().execute("select id, readingcount from imports");
    QVERIFY(imports.next());
    QCOMPARE(imports.value(0).toInt(), 1);
    QCOMPARE(imports.value(1).toInt(), 0);
    QSqlQuery readings =
        database.connection().execute("select count(*) from readings where import_id is null");
    QVERIFY(readings.next());
    QCOMPARE(readings.value(0).toInt(), file == "new" ? 1 : 2);

    Database later(home.settings());
    database.connection().close();
    traceAnew(home);
    later.prepare();
    QCOMPARE(importStatementsIn(home), 0);
}

void SchemaUpgradeTest::reckoningFlags_data() {
    priceColumn_data();
}

// The column of marks comes with every mark of the readings reckoned
// lowered, in one step, so that the start reckons the rows an earlier
// version kept again; a file that has the column keeps its marks.
void SchemaUpgradeTest::reckoningFlags() {
    QFETCH(QString, file);
    QFETCH(int, additions);
    TempHome home;
    if (file != "new") {
        Database before(home.settings());
        before.prepare();
        if (file == "earlier")
            before.connection().executeDirect("ALTER TABLE simreckoning DROP flags");
        // As an earlier version writes them: the columns it knows.
        before.connection().execute("insert into cp_consumption (cp_id, flags) values (1, 57)");
        before.connection().execute(
            "insert into simreckoning (cp_id, displaynr, amount) values (1, '1.8.0', 5)");
        QCOMPARE(SchemaUpgrade::hasReckoningFlags(before.connection()), file == "current");
    }

    traceAnew(home);
    Database database(home.settings());
    database.prepare();
    QCOMPARE(statementsIn(home, QLatin1String("ALTER TABLE simreckoning ADD flags")), additions);
    QVERIFY(SchemaUpgrade::hasReckoningFlags(database.connection()));
    QVERIFY(!database.connection().inTransaction());
    QSqlQuery marks = database.connection().execute(
        "select (select flags from cp_consumption), (select flags from simreckoning) "
        "from rdb$database");
    QVERIFY(marks.next());
    if (file != "new") {
        QCOMPARE(marks.value(0).toInt(), file == "earlier" ? 0 : 57);
        QCOMPARE(marks.value(1).toInt(), 0);
    }

    database.connection().execute("update cp_consumption set flags = 58");
    Database later(home.settings());
    database.connection().close();
    traceAnew(home);
    later.prepare();
    QCOMPARE(statementsIn(home, QLatin1String("ALTER TABLE simreckoning ADD flags")), 0);
    QSqlQuery kept =
        later.connection().execute("select count(*) from cp_consumption where flags = 58");
    QVERIFY(kept.next());
    QCOMPARE(kept.value(0).toInt(), file == "new" ? 0 : 1);
}

// A file an earlier version kept prices in gains the part of the bill and
// the register: its prices are the energy and price every day as before. A
// price of another part written now is one an earlier version, reading
// TARIFF_TYPE for the register, prices nothing with.
void SchemaUpgradeTest::earlierPricesAreTheEnergy() {
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    {
        Database before(home.settings());
        before.openExisting();
        for (const char* statement :
             {"ALTER TABLE tariffs DROP bill_part", "ALTER TABLE tariffs DROP price_register"})
            before.connection().executeDirect(statement);
        // As an earlier version writes them: the columns it knows.
        for (const char* values :
             {"'päev', 'päev', 0.2", "'öö', 'öö', 0.08", "'võrk', 'kuutasu', 4.5"})
            before.connection().execute(
                QStringLiteral("insert into tariffs (package, tariff_code, tariff_type, price, "
                               "valid_from) values ('', %1, '2024-01-01')")
                    .arg(QString::fromUtf8(values)));
        before.connection().close();
    }

    traceAnew(home);
    Database database(home.settings());
    database.prepare();
    QCOMPARE(statementsIn(home, QLatin1String("ALTER TABLE tariffs ADD bill_part")), 1);
    QCOMPARE(statementsIn(home, QLatin1String("ALTER TABLE tariffs ADD price_register")), 1);
    DatabaseConnection& connection = database.connection();
    const std::vector<TariffPeriod> tariffs = TariffLog::load(connection);
    QCOMPARE(tariffs.size(), size_t(3));
    for (const TariffPeriod& tariff : tariffs)
        QCOMPARE(tariff.part, BillPart::Energy);
    const QDate day(2024, 3, 5);
    const PriceList prices(tariffs);
    for (const auto& [kind, price] :
         {std::pair(EnergyKind::Day, 0.2), std::pair(EnergyKind::Night, 0.08)}) {
        const std::vector<PriceList::Stretch> stretches =
            prices.applying(QString(), kind).stretches(day, day.addDays(1));
        QCOMPARE(stretches.size(), size_t(1));
        QCOMPARE(stretches.front().price, price);
        QCOMPARE(stretches.front().parts[BillParts::indexOf(BillPart::Energy)], price);
    }

    // Prices written now: of the energy for every register, of the network
    // for the day register.
    TariffPeriod everyRegister{0, "", "energia", "kõik", QDate(2025, 1, 1), QDate(), 0.15};
    TariffPeriod network{0, "", "võrk päeval", "päev", QDate(2025, 1, 1), QDate(), 0.05};
    network.part = BillPart::Network;
    TariffLog log(connection);
    QCOMPARE(log.add(everyRegister), TariffLog::Problem::None);
    QCOMPARE(log.add(network), TariffLog::Problem::None);
    QSqlQuery stored = connection.execute(
        "select tariff_type, price_register, bill_part from tariffs where tariff_code in "
        "('energia', 'võrk päeval') order by id");
    QStringList rows;
    while (stored.next())
        rows << QStringLiteral("%1 %2 %3")
                    .arg(stored.value(0).toString(), stored.value(1).toString())
                    .arg(stored.value(2).toInt());
    QCOMPARE(rows, (QStringList{QString("kõik kõik 0"), QString("osa päev 1")}));
    for (const QString& row : rows)
        QCOMPARE(EnergyKinds::of(row.section(' ', 0, 0)), EnergyKind::Other);
    const std::vector<TariffPeriod> now = TariffLog::load(connection);
    QCOMPARE(now.size(), size_t(5));
    QVERIFY(now[3].forEveryRegister());
    QCOMPARE(now[4].part, BillPart::Network);
    QCOMPARE(now[4].kind(), EnergyKind::Day);
}

QTEST_GUILESS_MAIN(SchemaUpgradeTest)
#include "tst_schemaupgrade.moc"
