// Readings typed by hand on the real window offscreen: the dialog of the
// stored-data tab writes through the logbook, the grid marks the household's
// own readings, and only they can be changed or removed.
#include "ProgramUnderTest.h"
#include "TestSupport.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

class ReadingDialogTest : public QObject {
    Q_OBJECT
private slots:
    void aReadingTypedInIsMarkedAndCanBeRemoved();
    void aFutureDayIsRefusedInTheDialog();
    void aTypingErrorIsAskedAboutAndEnterGoesBackToTheValue();
    void theDayIsOneTabStopAndOnlyTypingChangesIt();
    void digitsTypedAnywhereMakeTheDay_data();
    void digitsTypedAnywhereMakeTheDay();
    void aDayHalfTypedIsNotConfirmed();
    void theNextDisplayNotReadTodayIsOffered();
    void theGridHasTheFocusAndTheNewRowAfterward_data();
    void theGridHasTheFocusAndTheNewRowAfterward();

private:
    // What a question showed, once it has been answered.
    struct Question {
        QString text;
        QString defaultButton;
        bool answered = false;
    };
    // Answers the question of that name when it shows: Enter, or a click on
    // the button of that text.
    void answerWhenShown(const QString& name, const QString& button, Question& seen);
    // The program with the meter-reading page stored and the stored-data tab shown.
    bool startOnStoredData(ProgramUnderTest& program);
    QDialog* openDialog(ProgramUnderTest& program);
    static void clickOk(QDialog* dialog);
    // The dialog open, its window active and the focus in the value.
    QDialog* openActiveDialog(ProgramUnderTest& program);
};

namespace {

// The day a date field holds, whatever kind of field it is.
QDate dayIn(const QDialog& dialog) {
    return child<QWidget>(dialog, "readingDay")->property("date").toDate();
}

// Presses the key where the focus is, as the keyboard would.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void typeWhereTheFocusIs(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// The window active, as the desktop makes a window shown, so that keys
// reach the widget with the focus.
bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; },
                           TestSupport::kHangGuardMs);
}

bool hasFocus(const QWidget* widget) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

} // namespace

bool ReadingDialogTest::startOnStoredData(ProgramUnderTest& program) {
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    if (!program.start() || !program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)))
        return false;
    MainWindow& window = *program.window;
    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp2"));
    if (!program.waitUntilIdle())
        return false;
    const QAbstractItemModel* readings = child<QTableView>(window, "DBGrid3")->model();
    return QTest::qWaitFor([readings] { return readings->rowCount() > 0; },
                           TestSupport::kHangGuardMs);
}

QDialog* ReadingDialogTest::openDialog(ProgramUnderTest& program) {
    child<QPushButton>(*program.window, "addReading")->click();
    return program.window->findChild<QDialog*>(QStringLiteral("readingDialog"));
}

QDialog* ReadingDialogTest::openActiveDialog(ProgramUnderTest& program) {
    if (!activate(program.window.get()))
        return nullptr;
    QDialog* dialog = openDialog(program);
    if (!dialog || !activate(dialog))
        return nullptr;
    return hasFocus(child<QWidget>(*dialog, "readingValue")) ? dialog : nullptr;
}

void ReadingDialogTest::clickOk(QDialog* dialog) {
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

void ReadingDialogTest::answerWhenShown(const QString& name, const QString& button,
                                        Question& seen) {
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, name, button, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != name)
            return;
        poll->deleteLater();
        poll->stop();
        seen.text = box->text();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.answered = true;
        if (button.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        for (QAbstractButton* each : box->buttons()) {
            if (each->text() == button)
                each->click();
        }
    });
    poll->start(20);
}

