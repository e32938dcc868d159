// A new database file is described by the engine's system tables exactly as
// the files users already hold: tables, columns with their types, lengths,
// scales, defaults and null flags, indexes, constraints, generators and
// triggers. The fixture was written from a file of the first version that
// kept its schema this way; a change that alters any stored name or type
// shows here line by line.
#include "TempHome.h"
#include "TestSupport.h"
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// The expected catalog, read through TestSupport::fixtureText, one line for each heading or row.
const QString kFixture = QStringLiteral("schema-catalog.txt");

// Every row of the query as "name=value" pairs, the values trimmed, since
// CHAR columns of the system tables come padded with blanks.
QStringList rowsOf(DatabaseConnection& connection, const QString& heading, const char* statement) {
    // Each section opens with a "[heading]" line, so a mismatch shows which part of the catalog
    // differs.
    QStringList lines{QStringLiteral("[%1]").arg(heading)};
    QSqlQuery query = connection.execute(QLatin1String(statement));
    while (query.next()) {
        const QSqlRecord record = query.record();
        QStringList fields;
        // Field names are lower-cased, so the fixture does not depend on the case in which the
        // engine reports the column aliases.
        for (int column = 0; column < record.count(); ++column)
            fields << record.fieldName(column).toLower() + QLatin1Char('=') +
                          record.value(column).toString().trimmed();
        // Fields are joined with " | ", so each row of a query becomes exactly one line of the
        // catalog.
        lines << fields.join(QStringLiteral(" | "));
    }
    return lines;
}

QStringList catalogOf(DatabaseConnection& connection) {
    QStringList lines;
    // Only user objects are listed: a null system flag counts as 0 through coalesce, the same as
    // an explicit 0.
    lines << rowsOf(connection, QStringLiteral("tables"),
                    "select r.rdb$relation_name as name, r.rdb$relation_type as kind "
                    "from rdb$relations r where coalesce(r.rdb$system_flag, 0) = 0 "
                    "order by 1");
    // The type, length, scale and precision come from the field source that each column names; the
    // column's own default wins over the source's default, and the default text is cast to varchar
    // so it reads as a plain string.
    lines << rowsOf(connection, QStringLiteral("columns"),
                    "select rf.rdb$relation_name as tab, rf.rdb$field_position as pos, "
                    "rf.rdb$field_name as name, f.rdb$field_type as type, "
                    "f.rdb$field_sub_type as subtype, f.rdb$field_length as len, "
                    "f.rdb$character_length as chars, f.rdb$character_set_id as charset, "
                    "f.rdb$field_scale as scale, f.rdb$field_precision as prec, "
                    "coalesce(rf.rdb$null_flag, 0) as notnull, "
                    "cast(coalesce(rf.rdb$default_source, f.rdb$default_source) "
                    "as varchar(200)) as dflt "
                    "from rdb$relation_fields rf join rdb$fields f "
                    "on f.rdb$field_name = rf.rdb$field_source "
                    "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                    "where coalesce(r.rdb$system_flag, 0) = 0 order by 1, 2");
    lines << rowsOf(connection, QStringLiteral("indexes"),
                    "select i.rdb$relation_name as tab, i.rdb$index_name as name, "
                    "coalesce(i.rdb$unique_flag, 0) as uniq, "
                    "coalesce(i.rdb$index_type, 0) as descending, "
                    "coalesce(i.rdb$index_inactive, 0) as inactive, "
                    "i.rdb$segment_count as segments, "
                    "cast(i.rdb$expression_source as varchar(400)) as expr "
                    "from rdb$indices i where coalesce(i.rdb$system_flag, 0) = 0 "
                    "order by 1, 2");
    // Segments are ordered by index and then by position, so a change in the column order of a key
    // shows as a changed line.
    lines << rowsOf(connection, QStringLiteral("index segments"),
                    "select s.rdb$index_name as idx, s.rdb$field_position as pos, "
                    "s.rdb$field_name as col from rdb$index_segments s "
                    "join rdb$indices i on i.rdb$index_name = s.rdb$index_name "
                    "where coalesce(i.rdb$system_flag, 0) = 0 order by 1, 2");
    // Only primary, unique and foreign key constraints are compared, ordered by table, kind and
    // index.
    lines << rowsOf(connection, QStringLiteral("constraints"),
                    "select c.rdb$relation_name as tab, c.rdb$constraint_type as kind, "
                    "c.rdb$index_name as idx from rdb$relation_constraints c "
                    "join rdb$relations r on r.rdb$relation_name = c.rdb$relation_name "
                    "where coalesce(r.rdb$system_flag, 0) = 0 and "
                    "c.rdb$constraint_type in ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY') "
                    "order by 1, 2, 3");
    lines << rowsOf(connection, QStringLiteral("generators"),
                    "select g.rdb$generator_name as name from rdb$generators g "
                    "where coalesce(g.rdb$system_flag, 0) = 0 order by 1");
    // Newlines in a trigger body are replaced by spaces, so each trigger stays on one line of the
    // fixture, which is split on '\n'.
    lines << rowsOf(connection, QStringLiteral("triggers"),
                    "select t.rdb$relation_name as tab, t.rdb$trigger_name as name, "
                    "t.rdb$trigger_type as kind, t.rdb$trigger_sequence as seq, "
                    "coalesce(t.rdb$trigger_inactive, 0) as inactive, "
                    "replace(cast(t.rdb$trigger_source as varchar(400)), ascii_char(10), ' ') "
                    "as body from rdb$triggers t where coalesce(t.rdb$system_flag, 0) = 0 "
                    "order by 1, 2");
    return lines;
}

// The catalog as the test found it, kept in the build folder so that a
// difference can be read whole.
void keepActual(const QStringList& actual) {
    // The file goes to the current directory; if it cannot be opened, nothing is written and the
    // test still compares.
    QFile file(QDir::current().filePath(QStringLiteral("schema-catalog.actual.txt")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write((actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace

class SchemaCatalogTest : public QObject {
    Q_OBJECT
private slots:
    void newFileHasTheSchemaOfStoredFiles();
};

void SchemaCatalogTest::newFileHasTheSchemaOfStoredFiles() {
    // No prepared file is copied into this home, so prepare works from a home that holds no
    // database.
    TempHome home;
    Database database(home.settings());
    database.prepare();
    const QStringList actual = catalogOf(database.connection());
    // The actual catalog is written before any comparison, so the file exists even when a QCOMPARE
    // fails and returns early.
    keepActual(actual);

    // SkipEmptyParts drops the empty piece after the final newline, along with any blank lines.
    const QStringList expected =
        TestSupport::fixtureText(kFixture).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Without this check, an empty fixture would leave the loop with nothing to compare.
    QVERIFY2(!expected.isEmpty(), "the fixture schema-catalog.txt is missing");
    // Lines are compared up to the shorter length, so the first differing line is what gets
    // reported; the size check after the loop catches lines missing or added at the end.
    for (qsizetype line = 0; line < std::min(actual.size(), expected.size()); ++line)
        QCOMPARE(actual.at(line), expected.at(line));
    QCOMPARE(actual.size(), expected.size());
}

QTEST_GUILESS_MAIN(SchemaCatalogTest)
#include "tst_schemacatalog.moc"
