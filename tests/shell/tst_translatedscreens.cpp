#include "ProgramUnderTest.h"
#include "TranslationFile.h"
#include "figures/ReckoningRemarks.h"
#include "logbook/TariffLog.h"
#include "shell/ConsumptionTab.h"
#include "shell/FileDialogs.h"
#include "shell/ReckoningsModel.h"
#include "shell/SettingsDialog.h"
#include "shell/Translators.h"

#include <QAbstractBarSeries>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>
#include <tuple>

// In each language the program speaks, every text it shows is one of that
// language's translations: the window's tabs with what the portal pages
// stored, the settings dialog, the question of the first start, the price
// editor's messages, the message boxes, the folder dialog of the export and
// the context menus. Qt's own words count when they are what Qt's
// translation (or, for Estonian, the program's own) makes of them. Portal
// data, paths, numbers and dates are no texts of the program and are left
// aside.
//
// And in each language, on a laptop's screen, the consumption tab shows every
// text whole: no label, header, button, combo entry, cell or chart label is
// cut or elided, the month table shows a year of months, the year table
// every year and the reckonings ten rows.
class TranslatedScreensTest : public QObject {
    Q_OBJECT
private slots:
    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void gridsAndFormsFollowTheLanguageAndRegion_data();
    void gridsAndFormsFollowTheLanguageAndRegion();
    void fileDialogSpeaksTheLanguage_data();
    void fileDialogSpeaksTheLanguage();
    void consumptionTabFitsALaptopScreen_data();
    void consumptionTabFitsALaptopScreen();
    void reckoningRemarksSpeakTheLanguage_data();
    void reckoningRemarksSpeakTheLanguage();
    void everyMarkIsSaidInTheLanguage_data();
    void everyMarkIsSaidInTheLanguage();
};

namespace {

// A text and where it was seen.
struct Seen {
    QString text;
    QString where;
};

// Widgets that show the user's or the portal's data, not the program's words.
const QStringList kDataWidgets = {
    QStringLiteral("Label1"),            // the link address
    QStringLiteral("databasePathLabel"), // paths
    QStringLiteral("traceFileLabel"),
    QStringLiteral("tariffPackage"), // the portal's packages
    QStringLiteral("lookInCombo"),   // the folder dialog's paths
};

// A text as read: without its mnemonic marks, and a menu entry without the
// shortcut after its tab.
QString withoutMnemonic(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return text.section(QLatin1Char('\t'), 0, 0).simplified();
}

// A tooltip may name the key that does the same, in Qt's words for keys,
// alone or after the button's text.
QString withoutKeyName(const QString& tip) {
    const auto isKey = [](const QString& text) {
        const QKeySequence key = QKeySequence::fromString(text, QKeySequence::NativeText);
        return !key.isEmpty() && key.toString(QKeySequence::NativeText) == text;
    };
    if (isKey(tip))
        return QString();
    static const QRegularExpression named(QStringLiteral("^(.*?)\\s*\\(([^()]+)\\)$"));
    const QRegularExpressionMatch match = named.match(tip);
    return match.hasMatch() && isKey(match.captured(2)) ? match.captured(1) : tip;
}

// Numbers, dates, sums, addresses: data in any language.
bool isData(const QString& text) {
    static const QRegularExpression data(
        QStringLiteral("^([\\d\\s.,:;%+\\-–/()€]*|https?://\\S*|Voltiva|[/~]\\S*)$"));
    return data.match(text).hasMatch();
}

// A translation as a pattern: its place markers stand for whatever was put there.
QRegularExpression patternOf(const QString& translation) {
    QString pattern = QRegularExpression::escape(withoutMnemonic(translation));
    pattern.replace(QRegularExpression(QStringLiteral("\\\\%(n|\\d)")), QStringLiteral(".*"));
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption);
}

class ShownTexts {
public:
    void collect(const QWidget& top, const QString& where) {
        add(top.windowTitle(), where + QStringLiteral(" title"));
        collectWidget(top, where);
        for (const QWidget* widget : top.findChildren<QWidget*>()) {
            if (widget->isVisible() && !showsData(*widget))
                collectWidget(*widget, where);
        }
    }

    void collectMenu(const QMenu& menu, const QString& where) {
        for (const QAction* action : menu.actions())
            add(action->text(), where);
    }

    void add(const QString& text, const QString& where) {
        const QString shown = withoutMnemonic(text);
        if (!shown.isEmpty() && !isData(shown))
            m_seen.push_back({shown, where});
    }

