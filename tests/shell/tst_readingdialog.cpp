// Readings typed by hand on the real window offscreen: the dialog of the
// stored-data tab writes through the logbook, the grid marks the household's
// own readings, and only they can be changed or removed.
#include "ProgramUnderTest.h"
#include "TestSupport.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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
};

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
    QCOMPARE(child<QDateEdit>(*dialog, "readingDay")->date(), QDate::currentDate());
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
    child<QDateEdit>(*dialog, "readingDay")->setDate(QDate::currentDate().addDays(1));
    child<QLineEdit>(*dialog, "readingValue")->setText(QStringLiteral("987654"));
    clickOk(dialog);
    auto* problem = child<QLabel>(*dialog, "readingProblem");
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(QStringLiteral("tulevikus")), qPrintable(problem->text()));
    QVERIFY(dialog->isVisible());

    // A value that is no number is said the same way.
    child<QDateEdit>(*dialog, "readingDay")->setDate(QDate::currentDate());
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
    child<QDateEdit>(*dialog, "readingDay")->setDate(QDate(2024, 4, 4));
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

QTEST_MAIN(ReadingDialogTest)
#include "tst_readingdialog.moc"
