// A statement built from a table's description names only the table's own
// columns: a misspelt name fails where the statement is built, saying which
// column of which table, and never reaches the engine as an unknown field.
#include "store/DatabaseError.h"
#include "store/Schema.h"

#include <QTest>
#include <functional>

namespace {

using Build = std::function<void(const TableDescription&)>;

} // namespace

Q_DECLARE_METATYPE(Build)

class TableDescriptionTest : public QObject {
    Q_OBJECT
private slots:
    void aColumnTheTableLacksFailsWhereTheStatementIsBuilt_data();
    void aColumnTheTableLacksFailsWhereTheStatementIsBuilt();
    void columnsAreFoundWhateverTheirCase();
};

void TableDescriptionTest::aColumnTheTableLacksFailsWhereTheStatementIsBuilt_data() {
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("column");
    QTest::newRow("insert") << Build([](const TableDescription& table) {
        table.insertStatement({QStringLiteral("ADDR"), QStringLiteral("ADRES")});
    }) << "ADRES";
    QTest::newRow("update") << Build([](const TableDescription& table) {
        table.updateStatement({QStringLiteral("OWNR")}, QStringLiteral("ID"));
    }) << "OWNR";
    QTest::newRow("key of an update") << Build([](const TableDescription& table) {
        table.updateStatement({QStringLiteral("OWNER")}, QStringLiteral("CP_ID"));
    }) << "CP_ID";
    QTest::newRow("expression of an update") << Build([](const TableDescription& table) {
        table.updateStatement({{QLatin1String("VALIDITY"), QStringLiteral("0")}},
                              QStringLiteral("ID"));
    }) << "VALIDITY";
    QTest::newRow("parameters") << Build([](const TableDescription& table) {
        table.parameters({QStringLiteral("PHASES"), QStringLiteral("FASES")});
    }) << "FASES";
    QTest::newRow("added column") << Build([](const TableDescription& table) {
        table.addColumnStatement(QStringLiteral("PRICE"));
    }) << "PRICE";
    QTest::newRow("length") << Build([](const TableDescription& table) {
        table.textLength(QStringLiteral("ADDRESS"));
    }) << "ADDRESS";
    QTest::newRow("length of a number")
        << Build([](const TableDescription& table) { table.textLength(QStringLiteral("PHASES")); })
        << "PHASES";
}

void TableDescriptionTest::aColumnTheTableLacksFailsWhereTheStatementIsBuilt() {
    QFETCH(Build, build);
    QFETCH(QString, column);
    try {
        build(Schema::consumptionPoints());
        QFAIL("no error");
    } catch (const DatabaseError& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(column) && message.contains(QLatin1String("CP")),
                 qPrintable(message));
    }
}

// The engine keeps unquoted names in upper case; a name written in lower
// case is the same column. A batch matches its parameters to the statement's
// :NAME by their text, so both spell the name as the statement does.
void TableDescriptionTest::columnsAreFoundWhateverTheirCase() {
    const TableDescription& readings = Schema::readings();
    QCOMPARE(readings.textLength(QStringLiteral("reading")), 20);
    const auto parameters = readings.parameters({QStringLiteral("rddate")});
    QCOMPARE(parameters.size(), size_t(1));
    QCOMPARE(parameters.front().name, QStringLiteral("RDDATE"));
    QVERIFY(
        readings.insertStatement({QStringLiteral("rddate")}).contains(QLatin1String(":RDDATE")));
}

QTEST_GUILESS_MAIN(TableDescriptionTest)
#include "tst_tabledescription.moc"