    const std::vector<Seen>& seen() const { return m_seen; }

private:
    static bool showsData(const QWidget& widget) {
        for (const QWidget* up = &widget; up; up = up->parentWidget()) {
            if (kDataWidgets.contains(up->objectName()))
                return true;
        }
        return false;
    }

    void collectWidget(const QWidget& widget, const QString& where) {
        const QString here = where + QLatin1Char('/') + widget.metaObject()->className() +
                             QLatin1Char(' ') + widget.objectName();
        // A tooltip's lines may be texts of their own: what the button does,
        // and why it cannot now.
        for (const QString& line : widget.toolTip().split(QLatin1Char('\n')))
            add(withoutKeyName(line), here + QStringLiteral(" tooltip"));
        for (const QAction* action : widget.actions())
            add(action->text(), here + QStringLiteral(" action"));
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            add(label->text(), here);
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            add(button->text(), here);
        if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
            add(group->title(), here);
        if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
            add(edit->placeholderText(), here + QStringLiteral(" placeholder"));
        if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i), here + QStringLiteral(" tab"));
        }
        if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
            for (int i = 0; i < box->count(); ++i)
                add(box->itemText(i), here + QStringLiteral(" item"));
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget))
            collectHeaders(*view, here);
        if (const auto* status = qobject_cast<const QStatusBar*>(&widget))
            add(status->currentMessage(), here);
        if (const auto* chart = qobject_cast<const QChartView*>(&widget))
            collectChart(*chart, here);
    }

    void collectHeaders(const QAbstractItemView& view, const QString& here) {
        const QAbstractItemModel* model = view.model();
        if (!model)
            return;
        for (int column = 0; column < model->columnCount(); ++column)
            add(model->headerData(column, Qt::Horizontal).toString(),
                here + QStringLiteral(" header"));
    }

    void collectChart(const QChartView& view, const QString& here) {
        add(view.chart()->title(), here + QStringLiteral(" title"));
        for (const QAbstractSeries* series : view.chart()->series()) {
            if (const auto* bars = qobject_cast<const QAbstractBarSeries*>(series)) {
                for (const QBarSet* set : bars->barSets())
                    add(set->label(), here + QStringLiteral(" legend"));
            }
        }
    }

    std::vector<Seen> m_seen;
};

// The texts the language may show: its translations, and Qt's words as the
// installed translations give them.
class LanguageTexts {
public:
    explicit LanguageTexts(const QString& code) {
        const TranslationFile own(
            QStringLiteral(VOLTIVA_TRANSLATIONS_DIR "/voltiva_%1.ts").arg(code));
        m_read = own.isRead();
        for (const QString& text : own.translatedTexts())
            m_patterns.push_back(patternOf(text));
        const TranslationFile qt(QStringLiteral(VOLTIVA_TRANSLATIONS_DIR "/qt_et.ts"));
        m_read = m_read && qt.isRead();
        for (const TranslationFile::Message& message : qt.messages()) {
            m_qtWords << withoutMnemonic(QCoreApplication::translate(
                message.context.toUtf8().constData(), message.source.toUtf8().constData()));
        }
    }

    bool isRead() const { return m_read; }

    // Qt makes some texts of two of its words ("Show " and a column's name).
    bool has(const QString& text) const {
        if (m_qtWords.contains(text))
            return true;
        for (qsizetype space = text.indexOf(QLatin1Char(' ')); space > 0;
             space = text.indexOf(QLatin1Char(' '), space + 1)) {
            if (m_qtWords.contains(text.left(space)) && m_qtWords.contains(text.mid(space + 1)))
                return true;
        }
        return std::any_of(m_patterns.begin(), m_patterns.end(),
                           [&](const QRegularExpression& p) { return p.match(text).hasMatch(); });
    }

private:
    bool m_read = false;
    std::vector<QRegularExpression> m_patterns;
    QStringList m_qtWords;
};

// Opens a modal dialog and collects its texts while it is open; then closes
// it. `more` may act on the dialog before it is collected.
void whileModal(const std::function<void()>& open, ShownTexts& texts, const QString& where,
                const std::function<void(QWidget&)>& more = {}) {
    QTimer watch;
    bool collected = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || collected)
            return;
        collected = true;
        if (more)
            more(*modal);
        texts.collect(*modal, where);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    watch.start(50);
    open();
    QVERIFY(collected);
}

// What a desktop takes of a laptop's screen: a title bar and a panel.
constexpr int kDesktopRoom = 64;

