// The value helpers of the readers: best-fit bytes, character references,
// digests, display values, the number conversions and reading dates. Expected
// digests and CRCs were computed with md5sum and Python's zlib.crc32 over the
// best-fit ASCII text.
#include "readers/BestFit20127.h"
#include "readers/CharacterReferences.h"
#include "readers/NumberText.h"
#include "readers/ReadingDate.h"
#include "readers/RecordKeys.h"

#include <QCryptographicHash>
#include <QtTest>

// Data-driven QtTest case: for each slot named X_data, QtTest first calls that slot to build a
// table of columns and named rows, then runs X once per row, with QFETCH pulling that row's value
// by column name and type. A row whose value types do not match its columns fails at run time, not
// at compile time.
class TestValueHelpers : public QObject {
    Q_OBJECT
private slots:
    void bestFit_data();
    void bestFit();
    void characterReferences_data();
    void characterReferences();
    void keysOfDecodedTextAreThoseOfItsMarkup_data();
    void keysOfDecodedTextAreThoseOfItsMarkup();
    void addressHash_data();
    void addressHash();
    void contractHash_data();
    void contractHash();
    void uniqueValueOf_data();
    void uniqueValueOf();
    void strictTextToInt_data();
    void strictTextToInt();
    void regionalTextToFloat_data();
    void regionalTextToFloat();
    void portalTextToFloat_data();
    void portalTextToFloat();
    void parseReadingDate_data();
    void parseReadingDate();
    void readingDateKey_data();
    void readingDateKey();
};

namespace {

// Every field that takes part in the contract digest is filled, and referenceNumber is left at its
// default. contractHash_data copies this row and changes one or two fields at a time, so each row
// shows whether those fields enter the digest.
AccountRow referenceContract() {
    AccountRow contract;
    contract.address = QStringLiteral("Tartu mnt 5, Tallinn");
    contract.contractNumber = QStringLiteral("EL-123");
    contract.mainFuse = QStringLiteral("25");
    contract.voltage = QStringLiteral("230");
    contract.phases = QStringLiteral("3");
    contract.energyPackage = QStringLiteral("Kindel");
    contract.nextReadingDate = QStringLiteral("01.05.2024");
    contract.eInvoice = QStringLiteral("Jah");
    contract.directDebit = QStringLiteral("Ei");
    return contract;
}

} // namespace

// toUsAsciiBestFit works one UTF-16 code unit at a time. Letters with diacritics lose them,
// typographic punctuation maps to its ASCII look-alike, and anything with no ASCII look-alike
// becomes '?'. Each input code unit gives exactly one byte.
void TestValueHelpers::bestFit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("Nr 5 <&>") << QByteArray("Nr 5 <&>");
    QTest::newRow("estonian") << QStringLiteral("ÕõÄäÖöÜüŠšŽž") << QByteArray("OoAaOoUuSsZz");
    QTest::newRow("no-break space") << QStringLiteral("a\u00A0b") << QByteArray("a b");
    QTest::newRow("dashes and quotes") << QStringLiteral("„x“–y") << QByteArray("\"x\"-y");
    QTest::newRow("no best fit") << QStringLiteral("€ßЖ") << QByteArray("???");
    QTest::newRow("outside the BMP: a byte per code unit")
        << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a??b");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestValueHelpers::bestFit() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // QCOMPARE on QByteArray checks length and every byte, so a dropped or extra '?' fails here.
    QCOMPARE(::toUsAsciiBestFit(text), bytes);
}

