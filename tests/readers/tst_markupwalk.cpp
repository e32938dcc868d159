// The markup walk and the tag remover: what a match is, how far a search may
// go, and what becomes of text that is not valid UTF-16.
#include "readers/MarkupText.h"
#include "readers/MarkupWalker.h"
#include "readers/PageText.h"

#include <QtTest>

// Tests stripTags, containsAsciiCaseless and MarkupWalker. MarkupWalker yields successive
// non-overlapping matches of a MarkupPattern over the UTF-8 bytes of a MarkupText. A walk needs a
// pattern, the text's bytes and a MarkupSearch whose SearchBound can limit the matcher, and next
// is called until it returns nothing. The bound tests run the table pattern with both the JIT and
// the interpreter over texts of a million characters or more. They check that the bound ends
// searches that cannot succeed but never cuts short one that would.
class TestMarkupWalk : public QObject {
    Q_OBJECT
private slots:
    void stripTags_data();
    void stripTags();
    void containsAsciiCaseless_data();
    void containsAsciiCaseless();
    void wholeMatches_data();
    void wholeMatches();
    void loneSurrogatesDoNotStopTheWalk();
    void boundEndsAnElementThatNeverCloses_data();
    void boundEndsAnElementThatNeverCloses();
    void boundNeverCutsARealSearch_data();
    void boundNeverCutsARealSearch();
};

namespace {

// Collects every match in order; each match is a view into text's bytes, so it is turned back into
// a QString while text is still alive.
QStringList walk(const MarkupPattern& pattern, const QString& markup,
                 SearchBound bound = SearchBound::SubjectLength) {
    const MarkupText text(markup);
    MarkupSearch search(bound);
    MarkupWalker walker(pattern, text.bytes(), search);
    QStringList matches;
    while (const std::optional<QByteArrayView> match = walker.next())
        matches << QString::fromUtf8(*match);
    return matches;
}

// Repeats unit to the given length in characters, rounded down to whole units: for <tabl (5
// characters) and 2'000'000, that is 400'000 copies.
QString repeated(const QString& unit, qsizetype bytes) {
    return unit.repeated(bytes / unit.size());
}

} // namespace

void TestMarkupWalk::stripTags_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("no tags") << QStringLiteral(" 12 kWh ") << QStringLiteral(" 12 kWh ");
    QTest::newRow("tags around and between")
        << QStringLiteral("<td class=\"a\"> Leping: <b>EL-1</b> </td>")
        << QStringLiteral(" Leping: EL-1 ");
    // A < with no > after it is kept, together with everything that follows it.
    QTest::newRow("< without > keeps the rest")
        << QStringLiteral("<b>a</b> 5 < 7 and more") << QStringLiteral("a 5 < 7 and more");
    // A < removes everything up to the next >, whatever lies between: here the run from < 7 to <i>
    // goes, leaving a 5 more.
    QTest::newRow("< reaches to the next >")
        << QStringLiteral("<b>a</b> 5 < 7 and <i>more") << QStringLiteral("a 5 more");
    // A > with no < before it is ordinary text.
    QTest::newRow("> before the first <")
        << QStringLiteral("a > b <i>c</i>") << QStringLiteral("a > b c");
    // The first < reaches to the first >, so the inner < is removed with it.
    QTest::newRow("two < then one >") << QStringLiteral("<<b>x") << QStringLiteral("x");
    // Character references are not decoded; only tags are removed.
    QTest::newRow("entities stay")
        << QStringLiteral("Leping:&nbsp;1&amp;2") << QStringLiteral("Leping:&nbsp;1&amp;2");
    QTest::newRow("line breaks in a tag")
        << QStringLiteral("<a\r\nhref=\"x\">õ</a>") << QStringLiteral("õ");
    QTest::newRow("empty") << QString() << QString();
}

void TestMarkupWalk::stripTags() {
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(::stripTags(text), stripped);
    // The QString and UTF-8 byte forms must give the same result.
    QCOMPARE(::stripTags(QByteArrayView(text.toUtf8())), stripped);
}