// Meter 10 of "Pikk 12, Tallinn" with a day and a night display: more than
// three years of readings up to a few days ago, the day display's monthly
// from the middle of a month (a month counted in part) with a gap of four
// months (estimated months), the night display's every other month. Only the
// day has a price, so that months and years say some days had none.
void fillHistory(const TempHome& home) {
    Database database(home.settings());
    database.prepare();
    DatabaseConnection& connection = database.connection();
    connection.execute("insert into cp (id, addr, enpackage) values (1, 'Pikk 12, Tallinn', "
                       "'Börsipakett')");
    connection.execute("insert into cp_meters (id, cp_id, meternr) values (10, 1, 'M-10')");
    for (const auto& [id, type] : {std::pair(100, "päev"), std::pair(101, "öö")}) {
        connection.execute("insert into mdisplay (id, meter_id, displaynr, mrtype) values "
                           "(:ID, 10, :NR, :T)",
                           {{"ID", id}, {"NR", QString::number(id)}, {"T", type}});
    }
    const QDate today = QDate::currentDate();
    const QDate first(today.year() - 3, 1, 15);
    int day = 100000;
    int night = 50000;
    for (QDate month = first; month < today.addDays(-3); month = month.addMonths(1)) {
        const int index = (month.year() - first.year()) * 12 + month.month() - 1;
        day += 1234;
        night += 617;
        if (index < 14 || index > 17)
            TestSupport::addReading(connection, 100, month, QString::number(day));
        if (index % 2 == 0)
            TestSupport::addReading(connection, 101, month, QString::number(night));
    }
    TariffLog(connection)
        .add({0, "", "päev", "päev", QDate(first.year() - 1, 1, 1), QDate(), 0.1234});
}

// Where a visible text of the widget or under it does not fit: cut, elided, or
// a table wider than its view.
class CutTexts {
public:
    void check(const QWidget& top, const QString& where) {
        for (const QWidget* widget : top.findChildren<QWidget*>()) {
            if (widget->isVisible())
                checkWidget(*widget, where + QLatin1Char('/') + widget->metaObject()->className() +
                                         QLatin1Char(' ') + widget->objectName());
        }
    }
    const QStringList& found() const { return m_found; }

private:
    void cut(const QString& where, const QString& text) {
        m_found << where + QStringLiteral(": ") + text;
    }

    void checkWidget(const QWidget& widget, const QString& here) {
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            checkLabel(*label, here);
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                cut(here, button->text());
        }
        if (const auto* box = qobject_cast<const QComboBox*>(&widget))
            checkCombo(*box, here);
        if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) {
            if (bar->width() < bar->sizeHint().width())
                cut(here, QStringLiteral("tabs squeezed"));
        }
        if (const auto* table = qobject_cast<const QTableView*>(&widget))
            checkTable(*table, here);
        if (const auto* chart = qobject_cast<const QChartView*>(&widget))
            checkChart(*chart, here);
    }

    void checkLabel(const QLabel& label, const QString& here) {
        const QString text = label.text();
        if (text.isEmpty())
            return;
        const QRect room = label.contentsRect();
        if (label.wordWrap()) {
            if (room.height() < label.heightForWidth(label.width()))
                cut(here, text);
            return;
        }
        const QSize needed = label.fontMetrics().size(0, text);
        if (room.width() < needed.width() || room.height() < needed.height())
            cut(here, text);
    }

    void checkCombo(const QComboBox& box, const QString& here) {
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.editable = box.isEditable();
        const int room =
            box.style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
                .width();
        for (int i = 0; i < box.count(); ++i) {
            if (box.fontMetrics().horizontalAdvance(box.itemText(i)) > room)
                cut(here + QStringLiteral(" item"), box.itemText(i));
        }
    }

    void checkTable(const QTableView& table, const QString& here) {
        const QAbstractItemModel* model = table.model();
        const QHeaderView* header = table.horizontalHeader();
        // The widest text among the rows in view, as resizing to contents takes it.
        const auto& view = static_cast<const QAbstractItemView&>(table);
        for (int column = 0; column < model->columnCount(); ++column) {
            // A hidden column shows no text to cut.
            if (table.isColumnHidden(column))
                continue;
            const int width = table.columnWidth(column);
            if (width < header->sectionSizeHint(column))
                cut(here + QStringLiteral(" header"),
                    model->headerData(column, Qt::Horizontal).toString());
            if (model->rowCount() > 0 && width < view.sizeHintForColumn(column))
                cut(here + QStringLiteral(" column"),
                    model->headerData(column, Qt::Horizontal).toString());
        }
        if (table.horizontalScrollBar()->maximum() > 0)
            cut(here, QStringLiteral("scrolls sideways"));
    }

    void checkChart(const QChartView& view, const QString& here) {
        for (const QGraphicsItem* item : view.scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            if (text && text->isVisible() && text->toPlainText().contains(QChar(0x2026)))
                cut(here, text->toPlainText());
        }
    }

    QStringList m_found;
};