// These rows cover the named references amp, lt, gt, quot, apos and nbsp. They also cover the
// upper-case AMP, LT, GT and QUOT, and numeric references in decimal or in hex with x or X.
void TestValueHelpers::characterReferences_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringLiteral("Aia 1") << QStringLiteral("Aia 1");
    QTest::newRow("ampersand") << QStringLiteral("Kuuse &amp; Ko") << QStringLiteral("Kuuse & Ko");
    QTest::newRow("a script shown as text")
        << QStringLiteral("&lt;script&gt;x&lt;/script&gt;") << QStringLiteral("<script>x</script>");
    QTest::newRow("quotes") << QStringLiteral("&quot;Vana&quot; &apos;maja&#39;")
                            << QStringLiteral("\"Vana\" 'maja'");
    QTest::newRow("no-break space") << QStringLiteral("4&nbsp;612") << QStringLiteral("4\u00A0612");
    QTest::newRow("decimal") << QStringLiteral("&#246;&#246;") << QStringLiteral("öö");
    // Leading zeros are allowed in numeric references: hex 0000041 is 65, which gives 'A'.
    QTest::newRow("hex, either case")
        << QStringLiteral("&#xF5;&#X160;&#x0000041;") << QStringLiteral("õŠA");
    QTest::newRow("outside the BMP")
        << QStringLiteral("&#x1F600;") << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("older capitals")
        << QStringLiteral("&AMP;&LT;&GT;&QUOT;") << QStringLiteral("&<>\"");
    // A numeric reference that names no character gives U+FFFD, one per reference. This covers
    // zero, a surrogate, anything above U+10FFFF, and a decimal that overflows any integer type.
    // Such a reference is not kept as text.
    QTest::newRow("no character: zero, surrogate, too large")
        << QStringLiteral("&#0;&#xD800;&#x110000;&#99999999999999999999;")
        << QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD");
    // Decoding makes a single pass: the first "&amp;" becomes "&" and the "amp;" after it is left
    // as it stands, giving "&amp;", not "&".
    QTest::newRow("decoded once") << QStringLiteral("&amp;amp;") << QStringLiteral("&amp;");
    // Text is left unchanged unless it is a complete reference. That means a semicolon plus either
    // a known name or at least one digit. So "&copy;" stays, because copy is not among the names
    // decoded, and "&nbsp" without its semicolon stays too.
    QTest::newRow("what is no reference stays")
        << QStringLiteral("& &amp &copy; &nbsp &#; &#x; &#12 &unknown; a&b")
        << QStringLiteral("& &amp &copy; &nbsp &#; &#x; &#12 &unknown; a&b");
    QTest::newRow("at both ends") << QStringLiteral("&gt;x&lt;") << QStringLiteral(">x<");
    QTest::newRow("empty") << QString() << QString();
}

// Decoded, and written back as the browser's markup writes it: what the
// browser gives comes back as it was.
void TestValueHelpers::characterReferences() {
    QFETCH(QString, markup);
    QFETCH(QString, text);
    // The markup column is decoded directly. The next two checks need no markup column:
    // markupFormOf(text) must decode back to text, and re-encoding that decoded text must give the
    // same markup again.
    QCOMPARE(decodeCharacterReferences(markup), text);
    const QString browserMarkup = markupFormOf(text);
    QCOMPARE(decodeCharacterReferences(browserMarkup), text);
    // This check makes markupFormOf and decodeCharacterReferences exact inverses on markup that
    // markupFormOf itself produced. It does not require this for any markup at all: "&#39;"
    // decodes to "'" but need not be written back that way.
    QCOMPARE(markupFormOf(decodeCharacterReferences(browserMarkup)), browserMarkup);
}

// An earlier version took the keys over the text as the browser's markup
// wrote it; the keys of the decoded text are the same, so its rows are
// found again and nothing is stored twice.
void TestValueHelpers::keysOfDecodedTextAreThoseOfItsMarkup_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("earlierCrc"); // over the best-fit markup
    // The expected values are signed 32-bit, so a CRC at or above 2^31 shows as a negative number.
    QTest::newRow("ampersand") << QStringLiteral("Kuuse &amp; Ko 3, Tartu") << -284973;
    QTest::newRow("angle brackets") << QStringLiteral("&lt;b&gt;Aia 1&lt;/b&gt;") << 359654154;
    QTest::newRow("no-break space") << QStringLiteral("Aia&nbsp;1") << 1124425139;
    QTest::newRow("all, with Estonian letters")
        << QStringLiteral("Õ&amp;ä&nbsp;&lt;ü&gt;") << -1504173649;
    QTest::newRow("none") << QStringLiteral("Pärnu mnt 12-3, Tallinn") << -1522909205;
}