void ReadingDialogTest::aReadingTypedInIsMarkedAndCanBeRemoved() {
    ProgramUnderTest program;
    QVERIFY(startOnStoredData(program));
    MainWindow& window = *program.window;
    auto* readings = child<QTableView>(window, "DBGrid3");
    auto* change = child<QPushButton>(window, "changeReading");
    auto* remove = child<QPushButton>(window, "removeReading");
    // A portal reading is selected: it stays as stored, and the buttons say so.
    QVERIFY(!change->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY2(remove->toolTip().contains(QStringLiteral("Portaalist loetud näit")),
             qPrintable(remove->toolTip()));
    const int portalRows = readings->model()->rowCount();

    QDialog* dialog = openDialog(program);
    QVERIFY(dialog);
    QVERIFY(!child<QComboBox>(*dialog, "readingDisplay")->currentText().isEmpty());
    QCOMPARE(dayIn(*dialog), QDate::currentDate());
    child<QLineEdit>(*dialog, "readingValue")->setText(QStringLiteral("987654"));
    const QPointer<QDialog> open(dialog);
    clickOk(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(open.isNull(), TestSupport::kHangGuardMs);
    QVERIFY(program.waitUntilIdle());

    QCOMPARE(program.query(QStringLiteral("select reserved1 from readings where reading = "
                                          "'987654'")),
             QStringList{QStringLiteral("hand")});
    QTRY_COMPARE_WITH_TIMEOUT(readings->model()->rowCount(), portalRows + 1,
                              TestSupport::kHangGuardMs);
    // Newest first: the reading of today is the first row, marked as typed in.
    QCOMPARE(readings->model()->index(0, 3).data().toString(), QStringLiteral("987654"));
    QCOMPARE(readings->model()->index(0, 4).data().toString(), QStringLiteral("käsitsi"));
    readings->selectRow(0);
    QVERIFY(change->isEnabled());
    QVERIFY(remove->isEnabled());

    // Removing asks first.
    QTimer::singleShot(0, this, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    remove->click();
    QVERIFY(program.waitUntilIdle());
    QTRY_COMPARE_WITH_TIMEOUT(program.count(QStringLiteral("readings")), 4,
                              TestSupport::kHangGuardMs);
    QTRY_COMPARE_WITH_TIMEOUT(readings->model()->rowCount(), portalRows, TestSupport::kHangGuardMs);
}

void ReadingDialogTest::aFutureDayIsRefusedInTheDialog() {
    ProgramUnderTest program;
    QVERIFY(startOnStoredData(program));
    QDialog* dialog = openDialog(program);
    QVERIFY(dialog);
    child<QWidget>(*dialog, "readingDay")->setProperty("date", QDate::currentDate().addDays(1));
    child<QLineEdit>(*dialog, "readingValue")->setText(QStringLiteral("987654"));
    clickOk(dialog);
    auto* problem = child<QLabel>(*dialog, "readingProblem");
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(QStringLiteral("tulevikus")), qPrintable(problem->text()));
    QVERIFY(dialog->isVisible());

    // A value that is no number is said the same way.
    child<QWidget>(*dialog, "readingDay")->setProperty("date", QDate::currentDate());
    child<QLineEdit>(*dialog, "readingValue")->setText(QStringLiteral("98x654"));
    clickOk(dialog);
    QVERIFY2(problem->text().contains(QStringLiteral("pole arv")), qPrintable(problem->text()));
    QVERIFY(program.waitUntilIdle());
    QCOMPARE(program.count(QStringLiteral("readings")), 4);
}

// The first display of the first meter (1.8.1, 12345 on 05.03.2024) gets a
// record: 100 kWh over 30 days. A digit too many, and then a value below the
// last one, are asked about; Enter on either question goes back to the value
// and stores nothing.
void ReadingDialogTest::aTypingErrorIsAskedAboutAndEnterGoesBackToTheValue() {
    ProgramUnderTest program;
    QVERIFY(startOnStoredData(program));
    QPointer<QDialog> dialog = openDialog(program);
    QVERIFY(dialog);
    QCOMPARE(child<QComboBox>(*dialog, "readingDisplay")->currentText(),
             QStringLiteral("1.8.1 päev"));
    child<QWidget>(*dialog, "readingDay")->setProperty("date", QDate(2024, 4, 4));
    child<QLineEdit>(*dialog, "readingValue")->setText(QStringLiteral("12445"));
    clickOk(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), TestSupport::kHangGuardMs);
    QVERIFY(program.waitUntilIdle());
    QCOMPARE(program.count(QStringLiteral("readings")), 5);

    dialog = openDialog(program);
    QVERIFY(dialog);
    auto* value = child<QLineEdit>(*dialog, "readingValue");
    auto* meter = child<QComboBox>(*dialog, "readingMeter");
    const QString meterChosen = meter->currentText();
    value->setText(QStringLiteral("124450"));
    const int days = static_cast<int>(QDate(2024, 4, 4).daysTo(QDate::currentDate()));
    Question farAbove;
    answerWhenShown(QStringLiteral("farAboveQuestion"), QString(), farAbove);
    clickOk(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(farAbove.answered, TestSupport::kHangGuardMs);
    const QString meaning = QStringLiteral("tähendaks 112005 kWh %1 päevaga").arg(days);
    QVERIFY2(farAbove.text.contains(meaning), qPrintable(farAbove.text));
    QCOMPARE(farAbove.defaultButton, QStringLiteral("Paranda näitu"));
    QVERIFY(program.waitUntilIdle());
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(value->selectedText(), QStringLiteral("124450"));
    QCOMPARE(program.count(QStringLiteral("readings")), 5);

    // Below the last one: a new meter is never the default.
    value->setText(QStringLiteral("12000"));
    Question lower;
    answerWhenShown(QStringLiteral("dropQuestion"), QString(), lower);
    clickOk(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(lower.answered, TestSupport::kHangGuardMs);
    QVERIFY2(lower.text.contains(QStringLiteral("445 kWh vähem %1 päevaga").arg(days)),
             qPrintable(lower.text));
    QCOMPARE(lower.defaultButton, QStringLiteral("Paranda näitu"));
    QVERIFY(program.waitUntilIdle());
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(meter->currentText(), meterChosen);
    QCOMPARE(program.count(QStringLiteral("readings")), 5);

    // Said to be right, the value is stored.
    value->setText(QStringLiteral("124450"));
    Question stored;
    answerWhenShown(QStringLiteral("farAboveQuestion"), QStringLiteral("Salvesta siiski"), stored);
    clickOk(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), TestSupport::kHangGuardMs);
    QVERIFY(program.waitUntilIdle());
    QCOMPARE(program.query(QStringLiteral("select reserved1 from readings where reading = "
                                          "'124450'")),
             QStringList{QStringLiteral("hand")});
}

// Shift+Tab from the value reaches the day, and the next Shift+Tab the field
// before it: the day is one stop. The arrow keys there do not step it.
void ReadingDialogTest::theDayIsOneTabStopAndOnlyTypingChangesIt() {
    ProgramUnderTest program;
    QVERIFY(startOnStoredData(program));
    QDialog* dialog = openActiveDialog(program);
    QVERIFY(dialog);
    auto* day = child<QWidget>(*dialog, "readingDay");
    auto* value = child<QWidget>(*dialog, "readingValue");
    auto* display = child<QWidget>(*dialog, "readingDisplay");

    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(hasFocus(day));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp})
        pressKey(key);
    QCOMPARE(dayIn(*dialog), QDate::currentDate());
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY2(hasFocus(display), qPrintable(QApplication::focusWidget()->objectName()));

    pressKey(Qt::Key_Tab);
    QVERIFY(hasFocus(day));
    pressKey(Qt::Key_Tab);
    QVERIFY(hasFocus(value));
    QCOMPARE(dayIn(*dialog), QDate::currentDate());
    // Its title says what it does.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Lisa näit"));
}

