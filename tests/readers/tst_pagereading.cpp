// From page markup to records, without a database: the account table of the
// agreement page and the readings tables of the meter-reading page.
#include "ReaderTestSupport.h"
#include "readers/AgreementPageReader.h"
#include "readers/ReadingsPageReader.h"

#include <QtTest>

using namespace ReaderTestSupport;

// Data-driven Qt tests for the agreement and readings page readers. The input is either fixture
// pages or markup built by the helpers below. Each case compares the describe() text of the
// result, one pipe-separated line per contract or meter block, with an expected list, so a failure
// prints readable text.
class TestPageReading : public QObject {
    Q_OBJECT
private slots:
    void agreementFixture();
    void accountTables_data();
    void accountTables();
    void readingsFixtures_data();
    void readingsFixtures();
    void meterTables_data();
    void meterTables();
    void personCellKeepsItsMarkup();
    void meterTypeIsReadFromItsCell_data();
    void meterTypeIsReadFromItsCell();
    // Checks that both SearchBound settings give equal results on every fixture, for both readers.
    void fixturesReadTheSameWithoutTheBound_data();
    void fixturesReadTheSameWithoutTheBound();
};

namespace {

// Wraps rows in a table whose class is exactly the lowercase marker the agreement reader looks
// for. Rows go in unescaped, so cases can pass raw tags and character references.
QString accountTable(const QString& rows) {
    return QStringLiteral("<table class=\"account_table\"><tbody>") + rows +
           QStringLiteral("</tbody></table>");
}

// Same for the readings reader's marker. A page may hold several such tables, and each one gives
// one meter block.
QString readingsTable(const QString& rows) {
    return QStringLiteral("<table class=\"readingsTable\"><tbody>") + rows +
           QStringLiteral("</tbody></table>");
}

// Builds one header row with a single th. Every text becomes a span in that one cell, so a type
// word and its display number share a cell here.
QString header(const QStringList& spans) {
    QString row = QStringLiteral("<tr class=\"ba header\"><th>");
    for (const QString& span : spans)
        row += QStringLiteral("<span>") + span + QStringLiteral("</span>");
    return row + QStringLiteral("</th></tr>");
}

// Builds a td whose class is the given marker. The text goes in raw, so it may carry tags or
// references for the reader to strip or decode.
QString cell(const QString& marker, const QString& text) {
    return QStringLiteral("<td class=\"") + marker + QStringLiteral("\">") + text +
           QStringLiteral("</td>");
}

// One history row: a date cell followed by reading cells, which the reader pairs with the header's
// lines by position.
QString history(const QString& date, const QStringList& readings) {
    QString row = QStringLiteral("<tr>") + cell(QStringLiteral("meters-historyDateTime"), date);
    for (const QString& reading : readings)
        row += cell(QStringLiteral("meters-historyRead"), reading);
    return row + QStringLiteral("</tr>");
}

// A row with the address cell and the agreement cell; an empty agreement gives a cell with no
// text.
QString meterRow(const QString& address, const QString& agreement) {
    return QStringLiteral("<tr>") + cell(QStringLiteral("meters-meter_address"), address) +
           cell(QStringLiteral("meters-meter_agreementNumber"), agreement) +
           QStringLiteral("</tr>");
}

} // namespace

void TestPageReading::agreementFixture() {
    const QString page = fixture(QStringLiteral("agreement.html"));
    // An empty page would give no contracts and fail only at the comparison, with a less telling
    // message, so the load is checked first.
    QVERIFY(!page.isEmpty());
    // Each line is address, agreement, third cell, voltage, a field empty in every case here,
    // phases, fifth cell, sixth cell, then cells 7 and 8. Blanks around cell text stay, as the
    // second line shows.
    const QStringList expected{
        QStringLiteral(
            "Pärnu mnt 12-3, Tallinn|EL-100234|25|230||3|Kindel Pluss|01.05.2024|Jah|Ei"),
        QStringLiteral(
            "Õismäe tee 7-15, Tallinn| EL-100877 |16| 230||1|Börsipakett|15.05.2024|Ei|Jah"),
        // A short row keeps the e-invoice and direct-debit columns of the row before;
        // the date cell holds only a no-break space.
        QStringLiteral("Süda tänav 1, Võru|EL-200015|32|400||3|Universaal|\u00A0|Ei|Jah"),
    };
    QCOMPARE(describe(AgreementPageReader::readAccountTables(page)), expected);
}