// The rows of the table its view shows whole.
int rowsInView(const QTableView& table) {
    const int height = table.verticalHeader()->defaultSectionSize();
    return height > 0 ? table.viewport()->height() / height : 0;
}

// Every page of the tab's own tab widgets, one after the other, each checked
// as shown; the tables' rows in view are noted where they are seen.
void checkEveryPage(ConsumptionTab& tab, const QString& where, CutTexts& cut,
                    QHash<QString, int>& rowsSeen) {
    const auto noteRows = [&] {
        for (const QTableView* table : tab.findChildren<QTableView*>()) {
            if (table->isVisible())
                rowsSeen[table->objectName()] =
                    std::max(rowsSeen.value(table->objectName()), rowsInView(*table));
        }
    };
    const QList<QTabWidget*> pages = tab.findChildren<QTabWidget*>();
    if (pages.isEmpty()) {
        QCoreApplication::processEvents();
        cut.check(tab, where);
        noteRows();
    }
    for (QTabWidget* tabs : pages) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            cut.check(tab, where + QStringLiteral(" page ") + QString::number(page));
            noteRows();
        }
        tabs->setCurrentIndex(0);
    }
}

} // namespace

void TranslatedScreensTest::everyShownTextIsTranslated_data() {
    QTest::addColumn<QString>("code");
    for (const Translators::Language language : Translators::all())
        QTest::newRow(qPrintable(Translators::code(language))) << Translators::code(language);
}

void TranslatedScreensTest::everyShownTextIsTranslated() {
    QFETCH(QString, code);
    const Translators::Language language = *Translators::fromCode(code);
    const Translators translators(language);
    QVERIFY(translators.complete());
    const LanguageTexts allowed(code);
    QVERIFY(allowed.isRead());
    // Qt's own words are really in the language (English is Qt's own).
    if (language != Translators::Language::English) {
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    }

    ShownTexts texts;
    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    program.create();
    // Before anything is stored: the empty charts and the hint to choose a meter.
    QVERIFY(program.start());
    MainWindow& window = *program.window;
    auto* tabs = child<QTabWidget>(window, "AdvSmoothTabPager1");
    const auto walkTabs = [&](const QString& when) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QVERIFY(program.waitUntilIdle());
            QCoreApplication::processEvents();
            const QString where = when + QStringLiteral(" tab ") + QString::number(tab);
            texts.collect(window, where);
            // A tab's own pages, each as it is shown.
            for (QTabWidget* pages : tabs->widget(tab)->findChildren<QTabWidget*>()) {
                for (int page = 1; page < pages->count(); ++page) {
                    pages->setCurrentIndex(page);
                    QCoreApplication::processEvents();
                    texts.collect(window, where + QStringLiteral(" page ") + QString::number(page));
                }
                pages->setCurrentIndex(0);
            }
        }
        tabs->setCurrentIndex(0);
    };
    walkTabs(QStringLiteral("empty"));

    // With what the two portal pages stored, and the price editor's refusal.
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)));
    texts.collect(window, QStringLiteral("stored"));
    child<QPushButton>(window, "tariffAdd")->click();
    walkTabs(QStringLiteral("stored"));

    // The settings, the question of the first start, and the refused address.
    whileModal([&] { child<QAction>(window, "settingsAction")->trigger(); }, texts,
               QStringLiteral("settings"));
    const Settings settings;
    SettingsDialog firstStart(settings, SettingsDialog::Purpose::FirstStart, QString(), QString());
    firstStart.show();
    texts.collect(firstStart, QStringLiteral("first start"));
    child<QLineEdit>(firstStart, "startAddressField")->setText(QStringLiteral("no address"));
    whileModal([&] { firstStart.accept(); }, texts, QStringLiteral("refused address"));
    firstStart.reject();

    // A message box with details, as a failed start shows it.
    QMessageBox box(QMessageBox::NoIcon, window.windowTitle(), QStringLiteral("Voltiva"),
                    QMessageBox::Ok);
    box.setDetailedText(QStringLiteral("engine words"));
    whileModal([&] { box.exec(); }, texts, QStringLiteral("message box"));

    // The export's folder dialog, Qt's own rather than the desktop's.
    tabs->setCurrentIndex(2);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    whileModal([&] { child<QPushButton>(window, "exportCsv")->click(); }, texts,
               QStringLiteral("folder dialog"));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    tabs->setCurrentIndex(0);

    // The context menus of an address field and of the browser.
    const std::unique_ptr<QMenu> fieldMenu(
        child<QLineEdit>(window, "addressField")->createStandardContextMenu());
    texts.collectMenu(*fieldMenu, QStringLiteral("address field menu"));
    QWebEnginePage* page = child<QWebEngineView>(window, "wb")->page();
    for (const QWebEnginePage::WebAction action :
         {QWebEnginePage::Back, QWebEnginePage::Forward, QWebEnginePage::Reload,
          QWebEnginePage::Cut, QWebEnginePage::Copy, QWebEnginePage::Paste, QWebEnginePage::Undo,
          QWebEnginePage::Redo, QWebEnginePage::SelectAll, QWebEnginePage::PasteAndMatchStyle,
          QWebEnginePage::CopyLinkToClipboard, QWebEnginePage::CopyImageToClipboard,
          QWebEnginePage::CopyImageUrlToClipboard}) {
        texts.add(page->action(action)->text(), QStringLiteral("browser menu"));
    }

    QStringList untranslated;
    for (const Seen& seen : texts.seen()) {
        if (!allowed.has(seen.text))
            untranslated << seen.where + QStringLiteral(": ") + seen.text;
    }
    untranslated.removeDuplicates();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // The walk saw the window, each dialog and each menu.
    for (const char* part :
         {"empty tab 2", "stored tab 1", "settings", "first start", "refused address",
          "message box", "folder dialog", "address field menu", "browser menu"}) {
        const QString where = QString::fromLatin1(part);
        QVERIFY2(std::any_of(texts.seen().begin(), texts.seen().end(),
                             [&](const Seen& seen) { return seen.where.startsWith(where); }),
                 part);
    }
}

