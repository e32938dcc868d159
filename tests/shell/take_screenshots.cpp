#include "ProgramUnderTest.h"
#include "logbook/TariffLog.h"
#include "shell/Translators.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QtMath>

namespace {

// Two years of monthly readings before the fixture page's day and night
// readings of the first meter, more in winter than in summer, and prices that
// change halfway: what a household that has logged its readings would have.
void addHistory(DatabaseConnection& connection) {
    QSqlQuery displays = connection.execute(
        "select d.ID, d.MRTYPE, r.READING from MDISPLAY d join READINGS r on r.MDISPLAY_ID = "
        "d.ID join CP_METERS m on m.ID = d.METER_ID where m.METERNR = '998877'");
    const QDate last(2024, 3, 5);
    while (displays.next()) {
        const bool day = displays.value(1).toString() == "päev";
        int reading = displays.value(2).toInt();
        for (int back = 1; back <= 24; ++back) {
            const QDate date = last.addMonths(-back);
            const double winter = qCos(2 * M_PI * (date.month() - 1) / 12.0);
            reading -= qRound(day ? 190 + 90 * winter : 125 + 55 * winter);
            connection.execute(
                "insert into readings (mdisplay_id, rddate, rdtype, reading) values (:D, :DAY, "
                ":T, :R)",
                {{"D", displays.value(0)},
                 {"DAY", date.startOfDay()},
                 {"T", displays.value(1)},
                 {"R", QString("%1").arg(reading, 5, 10, QChar('0'))}});
        }
    }
    TariffLog prices(connection);
    prices.add({0, "", "Kevad 2022", "päev", QDate(2022, 1, 1), QDate(2023, 6, 30), 0.1689});
    prices.add({0, "", "Suvi 2023", "päev", QDate(2023, 7, 1), QDate(), 0.1392});
    prices.add({0, "", "Kevad 2022", "öö", QDate(2022, 1, 1), QDate(2023, 6, 30), 0.1121});
    prices.add({0, "", "Suvi 2023", "öö", QDate(2023, 7, 1), QDate(), 0.0884});
}

} // namespace

// Takes the pictures of the tabs shown in the README: the program in a
// temporary home, the fixture portal's agreement and meter-reading pages read,
// the first tab showing the agreement page; then, with two years of history
// added before the page's readings, the consumption tab. The folder to write
// to is the first argument; the second is the language (et, en or ru; et by
// default), whose code the pictures of other languages than Estonian carry
// in their names (tab-portal-en.png).
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments();
    const QDir folder(arguments.value(1, QStringLiteral(".")));
    const std::optional<Translators::Language> language =
        Translators::fromCode(arguments.value(2, QStringLiteral("et")));
    if (!language) {
        QTextStream(stderr) << "the language is et, en or ru\n";
        return 1;
    }
    const Translators translators(*language);
    const QString suffix =
        *language == Translators::Language::Estonian
            ? QStringLiteral(".png")
            : QLatin1Char('-') + Translators::code(*language) + QStringLiteral(".png");
    const auto picture = [&](const char* tab) {
        return folder.filePath(QString::fromLatin1(tab) + suffix);
    };

    ProgramUnderTest program;
    program.writeSetting(QStringLiteral("haslogpermission"), 1);
    program.create();
    program.window->resize(1000, 700);
    if (!program.start() || !program.visit(QString::fromLatin1(ProgramUnderTest::kCountPath)) ||
        !program.visit(QString::fromLatin1(ProgramUnderTest::kAgreementPath))) {
        QTextStream(stderr) << "the fixture pages were not read\n";
        return 1;
    }
    // The browser paints the new page a little after its load has finished.
    QTest::qWait(1000);
    MainWindow& window = *program.window;
    const bool first = window.grab().save(picture("tab-portal"));
    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp2"));
    QTest::qWait(200);
    const bool second = window.grab().save(picture("tab-stored-data"));

    addHistory(program.database->connection());
    program.logbook->reloadViews();
    child<QTabWidget>(window, "AdvSmoothTabPager1")
        ->setCurrentWidget(child<QWidget>(window, "fp3"));
    program.waitUntilIdle();
    // A whole year of the history.
    child<QComboBox>(window, "consumptionYear")->setCurrentText(QStringLiteral("2023"));
    QTest::qWait(300);
    const bool third = window.grab().save(picture("tab-consumption"));
    return first && second && third ? 0 : 1;
}
