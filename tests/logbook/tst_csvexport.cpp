// The spreadsheet files of a real database file, written and read back with
// both separators; the workbook read back cell by cell; texts a spreadsheet
// would run; a folder that cannot be written; a disk that fills up; and a
// file that an earlier version left without reckonings or a price column.
#include "SmallDisk.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "Umask.h"
#include "figures/ReckoningRemarks.h"
#include "files/ExportError.h"
#include "logbook/CsvExport.h"
#include "logbook/ReckoningLog.h"
#include "logbook/TariffLog.h"
#include "store/Database.h"
#include "store/SchemaUpgrade.h"
#include "store/TransactionGuard.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>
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

const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

// A CSV file's rows after its byte-order mark; none when it lacks one.
QList<QStringList> parseCsv(const QByteArray& bytes, QChar separator) {
    return bytes.startsWith(kByteOrderMark) ? parse(bytes.sliced(3), separator)
                                            : QList<QStringList>();
}

// A part of a workbook (a zip of XML files).
QByteArray unzipped(const QString& workbook, const QString& part) {
    QProcess unzip;
    unzip.start("unzip", {"-p", workbook, part});
    if (!unzip.waitForFinished(TestSupport::kHangGuardMs) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

// A cell of a workbook as a spreadsheet reads it: a number or a text, and the
// number format its style names (a built-in one by its id, "14" the
// region's short date; "" General).
struct Cell {
    bool number = false;
    QString value;
    QString format;

    friend bool operator==(const Cell&, const Cell&) = default;
};

char* toString(const Cell& cell) {
    return qstrdup(
        qPrintable((cell.number ? "number " : "text ") + cell.value + " [" + cell.format + "]"));
}

Cell number(const QString& value, const QString& format = {}) {
    return {true, value, format};
}

Cell text(const QString& value) {
    return {false, value, {}};
}

// The number format of each style, by the style's index.
QStringList cellFormats(const QByteArray& styles) {
    QHash<QString, QString> custom;
    QStringList formats;
    QXmlStreamReader xml(styles);
    bool inCellStyles = false;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isEndElement() && xml.name() == u"cellXfs")
            inCellStyles = false;
        if (!xml.isStartElement())
            continue;
        const auto attribute = [&xml](const char* name) {
            return xml.attributes().value(QLatin1String(name)).toString();
        };
        if (xml.name() == u"numFmt")
            custom.insert(attribute("numFmtId"), attribute("formatCode"));
        else if (xml.name() == u"cellXfs")
            inCellStyles = true;
        else if (xml.name() == u"xf" && inCellStyles) {
            const QString id = attribute("numFmtId");
            formats << custom.value(id, id == "0" ? QString() : id);
        }
    }
    return formats;
}

// The sheets of a workbook by name, each its rows of cells as the sheet's
// XML holds them (a cell left out is an empty text).
QMap<QString, QList<QList<Cell>>> workbookSheets(const QString& path) {
    const QStringList formats = cellFormats(unzipped(path, "xl/styles.xml"));
    QStringList names;
    QXmlStreamReader book(unzipped(path, "xl/workbook.xml"));
    while (!book.atEnd()) {
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == u"sheet")
            names << book.attributes().value("name").toString();
    }
    QMap<QString, QList<QList<Cell>>> sheets;
    for (int i = 0; i < names.size(); ++i) {
        QXmlStreamReader xml(unzipped(path, QString("xl/worksheets/sheet%1.xml").arg(i + 1)));
        QList<QList<Cell>> rows;
        Cell cell;
        int column = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"row") {
                rows.append(QList<Cell>{});
            } else if (xml.isStartElement() && xml.name() == u"c") {
                const QString reference = xml.attributes().value("r").toString();
                column = 0;
                for (const QChar c : reference) {
                    if (c.isLetter())
                        column = column * 26 + (c.unicode() - 'A' + 1);
                }
                const QString type = xml.attributes().value("t").toString();
                cell = Cell{type.isEmpty() || type == "n",
                            {},
                            formats.value(xml.attributes().value("s").toInt())};
            } else if (xml.isStartElement() && (xml.name() == u"v" || xml.name() == u"t")) {
                cell.value += xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == u"c") {
                while (rows.last().size() < column - 1)
                    rows.last().append(Cell{});
                rows.last().append(cell);
            }
        }
        sheets.insert(names[i], rows);
    }
    return sheets;
}

