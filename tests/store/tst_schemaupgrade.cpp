// The one schema addition of this version, the price column of TARIFFS: made
// on a new file and on a file an earlier version made, once, and never again
// on a file that has it.
#include "TempHome.h"
#include "store/Database.h"
#include "store/SchemaUpgrade.h"

#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace {

int alterStatementsIn(Database& database) {
    int count = 0;
    for (const QString& entry : database.trace().entries())
        count += entry.contains(QLatin1String("ALTER TABLE tariffs ADD price")) ? 1 : 0;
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

    Database database(home.settings());
    database.prepare();
    QCOMPARE(alterStatementsIn(database), additions);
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
    later.prepare();
    QCOMPARE(alterStatementsIn(later), 0);
}

QTEST_GUILESS_MAIN(SchemaUpgradeTest)
#include "tst_schemaupgrade.moc"
