#include "TestSupport.h"
#include "TranslationFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// The translation files are in step with the sources: lupdate, run on the
// sources into a copy of each file, finds no message that is new, unfinished
// or no longer in the sources. And each file says what it should: Estonian
// its source word for word, every language as many plural forms as it has,
// and Qt's words in Estonian only where Qt itself has them.
class TranslationFilesTest : public QObject {
    Q_OBJECT
private slots:
    void inStepWithTheSources_data();
    void inStepWithTheSources();
    void pluralFormsOfEachLanguage_data();
    void pluralFormsOfEachLanguage();
    void estonianIsTheSourceWordForWord();
    void qtWordsInEstonianAreQtsOwn();
    void manualPagesNameTheButtonsInTheirLanguage_data();
    void manualPagesNameTheButtonsInTheirLanguage();
};

namespace {

QString translationPath(const QString& name) {
    return QStringLiteral(VOLTIVA_TRANSLATIONS_DIR "/") + name;
}

QString described(const TranslationFile::Message& message) {
    return message.context + QStringLiteral(": \"") + message.source + QStringLiteral("\" ") +
           (message.type.isEmpty() ? QStringLiteral("finished") : message.type);
}

void addLanguages() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"et", "en", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

} // namespace

void TranslationFilesTest::inStepWithTheSources_data() {
    addLanguages();
}

void TranslationFilesTest::inStepWithTheSources() {
    QFETCH(QString, language);
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("copy.ts"));
    QVERIFY(QFile::copy(translationPath(QStringLiteral("voltiva_%1.ts").arg(language)), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    const QString sources = QStringLiteral(VOLTIVA_SOURCE_DIR);
    lupdate.start(QStringLiteral(VOLTIVA_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("et"),
                   QStringLiteral("-target-language"), language, sources + QStringLiteral("/store"),
                   sources + QStringLiteral("/figures"), sources + QStringLiteral("/files"),
                   sources + QStringLiteral("/logbook"), sources + QStringLiteral("/shell"),
                   QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(TestSupport::kHangGuardMs));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    const TranslationFile updated(copy);
    QVERIFY(updated.isRead());
    QStringList notDone;
    for (const TranslationFile::Message& message : updated.messages()) {
        if (!message.type.isEmpty() || message.translations.join(QString()).isEmpty())
            notDone << described(message);
    }
    QVERIFY2(notDone.isEmpty(),
             qPrintable(QStringLiteral("Run update_voltiva_translations and translate:\n") +
                        notDone.join(QLatin1Char('\n'))));
}

void TranslationFilesTest::pluralFormsOfEachLanguage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("forms");
    QTest::newRow("et") << QStringLiteral("voltiva_et.ts") << 2;
    QTest::newRow("en") << QStringLiteral("voltiva_en.ts") << 2;
    QTest::newRow("ru") << QStringLiteral("voltiva_ru.ts") << 3;
}

void TranslationFilesTest::pluralFormsOfEachLanguage() {
    QFETCH(QString, file);
    QFETCH(int, forms);
    const TranslationFile translation(translationPath(file));
    QVERIFY(translation.isRead());
    int plurals = 0;
    for (const TranslationFile::Message& message : translation.messages()) {
        if (!message.source.contains(QLatin1String("%n")))
            continue;
        ++plurals;
        QVERIFY2(message.translations.size() == forms, qPrintable(described(message)));
        for (const QString& form : message.translations)
            QVERIFY2(form.contains(QLatin1String("%n")), qPrintable(described(message)));
    }
    QVERIFY(plurals > 0);
}

// The Estonian user reads the texts as they are written; only a count of
// one gets a form of its own.
void TranslationFilesTest::estonianIsTheSourceWordForWord() {
    const TranslationFile estonian(translationPath(QStringLiteral("voltiva_et.ts")));
    QVERIFY(estonian.isRead());
    for (const TranslationFile::Message& message : estonian.messages()) {
        QVERIFY2(message.translations.last() == message.source, qPrintable(described(message)));
    }
}

// A source that Qt does not have would never be asked for: Qt's Russian
// translation, which has every text Qt shows, must know each one.
void TranslationFilesTest::qtWordsInEstonianAreQtsOwn() {
    const TranslationFile estonian(translationPath(QStringLiteral("qt_et.ts")));
    QVERIFY(estonian.isRead());
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QTranslator base;
    QTranslator engine;
    QVERIFY(base.load(QStringLiteral("qtbase_ru"), qtFolder));
    QVERIFY(engine.load(QStringLiteral("qtwebengine_ru"), qtFolder));
    for (const TranslationFile::Message& message : estonian.messages()) {
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        QVERIFY2(message.type.isEmpty() && !message.translations.first().isEmpty(),
                 qPrintable(described(message)));
        QVERIFY2(!base.translate(context, source).isEmpty() ||
                     !engine.translate(context, source).isEmpty(),
                 qPrintable(described(message)));
    }
}

// A manual page names the window's buttons ("Add reading…") as the window
// shows them in the page's language.
void TranslationFilesTest::manualPagesNameTheButtonsInTheirLanguage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("voltiva.1") << QStringLiteral("en");
    QTest::newRow("et") << QStringLiteral("voltiva.et.1") << QStringLiteral("et");
    QTest::newRow("ru") << QStringLiteral("voltiva.ru.1") << QStringLiteral("ru");
}

void TranslationFilesTest::manualPagesNameTheButtonsInTheirLanguage() {
    QFETCH(QString, page);
    QFETCH(QString, language);
    QFile manual(QStringLiteral(VOLTIVA_SOURCE_DIR "/packaging/") + page);
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(manual.readAll());
    const TranslationFile translation(
        translationPath(QStringLiteral("voltiva_%1.ts").arg(language)));
    QVERIFY(translation.isRead());
    QStringList shown;
    for (const QString& button : translation.translatedTexts())
        shown << QString(button).remove(QLatin1Char('&'));

    // A button that opens a dialog ends in an ellipsis.
    static const QRegularExpression quoted(QStringLiteral("[\"«„]([^\"»“\\n]+…)[\"»“]"));
    int named = 0;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(text)) {
        ++named;
        QVERIFY2(shown.contains(match.captured(1)), qPrintable(match.captured(1)));
    }
    QVERIFY(named > 0);
}

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "tst_translationfiles.moc"