void TestValueHelpers::keysOfDecodedTextAreThoseOfItsMarkup() {
    QFETCH(QString, markup);
    QFETCH(int, earlierCrc);
    // This lambda repeats the digest form the key functions return: best-fit bytes, MD5, and 32
    // upper-case hex digits.
    const auto md5 = [](const QString& text) {
        return QString::fromLatin1(
            QCryptographicHash::hash(toUsAsciiBestFit(text), QCryptographicHash::Md5)
                .toHex()
                .toUpper());
    };
    // The expected digests and CRC are taken over the markup, which differs from the decoded text
    // in every row but "none". These checks pass only if the key functions hash the markup form of
    // their input, not the characters as given.
    const QString text = decodeCharacterReferences(markup);
    // The address digest is over the lower-cased markup, so "Õ" lowers to "õ" before best fit
    // turns it into "o".
    QCOMPARE(::addressHash(text), md5(markup.toLower()));
    AccountRow contract;
    contract.address = text;
    contract.energyPackage = text;
    // Only address and energyPackage are set, and the digest equals MD5 over the two lower-cased
    // markups joined with nothing between them. So the fields enter in that order, empty fields
    // add no bytes, and no separator is inserted.
    QCOMPARE(::contractHash(contract), md5(markup.toLower() + markup.toLower()));
    // The markup is not lower-cased here, since uniqueValueOf keeps letter case.
    QCOMPARE(::uniqueValueOf(text), earlierCrc);
}

// The address is lower-cased before best fit, so case differences vanish, including in Š and Õ.
// Surrounding blanks are not trimmed: one leading space gives a different digest.
void TestValueHelpers::addressHash_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("digest");
    QTest::newRow("plain") << QStringLiteral("Tartu mnt 5, Tallinn")
                           << QStringLiteral("94C61E3C0B3E5D6485121227A279FECD");
    QTest::newRow("letter case does not count")
        << QStringLiteral("TARTU MNT 5, tallinn")
        << QStringLiteral("94C61E3C0B3E5D6485121227A279FECD");
    QTest::newRow("a blank in front counts") << QStringLiteral(" Tartu mnt 5, Tallinn")
                                             << QStringLiteral("C1E5F7269B5D4210D7557132B285CD43");
    QTest::newRow("ä") << QStringLiteral("Pärnu mnt 12-3, Tallinn")
                       << QStringLiteral("12E83F7A0348DE0D921F422326696027");
    QTest::newRow("öö") << QStringLiteral("Tööstuse 12, Tallinn")
                        << QStringLiteral("6D8EA2553049FE1CB7D653736A38B9D5");
    QTest::newRow("Õ and ä") << QStringLiteral("Õismäe tee 7, Tallinn")
                             << QStringLiteral("55E88F60E897467B20BC789FB8D7E5EB");
    QTest::newRow("ü, ä and õ") << QStringLiteral("Süda tänav 1, Võru")
                                << QStringLiteral("5C214D4F36DDA934182F6A6AFE9791DD");
    // This row and the next share one digest: "SÕ" lowers to "šõ", and both then fit to "so".
    QTest::newRow("Š and õ upper-cased") << QStringLiteral("SÕPRUSE PST 1, TALLINN")
                                         << QStringLiteral("CFDE87963BAC8DB018A83C2E1EAEBEF8");
    QTest::newRow("š and õ") << QStringLiteral("šõpruse pst 1, tallinn")
                             << QStringLiteral("CFDE87963BAC8DB018A83C2E1EAEBEF8");
    QTest::newRow("no best fit") << QStringLiteral("€ßЖ ?")
                                 << QStringLiteral("DF10CA2C7920B38929CD3287457D8D58");
    QTest::newRow("empty") << QString() << QStringLiteral("D41D8CD98F00B204E9800998ECF8427E");
}

