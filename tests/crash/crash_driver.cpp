// Drives the real storing path for the crash trial (tools/crash-trial):
//   crash_driver store FROM TO  stores rounds FROM..TO-1, one readings page
//                               each (12 meter blocks, a new date every round)
//   crash_driver check ROUNDS [complete]
//                               checks what a kill may have left: the schema
//                               whole, every block all or nothing, no orphans,
//                               no duplicates, the reckonings in step with the
//                               readings; with "complete", every round of
//                               0..ROUNDS-1 stored
//   crash_driver backup FILE    writes a checked backup to FILE, as the program
//                               does (a .partial file renamed when complete)
//   crash_driver restore FILE   puts the backup FILE in the database's place
//   crash_driver verify FILE    restores FILE into a temporary file and says
//                               how many readings it holds
// The database is the program's own, in the documents folder of $HOME.
#include "files/BackupRestore.h"
#include "files/BackupWriter.h"
#include "logbook/ReadingsLog.h"
#include "logbook/ReckoningLog.h"
#include "readers/ReadingsPageReader.h"
#include "store/Database.h"
#include "store/DatabaseBackup.h"
#include "store/DatabaseEngine.h"
#include "store/Settings.h"
#include "store/TableRowCounts.h"
#include "store/TransactionGuard.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdlib>