// A spreadsheet's day number.
QString serial(const QDate& day) {
    return QString::number(QDate(1899, 12, 30).daysTo(day));
}

const QStringList kExportFiles{"history.xlsx", "readings.csv", "reckonings.csv", "months.csv",
                               "household.csv"};

const QStringList kMonthsHeader{"tarbimiskoht",
                                "arvesti",
                                "kuu",
                                "24h kWh",
                                "päev kWh",
                                "öö kWh",
                                "kokku kWh",
                                "summa €",
                                "kuutasud €",
                                "kWh aasta varem",
                                "kokku € aasta varem",
                                "kWh muutus %",
                                "kokku € muutus %",
                                "päevi",
                                "märkused",
                                "energia €",
                                "võrgutasu €",
                                "taastuvenergia tasu €",
                                "aktsiis €",
                                "muu €",
                                "arve kokku €"};

// The parts of a bill of the energy alone, and its total.
QStringList energyAlone(const QString& euros, const QString& zero) {
    return {euros, zero, zero, zero, zero, euros};
}

// Each file of the folder with its bytes.
QMap<QString, QByteArray> folderContents(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden);
    while (found.hasNext()) {
        found.next();
        files.insert(found.fileName(), contents(found.filePath()));
    }
    return files;
}

qint64 pagesOf(qint64 bytes) {
    constexpr qint64 kPage = 4096;
    return (bytes + kPage - 1) / kPage;
}

} // namespace

class CsvExportTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { SmallDisk::allowMounting(); }

private slots:
    void init();
    void cleanup();

    void writtenAndReadBack_data();
    void writtenAndReadBack();
    void monthsBesideTheYearBeforeAndTheHouseholdApart();
    void monthlyFeesGoToThePointsFirstMeter();
    void monthsFollowTheDaysEachPointCovers_data();
    void monthsFollowTheDaysEachPointCovers();
    void monthsStopAtToday();
    void workbookHoldsDatesNumbersAndTexts();
    void readingsAsNumbersInTheFilesConvention_data();
    void readingsAsNumbersInTheFilesConvention();
    void textsASpreadsheetWouldRunAreWrittenAsText();
    void folderThatCannotBeWritten();
    void fullDiskLeavesTheEarlierExportWhole_data();
    void fullDiskLeavesTheEarlierExportWhole();
    void fileOfAnEarlierVersionExportsTheSameAndStaysAsItWas();
    void exportIsKeptToTheUser();

private:
    void fill();
    void addMetersWithHistory(int meters, int days);
    QList<QStringList> exported(const QString& file, const CsvFormat& format);
    QList<qsizetype> lineEnds(const QString& file);

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void CsvExportTest::init() {
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->copyPreparedDatabase());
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
    return parseCsv(contents(m_folder->filePath(file)), format.separator());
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
    QCOMPARE(readings[0], (QStringList{"tarbimiskoht", "arvesti", "näidik", "tüüp", "kuupäev",
                                       "näit", "näit arvuna"}));
    QCOMPARE(readings[1],
             (QStringList{address, "M-10", "1.8.1", "päev", "2024-01-21", "001000", "1000"}));
    QCOMPARE(readings[2].mid(5), (QStringList{"vale näit", ""}));
    QCOMPARE(readings[5],
             (QStringList{address, "M-10", "1.8.2", "öö", "2024-02-10", "000540", "540"}));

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
    QCOMPARE(months[0], kMonthsHeader);
    // Nothing a year earlier to set them against.
    QCOMPARE(months[1],
             (QStringList{address, "M-10", "2024-01", number("0.00"), number("110.00"),
                          number("22.00"), number("132.00"), number("16.50"), number("0.00"), "",
                          "", "", "", "11", "osa kuust; hind puudub 11 päeval"} +
              energyAlone(number("16.50"), number("0.00"))));
    QCOMPARE(months[2],
             (QStringList{address, "M-10", "2024-02", number("0.00"), number("90.00"),
                          number("18.00"), number("108.00"), number("13.50"), number("0.00"), "",
                          "", "", "", "9", "osa kuust; hind puudub 9 päeval"} +
              energyAlone(number("13.50"), number("0.00"))));

    // One meter: the household's months are its months.
    QCOMPARE(written.householdMonths, 2);
    const QList<QStringList> household = exported("household.csv", format);
    QCOMPARE(household.size(), 3);
    QCOMPARE(household[0], kMonthsHeader);
    for (int line = 1; line < 3; ++line)
        QCOMPARE(household[line], (QStringList{"kogu majapidamine", ""} + months[line].mid(2)));
}