void TestValueHelpers::addressHash() {
    QFETCH(QString, address);
    QFETCH(QString, digest);
    QCOMPARE(::addressHash(address), digest);
}

// Each field of the contract is trimmed and lower-cased before hashing. referenceNumber and
// nextReadingDate are left out of the digest, while directDebit is included even when the change
// is only clearing it.
void TestValueHelpers::contractHash_data() {
    QTest::addColumn<AccountRow>("contract");
    QTest::addColumn<QString>("digest");
    const QString reference = QStringLiteral("BE03E81CBBD1298554DC4A13D9EE0E82");

    QTest::newRow("reference") << referenceContract() << reference;
    AccountRow contract = referenceContract();
    // Trimming removes tabs as well as spaces here, unlike the number and date parsers below,
    // which reject a tab.
    contract.address = QStringLiteral("  TARTU MNT 5, TALLINN\t");
    contract.energyPackage = QStringLiteral(" KINDEL ");
    contract.eInvoice = QStringLiteral("JAH ");
    QTest::newRow("letter case and blanks around fields do not count") << contract << reference;
    contract = referenceContract();
    contract.referenceNumber = QStringLiteral("1234567");
    contract.nextReadingDate = QStringLiteral("01.06.2024");
    QTest::newRow("reference number and next reading date do not count") << contract << reference;
    contract = referenceContract();
    // Clearing directDebit only drops its bytes from the end of the input, yet the digest changes.
    // So a contract that merely lacks that column gets a different key.
    contract.directDebit.clear();
    QTest::newRow("direct-debit column counts")
        << contract << QStringLiteral("22F71B0F4FD90B5701CE6BDBCA8C7BDD");

    AccountRow estonian;
    estonian.address = QStringLiteral("Õismäe tee 7, Tallinn");
    estonian.contractNumber = QStringLiteral("EL-77");
    estonian.mainFuse = QStringLiteral("16");
    estonian.voltage = QStringLiteral("400");
    estonian.phases = QStringLiteral("3");
    estonian.energyPackage = QStringLiteral("Börsipakett");
    estonian.eInvoice = QStringLiteral("Ei");
    estonian.directDebit = QStringLiteral("Ei");
    QTest::newRow("estonian letters")
        << estonian << QStringLiteral("41CD46597C5EAFDC2A7DB9F449F6823E");
    // A default AccountRow has every field empty, so the digest is over no bytes at all.
    QTest::newRow("empty") << AccountRow{} << QStringLiteral("D41D8CD98F00B204E9800998ECF8427E");
}

void TestValueHelpers::contractHash() {
    QFETCH(AccountRow, contract);
    QFETCH(QString, digest);
    QCOMPARE(::contractHash(contract), digest);
}

// uniqueValueOf applies best fit and then CRC-32, returning the result as a signed int. Case is
// not folded, so "x1päev" and "X1päev" differ. An empty text gives 0.
void TestValueHelpers::uniqueValueOf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("24h") << QStringLiteral("24h") << 552465009;
    QTest::newRow("öö: best fit, positive") << QStringLiteral("öö") << 2125535582;
    QTest::newRow("päev: negative") << QStringLiteral("päev") << -1568500356;
    QTest::newRow("number and type: negative") << QStringLiteral("1.8.1päev") << -1978473346;
    QTest::newRow("üld") << QStringLiteral("1.8.0üld") << 77138206;
    QTest::newRow("contr: negative") << QStringLiteral("contr") << -857450723;
    QTest::newRow("lower case") << QStringLiteral("x1päev") << 1228207449;
    QTest::newRow("letter case counts") << QStringLiteral("X1päev") << 1318645871;
    QTest::newRow("empty") << QString() << 0;
}