void ReadingDialogTest::digitsTypedAnywhereMakeTheDay_data() {
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("day");

    // The field is reached by Shift+Tab from the value and held 04.04.2024.
    QTest::newRow("from where Tab puts the cursor")
        << QList<Qt::Key>{} << "03022024" << QDate(2024, 2, 3);
    QTest::newRow("from the start")
        << QList<Qt::Key>{Qt::Key_Home} << "15032024" << QDate(2024, 3, 15);
    QTest::newRow("the month alone")
        << QList<Qt::Key>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right} << "01" << QDate(2024, 1, 4);
    QTest::newRow("the year alone, from its end")
        << QList<Qt::Key>{Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace,
                          Qt::Key_Backspace}
        << "2023" << QDate(2023, 4, 4);
}

void ReadingDialogTest::digitsTypedAnywhereMakeTheDay() {
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, typed);
    QFETCH(QDate, day);
    ProgramUnderTest program;
    QVERIFY(startOnStoredData(program));
    QDialog* dialog = openActiveDialog(program);
    QVERIFY(dialog);
    child<QWidget>(*dialog, "readingDay")->setProperty("date", QDate(2024, 4, 4));
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    for (const Qt::Key key : keys)
        pressKey(key);
    typeWhereTheFocusIs(typed);
    QCOMPARE(dayIn(*dialog), day);
    // Leaving the field keeps it.
    pressKey(Qt::Key_Tab);
    QCOMPARE(dayIn(*dialog), day);
}

