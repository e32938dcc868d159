#include "HistoryDatabase.h"

#include "BenchPages.h"
#include "logbook/ReadingsLog.h"
#include "logbook/ReckoningLog.h"
#include "readers/ReadingsPageReader.h"
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <stdexcept>
#include <unistd.h>

HistoryDatabase::HistoryDatabase(int readings) {
    const QString source = cachedFile(readings);
    QDir().mkpath(m_home.dataFolder());
    if (!QFile::copy(source, m_home.databasePath()))
        throw std::runtime_error("cannot copy the history database");
    QFile::setPermissions(m_home.databasePath(), QFile::ReadOwner | QFile::WriteOwner);
}

QString HistoryDatabase::newReadingsPage(int visit) {
    // After every stored day, and among the days a reading can have.
    const QDate day = QDate(2026, 1, 1).addDays(visit);
    return BenchPages::readingsPage(kMeters, kDisplays, QString::fromLatin1(kMeterPrefix),
                                    day.toString(QStringLiteral("dd.MM.yyyy")));
}

QString HistoryDatabase::cachedFile(int readings) {
    const QString folder =
        QDir::tempPath() + QStringLiteral("/voltiva-bench-") + QString::number(::getuid());
    QDir().mkpath(folder);
    // Named for the reckoning rules the file was completed with: a file of
    // other rules would be reckoned again at its first start.
    const QString path = folder + QStringLiteral("/reckoned-history-r3-%1.fdb").arg(readings);
    if (!QFile::exists(path)) {
        const QString building = path + QStringLiteral(".building");
        QFile::remove(building);
        build(building, readings);
        QFile::rename(building, path);
    }
    return path;
}

// The meters, displays and first readings come from a page stored the way
// the program stores it; the rest of the history is written by the engine.
void HistoryDatabase::build(const QString& path, int readings) {
    TempHome builder;
    {
        Database database(builder.settings());
        database.prepare();
        ReadingsLog log(database);
        // The history ends in 2025, however long it is, as a real one ends
        // before the day it is read.
        const int days = readings / (kMeters * kDisplays) + 1;
        const QDate first = QDate(2025, 12, 31).addDays(-days);
        log.store(ReadingsPageReader::readMeterBlocks(
            BenchPages::readingsPage(kMeters, kDisplays, QString::fromLatin1(kMeterPrefix),
                                     first.toString(QStringLiteral("dd.MM.yyyy")))));
        DatabaseConnection& connection = database.connection();
        QSqlQuery displays =
            connection.execute(QStringLiteral("select min(id), count(*) from mdisplay"));
        displays.next();
        const int firstDisplay = displays.value(0).toInt();
        const int displayCount = displays.value(1).toInt();
        connection.executeDirect(
            QStringLiteral("execute block as declare i integer = 0; begin "
                           "while (i < %1) do begin "
                           "insert into readings (mdisplay_id, rddate, rdtype, reading) values "
                           "(%2 + mod(:i, %3), dateadd(1 + :i / %3 day to timestamp '%4'), "
                           "'päev', :i); "
                           "i = i + 1; end end")
                .arg(readings - displayCount)
                .arg(firstDisplay)
                .arg(displayCount)
                .arg(first.toString(Qt::ISODate)));
        // As the program's first start after these readings would.
        ReckoningLog(connection).completeAtStart();
    }
    QFile::copy(builder.databasePath(), path);
}