// The portal names the registers in Estonian ("Päev", "Öö") and writes its
// days as 05.03.2024; the window says both as its language and the user's
// region do, the same in every grid and form.
void TranslatedScreensTest::gridsAndFormsFollowTheLanguageAndRegion_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale::Territory>("region");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("decimalMark");
    QTest::addColumn<QStringList>("dayAndNight");
    QTest::addColumn<QString>("totalRegister");

    const QStringList estonian{"päev", "öö"};
    const QStringList russian{"день", "ночь"};
    const QStringList english{"day", "night"};
    QTest::newRow("Estonian in Estonia") << "et" << QLocale::Estonia << "05.03.2024"
                                         << "," << estonian << "üld";
    QTest::newRow("Russian in Estonia") << "ru" << QLocale::Estonia << "05.03.2024"
                                        << "," << russian << "общий";
    QTest::newRow("English in the United States") << "en" << QLocale::UnitedStates << "3/5/2024"
                                                  << "." << english << "total";
    QTest::newRow("English in the United Kingdom") << "en" << QLocale::UnitedKingdom << "05/03/2024"
                                                   << "." << english << "total";
}

void TranslatedScreensTest::gridsAndFormsFollowTheLanguageAndRegion() {
    QFETCH(QString, code);
    QFETCH(QLocale::Territory, region);
    QFETCH(QString, day);
    QFETCH(QString, decimalMark);
    QFETCH(QStringList, dayAndNight);
    QFETCH(QString, totalRegister);
    const Translators translators(*Translators::fromCode(code), region);

    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    program.create();
    QVERIFY(program.start());
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath)));
    QVERIFY(program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)));
    MainWindow& window = *program.window;
    auto* tabs = child<QTabWidget>(window, "AdvSmoothTabPager1");
    auto* readings = child<QTableView>(window, "DBGrid3");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->widget(tab)->isAncestorOf(readings))
            tabs->setCurrentIndex(tab);
    }
    QVERIFY(program.waitUntilIdle());
    QCoreApplication::processEvents();

    // The first meter of the first point has a day and a night register.
    const QAbstractItemModel& grid = *readings->model();
    QCOMPARE(grid.rowCount(), 2);
    QStringList kinds;
    QStringList stored;
    for (int row = 0; row < grid.rowCount(); ++row) {
        kinds << grid.index(row, 1).data().toString();
        stored << grid.index(row, 1).data(Qt::ToolTipRole).toString();
        QCOMPARE(grid.index(row, 2).data().toString(), day);
    }
    QCOMPARE(kinds, dayAndNight);
    QCOMPARE(stored, QStringList({"päev", "öö"}));

    // The price form's example, and what the charts and the form call a register.
    const QString example = "0" + decimalMark + "1543";
    QCOMPARE(child<QLineEdit>(window, "tariffPrice")->placeholderText(), example);
    auto* types = child<QComboBox>(window, "tariffType");
    // After the entry for every register and the 24h register.
    QCOMPARE(types->itemText(2), dayAndNight.at(0));
    QCOMPARE(types->itemText(3), dayAndNight.at(1));

    // The consent caption leaves room for its checkbox by its indent, not by
    // blanks that its translations would have to copy.
    const QString caption = child<QLabel>(window, "consentCaption")->text();
    QCOMPARE(caption, caption.trimmed());

    // The reckonings grid names the register, its days and its price alike.
    Reckoning reckoning;
    reckoning.display.displayType = QStringLiteral("ÜLD");
    reckoning.display.displayNumber = QStringLiteral("1.8.0");
    // A meter's only register, so it counts as the whole day's.
    reckoning.display.countsAs = EnergyKind::AllDay;
    reckoning.pair.previousDate = QDate(2024, 2, 5);
    reckoning.pair.newDate = QDate(2024, 3, 5);
    reckoning.pair.amount = 300;
    reckoning.price = 0.18;
    ReckoningsModel reckonings;
    reckonings.setRows({reckoning});
    QCOMPARE(reckonings.index(0, 0).data().toString(), totalRegister + " (1.8.0)");
    QCOMPARE(reckonings.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("ÜLD"));
    QCOMPARE(reckonings.index(0, 2).data().toString(), day);
    QCOMPARE(reckonings.index(0, 6).data().toString(), "0" + decimalMark + "1800");
}

