// The reminder of a reading the portal soon expects: which stored dates are
// due on a day, and that the desktop is told once a day however often the
// check runs or the program starts, with the day handed in.
#include "TempHome.h"
#include "TestSupport.h"
#include "shell/ReadingReminder.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

using DueReadings::NextReading;

// Every due-window case below is measured from this fixed day. The rows of dueDates_data pin the
// window's edges: 13.05 (three days ahead) is due and 14.05 is not; 10.04 (thirty days back) is
// due and 09.04 is not.
const QDate kToday(2024, 5, 10);

// Builds one consumption point whose next-reading text is passed through unchanged. Tests can
// therefore feed the parser raw stored text, including blanks, words and impossible days.
std::vector<NextReading> pointsDue(const QString& dateText) {
    return {{QStringLiteral("Pärnu mnt 12-3, Tallinn"), dateText}};
}

} // namespace

// Each private slot is one Qt test case. A slot ending in _data supplies the rows for the slot of
// the same name without the suffix.
class ReadingReminderTest : public QObject {
    Q_OBJECT
private slots:
    void dueDates_data();
    void dueDates();
    void earliestDateFirst();
    void overdueAndComingAreToldApart_data();
    void overdueAndComingAreToldApart();
    void aDateStoredLaterIsJudgedAtOnce();
    void notifiesOnceADay();
    void aRestartTheSameDayDoesNotNotifyAgain();
    void turnedOffSaysNothing();
    void theDailyTimerChecksAgain();
};

// Each row pairs the raw stored text with whether exactly one due entry is expected. Past the date
// edges it covers text that must yield nothing: an empty string, a word, 31 April and a two-digit
// year. It also covers text that is still read as a day: missing leading zeros and surrounding
// blanks.
void ReadingReminderTest::dueDates_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("due");

    QTest::newRow("today") << "10.05.2024" << true;
    QTest::newRow("in three days") << "13.05.2024" << true;
    QTest::newRow("in four days") << "14.05.2024" << false;
    QTest::newRow("overdue") << "02.05.2024" << true;
    QTest::newRow("thirty days overdue") << "10.04.2024" << true;
    QTest::newRow("long past: the portal moved on") << "09.04.2024" << false;
    QTest::newRow("without leading zeros") << "1.5.2024" << true;
    QTest::newRow("blanks around") << "  12.05.2024 " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a word") << "teatamata" << false;
    QTest::newRow("no such day") << "31.04.2024" << false;
    QTest::newRow("a two-digit year") << "12.05.24" << false;
}

// The check expects zero or one entry. When one is due, its date must equal what dateOf parses
// from the same text, so "  12.05.2024 " must come back as 12 May 2024.
void ReadingReminderTest::dueDates() {
    QFETCH(QString, stored);
    QFETCH(bool, due);
    const std::vector<DueReadings::Due> found = DueReadings::of(pointsDue(stored), kToday);
    QCOMPARE(found.size(), due ? size_t(1) : size_t(0));
    if (due)
        QCOMPARE(found.front().date, *DueReadings::dateOf(stored));
}

// The point with an empty date is dropped. The other two are listed earliest first in one string
// joined by ". ": 08.05 is two days past kToday, 12.05 is two days ahead. An empty list gives an
// empty text.
void ReadingReminderTest::earliestDateFirst() {
    const std::vector<NextReading> points{
        {QStringLiteral("Kuuse 1"), QStringLiteral("12.05.2024")},
        {QStringLiteral("Tamme 3"), QStringLiteral("")},
        {QStringLiteral("Õismäe tee 7"), QStringLiteral("08.05.2024")}};
    QCOMPARE(ReadingReminder::statusText(DueReadings::of(points, kToday)),
             QStringLiteral("Näit on teatamata: Õismäe tee 7 (08.05.2024, 2 päeva üle tähtaja). "
                            "Näidu teatamise aeg: Kuuse 1 (12.05.2024, 2 päeva pärast)"));
    QVERIFY(ReadingReminder::statusText({}).isEmpty());
}

void ReadingReminderTest::overdueAndComingAreToldApart_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("said");
    QTest::newRow("16 days overdue")
        << "24.04.2024"
        << "Näit on teatamata: Pärnu mnt 12-3, Tallinn (24.04.2024, 16 päeva üle tähtaja)";
    QTest::newRow("a day overdue")
        << "09.05.2024"
        << "Näit on teatamata: Pärnu mnt 12-3, Tallinn (09.05.2024, 1 päeva üle tähtaja)";
    QTest::newRow("today") << "10.05.2024"
                           << "Näidu teatamise aeg: Pärnu mnt 12-3, Tallinn (10.05.2024, täna)";
    QTest::newRow("in two days")
        << "12.05.2024"
        << "Näidu teatamise aeg: Pärnu mnt 12-3, Tallinn (12.05.2024, 2 päeva pärast)";
}

void ReadingReminderTest::overdueAndComingAreToldApart() {
    QFETCH(QString, stored);
    QFETCH(QString, said);
    QCOMPARE(ReadingReminder::statusText(DueReadings::of(pointsDue(stored), kToday)), said);
}

