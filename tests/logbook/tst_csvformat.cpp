// How the spreadsheet files write a field, a number and a line, and which
// separator and decimal mark a region gets.
#include "logbook/CsvFormat.h"

#include <QtTest>

class CsvFormatTest : public QObject {
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void formatFollowsTheRegion_data();
    void formatFollowsTheRegion();
};

// Each row pairs a text with how the field is written for separator ';'. Quotes are added only
// when the text holds the separator, a quote or a blank at either end. A comma is left bare
// because it is not the separator here. CR LF, LF and CR each become one blank, and this happens
// before quoting is decided, so "a;\nb" is written as "\"a; b\"".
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
    // Inner quotes are doubled inside the outer pair, so 12" kast is written as "12"" kast".
    QTest::newRow("quote") << "12\" kast"
                           << "\"12\"\" kast\"";
    QTest::newRow("blank at an end") << " 42"
                                     << "\" 42\"";
    QTest::newRow("line breaks") << "a\r\nb\nc\rd"
                                 << "a b c d";
    QTest::newRow("line break and separator") << "a;\nb"
                                              << "\"a; b\"";
}

void CsvFormatTest::fields() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    // The separator is ';' and the decimal mark is ',', matching the expected fields and numbers
    // below.
    const CsvFormat format(';', ',');
    QCOMPARE(format.field(text), written);
    // A line joins its fields with the separator and ends with CR LF, and each field in it is
    // quoted exactly as field() quotes it alone.
    QCOMPARE(format.line({text, "x"}), written + ";x\r\n");
    // Numbers are rounded to the given decimals with the decimal comma and no thousands grouping.
    // -0.001 gives "0,00" with no minus sign, and 1234.5678 gives "1234,57".
    QCOMPARE(format.number(-0.001, 2), QString("0,00"));
    QCOMPARE(format.number(1234.5678, 2), QString("1234,57"));
}

// Regions expected to use a decimal comma get ';' as separator, while US English and the C locale
// get ',' with '.'.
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

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(CsvFormatTest)
#include "tst_csvformat.moc"