void TestValueHelpers::uniqueValueOf() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(::uniqueValueOf(text), value);
}

// The accepted form is ASCII spaces only, then an optional sign, then decimal digits or hex digits
// after $, x, X, 0x or 0X, with nothing after them. Decimal must fit in qint32. Hex may use all 32
// bits as a bit pattern.
void TestValueHelpers::strictTextToInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << QStringLiteral("42") << true << 42;
    QTest::newRow("leading zeros") << QStringLiteral("0042") << true << 42;
    QTest::newRow("leading blanks") << QStringLiteral("   7") << true << 7;
    QTest::newRow("plus") << QStringLiteral("+7") << true << 7;
    QTest::newRow("minus after blanks") << QStringLiteral(" -7") << true << -7;
    QTest::newRow("dollar hex") << QStringLiteral("$FF") << true << 255;
    QTest::newRow("x hex") << QStringLiteral("x1f") << true << 31;
    QTest::newRow("0X hex") << QStringLiteral("0X10") << true << 16;
    QTest::newRow("negative hex") << QStringLiteral("-$10") << true << -16;
    // $FFFFFFFF is 4294967295. It fits in 32 bits and is read as the signed value -1, whereas
    // $100000000 needs 33 bits and is rejected.
    QTest::newRow("hex bit pattern") << QStringLiteral("$FFFFFFFF") << true << -1;
    QTest::newRow("largest") << QStringLiteral("2147483647") << true << 2147483647;
    // This is written as -2147483647 - 1 because the literal 2147483648 does not fit in int, so
    // -2147483648 would negate a wider type.
    QTest::newRow("smallest") << QStringLiteral("-2147483648") << true << int(-2147483647 - 1);
    QTest::newRow("too large") << QStringLiteral("2147483648") << false << 0;
    QTest::newRow("hex too large") << QStringLiteral("$100000000") << false << 0;
    QTest::newRow("trailing blank") << QStringLiteral("4 ") << false << 0;
    QTest::newRow("tab in front") << QStringLiteral("\t4") << false << 0;
    QTest::newRow("blank after sign") << QStringLiteral("- 4") << false << 0;
    QTest::newRow("letter after digits") << QStringLiteral("4a") << false << 0;
    QTest::newRow("exponent") << QStringLiteral("1e3") << false << 0;
    QTest::newRow("decimal mark") << QStringLiteral("1.0") << false << 0;
    // U+0663 is a digit in another script. Only ASCII 0-9 count.
    QTest::newRow("other digits") << QStringLiteral("\u0663") << false << 0;
    QTest::newRow("prefix alone") << QStringLiteral("0x") << false << 0;
    QTest::newRow("sign alone") << QStringLiteral("-") << false << 0;
    QTest::newRow("blank") << QStringLiteral(" ") << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
}

void TestValueHelpers::strictTextToInt() {
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, value);
    // The value column is checked only when a result is expected. Rows that fail carry 0 as a
    // placeholder.
    const std::optional<qint32> result = ::strictTextToInt(text);
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, value);
}