// A second point whose only meter counts by its total register, from January
// 2023 to February 2024 at 10 kWh a day but 20 in January 2024, at 0.10 euros.
void CsvExportTest::monthsBesideTheYearBeforeAndTheHouseholdApart() {
    DatabaseConnection& connection = m_database->connection();
    connection.execute("insert into cp (id, addr) values (2, 'Männi 5')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (20, 2, 'M-20')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(200, 20, '1.8.0', '24h')");
    const QList<std::pair<QDate, QString>> readings{{QDate(2023, 1, 1), "000000"},
                                                    {QDate(2023, 2, 1), "000310"},
                                                    {QDate(2024, 1, 1), "003650"},
                                                    {QDate(2024, 2, 1), "004270"},
                                                    {QDate(2024, 3, 1), "004560"}};
    for (const auto& [day, value] : readings)
        TestSupport::addReading(connection, 200, day, value);
    TariffLog(connection).add({0, "", "24h", "24h", QDate(2023, 1, 1), QDate(), 0.10});

    const CsvFormat format(';', ',');
    const CsvExport::Written written =
        CsvExport(m_database->connection(), format).writeTo(m_folder->path());
    QCOMPARE(written.months, 2 + 14);
    QCOMPARE(written.householdMonths, 14);

    const QList<QStringList> months = exported("months.csv", format);
    QCOMPARE(months.size(), 1 + 2 + 14);
    QCOMPARE(months[15],
             (QStringList{"Männi 5", "M-20", "2024-01", "620,00", "0,00", "0,00", "620,00", "62,00",
                          "0,00", "310,00", "31,00", "100,0", "100,0", "31", ""} +
              energyAlone("62,00", "0,00")));
    // February 2023 comes from a pair of eleven months: an estimate, set
    // against nothing.
    QCOMPARE(months[16], (QStringList{"Männi 5", "M-20", "2024-02", "290,00", "0,00", "0,00",
                                      "290,00", "29,00", "0,00", "", "", "", "", "29", ""} +
                          energyAlone("29,00", "0,00")));
    QCOMPARE(months[4].mid(2, 1), QStringList{"2023-02"});
    QCOMPARE(months[4].mid(9, 6),
             (QStringList{"", "", "", "", "28", "hinnang: näitude vahe üle 62 päeva"}));
    QCOMPARE(months[3].mid(2, 1), QStringList{"2023-01"});
    QCOMPARE(months[3].mid(9, 6), (QStringList{"", "", "", "", "31", ""}));

    // The first point's months are the household's only with the second's;
    // the household's January 2024 is not whole: the first point was read
    // from the 21st on.
    const QList<QStringList> household = exported("household.csv", format);
    QCOMPARE(household.size(), 1 + 14);
    QCOMPARE(household[13], (QStringList{"kogu majapidamine", "", "2024-01", "620,00", "110,00",
                                         "22,00", "752,00", "78,50", "0,00", "310,00", "31,00", "",
                                         "", "31", "osa kuust; hind puudub 11 päeval"} +
                             energyAlone("78,50", "0,00")));
    QCOMPARE(household[14], (QStringList{"kogu majapidamine", "", "2024-02", "290,00", "90,00",
                                         "18,00", "398,00", "42,50", "0,00", "", "", "", "", "29",
                                         "osa kuust; hind puudub 9 päeval"} +
                             energyAlone("42,50", "0,00")));

    // Each household month is the sum of the meters' lines of that month, and
    // months.csv holds no household line to be summed twice.
    QMap<QString, double> summed;
    for (const QStringList& line : months.mid(1)) {
        QVERIFY(line[0] != "kogu majapidamine");
        summed[line[2]] += QString(line[6]).replace(QChar(','), QChar('.')).toDouble();
    }
    for (const QStringList& line : household.mid(1))
        QCOMPARE(QString(line[6]).replace(QChar(','), QChar('.')).toDouble(),
                 summed.value(line[2]));
}