void TestPageReading::accountTables_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("contracts");
    // One complete eight-cell row; its fourth cell 3x230V splits into phases 3 and voltage 230, as
    // fullRead shows.
    const QString full =
        QStringLiteral("<tr><td>A 1</td><td>L1</td><td>25</td><td>3x230V</td>"
                       "<td>P</td><td>01.01.2024</td><td>Jah</td><td>Ei</td></tr>");
    const QString fullRead = QStringLiteral("A 1|L1|25|230||3|P|01.01.2024|Jah|Ei");

    // The account marker is matched with its letter case, so the capitalised class gives no table
    // at all.
    QTest::newRow("marker in capitals is no account table")
        << QStringLiteral("<table class=\"ACCOUNT_TABLE\">") + full + QStringLiteral("</table>")
        << QStringList{};
    // The marker is found in any attribute of the opening table tag, not only in class.
    QTest::newRow("marker in an attribute of the opening tag only")
        << QStringLiteral("<table data-x=\"account_table\">") + full + QStringLiteral("</table>")
        << QStringList{fullRead};
    // A header row of th cells gives nothing. So does a row whose first or second cell is only a
    // space or a tab, and a row with a single cell. The total row with two filled cells is still
    // read as a contract.
    QTest::newRow("rows that are no contracts")
        << accountTable(QStringLiteral("<tr><th>Aadress</th><th>Leping</th></tr>"
                                       "<tr><td> </td><td>L2</td></tr>"
                                       "<tr><td>A 3</td><td>\t</td></tr>"
                                       "<tr><td colspan=\"8\">Kokku</td></tr>"
                                       "<tr><td>Kokku</td><td>0</td></tr>"))
        << QStringList{QStringLiteral("Kokku|0||||||||")};
    // With no row before it, a two-cell row leaves cells 3 to 8 empty: ten fields, eight of them
    // empty.
    QTest::newRow("first row with two cells: nothing to carry over")
        << accountTable(QStringLiteral("<tr><td>A 1</td><td>L1</td></tr>"))
        << QStringList{QStringLiteral("A 1|L1||||||||")};
    // Cells 7 and 8 carry over even from a row that was dropped for its empty first cell, so the
    // first contract takes E0 and O0. The second brings its own seventh cell E2 but, having no
    // eighth, keeps O0.
    QTest::newRow("cells 7 and 8 carried over, also from a row that gave no contract")
        << accountTable(
               QStringLiteral("<tr><td></td><td>L0</td><td></td><td></td><td></td>"
                              "<td></td><td>E0</td><td>O0</td></tr>"
                              "<tr><td>A 1</td><td>L1</td></tr>") +
               QStringLiteral("<tr><td>A 2</td><td>L2</td><td></td><td></td><td></td><td></td>"
                              "<td>E2</td></tr>"))
        << QStringList{QStringLiteral("A 1|L1|||||||E0|O0"), QStringLiteral("A 2|L2|||||||E2|O0")};
    // The carried cells start empty at each table, so the second table's short row does not take
    // Jah and Ei from the first table's row.
    QTest::newRow("nothing carried over into the next table")
        << accountTable(full) + accountTable(QStringLiteral("<tr><td>A 2</td><td>L2</td></tr>"))
        << QStringList{fullRead, QStringLiteral("A 2|L2||||||||")};
    // chopped(5) removes the five-character closing tr tag, so the ninth cell lands inside the
    // row; it leaves no trace in the contract.
    QTest::newRow("cells after the eighth are passed over")
        << accountTable(full.chopped(5) + QStringLiteral("<td>9</td></tr>"))
        << QStringList{fullRead};
    // 1 X 230 V gives phases 1 and voltage " 230" with its leading blank. 230V alone gives voltage
    // 230 and no phases, 3x gives phases 3 only, and a word gives neither.
    QTest::newRow("phases and voltage")
        << accountTable(QStringLiteral("<tr><td>A</td><td>L</td><td></td><td>1 X 230 V</td></tr>"
                                       "<tr><td>B</td><td>L</td><td></td><td>230V</td></tr>"
                                       "<tr><td>C</td><td>L</td><td></td><td>3x</td></tr>"
                                       "<tr><td>D</td><td>L</td><td></td><td>kolm</td></tr>"))
        << QStringList{QStringLiteral("A|L|| 230||1||||"), QStringLiteral("B|L||230||||||"),
                       QStringLiteral("C|L||||3||||"), QStringLiteral("D|L||||||||")};
    // References are decoded once, before the fourth cell is split: &#x78; becomes the x that
    // separates phases 3 from voltage 230. &amp;amp; ends as &amp;, and &nbsp; becomes a no-break
    // space, not a plain blank.
    QTest::newRow("character references decoded")
        << accountTable(QStringLiteral("<tr><td>Kuuse &amp; Ko&nbsp;3</td><td>&lt;EL-1&gt;</td>"
                                       "<td>25</td><td>3&#x78;230V</td><td>&quot;Kindel&quot;"
                                       "</td><td>&#48;1.05.2024</td><td>&amp;amp;</td></tr>"))
        << QStringList{
               QStringLiteral("Kuuse & Ko\u00A03|<EL-1>|25|230||3|\"Kindel\"|01.05.2024|&amp;|")};
    // Tags inside cells are removed with their attributes, while blanks around the text and its
    // letter case remain.
    QTest::newRow("tags inside cells go, blanks and case stay")
        << accountTable(QStringLiteral("<tr><td> <a href=\"x\">Pärnu MNT 1</a> </td>"
                                       "<td><b>EL-1</b></td></tr>"))
        << QStringList{QStringLiteral(" Pärnu MNT 1 |EL-1||||||||")};
}

