// What a failed item tells the user: a value the logbook refuses in the
// user's words, with nothing under details; anything the engine or the
// system says as a database error, its words kept as details.
#include "TempHome.h"
#include "logbook/ColumnCheck.h"
#include "logbook/Columns.h"
#include "logbook/StoreFailure.h"
#include "store/Database.h"

#include <QTest>
#include <functional>
#include <new>

class StoreFailureTest : public QObject {
    Q_OBJECT
private slots:
    void itemFailures_data();
    void itemFailures();
};

void StoreFailureTest::itemFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details"); // a part of them; none when empty
    QTest::newRow("refused value")
        << "refused"
        << "väli „näit“ on liiga pikk: 21 märki, lubatud 20" << QString();
    QTest::newRow("engine") << "engine"
                            << "andmebaasi viga"
                            << "NO_SUCH_TABLE";
    QTest::newRow("system") << "system"
                            << "andmebaasi viga"
                            << "bad_alloc";
}

void StoreFailureTest::itemFailures() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, details);
    TempHome home;
    QVERIFY(home.copyPreparedDatabase());
    Database database(home.settings());
    database.prepare();

    const std::function<void(StoreResult&)> items[] = {
        [](StoreResult&) {},
        [&](StoreResult&) {
            if (kind == QLatin1String("refused"))
                ColumnCheck::requireFits(QString(21, QLatin1Char('9')), Columns::Length::reading);
            else if (kind == QLatin1String("engine"))
                database.connection().execute(QStringLiteral("select * from NO_SUCH_TABLE"));
            else
                throw std::bad_alloc();
        },
        [](StoreResult&) {},
    };
    StoreResult result;
    for (const auto& item : items)
        StoreFailure::storeItem(database, result, item);

    QCOMPARE(result.committedItems, 2);
    QCOMPARE(result.failedItems, 1);
    QCOMPARE(result.failure.value_or(QString()), message);
    if (details.isEmpty())
        QCOMPARE(result.failureDetails, QString());
    else
        QVERIFY2(result.failureDetails.contains(details), qPrintable(result.failureDetails));
}

QTEST_GUILESS_MAIN(StoreFailureTest)
#include "tst_storefailure.moc"