// A point's fee is charged once, on its first meter's months, by the days
// that meter's readings cover; the point's other meter carries none, and a
// fee of another point none of them.
void CsvExportTest::monthlyFeesGoToThePointsFirstMeter() {
    DatabaseConnection& connection = m_database->connection();
    connection.execute("insert into cp (id, addr) values (2, 'Kase 1')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (11, 1, 'M-11')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(110, 11, '1.8.0', '24h')");
    TestSupport::addReading(connection, 110, QDate(2024, 1, 21), "100");
    TestSupport::addReading(connection, 110, QDate(2024, 2, 10), "120");
    TariffLog fees(connection);
    TariffPeriod fee{0, "", "võrgutasu", "kuutasu", QDate(2024, 1, 1), QDate(), 3.10};
    fee.pointId = 1;
    QCOMPARE(fees.add(fee), TariffLog::Problem::None);
    fee.pointId = 2;
    QCOMPARE(fees.add(fee), TariffLog::Problem::None);

    const CsvFormat format(';', ',');
    CsvExport(connection, format).writeTo(m_folder->path());
    const QList<QStringList> months = exported("months.csv", format);
    QCOMPARE(months.size(), 5);
    QStringList feeColumn;
    for (const QStringList& month : months.mid(1))
        feeColumn << month.value(1) + " " + month.value(2) + " " + month.value(8);
    // 11 of January's 31 days, 9 of February's 29.
    QCOMPARE(feeColumn, (QStringList{"M-10 2024-01 1,10", "M-10 2024-02 0,96", "M-11 2024-01 0,00",
                                     "M-11 2024-02 0,00"}));
}

void CsvExportTest::monthsFollowTheDaysEachPointCovers_data() {
    // "point meter display yyyy-MM-dd reading"; each meter a 24h display.
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<double>("fee"); // euros a month at every point
    // "file meter month kWh fees change days remarks" of the lines named.
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("an exchange under a fee")
        << QStringList{"5 50 500 2023-01-01 0", "5 50 500 2023-02-01 31", "5 51 510 2023-02-01 0",
                       "5 51 510 2023-03-01 28"}
        << 10.0
        << QStringList{
               "months M-50 2023-01 31,00 10,00  31 ", "months M-51 2023-02 28,00 10,00  28 ",
               "household  2023-01 31,00 10,00  31 ", "household  2023-02 28,00 10,00  28 "};
    // The old flat read monthly up to 10.03.2023, the new one from 01.04.2023,
    // 10 kWh a day.
    QStringList move;
    for (QDate day(2022, 1, 1); day <= QDate(2023, 3, 1); day = day.addMonths(1))
        move << QStringLiteral("5 50 500 %1 %2")
                    .arg(day.toString(Qt::ISODate))
                    .arg(QDate(2022, 1, 1).daysTo(day) * 10);
    move << "5 50 500 2023-03-10 4330"
         << "6 60 600 2023-04-01 0"
         << "6 60 600 2023-05-01 300"
         << "6 60 600 2023-06-01 610";
    QTest::newRow("a move") << move << 0.0
                            << QStringList{"household  2023-02 280,00 0,00 0,0 28 ",
                                           "household  2023-03 90,00 0,00  9 osa kuust",
                                           "household  2023-04 300,00 0,00 0,0 30 "};
}