void TestPageReading::accountTables() {
    QFETCH(QString, markup);
    QFETCH(QStringList, contracts);
    QCOMPARE(describe(AgreementPageReader::readAccountTables(markup)), contracts);
}

// Blocks read as address, agreement, meter, dates joined by semicolons, then one
// type/number/readings field per line. The readings in each line follow the order of the dates
// field.
void TestPageReading::readingsFixtures_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("blocks");
    // Address, agreement and meter keep the leading blank left after their label or comma is cut.
    QTest::newRow("one meter, 24h display")
        << QStringLiteral("count-one-meter.html")
        << QStringList{QStringLiteral(" Pärnu mnt 12-3, Tallinn| EL-100234| 12345678|05.03.2024|"
                                      "24h/1.8.0/012345")};
    QTest::newRow("three meters, day, night and general displays")
        << QStringLiteral("count-three-meters.html")
        << QStringList{
               QStringLiteral(" Pärnu mnt 12-3, Tallinn| EL-100234| 12345678|05.03.2024|"
                              "päev/1.8.1/004512|öö/1.8.2/002210"),
               QStringLiteral(" Õismäe tee 7-15, Tallinn| EL-100877| 87654321|04.03.2024|"
                              "24h/1.8.0/031877"),
               QStringLiteral(" Süda tänav 1, Võru| EL-200015| 55500011|01.03.2024|"
                              "päev/1.8.1/000871|öö/1.8.2/000402|üld/1.8.0/001273"),
           };
    // Each column keeps its own line and readings: the return register, of
    // a kind the program does not know, between the day and the night one.
    QTest::newRow("solar meter: a register of an unknown kind among the known ones")
        << QStringLiteral("count-solar-meter.html")
        << QStringList{
               QStringLiteral(" Päikese 4, Tartu| EL-300042| 66600022|01.06.2024;01.05.2024|"
                              "päev/1.8.1/003500;003100|tagastus/2.8.0/000900;000500|"
                              "öö/1.8.2/001500;001400|üld/1.8.0/005000;004500")};
    // A page without any readings table gives an empty list.
    QTest::newRow("the agreement page has no readings table")
        << QStringLiteral("agreement.html") << QStringList{};
}

void TestPageReading::readingsFixtures() {
    QFETCH(QString, page);
    QFETCH(QStringList, blocks);
    const QString markup = fixture(page);
    // An empty page would also give an empty list and could pass the last row by accident, so the
    // load is checked first.
    QVERIFY(!markup.isEmpty());
    QCOMPARE(describe(ReadingsPageReader::readMeterBlocks(markup)), blocks);
}