// Qt's file dialog, opened as the import opens it, on a folder with a
// subfolder, a CSV file and a file of no known kind.
void TranslatedScreensTest::fileDialogSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("types");
    QTest::newRow("et") << "et" << QStringList{"Kaust", "CSV-fail", "Fail"};
    QTest::newRow("en") << "en" << QStringList{"Folder", "CSV file", "File"};
    QTest::newRow("ru") << "ru" << QStringList{"Папка", "Файл CSV", "Файл"};
}

void TranslatedScreensTest::fileDialogSpeaksTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QStringList, types);
    const Translators translators(*Translators::fromCode(code), QLocale::Estonia);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("a-folder")));
    for (const auto& [name, content] :
         {std::pair{"b-readings.csv", "kuupäev;näit\n"}, std::pair{"c-notes", "\x01\x02\x03"}}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QStringList shown;
    bool datesFit = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        watch.stop();
        auto* files = dialog->findChild<QFileSystemModel*>();
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        const QModelIndex root = files->index(folder.path());
        const auto typesKnown = [&] {
            for (int row = 0; row < files->rowCount(root); ++row) {
                if (files->index(row, 2, root).data().toString().isEmpty())
                    return false;
            }
            return files->rowCount(root) == types.size();
        };
        if (QTest::qWaitFor(typesKnown, TestSupport::kHangGuardMs)) {
            files->sort(0);
            for (int row = 0; row < files->rowCount(root); ++row)
                shown << files->index(row, 2, root).data().toString();
            QCoreApplication::processEvents();
            datesFit = details->header()->sectionSize(3) >=
                       static_cast<const QAbstractItemView*>(details)->sizeHintForColumn(3);
        }
        dialog->reject();
    });
    watch.start(50);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    FileDialogs::openFile(nullptr, QStringLiteral("CSV"), folder.path(), QStringLiteral("* (*)"));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    QCOMPARE(shown, types);
    // The days the files were changed on are shown whole, not cut short.
    QVERIFY(datesFit);
}

void TranslatedScreensTest::consumptionTabFitsALaptopScreen_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("noPrice");
    const QHash<QString, QString> noPrice{{"et", QStringLiteral("hind puudub")},
                                          {"en", QStringLiteral("no price")},
                                          {"ru", QStringLiteral("нет цены")}};
    for (const Translators::Language language : Translators::all()) {
        const QString code = Translators::code(language);
        for (const QSize screen : {QSize(1366, 768), QSize(1280, 720)}) {
            QTest::addRow("%s %dx%d", qPrintable(code), screen.width(), screen.height())
                << code << screen << noPrice.value(code);
        }
    }
}