void CsvExportTest::monthsFollowTheDaysEachPointCovers() {
    QFETCH(QStringList, readings);
    QFETCH(double, fee);
    QFETCH(QStringList, lines);
    DatabaseConnection& connection = m_database->connection();
    QSet<QString> made;
    for (const QString& line : readings) {
        const QStringList part = line.split(' ');
        const QVariantMap ids{{"P", part[0].toInt()},
                              {"M", part[1].toInt()},
                              {"D", part[2].toInt()},
                              {"N", "M-" + part[1]}};
        if (!made.contains("P" + part[0]))
            connection.execute("insert into cp (id, addr) values (:P, 'Kase')", ids);
        if (!made.contains("M" + part[1])) {
            connection.execute("insert into cp_meters (id, cp_id, meternr) values (:M, :P, :N)",
                               ids);
            connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                               "(:D, :M, '1.8.0', '24h')",
                               ids);
        }
        made << "P" + part[0] << "M" + part[1];
        TestSupport::addReading(connection, part[2].toInt(),
                                QDate::fromString(part[3], Qt::ISODate), part[4]);
    }
    QCOMPARE(TariffLog(connection).add({0, "", "24h", "24h", QDate(2020, 1, 1), QDate(), 0.10}),
             TariffLog::Problem::None);
    if (fee > 0) {
        QCOMPARE(
            TariffLog(connection).add({0, "", "võrk", "kuutasu", QDate(2020, 1, 1), QDate(), fee}),
            TariffLog::Problem::None);
    }

    const CsvFormat format(';', ',');
    CsvExport(connection, format).writeTo(m_folder->path());
    QStringList found;
    for (const QString file : {"months", "household"}) {
        for (const QStringList& line : exported(file + ".csv", format).mid(1)) {
            const QString described =
                QStringList{file, line[1], line[2], line[6], line[8], line[11], line[13], line[14]}
                    .join(' ');
            if (std::any_of(lines.begin(), lines.end(), [&](const QString& wanted) {
                    return wanted.section(' ', 0, 2) == described.section(' ', 0, 2);
                }))
                found << described;
        }
    }
    QCOMPARE(found, lines);
}

// A reading dated after today completes no month: the months end with
// today's, counted up to yesterday.
void CsvExportTest::monthsStopAtToday() {
    const QDate today = QDate::currentDate();
    DatabaseConnection& connection = m_database->connection();
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (11, 1, 'M-11')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(110, 11, '1.8.0', '24h')");
    TestSupport::addReading(connection, 110, today.addDays(-40), "0");
    TestSupport::addReading(connection, 110, today.addDays(20), "600");
    TariffLog(connection).add({0, "", "24h", "24h", QDate(2020, 1, 1), QDate(), 0.10});

    const CsvFormat format(';', ',');
    CsvExport(connection, format, today).writeTo(m_folder->path());
    const QList<QStringList> months = exported("months.csv", format);
    const QStringList last = months.back();
    QCOMPARE(last.mid(1, 2), (QStringList{"M-11", today.toString("yyyy-MM")}));
    QCOMPARE(last[13], QString::number(today.day() - 1));
    QCOMPARE(last[14], QString("osa kuust"));
    QCOMPARE(last[11], QString());
}