// Expected meter types are trimmed, freed of tags and of a leading Tüüp: label, and decoded.
void TestPageReading::meterTypeIsReadFromItsCell_data() {
    QTest::addColumn<QString>("typeCell"); // empty: the block has none
    QTest::addColumn<QString>("meterType");
    QTest::newRow("labelled") << cell(QStringLiteral("meters-meter_type"),
                                      QStringLiteral("Tüüp: kaugloetav päev/öö"))
                              << QStringLiteral("kaugloetav päev/öö");
    QTest::newRow("without its label")
        << cell(QStringLiteral("meters-meter_type"), QStringLiteral("AB-3 &amp; C"))
        << QStringLiteral("AB-3 & C");
    // No-break spaces count as blanks when the type is trimmed, both before the label and after
    // it.
    QTest::newRow("blanks and tags around")
        << cell(QStringLiteral("meters-meter_type"),
                QStringLiteral("&nbsp;<b>Tüüp:</b>&nbsp; 3F kaugloetav "))
        << QStringLiteral("3F kaugloetav");
    // Unlike the account marker, the type cell's class is matched in any letter case.
    QTest::newRow("marker in any letter case")
        << cell(QStringLiteral("METERS-METER_TYPE"), QStringLiteral("X1")) << QStringLiteral("X1");
    // An empty string means the row gets no type cell at all, and the meter type stays empty.
    QTest::newRow("no type cell") << QString() << QString();
}

// The type cell stands beside the agreement cell and changes nothing else
// of the block.
void TestPageReading::meterTypeIsReadFromItsCell() {
    QFETCH(QString, typeCell);
    QFETCH(QString, meterType);
    // The type cell sits third in the meter row, after the agreement cell. The header's lone 24h
    // gives a line with no display number.
    const QString markup = readingsTable(
        QStringLiteral("<tr>") +
        cell(QStringLiteral("meters-meter_address"), QStringLiteral("Koht 7, Aia 1, Tartu")) +
        cell(QStringLiteral("meters-meter_agreementNumber"),
             QStringLiteral("Leping: L1&nbsp;Arvesti: M1")) +
        typeCell + QStringLiteral("</tr>") + header({QStringLiteral("24h")}) +
        history(QStringLiteral("05.03.2024"), {QStringLiteral("12")}));
    const std::vector<MeterBlock> blocks = ReadingsPageReader::readMeterBlocks(markup);
    QCOMPARE(blocks.size(), size_t(1));
    // The meter type does not appear in describe's text, so it is compared on its own.
    QCOMPARE(blocks[0].meterType, meterType);
    // The address keeps only what follows its first comma, and the agreement cell splits at the
    // no-break space into L1 and M1 with both labels dropped.
    QCOMPARE(describe(blocks[0]), QStringLiteral(" Aia 1, Tartu| L1| M1|05.03.2024|24h//12"));
}