void TranslatedScreensTest::consumptionTabFitsALaptopScreen() {
    QFETCH(QString, code);
    QFETCH(QSize, screen);
    const Translators translators(*Translators::fromCode(code));
    QVERIFY(translators.complete());

    ProgramUnderTest program;
    fillHistory(program.home);
    QVERIFY(program.prepare());
    MainWindow& window = *program.window;
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), TestSupport::kHangGuardMs);
    // The window as the screen leaves room for it, however it opened.
    QCoreApplication::processEvents();
    window.showNormal();
    const QSize room(screen.width(), screen.height() - kDesktopRoom);
    window.resize(room);
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), room);

    auto* tab = child<ConsumptionTab>(window, "fp3");
    child<QTabWidget>(window, "AdvSmoothTabPager1")->setCurrentWidget(tab);
    QSignalSpy idle(program.logbook.get(), &Logbook::idle);
    tab->showMeter(10);
    // The read is answered before the logbook falls idle.
    QVERIFY(idle.wait(TestSupport::kHangGuardMs));
    QCoreApplication::processEvents();
    const auto* months = child<QTableView>(window, "monthTotals");
    const auto* years = child<QTableView>(window, "yearTotals");
    const auto* reckonings = child<QTableView>(window, "reckoningsGrid");
    QVERIFY(months->model()->rowCount() > 0);
    QVERIFY(years->model()->rowCount() >= 3);
    QVERIFY(reckonings->model()->rowCount() > 10);
    // The night has no price: its remark is in the language, as stored in the tooltip.
    QFETCH(QString, noPrice);
    const QAbstractItemModel& rows = *reckonings->model();
    const int remarks = rows.columnCount() - 1;
    int unpriced = 0;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex remark = rows.index(row, remarks);
        if (remark.data(Qt::ToolTipRole).toString() != ReckoningRemarks::noPrice())
            continue;
        QCOMPARE(remark.data().toString(), noPrice);
        ++unpriced;
    }
    QVERIFY(unpriced > 0);

    // A year, then every year, as the year box offers them.
    CutTexts cut;
    QHash<QString, int> rowsSeen;
    auto* period = child<QComboBox>(window, "consumptionYear");
    for (const int choice : {0, period->count() - 1}) {
        period->setCurrentIndex(choice);
        checkEveryPage(*tab, period->currentText(), cut, rowsSeen);
    }
    QVERIFY2(cut.found().isEmpty(), qPrintable(cut.found().join(QLatin1Char('\n'))));
    QVERIFY2(rowsSeen.value(QStringLiteral("monthTotals")) >= 12,
             qPrintable(QString::number(rowsSeen.value(QStringLiteral("monthTotals")))));
    QVERIFY2(rowsSeen.value(QStringLiteral("yearTotals")) >= years->model()->rowCount(),
             qPrintable(QString::number(rowsSeen.value(QStringLiteral("yearTotals")))));
    QVERIFY2(rowsSeen.value(QStringLiteral("reckoningsGrid")) >= 10,
             qPrintable(QString::number(rowsSeen.value(QStringLiteral("reckoningsGrid")))));
}

namespace {

// The reckonings grid's one row, its remarks as the logbook stored them.
struct RemarkCell {
    QString shown;
    QString toolTip;
};

RemarkCell remarkShown(const QString& stored, ReckoningFlags flags) {
    Reckoning reckoning;
    reckoning.display.displayType = QStringLiteral("päev");
    reckoning.display.countsAs = EnergyKind::Day;
    reckoning.pair.previousDate = QDate(2024, 1, 1);
    reckoning.pair.newDate = QDate(2024, 2, 1);
    reckoning.pair.comments = stored;
    reckoning.pair.flags = flags;
    ReckoningsModel reckonings;
    reckonings.setRows({reckoning});
    const QModelIndex remarks = reckonings.index(0, reckonings.columnCount() - 1);
    return {remarks.data().toString(), remarks.data(Qt::ToolTipRole).toString()};
}

} // namespace