// Readings and an address as a page may give them; the values are stored as
// they were read, only the export guards them.
// What a spreadsheet shows: days as date cells, register and meter numbers
// as texts (never the dates "1.8.0" would make), readings and kWh as numbers
// whatever decimal mark they were stored with, euros and prices with their
// decimals.
void CsvExportTest::workbookHoldsDatesNumbersAndTexts() {
    DatabaseConnection& connection = m_database->connection();
    connection.execute("insert into cp (id, addr) values (2, 'Rüütli 1, Pärnu')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (20, 2, '0012345')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(200, 20, '1.8.0', '24h')");
    TestSupport::addReading(connection, 200, QDate(2024, 3, 1), "6105,0");
    TestSupport::addReading(connection, 200, QDate(2024, 4, 1), "40835.28");
    CsvExport(connection, CsvFormat(';', ',')).writeTo(m_folder->path());

    const auto sheets = workbookSheets(m_folder->filePath("history.xlsx"));
    QCOMPARE(sheets.keys(), (QStringList{"Arvestused", "Kuud", "Majapidamine", "Näidud"}));
    const QList<QList<Cell>>& readings = sheets["Näidud"];
    QCOMPARE(readings.size(), 8);
    QCOMPARE(readings[0], (QList<Cell>{text("tarbimiskoht"), text("arvesti"), text("näidik"),
                                       text("tüüp"), text("kuupäev"), text("näit")}));
    const QString address = "Kuuse 3; \"Vana maja\", Tartu";
    QCOMPARE(readings[1], (QList<Cell>{text(address), text("M-10"), text("1.8.1"), text("päev"),
                                       number(serial(QDate(2024, 1, 21)), "14"), number("1000")}));
    QCOMPARE(readings[2][5], text("vale\nnäit"));
    QCOMPARE(readings[6],
             (QList<Cell>{text("Rüütli 1, Pärnu"), text("0012345"), text("1.8.0"), text("24h"),
                          number(serial(QDate(2024, 3, 1)), "14"), number("6105")}));
    QCOMPARE(readings[7][5], number("40835.28"));

    const QList<QList<Cell>>& reckonings = sheets["Arvestused"];
    QCOMPARE(reckonings[0].size(), 14);
    QCOMPARE(reckonings[1].mid(4),
             (QList<Cell>{number(serial(QDate(2024, 1, 21)), "14"),
                          number(serial(QDate(2024, 2, 10)), "14"), number("20", "0"),
                          number("1000"), number("1200"), number("200", "0"), number("10", "0.00"),
                          number("0.15", "0.0000"), number("30", "0.00"),
                          text(ReckoningRemarks::notANumber("vale\nnäit", QDate(2024, 2, 1)))}));
    // Without a price the euros are left empty.
    QCOMPARE(reckonings[2].size(), 14);
    QCOMPARE(reckonings[2].mid(11, 2), (QList<Cell>{Cell{}, Cell{}}));

    const QList<QList<Cell>>& months = sheets["Kuud"];
    QCOMPARE(months[0].size(), 21);
    QCOMPARE(months[1].mid(0, 5),
             (QList<Cell>{text(address), text("M-10"), number(serial(QDate(2024, 1, 1)), "yyyy-mm"),
                          number("0", "0.00"), number("110", "0.00")}));
    QCOMPARE(months[1].mid(13, 2), (QList<Cell>{number("11", "0"), text("osa kuust; hind puudub "
                                                                        "11 päeval")}));
    // The parts of the bill, and their sum, in euros with their cents.
    const Cell none = number("0", "0.00");
    QCOMPARE(months[1].mid(15),
             (QList<Cell>{number("16.5", "0.00"), none, none, none, none, number("16.5", "0.00")}));
    QCOMPARE(sheets["Majapidamine"][1][0], text("kogu majapidamine"));
}

// The column after the reading as stored: the same reading as a number in
// the file's own convention, which a spreadsheet of that region reads as one.
void CsvExportTest::readingsAsNumbersInTheFilesConvention_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("withComma");
    QTest::addColumn<QString>("withPoint");
    QTest::newRow("decimal comma") << "6105,0"
                                   << "6105,0"
                                   << "6105.0";
    QTest::newRow("decimal point") << "40835.28"
                                   << "40835,28"
                                   << "40835.28";
    QTest::newRow("leading zeros and blanks") << "00 1200"
                                              << "1200"
                                              << "1200";
    QTest::newRow("zero before the mark") << "000,5"
                                          << "0,5"
                                          << "0.5";
    QTest::newRow("no number") << "vale"
                               << ""
                               << "";
}

void CsvExportTest::readingsAsNumbersInTheFilesConvention() {
    QFETCH(QString, stored);
    QFETCH(QString, withComma);
    QFETCH(QString, withPoint);
    DatabaseConnection& connection = m_database->connection();
    connection.execute("delete from readings");
    TestSupport::addReading(connection, 100, QDate(2024, 3, 1), stored);
    for (const auto& [format, expected] :
         {std::pair{CsvFormat(';', ','), withComma}, std::pair{CsvFormat(',', '.'), withPoint}}) {
        CsvExport(connection, format).writeTo(m_folder->path());
        const QList<QStringList> readings = exported("readings.csv", format);
        QCOMPARE(readings.size(), 2);
        QCOMPARE(readings[1].mid(5), (QStringList{stored, expected}));
    }
}