// A date that becomes due while the program runs is said and notified at
// once, even on a day already notified; one judged again is not notified twice.
void ReadingReminderTest::aDateStoredLaterIsJudgedAtOnce() {
    // A fresh home means no last-shown day is stored yet, so the first start is free to notify.
    TempHome home;
    // The lambda captures this vector by reference. The push_back and clear below are seen the
    // next time datesChanged makes the reminder ask for dates.
    std::vector<NextReading> stored = pointsDue(QStringLiteral("12.05.2024"));
    ReadingReminder reminder(
        home.settings(), [&stored] { return stored; }, [] { return kToday; });
    QSignalSpy status(&reminder, &ReadingReminder::statusChanged);
    QSignalSpy notified(&reminder, &ReadingReminder::notified);
    reminder.start();
    QCOMPARE(notified.size(), 1);

    // The added 11.05 entry is new and due, so it is notified even though 10.05 was already
    // notified. The second datesChanged call, with the same dates, must leave the count at 2.
    stored.push_back({QStringLiteral("Kuuse 1"), QStringLiteral("11.05.2024")});
    reminder.datesChanged();
    QCOMPARE(notified.size(), 2);
    QVERIFY2(status.last().first().toString().contains(QStringLiteral("Kuuse 1")),
             qPrintable(status.last().first().toString()));
    reminder.datesChanged();
    QCOMPARE(notified.size(), 2);

    // Once no dates remain, the status text becomes empty.
    stored.clear();
    reminder.datesChanged();
    QVERIFY(status.last().first().toString().isEmpty());
}

// Two checks on the same day emit two status updates but only one notification. The day is stored
// under reminder/lastShown as ISO text. Advancing the captured day by one lets the third check
// notify again.
void ReadingReminderTest::notifiesOnceADay() {
    TempHome home;
    QDate today = kToday;
    ReadingReminder reminder(
        home.settings(), [] { return pointsDue(QStringLiteral("11.05.2024")); },
        [&today] { return today; });
    QSignalSpy status(&reminder, &ReadingReminder::statusChanged);
    QSignalSpy notified(&reminder, &ReadingReminder::notified);

    reminder.check();
    reminder.check();
    QCOMPARE(notified.size(), 1);
    QCOMPARE(status.size(), 2);
    QVERIFY(status.last().first().toString().contains(QStringLiteral("11.05.2024")));
    QCOMPARE(TestSupport::storedSetting(home, QStringLiteral("reminder/lastShown")).toString(),
             QStringLiteral("2024-05-10"));

    today = kToday.addDays(1);
    reminder.check();
    QCOMPARE(notified.size(), 2);
}

// The inner block destroys the first reminder before the second is built over the same settings.
// The second one reads the stored day and does not notify, yet still emits its status once.
void ReadingReminderTest::aRestartTheSameDayDoesNotNotifyAgain() {
    TempHome home;
    const auto points = [] { return pointsDue(QStringLiteral("11.05.2024")); };
    const auto clock = [] { return kToday; };
    {
        ReadingReminder first(home.settings(), points, clock);
        QSignalSpy notified(&first, &ReadingReminder::notified);
        first.start();
        QCOMPARE(notified.size(), 1);
    }
    ReadingReminder again(home.settings(), points, clock);
    QSignalSpy notified(&again, &ReadingReminder::notified);
    QSignalSpy status(&again, &ReadingReminder::statusChanged);
    again.start();
    QCOMPARE(notified.size(), 0);
    // The status line still says it.
    QCOMPARE(status.size(), 1);
    QVERIFY(!status.first().first().toString().isEmpty());
}

// With reminder/enabled written as 0, start emits one empty status, notifies nothing, and never
// writes reminder/lastShown.
void ReadingReminderTest::turnedOffSaysNothing() {
    TempHome home;
    TestSupport::writeSetting(home, QStringLiteral("reminder/enabled"), 0);
    ReadingReminder reminder(
        home.settings(), [] { return pointsDue(QStringLiteral("11.05.2024")); },
        [] { return kToday; });
    QSignalSpy status(&reminder, &ReadingReminder::statusChanged);
    QSignalSpy notified(&reminder, &ReadingReminder::notified);
    reminder.start();
    QCOMPARE(notified.size(), 0);
    QCOMPARE(status.size(), 1);
    QVERIFY(status.first().first().toString().isEmpty());
    QVERIFY(!TestSupport::storedSetting(home, QStringLiteral("reminder/lastShown")).isValid());
}

// The timer runs a day; the test shortens it once it has seen that.
void ReadingReminderTest::theDailyTimerChecksAgain() {
    TempHome home;
    // Ten days before kToday, the 11.05 date is eleven days ahead and outside the three-day
    // window, so start notifies nothing.
    QDate today = kToday.addDays(-10);
    ReadingReminder reminder(
        home.settings(), [] { return pointsDue(QStringLiteral("11.05.2024")); },
        [&today] { return today; });
    QSignalSpy notified(&reminder, &ReadingReminder::notified);
    reminder.start();
    QCOMPARE(notified.size(), 0);
    QVERIFY(reminder.dailyTimer().isActive());
    QCOMPARE(reminder.dailyTimer().interval(), ReadingReminder::kCheckInterval);
    // Moving the captured day to kToday makes the next check due. Setting the interval to 0 makes
    // the running timer fire on the next event-loop turn, which the spy's wait lets happen.
    today = kToday;
    reminder.dailyTimer().setInterval(0);
    QVERIFY(notified.wait(TestSupport::kHangGuardMs));
    QCOMPARE(notified.size(), 1);
}

QTEST_MAIN(ReadingReminderTest)
#include "tst_readingreminder.moc"