// The logbook stores a reckoning's remarks in Estonian beside its marks; the
// grid says each mark in the user's language with what its words carried,
// and keeps the words no mark explains as they were stored.
void TranslatedScreensTest::reckoningRemarksSpeakTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale::Territory>("region");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("shown");
    using F = ReckoningFlag;
    namespace R = ReckoningRemarks;
    const auto mark = [](ReckoningFlags flags) { return flags.toInt(); };
    const QDate day(2024, 2, 1);
    const QString twoMarks = R::exchange() + R::separator() + R::noPrice();
    const QString withOwnWords = R::workedOut() + R::separator() + QStringLiteral("vaatasin üle");

    QTest::newRow("et, days without a price") << "et" << QLocale::Estonia << R::unpricedDays(3)
                                              << mark(F::UnpricedDays) << "hind puudub 3 päeval";
    QTest::newRow("en, days without a price")
        << "en" << QLocale::UnitedKingdom << R::unpricedDays(3) << mark(F::UnpricedDays)
        << "no price on 3 days";
    QTest::newRow("ru, days without a price")
        << "ru" << QLocale::Estonia << R::unpricedDays(3) << mark(F::UnpricedDays)
        << QStringLiteral("нет цены за 3 дня");
    QTest::newRow("ru, a day without a price")
        << "ru" << QLocale::Estonia << R::unpricedDays(1) << mark(F::UnpricedDays)
        << QStringLiteral("нет цены за 1 день");
    QTest::newRow("en, a reading that is no number, its day as the region writes it")
        << "en" << QLocale::UnitedKingdom << R::notANumber(QStringLiteral("12a"), day)
        << mark(F::NotANumber) << "reading \"12a\" (01/02/2024) is not a number";
    QTest::newRow("ru, a register over zero")
        << "ru" << QLocale::Estonia << R::rollover(6) << mark(F::Rollover)
        << QStringLiteral("счётчик перешёл через ноль (6 разрядов)");
    QTest::newRow("en, two marks")
        << "en" << QLocale::UnitedKingdom << twoMarks << mark(F::Exchange | F::NoPrice)
        << "reading dropped: meter exchanged or corrected, counted 0; no price";
    QTest::newRow("en, a mark and the household's own words")
        << "en" << QLocale::UnitedKingdom << withOwnWords << mark(F::WorkedOut)
        << QStringLiteral("worked out; vaatasin üle");
    QTest::newRow("en, stored before reckonings had marks")
        << "en" << QLocale::UnitedKingdom << R::noPrice() << 0 << R::noPrice();
    QTest::newRow("en, the words of a mark the reckoning does not have")
        << "en" << QLocale::UnitedKingdom << R::exchange() << mark(F::Rollover) << R::exchange();
    QTest::newRow("ru, a remark cut short by the column")
        << "ru" << QLocale::Estonia << QStringLiteral("näit \"12a\" (01.02.20…")
        << mark(F::NotANumber) << QStringLiteral("näit \"12a\" (01.02.20…");
}

void TranslatedScreensTest::reckoningRemarksSpeakTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QLocale::Territory, region);
    QFETCH(QString, stored);
    QFETCH(int, flags);
    QFETCH(QString, shown);
    const Translators translators(*Translators::fromCode(code), region);
    QVERIFY(translators.complete());
    const RemarkCell cell = remarkShown(stored, ReckoningFlags::fromInt(flags));
    QCOMPARE(cell.shown, shown);
    QCOMPARE(cell.toolTip, stored);
}

// Each mark's remark, as the logbook writes it, in a language other than
// Estonian: none of its Estonian words is left, and what it carried (the
// reading, the number) is.
void TranslatedScreensTest::everyMarkIsSaidInTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("carried");
    using F = ReckoningFlag;
    namespace R = ReckoningRemarks;
    const QString reading = QStringLiteral("7?7");
    const QDate day(2024, 2, 1);
    const std::vector<std::tuple<const char*, QString, F, QString>> marks{
        {"check register", R::checkRegister(), F::CheckRegister, QString()},
        {"unknown kind", R::unknownKind(QStringLiteral("Q7")), F::UnknownKind, "Q7"},
        {"exchange", R::exchange(), F::Exchange, QString()},
        {"rollover", R::rollover(5), F::Rollover, "5"},
        {"outlier", R::outsideExpectedRange(), F::Outlier, QString()},
        {"implausible date", R::implausibleDate(reading, day), F::ImplausibleDate, reading},
        {"no price", R::noPrice(), F::NoPrice, QString()},
        {"unpriced days", R::unpricedDays(12), F::UnpricedDays, "12"},
        {"worked out", R::workedOut(), F::WorkedOut, QString()},
        {"implausible amount", R::implausible(), F::ImplausibleAmount, QString()},
        {"not a number", R::notANumber(reading, day), F::NotANumber, reading},
        {"replaced the same day", R::replacedSameDay(reading, day), F::ReplacedSameDay, reading},
    };
    for (const char* code : {"en", "ru"}) {
        for (const auto& [name, stored, flag, carried] : marks) {
            QTest::addRow("%s, %s", code, name)
                << code << stored << ReckoningFlags(flag).toInt() << carried;
        }
    }
}

void TranslatedScreensTest::everyMarkIsSaidInTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, stored);
    QFETCH(int, flag);
    QFETCH(QString, carried);
    const Translators translators(*Translators::fromCode(code), QLocale::Estonia);
    QVERIFY(translators.complete());
    const QString shown = remarkShown(stored, ReckoningFlags::fromInt(flag)).shown;
    QVERIFY(!shown.isEmpty());
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    for (const QRegularExpressionMatch& each : word.globalMatch(stored)) {
        QVERIFY2(!shown.contains(each.captured(), Qt::CaseInsensitive),
                 qPrintable(shown + QStringLiteral(" says ") + each.captured()));
    }
    QVERIFY2(shown.contains(carried), qPrintable(shown));
}

QTEST_MAIN(TranslatedScreensTest)
#include "tst_translatedscreens.moc"