void CsvExportTest::textsASpreadsheetWouldRunAreWrittenAsText() {
    DatabaseConnection& connection = m_database->connection();
    connection.execute("insert into cp (id, addr) values (2, '=A1')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (20, 2, '@M')");
    connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                       "(200, 20, '1.8.0', '24h')");
    const QStringList stored{"=1+2", "@SUM(A1)", "+5-3", "-7", "+12", "-0,5", "\t=1", "-"};
    for (int i = 0; i < stored.size(); ++i)
        TestSupport::addReading(connection, 200, QDate(2024, 3, 1).addDays(i), stored[i]);

    const CsvFormat format(';', ',');
    CsvExport(connection, format).writeTo(m_folder->path());
    QList<QStringList> rows = exported("readings.csv", format);
    rows.removeIf([](const QStringList& row) { return row.value(0) != "'=A1"; });
    QStringList readings;
    for (const QStringList& row : rows) {
        QCOMPARE(row.mid(0, 2), (QStringList{"'=A1", "'@M"}));
        readings << row.value(5);
    }
    QCOMPARE(readings,
             (QStringList{"'=1+2", "'@SUM(A1)", "'+5-3", "-7", "+12", "-0,5", "'\t=1", "'-"}));

    // The workbook's texts are texts, never formulas, and need no apostrophe.
    const QByteArray sheet =
        unzipped(m_folder->filePath("history.xlsx"), "xl/worksheets/sheet1.xml");
    QVERIFY(!sheet.isEmpty());
    QVERIFY(!sheet.contains("<f>"));
    QList<QList<Cell>> cells = workbookSheets(m_folder->filePath("history.xlsx"))["Näidud"];
    cells.removeIf([](const QList<Cell>& row) { return row.value(0) != text("=A1"); });
    QStringList texts;
    for (const QList<Cell>& row : cells) {
        QCOMPARE(row.mid(0, 2), (QList<Cell>{text("=A1"), text("@M")}));
        if (!row[5].number)
            texts << row[5].value;
    }
    QCOMPARE(texts, (QStringList{"=1+2", "@SUM(A1)", "+5-3", "-7", "+12", "-0,5", "\t=1", "-"}));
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
    // The files before it are not put in place either.
    QVERIFY(QDir(m_folder->path()).mkpath("months.csv"));
    QVERIFY_THROWS_EXCEPTION(
        ExportError,
        CsvExport(m_database->connection(), CsvFormat(';', ',')).writeTo(m_folder->path()));
    QCOMPARE(folderContents(m_folder->path()).keys(), QStringList{"a-file"});
}

// Meters with a reading a day: a few hundred KB of export, each file but the
// smallest written in several pieces, and the months of more than one page.
void CsvExportTest::addMetersWithHistory(int meters, int days) {
    DatabaseConnection& connection = m_database->connection();
    TransactionGuard transaction(connection);
    for (int meter = 0; meter < meters; ++meter) {
        const int id = 30 + meter;
        connection.execute("insert into cp_meters (id, cp_id, meternr) values (:ID, 1, :NR)",
                           {{"ID", id}, {"NR", QString("M-%1").arg(id)}});
        connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                           "(:ID, :M, '1.8.0', '24h')",
                           {{"ID", id * 10}, {"M", id}});
        for (int day = 0; day < days; ++day) {
            TestSupport::addReading(connection, id * 10, QDate(2020, 1, 1).addDays(day),
                                    QString::number(2000 + 7 * day));
        }
    }
    transaction.commit();
}

void CsvExportTest::fullDiskLeavesTheEarlierExportWhole_data() {
    QTest::addColumn<double>("shareOfPages");
    QTest::addColumn<int>("pagesMore");
    QTest::newRow("no room") << 0.0 << 0;
    QTest::newRow("a third of the room needed") << 0.33 << 0;
    QTest::newRow("two thirds") << 0.66 << 0;
    QTest::newRow("all but one page") << 1.0 << -1;
    QTest::newRow("just enough") << 1.0 << 0;
    QTest::newRow("room to spare") << 1.0 << 8;
}