void TestMarkupWalk::containsAsciiCaseless_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("contains");
    QTest::newRow("lower case") << QByteArray("<table class=\"readingstable\">") << true;
    QTest::newRow("mixed case") << QByteArray("<table class=\"ReadingsTable\">") << true;
    QTest::newRow("capitals") << QByteArray("READINGSTABLE") << true;
    // A near miss that fails partway must not make the search skip the start of the real match
    // that follows it.
    QTest::newRow("at the end after near misses")
        << QByteArray("readingsRreadingstabRreadingsTABLE") << true;
    QTest::newRow("near misses only") << QByteArray("readings table, readingstabl") << false;
    // Only ASCII letters are folded, so á does not count as a.
    QTest::newRow("other letters are not folded")
        << QStringLiteral("readingstáble").toUtf8() << false;
    QTest::newRow("shorter than the marker") << QByteArray("reading") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestMarkupWalk::containsAsciiCaseless() {
    QFETCH(QByteArray, text);
    QFETCH(bool, contains);
    QCOMPARE(::containsAsciiCaseless(text, "readingstable"), contains);
}

void TestMarkupWalk::wholeMatches_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("matches");
    // Tag names match without regard to letter case, both in the opening and the closing tag.
    QTest::newRow("opening tag, content and closing tag, left to right")
        << QStringLiteral("cell") << QStringLiteral("<tr><td class=\"x\">Õö</td>\n<TD>2</Td></tr>")
        << QStringList{QStringLiteral("<td class=\"x\">Õö</td>"), QStringLiteral("<TD>2</Td>")};
    // A match ends at the first closing tag of its kind, even one that closes an inner table.
    QTest::newRow("a nested table cuts the outer one short")
        << QStringLiteral("table")
        << QStringLiteral("<table id=\"o\"><tr><td><table>in</table></td></tr></table>")
        << QStringList{QStringLiteral("<table id=\"o\"><tr><td><table>in</table>")};
    // Only the leading letters of the tag name are checked, so the row pattern also matches an
    // element opened as <track and closed as </tr>.
    QTest::newRow("any tag beginning with the letters")
        << QStringLiteral("row") << QStringLiteral("<track src=\"a\">x</tr>")
        << QStringList{QStringLiteral("<track src=\"a\">x</tr>")};
    QTest::newRow("content across line breaks of every kind")
        << QStringLiteral("span") << QStringLiteral("<span>a\r\nb\rc\u2028d\u0085</span>")
        << QStringList{QStringLiteral("<span>a\r\nb\rc\u2028d\u0085</span>")};
    // After a match the walk resumes at its end: the stray b</span> is skipped, and the next match
    // starts at the following <span>.
    QTest::newRow("matches never overlap")
        << QStringLiteral("span") << QStringLiteral("<span><span>a</span>b</span><span>c</span>")
        << QStringList{QStringLiteral("<span><span>a</span>"), QStringLiteral("<span>c</span>")};
    QTest::newRow("no match") << QStringLiteral("table") << QStringLiteral("<div>tabel</div>")
                              << QStringList{};
    QTest::newRow("empty") << QStringLiteral("table") << QString() << QStringList{};
}

void TestMarkupWalk::wholeMatches() {
    QFETCH(QString, pattern);
    QFETCH(QString, markup);
    QFETCH(QStringList, matches);
    const MarkupPattern& compiled = pattern == QLatin1String("table")  ? MarkupPattern::table()
                                    : pattern == QLatin1String("row")  ? MarkupPattern::row()
                                    : pattern == QLatin1String("cell") ? MarkupPattern::cell()
                                                                       : MarkupPattern::span();
    QCOMPARE(walk(compiled, markup), matches);
    // The walk must find the same matches with the bound as without it.
    QCOMPARE(walk(compiled, markup, SearchBound::None), matches);
}

void TestMarkupWalk::loneSurrogatesDoNotStopTheWalk() {
    QString markup = QStringLiteral("<td>a");
    markup += QChar(0xD83D); // a high surrogate with nothing after it
    markup += QStringLiteral("</td><td>");
    markup += QChar(0xDE00); // a low surrogate alone
    markup += QStringLiteral("b</td><td>");
    markup += QString::fromUcs4(U"\U0001F600");
    markup += QStringLiteral("</td>");

    // In the bytes the walker sees, each lone surrogate has become U+FFFD, the valid pair stays
    // one character, and all three cells are still found.
    const QStringList expected{
        QStringLiteral("<td>a\uFFFD</td>"),
        QStringLiteral("<td>\uFFFDb</td>"),
        QStringLiteral("<td>") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("</td>"),
    };
    QCOMPARE(walk(MarkupPattern::cell(), markup), expected);
}

