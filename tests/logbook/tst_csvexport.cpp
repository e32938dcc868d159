// The spreadsheet files of a real database file, written and read back with
// both separators; a folder that cannot be written; and a
// file that an earlier version left without reckonings or a price column.
#include "TempHome.h"
#include "TestSupport.h"
#include "logbook/CsvExport.h"
#include "logbook/ExportError.h"
#include "logbook/ReckoningLog.h"
#include "logbook/ReckoningRemarks.h"
#include "logbook/TariffLog.h"
#include "store/Database.h"
#include "store/SchemaUpgrade.h"
#include "store/TransactionGuard.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// RFC 4180 as the files are written: fields in quotes may hold the separator
// and doubled quotes; every row is one CR LF line.
QList<QStringList> parse(const QByteArray& bytes, QChar separator) {
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList fields;
        QString field;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == separator && !quoted) {
                fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        fields << field;
        rows << fields;
    }
    return rows;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CsvExportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void writtenAndReadBack_data();
    void writtenAndReadBack();
    void folderThatCannotBeWritten();
    void fileOfAnEarlierVersionExportsTheSameAndStaysAsItWas();

private:
    void fill();
    QList<QStringList> exported(const QString& file, const CsvFormat& format);
    QList<qsizetype> lineEnds(const QString& file);

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void CsvExportTest::init() {
    m_home = std::make_unique<TempHome>();
    m_database = std::make_unique<Database>(m_home->settings());
    m_database->prepare();
    m_folder = std::make_unique<QTemporaryDir>();
    fill();
}

void CsvExportTest::cleanup() {
    m_database.reset();
    m_home.reset();
    m_folder.reset();
}

// One point whose address needs quotes, a day and a night display; the day
// display has a price, the night one none.
void CsvExportTest::fill() {
    DatabaseConnection& connection = m_database->connection();
    connection.execute("insert into cp (id, addr) values (1, 'Kuuse 3; \"Vana maja\", Tartu')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(100, 10, '1.8.1', 'päev')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(101, 10, '1.8.2', 'öö')");
    const auto reading = [&](int display, const QDate& day, const QString& value) {
        TestSupport::addReading(connection, display, day, value);
    };
    reading(100, QDate(2024, 1, 21), "001000");
    reading(100, QDate(2024, 2, 1), "vale\nnäit");
    reading(100, QDate(2024, 2, 10), "001200");
    reading(101, QDate(2024, 1, 21), "000500");
    reading(101, QDate(2024, 2, 10), "000540");
    TariffLog(connection).add({0, "", "päev", "päev", QDate(2024, 1, 1), QDate(), 0.15});
}

QList<QStringList> CsvExportTest::exported(const QString& file, const CsvFormat& format) {
    return parse(contents(m_folder->filePath(file)), format.separator());
}

// Line ends, counted as CR LF and as LF alone: with one line per row both
// equal the number of rows.
QList<qsizetype> CsvExportTest::lineEnds(const QString& file) {
    const QByteArray bytes = contents(m_folder->filePath(file));
    return {bytes.count("\r\n"), bytes.count('\n')};
}

void CsvExportTest::writtenAndReadBack_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("decimalMark");
    QTest::newRow("semicolon, decimal comma") << QChar(';') << QChar(',');
    QTest::newRow("comma, decimal point") << QChar(',') << QChar('.');
}