// The folder on a small disk holds a complete earlier export; the new one is
// larger, and the disk is filled so that only part of it, or all of it, fits.
void CsvExportTest::fullDiskLeavesTheEarlierExportWhole() {
    QFETCH(double, shareOfPages);
    QFETCH(int, pagesMore);
    SmallDisk disk(1 << 20);
    QVERIFY2(disk.problem().isEmpty(), qPrintable(disk.problem()));
    const QString folder = disk.filePath("export");
    const CsvFormat format(';', ',');
    CsvExport(m_database->connection(), format).writeTo(folder);
    const QMap<QString, QByteArray> earlier = folderContents(folder);
    QCOMPARE(earlier.keys(), (QStringList{"history.xlsx", "household.csv", "months.csv",
                                          "readings.csv", "reckonings.csv"}));

    addMetersWithHistory(8, 300);
    QTemporaryDir elsewhere;
    CsvExport(m_database->connection(), format).writeTo(elsewhere.path());
    const QMap<QString, QByteArray> whole = folderContents(elsewhere.path());
    qint64 pagesNeeded = 0;
    for (const QByteArray& bytes : whole)
        pagesNeeded += pagesOf(bytes.size());
    QVERIFY(whole.value("readings.csv").size() > 100000);
    QVERIFY(whole.value("reckonings.csv").size() > 100000);
    QVERIFY(whole.value("months.csv").size() > 4096);

    const qint64 pages = qint64(shareOfPages * double(pagesNeeded)) + pagesMore;
    QVERIFY(disk.leaveRoom(pages * 4096));
    const bool fits = pages >= pagesNeeded;
    try {
        CsvExport(m_database->connection(), format).writeTo(folder);
        QVERIFY2(fits, "an export that cannot fit was said to be written");
        // The workbook names the moment it was made: its cells are compared.
        QMap<QString, QByteArray> written = folderContents(folder);
        QCOMPARE(workbookSheets(folder + "/history.xlsx"),
                 workbookSheets(elsewhere.filePath("history.xlsx")));
        written.remove("history.xlsx");
        QMap<QString, QByteArray> expected = whole;
        expected.remove("history.xlsx");
        QCOMPARE(written, expected);
    } catch (const ExportError& error) {
        QVERIFY2(!fits, qPrintable(error.path() + ": " + error.reason()));
        QCOMPARE(error.kind(), ExportError::Kind::DiskFull);
        QVERIFY2(kExportFiles.contains(QFileInfo(error.path()).fileName()),
                 qPrintable(error.path()));
        QCOMPARE(QFileInfo(error.path()).path(), folder);
        // The earlier export, whole, and nothing beside it.
        QCOMPARE(folderContents(folder), earlier);
    }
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
    const QList<QStringList> rows = parseCsv(contents(again.filePath("reckonings.csv")), ';');
    QCOMPARE(rows.size(), 3);
    // Without the price column nothing is priced; the pairs are the same.
    const QList<QStringList> before = parseCsv(current, ';');
    QCOMPARE(rows[1].mid(0, 11), before[1].mid(0, 11));
    QCOMPARE(rows[1][11], QString());
    QVERIFY(!SchemaUpgrade::hasTariffPrice(earlier.connection()));
    QSqlQuery reckonings = earlier.connection().execute("select count(*) from simreckoning");
    QVERIFY(reckonings.next());
    QCOMPARE(reckonings.value(0).toInt(), 0);
}

QTEST_GUILESS_MAIN(CsvExportTest)
// Under the usual umask too, the folder the export makes and every file in
// it, one written over an earlier file open to all among them, are the
// user's alone.
void CsvExportTest::exportIsKeptToTheUser() {
    const QString folder = m_folder->filePath("export");
    {
        const Umask usual(022);
        CsvExport(m_database->connection(), CsvFormat(';', ',')).writeTo(folder);
        QFile earlier(folder + "/readings.csv");
        QVERIFY(
            earlier.setPermissions(earlier.permissions() | QFile::ReadOther | QFile::ReadGroup));
        CsvExport(m_database->connection(), CsvFormat(';', ',')).writeTo(folder);
    }
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(folder).permissions() & others, QFile::Permissions());
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QFileInfo& file : files)
        QCOMPARE(file.permissions() & others, QFile::Permissions());
}

#include "tst_csvexport.moc"