// Only the given separator is accepted as the decimal mark. Spaces around the number are trimmed
// but tabs are not. A sign and an e or E exponent are allowed, and either side of the mark may be
// empty. Digit grouping, units and out-of-range magnitudes all fail.
void TestValueHelpers::regionalTextToFloat_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<double>("value");
    const QString comma = QStringLiteral(",");
    const QString stop = QStringLiteral(".");
    QTest::newRow(", whole") << QStringLiteral("25") << comma << true << 25.0;
    QTest::newRow(", fraction") << QStringLiteral("0,4") << comma << true << 0.4;
    QTest::newRow(", other mark fails") << QStringLiteral("0.4") << comma << false << 0.0;
    QTest::newRow(". fraction") << QStringLiteral("0.4") << stop << true << 0.4;
    QTest::newRow(". other mark fails") << QStringLiteral("0,4") << stop << false << 0.0;
    QTest::newRow("blanks around") << QStringLiteral("  25  ") << stop << true << 25.0;
    QTest::newRow("tab around fails") << QStringLiteral("\t25") << stop << false << 0.0;
    // "-1,5e2" with a comma separator reads as -1.5 × 10^2, which is -150.
    QTest::newRow("sign and exponent") << QStringLiteral("-1,5e2") << comma << true << -150.0;
    QTest::newRow("negative exponent") << QStringLiteral("+15E-1") << comma << true << 1.5;
    QTest::newRow("fraction alone") << QStringLiteral(",5") << comma << true << 0.5;
    QTest::newRow("mark at the end") << QStringLiteral("5,") << comma << true << 5.0;
    QTest::newRow("thousands separator") << QStringLiteral("1 000") << comma << false << 0.0;
    QTest::newRow("grouped with the other mark")
        << QStringLiteral("1.000,5") << comma << false << 0.0;
    QTest::newRow("unit") << QStringLiteral("230V") << stop << false << 0.0;
    QTest::newRow("exponent without digits") << QStringLiteral("1e") << stop << false << 0.0;
    QTest::newRow("exponent alone") << QStringLiteral("e5") << stop << false << 0.0;
    QTest::newRow("mark alone") << QStringLiteral(",") << comma << false << 0.0;
    // 1e999 exceeds the double range, and it is rejected rather than returned as infinity.
    QTest::newRow("out of range") << QStringLiteral("1e999") << stop << false << 0.0;
    QTest::newRow("empty") << QString() << stop << false << 0.0;
}

void TestValueHelpers::regionalTextToFloat() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, converts);
    QFETCH(double, value);
    const std::optional<double> result = ::regionalTextToFloat(text, separator);
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, value);
}

// The pages' own way of writing numbers, the same under every locale.
void TestValueHelpers::portalTextToFloat_data() {
    // Unlike regionalTextToFloat, both comma and point serve as the decimal mark. Spaces, no-break
    // spaces and narrow no-break spaces between digit groups are dropped, and they are trimmed at
    // both ends.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << QStringLiteral("25") << true << 25.0;
    QTest::newRow("decimal comma") << QStringLiteral("0,4") << true << 0.4;
    QTest::newRow("decimal point") << QStringLiteral("0.4") << true << 0.4;
    // "6 000" gives 6000 here, while the regional reader rejects "1 000".
    QTest::newRow("blank between thousands") << QStringLiteral("6 000") << true << 6000.0;
    QTest::newRow("no-break space between thousands")
        << QStringLiteral("1\u00A0234,5") << true << 1234.5;
    QTest::newRow("narrow no-break space between thousands")
        << QStringLiteral("1\u202F234") << true << 1234.0;
    QTest::newRow("no-break spaces around") << QStringLiteral("\u00A0 0,23 \u00A0") << true << 0.23;
    // A blank is accepted only between digit groups. One right after the decimal mark fails, as do
    // a point used as grouping before a comma, a second comma and a trailing unit.
    QTest::newRow("blank after the comma") << QStringLiteral("0, 4") << false << 0.0;
    QTest::newRow("both marks") << QStringLiteral("1.234,5") << false << 0.0;
    QTest::newRow("two commas") << QStringLiteral("1,234,5") << false << 0.0;
    QTest::newRow("unit") << QStringLiteral("0,4 kV") << false << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
}

void TestValueHelpers::portalTextToFloat() {
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(double, value);
    const std::optional<double> result = ::portalTextToFloat(text);
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, value);
}