void TestPageReading::meterTables_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("blocks");
    // Reused by several rows below; on its own it gives a block with empty dates and no lines.
    const QString meter = meterRow(QStringLiteral("Koht 7, Aia 1, Tartu"),
                                   QStringLiteral("Leping: L1&nbsp;Arvesti: M1"));

    // A table whose class is some other word is no readings table.
    QTest::newRow("no readings table")
        << QStringLiteral("<table class=\"readings\"><tr><td>1</td></tr></table>") << QStringList{};
    // The readings marker is matched in any letter case. A block holding only the meter row ends
    // with an empty dates field and no lines.
    QTest::newRow("marker in any letter case")
        << QStringLiteral("<table class=\"READINGSTABLE\">") + meter + QStringLiteral("</table>")
        << QStringList{QStringLiteral(" Aia 1, Tartu| L1| M1|")};
    // Any readings table yields a block even when nothing in it is recognised: four empty fields.
    QTest::newRow("a table with nothing recognised still gives a block")
        << readingsTable(QStringLiteral("<tr><td>x</td></tr>"))
        << QStringList{QStringLiteral("|||")};
    // Only tables carrying the marker give blocks, in the order they stand; the layout table
    // between them is skipped.
    QTest::newRow("two tables, page order")
        << readingsTable(meterRow(QStringLiteral("a, B"), QString())) +
               QStringLiteral("<table><tr><td>layout</td></tr></table>") +
               readingsTable(meterRow(QStringLiteral("c, D"), QString()))
        << QStringList{QStringLiteral(" B|||"), QStringLiteral(" D|||")};
    // A cell whose classes include both the person marker and the reading marker is not taken as a
    // reading, so 100 still lands on the first line, 24h/1.
    QTest::newRow("person cell that is also a reading cell does not count as one")
        << readingsTable(
               header({QStringLiteral("24h"), QStringLiteral("1")}) + QStringLiteral("<tr>") +
               cell(QStringLiteral("meters-historyDateTime"), QStringLiteral("1.1.2024")) +
               QStringLiteral("<td class=\"dpppp meters-historyRead\">P</td>") +
               cell(QStringLiteral("meters-historyRead"), QStringLiteral("100")) +
               QStringLiteral("</tr>"))
        << QStringList{QStringLiteral("|||1.1.2024|24h/1/100")};
    // Readings attach to lines by position within each history row, even in a row that comes
    // before the header. So the first date gets 7 under päev and nothing under öö.
    QTest::newRow("each history row has its own readings, wherever the header stands")
        << readingsTable(
               history(QStringLiteral("1.1.2024"), {QStringLiteral("7")}) +
               header({QStringLiteral("Päev"), QStringLiteral("1"), QStringLiteral("Öö"),
                       QStringLiteral("2")}) +
               history(QStringLiteral("2.1.2024"), {QStringLiteral("8"), QStringLiteral("9")}))
        << QStringList{QStringLiteral("|||1.1.2024;2.1.2024|päev/1/7;8|öö/2/;9")};
    // Two history rows give two dates in page order, and each line gets one reading per date: päev
    // 11;21, öö 12;22.
    QTest::newRow("every history row at its own date")
        << readingsTable(
               header({QStringLiteral("Päev"), QStringLiteral("1"), QStringLiteral("Öö"),
                       QStringLiteral("2")}) +
               history(QStringLiteral("01.03.2024"), {QStringLiteral("11"), QStringLiteral("12")}) +
               history(QStringLiteral("01.02.2024"), {QStringLiteral("21"), QStringLiteral("22")}))
        << QStringList{QStringLiteral("|||01.03.2024;01.02.2024|päev/1/11;21|öö/2/12;22")};
    // Without a date cell the row's reading 5 is dropped, leaving both the dates and the line's
    // readings empty.
    QTest::newRow("reading cells in a row without a date cell belong to no day")
        << readingsTable(header({QStringLiteral("24h"), QStringLiteral("1")}) +
                         QStringLiteral("<tr>") +
                         cell(QStringLiteral("meters-historyRead"), QStringLiteral("5")) +
                         QStringLiteral("</tr>"))
        << QStringList{QStringLiteral("||||24h/1/")};
    // Types are trimmed, stripped of tags and lowercased. The last text after a type is its
    // number, lowercased too: öö is followed by an empty text, x0 and X2, and takes x2.
    QTest::newRow("display number is the last text after the type")
        << readingsTable(
               header({QStringLiteral(" Päev "), QStringLiteral("X1"), QStringLiteral("<b>Öö</b>"),
                       QStringLiteral(""), QStringLiteral("x0"), QStringLiteral(" X2 ")}))
        << QStringList{QStringLiteral("||||päev/x1/|öö/x2/")};
    // Texts met before any type word belong to no line and are dropped.
    QTest::newRow("texts before the first type are ignored")
        << readingsTable(
               header({QStringLiteral("Nr"), QStringLiteral("päev"), QStringLiteral("7")}))
        << QStringList{QStringLiteral("||||päev/7/")};
    // The type words are contr, 24h, üld, öö and päev, in any case. paev without its umlaut is no
    // type word, so it becomes päev's number.
    QTest::newRow("every type word, in capitals too")
        << readingsTable(
               header({QStringLiteral("CONTR"), QStringLiteral("24H"), QStringLiteral("ÜLD"),
                       QStringLiteral("ÖÖ"), QStringLiteral("PÄEV"), QStringLiteral("paev")}))
        << QStringList{QStringLiteral("||||contr//|24h//|üld//|öö//|päev/paev/")};
    // A header cell whose first text is no type word opens a line named by that text lowercased,
    // numbered by its last text. The single-text Kuupäev cell yields no line, and a td in the
    // header row counts like a th. Readings 5, 7 and 9 fill the three lines in order.
    QTest::newRow("a header cell without a type word takes a line of its own kind")
        << readingsTable(QStringLiteral("<tr class=\"ba header\"><th><span>Kuupäev</span></th>"
                                        "<th><span>Tagastus</span><span>2.8.0</span></th>"
                                        "<th><span>Päev</span><span>1.8.1</span></th>"
                                        "<td><span>Eksport</span><span>x</span><span>2.8.9</span>"
                                        "</td></tr>") +
                         history(QStringLiteral("1.1.2024"),
                                 {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("9")}))
        << QStringList{QStringLiteral("|||1.1.2024|tagastus/2.8.0/5|päev/1.8.1/7|eksport/2.8.9/9")};
    // A cell holding only a number gives it to the line opened in the cell before.
    QTest::newRow("type and number in cells of their own")
        << readingsTable(QStringLiteral("<tr class=\"ba header\"><th><span>Päev</span></th>"
                                        "<th><span>1.8.1</span></th></tr>"))
        << QStringList{QStringLiteral("||||päev/1.8.1/")};
    // Spans placed straight in the header row, with no cell around them, are read as a single
    // cell.
    QTest::newRow("a header without cells is one cell")
        << readingsTable(QStringLiteral("<tr class=\"ba header\"><span>Öö</span><span>2</span>"
                                        "</tr>"))
        << QStringList{QStringLiteral("||||öö/2/")};
    // The second header row's lone 5 comes before any type of its own row, so it is dropped, and
    // 24h keeps no number.
    QTest::newRow("a second header row gives the first one's lines no number")
        << readingsTable(header({QStringLiteral("24h")}) + header({QStringLiteral("5")}))
        << QStringList{QStringLiteral("||||24h//")};
    // The capitalised header marker is not recognised, so that row is read as a history row. Its
    // date and reading cells count, while its öö span opens no line.
    QTest::newRow("header marker in capitals: its cells are read")
        << readingsTable(
               header({QStringLiteral("24h")}) +
               QStringLiteral("<tr class=\"BA HEADER\"><td><span>öö</span></td>") +
               cell(QStringLiteral("meters-historyDateTime"), QStringLiteral("1.1.2024")) +
               cell(QStringLiteral("meters-historyRead"), QStringLiteral("5")) +
               QStringLiteral("</tr>"))
        << QStringList{QStringLiteral("|||1.1.2024|24h//5")};
    // Each address cell replaces the one before. The second address has no comma and is kept
    // whole, with no leading blank.
    QTest::newRow("a later address cell wins; one without a comma stays whole")
        << readingsTable(meterRow(QStringLiteral("Koht: Aia 1"), QString()) +
                         meterRow(QStringLiteral("Aia 2"), QString()))
        << QStringList{QStringLiteral("Aia 2|||")};
    // Only the text after the first comma is kept, later commas included.
    QTest::newRow("address with two commas")
        << readingsTable(meterRow(QStringLiteral("Koht: Aia 1, Tartu, Eesti"), QString()))
        << QStringList{QStringLiteral(" Tartu, Eesti|||")};
    // The unclosed row is followed by 100000 > characters. The first table keeps what came before
    // it, and the second table still gives its own block.
    QTest::newRow("a row that never closes ends the rows of its table")
        << readingsTable(header({QStringLiteral("24h"), QStringLiteral("1")}) +
                         history(QStringLiteral("1.1.2024"), {QStringLiteral("7")}) +
                         QStringLiteral("<tr") + QString(100'000, QLatin1Char('>'))) +
               readingsTable(header({QStringLiteral("öö")}))
        << QStringList{QStringLiteral("|||1.1.2024|24h/1/7"), QStringLiteral("||||öö//")};
    // Same for a cell that is never closed: the cells before it are read, and the reading 7 is
    // kept.
    QTest::newRow("a cell that never closes ends the cells of its row")
        << readingsTable(
               header({QStringLiteral("24h")}) + QStringLiteral("<tr>") +
               cell(QStringLiteral("meters-historyDateTime"), QStringLiteral("1.1.2024")) +
               cell(QStringLiteral("meters-historyRead"), QStringLiteral("7")) +
               QStringLiteral("<td") + QString(100'000, QLatin1Char('>')) + QStringLiteral("</tr>"))
        << QStringList{QStringLiteral("|||1.1.2024|24h//7")};
    // A block followed by markup nested 5000 deep, closed or left open: the
    // block is read all the same.
    const QString block = readingsTable(header({QStringLiteral("24h"), QStringLiteral("1")}) +
                                        history(QStringLiteral("1.1.2024"), {QStringLiteral("7")}));
    // Each of the five tags gives two rows, one with the 5000 opening tags closed again and one
    // without, ten rows in all. The tag goes in the row name so failures can be told apart.
    for (const QString& tag : {QStringLiteral("div"), QStringLiteral("table"), QStringLiteral("tr"),
                               QStringLiteral("td"), QStringLiteral("span")}) {
        const QString open = QStringLiteral("<%1>").arg(tag).repeated(5000);
        const QString close = QStringLiteral("</%1>").arg(tag).repeated(5000);
        QTest::newRow(qPrintable("a block followed by " + tag + " nested 5000 deep"))
            << block + open + close << QStringList{QStringLiteral("|||1.1.2024|24h/1/7")};
        QTest::newRow(qPrintable("a block followed by " + tag + " left open 5000 deep"))
            << block + open << QStringList{QStringLiteral("|||1.1.2024|24h/1/7")};
    }
    // Without a no-break space the agreement cell is not split and neither label is removed. The
    // whole text lands in the third field.
    QTest::newRow("agreement cell without &nbsp and without Arvesti:")
        << readingsTable(meterRow(QString(), QStringLiteral("Leping: L1 Arvesti M1")))
        << QStringList{QStringLiteral("||Leping: L1 Arvesti M1|")};
    // The agreement cell is cut at &nbsp; before references are decoded, so &amp; and &lt; inside
    // it come out as & and <. A decoded <b> in a reading stays as text. Types and numbers are
    // lowercased after decoding, giving öö and 1.8.2&x.
    QTest::newRow("character references decoded, the agreement cell's after it is cut")
        << readingsTable(meterRow(QStringLiteral("Koht, Kuuse &amp; Ko 3"),
                                  QStringLiteral("Leping: L&amp;1&nbsp;Arvesti: M&lt;1&gt;")) +
                         header({QStringLiteral("&#214;&#246;"), QStringLiteral("1.8.2&amp;X"),
                                 QStringLiteral("24h"), QStringLiteral("&lt;1&gt;")}) +
                         history(QStringLiteral("&#48;1.03.2024"),
                                 {QStringLiteral("4&nbsp;612"), QStringLiteral("&lt;b&gt;")}))
        << QStringList{QStringLiteral(" Kuuse & Ko 3| L&1| M<1>|01.03.2024|öö/1.8.2&x/4\u00A0612|"
                                      "24h/<1>/<b>")};
    // Each label is removed once only, so a doubled label leaves one copy behind.
    QTest::newRow("agreement cell: Leping: removed once, Arvesti: once")
        << readingsTable(
               meterRow(QString(), QStringLiteral("Leping:Leping:7&nbsp;Arvesti:Arvesti:9")))
        << QStringList{QStringLiteral("|Leping:7|Arvesti:9|")};
}

void TestPageReading::meterTables() {
    QFETCH(QString, markup);
    QFETCH(QStringList, blocks);
    QCOMPARE(describe(ReadingsPageReader::readMeterBlocks(markup)), blocks);
}

// The person cell is kept as raw markup, tag and class included, not reduced to its text.
void TestPageReading::personCellKeepsItsMarkup() {
    const std::vector<MeterBlock> blocks =
        ReadingsPageReader::readMeterBlocks(fixture(QStringLiteral("count-one-meter.html")));
    QCOMPARE(blocks.size(), size_t(1));
    QCOMPARE(blocks[0].personMarkup,
             QStringLiteral("<td class=\"dpppp\">Kontaktisik: Mari Maasikas</td>"));
}

// Every fixture, including the agreement page, which has no readings table, and the readings
// pages, which have no account table.
void TestPageReading::fixturesReadTheSameWithoutTheBound_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("agreement") << QStringLiteral("agreement.html");
    QTest::newRow("one meter") << QStringLiteral("count-one-meter.html");
    QTest::newRow("three meters") << QStringLiteral("count-three-meters.html");
    QTest::newRow("solar meter") << QStringLiteral("count-solar-meter.html");
}

void TestPageReading::fixturesReadTheSameWithoutTheBound() {
    QFETCH(QString, page);
    const QString markup = fixture(page);
    const auto bounded = ReadingsPageReader::readMeterBlocks(markup, SearchBound::SubjectLength);
    const auto unbounded = ReadingsPageReader::readMeterBlocks(markup, SearchBound::None);
    // describe gives a readable message on a mismatch but leaves out fields such as meterType, so
    // the blocks are also compared with ==.
    QCOMPARE(describe(bounded), describe(unbounded));
    QVERIFY(bounded == unbounded);
    QCOMPARE(describe(AgreementPageReader::readAccountTables(markup, SearchBound::SubjectLength)),
             describe(AgreementPageReader::readAccountTables(markup, SearchBound::None)));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestPageReading)
#include "tst_pagereading.moc"