namespace {

// Adds a data row for each engine under the same markup, so both must agree.
void addForBothEngines(const char* name, const QString& markup, const QStringList& matches) {
    QTest::addRow("%s, JIT", name) << MatchEngine::JitWhereAvailable << markup << matches;
    QTest::addRow("%s, interpreter", name) << MatchEngine::Interpreter << markup << matches;
}

} // namespace

void TestMarkupWalk::boundEndsAnElementThatNeverCloses_data() {
    QTest::addColumn<MatchEngine>("engine");
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("matches");
    const QString good = QStringLiteral("<table><tr><td>1</td></tr></table>");
    // A good table, then a table opened with a million > characters and never closed: only the
    // good table is found.
    addForBothEngines(
        "table opened after a good one",
        good + QStringLiteral("<table class=\"x\"") + QString(1'000'000, QLatin1Char('>')), {good});
    // Tables are opened over and over and never closed, so nothing is found.
    addForBothEngines("many tables opened", repeated(QStringLiteral("<table>>>>>>>>"), 1'000'000),
                      {});
    addForBothEngines("near misses of the closing tag",
                      QStringLiteral("<table") + repeated(QStringLiteral("></tabl"), 1'000'000),
                      {});
}

// Unbounded, the interpreter would run for hours on each of these; the JIT
// notices the missing closing tag by itself, the bound ends the interpreter.
void TestMarkupWalk::boundEndsAnElementThatNeverCloses() {
    QFETCH(MatchEngine, engine);
    QFETCH(QString, markup);
    QFETCH(QStringList, matches);
    // The default MarkupSearch is used here, so its bound applies.
    const MarkupPattern pattern(MarkupPattern::kTable, engine);
    const MarkupText text(markup);
    MarkupSearch search;
    MarkupWalker walker(pattern, text.bytes(), search);
    QStringList found;
    while (const std::optional<QByteArrayView> match = walker.next())
        found << QString::fromUtf8(*match);
    QCOMPARE(found, matches);
    // endedAtBound shows the interpreter's walk was stopped by the bound rather than finishing by
    // itself.
    if (engine == MatchEngine::Interpreter)
        QVERIFY(walker.endedAtBound());
}

void TestMarkupWalk::boundNeverCutsARealSearch_data() {
    QTest::addColumn<MatchEngine>("engine");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("match");
    // Each text is built from units repeated to about two million characters.
    constexpr int size = 2'000'000;
    for (const MatchEngine engine : {MatchEngine::JitWhereAvailable, MatchEngine::Interpreter}) {
        const char* engineName = engine == MatchEngine::Interpreter ? "interpreter" : "JIT";
        // A large table with many rows must be matched whole.
        QTest::addRow("content of a whole page, %s", engineName)
            << engine << QString()
            << QStringLiteral("<table>") + repeated(QStringLiteral("<tr><td>õ</td></tr>\n"), size) +
                   QStringLiteral("</table>");
        // Many near misses of the closing tag come before the real closing tag.
        QTest::addRow("near misses of the closing tag, %s", engineName)
            << engine << QString()
            << QStringLiteral("<table>") + repeated(QStringLiteral("</tabl"), size) +
                   QStringLiteral("</table>");
        // The opening tag alone is as long as a whole page.
        QTest::addRow("an opening tag as long as a page, %s", engineName)
            << engine << QString()
            << QStringLiteral("<table") + repeated(QStringLiteral(" a=\"b\""), size) +
                   QStringLiteral(">x</table>");
        // Two million characters of near misses of the opening tag come before a short table.
        QTest::addRow("near misses of the opening tag before it, %s", engineName)
            << engine << repeated(QStringLiteral("<tabl"), size)
            << QStringLiteral("<table>x</table>");
    }
}

// A search that finds its match must find it however long the text is.
void TestMarkupWalk::boundNeverCutsARealSearch() {
    QFETCH(MatchEngine, engine);
    QFETCH(QString, before);
    QFETCH(QString, match);
    const MarkupPattern pattern(MarkupPattern::kTable, engine);
    // Text after the match lets the test check that the walk then ends with no second match.
    const MarkupText text(before + match + QStringLiteral("<p>after</p>"));
    MarkupSearch search;
    MarkupWalker walker(pattern, text.bytes(), search);
    const std::optional<QByteArrayView> found = walker.next();
    QVERIFY(found.has_value());
    QVERIFY(QString::fromUtf8(*found) == match);
    QVERIFY(!walker.next());
    // The bound was never reached, even though each text here is millions of characters long.
    QVERIFY(!walker.endedAtBound());
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestMarkupWalk)
#include "tst_markupwalk.moc"
