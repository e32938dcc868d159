// How the spreadsheet files write a field, a number and a line, and which
// separator and decimal mark a region gets.
#include "files/CsvFormat.h"

#include <QtTest>

// Each check comes as a pair of slots: the _data slot lays out named rows, and the slot of the
// same name runs once per row and takes its values with QFETCH. The field and number checks build
// the format with a semicolon separator and a comma decimal mark.
class CsvFormatTest : public QObject {
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void numbers_data();
    void numbers();
    void formatFollowsTheRegion_data();
    void formatFollowsTheRegion();
};

// A field is quoted only when it holds the separator or a quote, or starts or ends with a blank. A
// comma never needs quotes here, because the separator is the semicolon.
void CsvFormatTest::fields_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "Tartu"
                           << "Tartu";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("separator") << "a;b"
                               << "\"a;b\"";
    QTest::newRow("other separator") << "a,b"
                                     << "a,b";
    QTest::newRow("quote") << "12\" kast"
                           << "\"12\"\" kast\"";
    QTest::newRow("blank at an end") << " 42"
                                     << "\" 42\"";
    // A CR LF pair becomes one blank, and a lone LF or a lone CR each becomes one blank, so the
    // four lines come out as "a b c d".
    QTest::newRow("line breaks") << "a\r\nb\nc\rd"
                                 << "a b c d";
    // Line breaks are replaced before the quoting is decided, so "a;\nb" is written as "a; b" and
    // then quoted for its separator.
    QTest::newRow("line break and separator") << "a;\nb"
                                              << "\"a; b\"";
    // What a spreadsheet would run is written as text; numbers stay numbers.
    QTest::newRow("formula") << "=1+2"
                             << "'=1+2";
    QTest::newRow("at sign") << "@SUM(A1)"
                             << "'@SUM(A1)";
    QTest::newRow("plus, no number") << "+5-3"
                                     << "'+5-3";
    QTest::newRow("minus, no number") << "-A1"
                                      << "'-A1";
    QTest::newRow("a sign alone") << "-"
                                  << "'-";
    // A tab or a carriage return at the start also gets the apostrophe. For "\r=1", the carriage
    // return earns the apostrophe and then turns into a blank, which gives "' =1".
    QTest::newRow("tab first") << "\t=1"
                               << "'\t=1";
    QTest::newRow("carriage return first") << "\r=1"
                                           << "' =1";
    // The apostrophe goes on first and the quotes go around the result, so the apostrophe ends up
    // inside them.
    QTest::newRow("formula with the separator") << "=A1;B1"
                                                << "\"'=A1;B1\"";
    // A leading sign keeps the text as it is only when the rest reads as a number with the comma
    // or a point. "-7," has no digit after its mark, so it gets the apostrophe.
    QTest::newRow("negative number") << "-12,35"
                                     << "-12,35";
    QTest::newRow("signed number with a point") << "+0.5"
                                                << "+0.5";
    QTest::newRow("signed whole number") << "-7"
                                         << "-7";
    QTest::newRow("sign and a mark without digits after it") << "-7,"
                                                             << "'-7,";
    // Only the first character can make a field look like a formula.
    QTest::newRow("formula sign later in the text") << "Aia 1, =A1"
                                                    << "Aia 1, =A1";
}

// Each row is checked twice: once as a field alone, and once as the first field of a line with
// "x". The line must be that field, the separator and "x", ended by CR LF.
void CsvFormatTest::fields() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    const CsvFormat format(';', ',');
    QCOMPARE(format.field(text), written);
    QCOMPARE(format.line({text, "x"}), written + ";x\r\n");
}

void CsvFormatTest::numbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("written");
    QTest::newRow("rounded") << 1234.5678 << 2 << "1234,57";
    QTest::newRow("negative") << -12.3456 << 2 << "-12,35";
    QTest::newRow("rounds to zero, no sign") << -0.001 << 2 << "0,00";
    QTest::newRow("zeros after the mark") << 0.0705 << 4 << "0,0705";
    QTest::newRow("rounding carries over") << 9.999 << 2 << "10,00";
    QTest::newRow("no decimals") << 7.5 << 0 << "8";
    QTest::newRow("zero") << 0.0 << 2 << "0,00";
}

void CsvFormatTest::numbers() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, written);
    QCOMPARE(CsvFormat(';', ',').number(value, decimals), written);
}

// In every row the separator is the semicolon exactly where the decimal mark is a comma, so the
// separator never equals the mark.
void CsvFormatTest::formatFollowsTheRegion_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("decimalMark");
    QTest::newRow("Estonian") << QLocale(QLocale::Estonian, QLocale::Estonia) << QChar(';')
                              << QChar(',');
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QChar(';')
                            << QChar(',');
    QTest::newRow("English (US)") << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(',')
                                  << QChar('.');
    QTest::newRow("C") << QLocale::c() << QChar(',') << QChar('.');
}

void CsvFormatTest::formatFollowsTheRegion() {
    QFETCH(QLocale, locale);
    QFETCH(QChar, separator);
    QFETCH(QChar, decimalMark);
    const CsvFormat format = CsvFormat::forLocale(locale);
    QCOMPARE(format.separator(), separator);
    QCOMPARE(format.decimalMark(), decimalMark);
}

// The test runs without an application object, because CsvFormat needs no event loop.
QTEST_APPLESS_MAIN(CsvFormatTest)
#include "tst_csvformat.moc"