// Enter on a day half typed neither closes the dialog nor takes a day; once
// the field is left, it shows its day again.
void ReadingDialogTest::aDayHalfTypedIsNotConfirmed() {
    ProgramUnderTest program;
    QVERIFY(startOnStoredData(program));
    QPointer<QDialog> dialog = openActiveDialog(program);
    QVERIFY(dialog);
    child<QLineEdit>(*dialog, "readingValue")->setText(QStringLiteral("987654"));
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Return);
    QVERIFY(program.waitUntilIdle());
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dayIn(*dialog), QDate::currentDate());
    pressKey(Qt::Key_Tab);
    QCOMPARE(child<QWidget>(*dialog, "readingDay")->property("text").toString(),
             QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(program.count(QStringLiteral("readings")), 4);
}

// Readings are taken display by display: once the first has today's, the
// dialog offers the next.
void ReadingDialogTest::theNextDisplayNotReadTodayIsOffered() {
    ProgramUnderTest program;
    QVERIFY(startOnStoredData(program));
    QPointer<QDialog> dialog = openDialog(program);
    QVERIFY(dialog);
    auto* display = child<QComboBox>(*dialog, "readingDisplay");
    QVERIFY(display->count() > 1);
    QCOMPARE(display->currentIndex(), 0);
    const QString meter = child<QComboBox>(*dialog, "readingMeter")->currentText();
    const QString second = display->itemText(1);
    child<QLineEdit>(*dialog, "readingValue")->setText(QStringLiteral("12400"));
    clickOk(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), TestSupport::kHangGuardMs);
    QVERIFY(program.waitUntilIdle());

    dialog = openDialog(program);
    QVERIFY(dialog);
    QCOMPARE(child<QComboBox>(*dialog, "readingMeter")->currentText(), meter);
    QCOMPARE(child<QComboBox>(*dialog, "readingDisplay")->currentText(), second);
}

void ReadingDialogTest::theGridHasTheFocusAndTheNewRowAfterward_data() {
    QTest::addColumn<bool>("byClick");
    QTest::newRow("Ctrl+R in the readings grid") << false;
    QTest::newRow("a click on the button") << true;
}

// The dialog opened, a value and Enter: once the window is active again, the
// focus is in the readings grid, on the reading just written.
void ReadingDialogTest::theGridHasTheFocusAndTheNewRowAfterward() {
    QFETCH(bool, byClick);
    ProgramUnderTest program;
    QVERIFY(startOnStoredData(program));
    MainWindow& window = *program.window;
    auto* readings = child<QTableView>(window, "DBGrid3");
    QVERIFY(activate(&window));
    readings->setFocus();
    readings->selectRow(readings->model()->rowCount() - 1);
    if (byClick)
        QTest::mouseClick(child<QPushButton>(window, "addReading"), Qt::LeftButton);
    else
        pressKey(Qt::Key_R, Qt::ControlModifier);
    // The key clicks the button as a hand would: a moment later.
    QPointer<QDialog> dialog;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = window.findChild<QDialog*>(QStringLiteral("readingDialog"))),
                             TestSupport::kHangGuardMs);
    QVERIFY(activate(dialog));
    typeWhereTheFocusIs(QStringLiteral("987654"));
    pressKey(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), TestSupport::kHangGuardMs);
    QVERIFY(program.waitUntilIdle());

    QVERIFY(activate(&window));
    QCOMPARE(QApplication::focusWidget(), readings);
    const QModelIndex current = readings->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(readings->model()->index(current.row(), 3).data().toString(),
             QStringLiteral("987654"));
    QVERIFY(readings->selectionModel()->isRowSelected(current.row()));
}

QTEST_MAIN(ReadingDialogTest)
#include "tst_readingdialog.moc"