void CsvExportTest::writtenAndReadBack() {
    QFETCH(QChar, separator);
    QFETCH(QChar, decimalMark);
    const CsvFormat format(separator, decimalMark);
    const CsvExport::Written written =
        CsvExport(m_database->connection(), format).writeTo(m_folder->path());
    QCOMPARE(written.readings, 5);
    QCOMPARE(written.reckonings, 2);
    QCOMPARE(written.months, 2);
    const QString address = "Kuuse 3; \"Vana maja\", Tartu";
    const auto number = [&](const char* text) { return QString(text).replace('.', decimalMark); };

    const QList<QStringList> readings = exported("readings.csv", format);
    QCOMPARE(readings.size(), 6);
    QCOMPARE(lineEnds("readings.csv"), (QList<qsizetype>{6, 6}));
    QCOMPARE(readings[0],
             (QStringList{"tarbimiskoht", "arvesti", "näidik", "tüüp", "kuupäev", "näit"}));
    QCOMPARE(readings[1], (QStringList{address, "M-10", "1.8.1", "päev", "2024-01-21", "001000"}));
    QCOMPARE(readings[2][5], QString("vale näit"));
    QCOMPARE(readings[5], (QStringList{address, "M-10", "1.8.2", "öö", "2024-02-10", "000540"}));

    const QList<QStringList> reckonings = exported("reckonings.csv", format);
    QCOMPARE(reckonings.size(), 3);
    QCOMPARE(lineEnds("reckonings.csv"), (QList<qsizetype>{3, 3}));
    QCOMPARE(reckonings[0].size(), 14);
    QCOMPARE(
        reckonings[1],
        (QStringList{address, "M-10", "1.8.1", "päev", "2024-01-21", "2024-02-10", "20", "001000",
                     "001200", "200", number("10.00"), number("0.1500"), number("30.00"),
                     ReckoningRemarks::notANumber("vale\nnäit", QDate(2024, 2, 1))}));
    QCOMPARE(reckonings[2], (QStringList{address, "M-10", "1.8.2", "öö", "2024-01-21", "2024-02-10",
                                         "20", "000500", "000540", "40", number("2.00"), "", "",
                                         ReckoningRemarks::noPrice()}));

    // January has 11 of the 20 days, February 9.
    const QList<QStringList> months = exported("months.csv", format);
    QCOMPARE(months.size(), 3);
    QCOMPARE(lineEnds("months.csv"), (QList<qsizetype>{3, 3}));
    QCOMPARE(months[0], (QStringList{"tarbimiskoht", "arvesti", "kuu", "24h kWh", "päev kWh",
                                     "öö kWh", "kokku kWh", "summa €"}));
    QCOMPARE(months[1], (QStringList{address, "M-10", "2024-01", number("0.00"), number("110.00"),
                                     number("22.00"), number("132.00"), number("16.50")}));
    QCOMPARE(months[2], (QStringList{address, "M-10", "2024-02", number("0.00"), number("90.00"),
                                     number("18.00"), number("108.00"), number("13.50")}));
}

void CsvExportTest::folderThatCannotBeWritten() {
    const QString blocker = m_folder->filePath("a-file");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    try {
        CsvExport(m_database->connection(), CsvFormat(';', ',')).writeTo(blocker + "/below");
        QFAIL("a folder below a file was written");
    } catch (const ExportError& error) {
        QCOMPARE(error.path(), blocker + "/below");
    }
    // A file of the export that cannot be replaced: a folder in its place.
    QVERIFY(QDir(m_folder->path()).mkpath("months.csv"));
    QVERIFY_THROWS_EXCEPTION(
        ExportError,
        CsvExport(m_database->connection(), CsvFormat(';', ',')).writeTo(m_folder->path()));
}

void CsvExportTest::fileOfAnEarlierVersionExportsTheSameAndStaysAsItWas() {
    CsvExport(m_database->connection(), CsvFormat(';', ',')).writeTo(m_folder->path());
    const QByteArray current = contents(m_folder->filePath("reckonings.csv"));

    // No price column, no reckonings, no consumption: what an earlier version leaves.
    m_database->connection().executeDirect("ALTER TABLE tariffs DROP price");
    m_database->connection().executeDirect("delete from simreckoning");
    m_database->connection().executeDirect("delete from cp_consumption");
    m_database.reset();
    Database earlier(m_home->settings());
    earlier.openExisting();
    QVERIFY(!SchemaUpgrade::hasTariffPrice(earlier.connection()));

    QTemporaryDir again;
    CsvExport(earlier.connection(), CsvFormat(';', ',')).writeTo(again.path());
    const QList<QStringList> rows = parse(contents(again.filePath("reckonings.csv")), ';');
    QCOMPARE(rows.size(), 3);
    // Without the price column nothing is priced; the pairs are the same.
    const QList<QStringList> before = parse(current, ';');
    QCOMPARE(rows[1].mid(0, 11), before[1].mid(0, 11));
    QCOMPARE(rows[1][11], QString());
    QVERIFY(!SchemaUpgrade::hasTariffPrice(earlier.connection()));
    QSqlQuery reckonings = earlier.connection().execute("select count(*) from simreckoning");
    QVERIFY(reckonings.next());
    QCOMPARE(reckonings.value(0).toInt(), 0);
}

QTEST_GUILESS_MAIN(CsvExportTest)
#include "tst_csvexport.moc"