// The text must be exactly three parts split by full stops: day, month and year. Each part follows
// the strictTextToInt rows, so a leading blank and hex prefixes pass, but a trailing blank does
// not. The year is taken as written, from 1 to 9999, and the day and month must form a real
// calendar date.
void TestValueHelpers::parseReadingDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: not accepted
    QTest::newRow("day.month.year") << QStringLiteral("05.12.2011") << QDate(2011, 12, 5);
    QTest::newRow("blank in front") << QStringLiteral(" 05.12.2011") << QDate(2011, 12, 5);
    QTest::newRow("no leading zeros") << QStringLiteral("5.9.2011") << QDate(2011, 9, 5);
    QTest::newRow("two-digit year stands") << QStringLiteral("5.12.11") << QDate(11, 12, 5);
    // $1F is 31, x0C is 12 and 0x7DB is 2011, so the date is 31 December 2011.
    QTest::newRow("hex parts") << QStringLiteral("$1F.x0C.0x7DB") << QDate(2011, 12, 31);
    // Only the low 16 bits of the day are kept: 65541 is 65536 + 5, giving day 5.
    QTest::newRow("low 16 bits of the day")
        << QStringLiteral("65541.12.2011") << QDate(2011, 12, 5);
    QTest::newRow("leap day") << QStringLiteral("29.02.2000") << QDate(2000, 2, 29);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February.
    QTest::newRow("no leap day in 1900") << QStringLiteral("29.02.1900") << QDate();
    QTest::newRow("31 February") << QStringLiteral("31.02.2011") << QDate();
    QTest::newRow("month 13") << QStringLiteral("05.13.2011") << QDate();
    QTest::newRow("day 0") << QStringLiteral("0.12.2011") << QDate();
    QTest::newRow("negative day") << QStringLiteral("-1.12.2011") << QDate();
    QTest::newRow("year 0") << QStringLiteral("05.12.0") << QDate();
    QTest::newRow("year 10000") << QStringLiteral("05.12.10000") << QDate();
    QTest::newRow("blank after the year") << QStringLiteral("05.12.2011 ") << QDate();
    QTest::newRow("time after the date") << QStringLiteral("05.12.2011 10:15") << QDate();
    QTest::newRow("blank inside") << QStringLiteral("05 .12.2011") << QDate();
    QTest::newRow("one full stop") << QStringLiteral("05.12") << QDate();
    QTest::newRow("empty part") << QStringLiteral("05..2011") << QDate();
    QTest::newRow("iso form") << QStringLiteral("2011-12-05") << QDate();
    QTest::newRow("empty") << QString() << QDate();
}

void TestValueHelpers::parseReadingDate() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // A rejected text must leave result at the current time. The test reads the clock before and
    // after the call, then checks that result lies between the two reads.
    const QDateTime before = QDateTime::currentDateTime();
    QDateTime result;
    const bool accepted = ::parseReadingDate(text, result);
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(accepted, date.isValid());
    if (accepted) {
        // An accepted date comes back as local midnight, with no time of day carried over.
        QCOMPARE(result, QDateTime(date, QTime(0, 0)));
    } else {
        QVERIFY(result >= before);
        QVERIFY(result <= after);
    }
}

// The key is a two-digit day and a two-digit month, then the year with no padding or widening.
// This matches the forms parseReadingDate accepts, so "05.12.11" gives year 11 and maps back to
// the same key.
void TestValueHelpers::readingDateKey_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");
    QTest::newRow("four-digit year") << QDate(2011, 9, 7) << QStringLiteral("07.09.2011");
    QTest::newRow("two-digit year") << QDate(11, 12, 5) << QStringLiteral("05.12.11");
    QTest::newRow("three-digit year") << QDate(999, 1, 31) << QStringLiteral("31.01.999");
}

void TestValueHelpers::readingDateKey() {
    QFETCH(QDate, date);
    QFETCH(QString, key);
    QCOMPARE(::readingDateKey(date), key);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI. The moc include that
// follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestValueHelpers)
#include "tst_valuehelpers.moc"