namespace {

constexpr int kMeters = 12;
constexpr int kDisplays = 3;

QString table(int meter, const QDate& day) {
    QString text =
        QStringLiteral("<table class=\"readingsTable\"><tr><td class=\"meters-meter_address\">"
                       "Koht, Kase %1</td><td class=\"meters-meter_agreementNumber\">Leping: L%1"
                       "&nbsp;Arvesti: M%1</td></tr><tr class=\"ba header\"><th>"
                       "<span>Päev</span><span>1.8.1</span><span>Öö</span><span>1.8.2</span>"
                       "<span>Üld</span><span>1.8.0</span></th></tr><tr>"
                       "<td class=\"meters-historyDateTime\">%2</td>")
            .arg(meter)
            .arg(day.toString(QStringLiteral("dd.MM.yyyy")));
    for (int display = 0; display < kDisplays; ++display)
        text += QStringLiteral("<td class=\"meters-historyRead\">%1</td>")
                    .arg(day.toJulianDay() * 10 + display);
    return text + QStringLiteral("</tr></table>");
}

// Thousands of rounds stay among the days a reading can have.
QDate dayOf(int round) {
    return QDate(2000, 1, 1).addDays(round);
}

QString page(int round) {
    QString text;
    for (int meter = 0; meter < kMeters; ++meter)
        text += table(meter, dayOf(round));
    return text;
}

int store(Database& database, int from, int to) {
    ReadingsLog log(database);
    int added = 0;
    for (int round = from; round < to; ++round) {
        const StoreResult result = log.store(ReadingsPageReader::readMeterBlocks(page(round)));
        if (result.failed()) {
            QTextStream(stderr) << "round " << round << " failed: " << *result.failure << '\n';
            return EXIT_FAILURE;
        }
        added += result.addedReadings;
    }
    QTextStream(stdout) << "added readings: " << added << Qt::endl;
    return EXIT_SUCCESS;
}

int countOf(DatabaseConnection& connection, const QString& sql) {
    QSqlQuery query = connection.execute(sql);
    return query.next() ? query.value(0).toInt() : -1;
}

int check(Database& database, int rounds, bool complete) {
    DatabaseConnection& connection = database.connection();
    const std::pair<const char*, int> expectations[] = {
        // The first schema's seven tables and IMPORTS.
        {"select count(*) from rdb$relations where rdb$system_flag = 0", 8},
        {"select count(*) from rdb$indices where rdb$index_name = 'READINGS_DISPLAY_DAY_IDX'", 1},
        // Orphans.
        {"select count(*) from cp_meters m where not exists "
         "(select 1 from cp c where c.id = m.cp_id)",
         0},
        {"select count(*) from mdisplay d where not exists "
         "(select 1 from cp_meters m where m.id = d.meter_id)",
         0},
        {"select count(*) from readings r where not exists "
         "(select 1 from mdisplay d where d.id = r.mdisplay_id)",
         0},
        // Duplicates.
        {"select count(*) from (select cpshash2 from cp group by cpshash2 having count(*) > 1)", 0},
        {"select count(*) from (select cp_id, meternr from cp_meters group by cp_id, meternr "
         "having count(*) > 1)",
         0},
        {"select count(*) from (select meter_id, uniqv from mdisplay group by meter_id, uniqv "
         "having count(*) > 1)",
         0},
        {"select count(*) from (select mdisplay_id, rddate, reading from readings "
         "group by mdisplay_id, rddate, reading having count(*) > 1)",
         0},
        // Partial blocks: a point without its meter, a meter without its
        // displays, a day of a meter with some of its readings only.
        {"select count(*) from cp c where (select count(*) from cp_meters m "
         "where m.cp_id = c.id) <> 1",
         0},
        {"select count(*) from cp_meters m where (select count(*) from mdisplay d "
         "where d.meter_id = m.id) <> 3",
         0},
        {"select count(*) from (select d.meter_id, r.rddate from readings r join mdisplay d "
         "on d.id = r.mdisplay_id group by d.meter_id, r.rddate having count(*) <> 3)",
         0},
    };
    int failures = 0;
    for (const auto& [sql, expected] : expectations) {
        const int found = countOf(connection, QString::fromLatin1(sql));
        if (found != expected) {
            QTextStream(stderr) << "expected " << expected << ", found " << found << ": " << sql
                                << '\n';
            ++failures;
        }
    }
    // The reckonings were stored with their readings: worked out again from
    // the readings, nothing is added, changed or retired.
    {
        TransactionGuard transaction(connection);
        const ReckoningLog::Written written = ReckoningLog(connection).refreshAll();
        if (written.added + written.updated + written.retired != 0) {
            QTextStream(stderr) << "reckonings out of step: " << written.added << " missing, "
                                << written.updated << " wrong, " << written.retired << " extra\n";
            ++failures;
        }
    } // rolled back: the check changes nothing
    const int readings = countOf(connection, QStringLiteral("select count(*) from readings"));
    if (readings > rounds * kMeters * kDisplays ||
        (complete && readings != rounds * kMeters * kDisplays)) {
        QTextStream(stderr) << "readings: " << readings << " of " << rounds * kMeters * kDisplays
                            << '\n';
        ++failures;
    }
    QTextStream(stdout) << "readings: " << readings << Qt::endl;
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// A backup that claims to be complete restores, and holds readings.
int verify(const Settings& settings, const QString& file) {
    const QTemporaryDir folder;
    const QString restored = folder.filePath(QStringLiteral("verify.fdb"));
    DatabaseBackup(settings.databaseUser(), settings.databasePassword())
        .restoreFile(file, restored);
    const qint64 readings =
        TableRowCounts::ofFile(restored, settings.databaseUser(), settings.databasePassword())
            .value(QStringLiteral("READINGS"));
    QTextStream(stdout) << "readings: " << readings << Qt::endl;
    return readings > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        QTextStream(stderr) << "usage: crash_driver store FROM TO | check ROUNDS [complete] | "
                               "backup FILE | restore FILE | verify FILE\n";
        return 2;
    }
    const DatabaseEngine engine;
    const Settings settings;
    Database database(settings);
    try {
        if (arguments[1] == QLatin1String("backup")) {
            database.openExisting();
            BackupWriter(settings, database.connection(), database.databasePath())
                .write(arguments[2]);
            return EXIT_SUCCESS;
        }
        if (arguments[1] == QLatin1String("restore")) {
            BackupRestore(settings, database.databasePath()).restore(arguments[2]);
            return EXIT_SUCCESS;
        }
        if (arguments[1] == QLatin1String("verify"))
            return verify(settings, arguments[2]);
        const int rounds = arguments[2].toInt();
        database.prepare();
        if (arguments[1] == QLatin1String("store"))
            return store(database, rounds, arguments.value(3).toInt());
        return check(database, rounds, arguments.value(3) == QLatin1String("complete"));
    } catch (const std::exception& error) {
        QTextStream(stderr) << "failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
