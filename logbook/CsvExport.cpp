#include "CsvExport.h"

#include "ExportError.h"
#include "MonthlyTotals.h"
#include "ReckoningSource.h"
#include "store/DatabaseConnection.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <QSqlQuery>
#include <map>

namespace {

const QStringList kReadingsHeader{
    QStringLiteral("tarbimiskoht"), QStringLiteral("arvesti"), QStringLiteral("näidik"),
    QStringLiteral("tüüp"),         QStringLiteral("kuupäev"), QStringLiteral("näit"),
};

const QStringList kReckoningsHeader{
    QStringLiteral("tarbimiskoht"), QStringLiteral("arvesti"),      QStringLiteral("näidik"),
    QStringLiteral("tüüp"),         QStringLiteral("algus"),        QStringLiteral("lõpp"),
    QStringLiteral("päevi"),        QStringLiteral("eelmine näit"), QStringLiteral("uus näit"),
    QStringLiteral("kWh"),          QStringLiteral("kWh päevas"),   QStringLiteral("hind €/kWh"),
    QStringLiteral("summa €"),      QStringLiteral("märkused"),
};

const QStringList kMonthsHeader{
    QStringLiteral("tarbimiskoht"), QStringLiteral("arvesti"),  QStringLiteral("kuu"),
    QStringLiteral("24h kWh"),      QStringLiteral("päev kWh"), QStringLiteral("öö kWh"),
    QStringLiteral("kokku kWh"),    QStringLiteral("summa €"),
};

QString isoDay(const QDate& day) {
    return day.toString(Qt::ISODate);
}

QHash<int, QString> namesOf(DatabaseConnection& connection, const QString& sql) {
    QHash<int, QString> names;
    QSqlQuery query = connection.execute(sql);
    while (query.next())
        names.insert(query.value(0).toInt(), query.value(1).toString());
    return names;
}

} // namespace

CsvExport::Written CsvExport::writeTo(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw ExportError(folder, QString());
    const QDir target(folder);

    const ReckoningSource::Result source = ReckoningSource(m_connection).compute(std::nullopt);
    const QHash<int, QString> addresses =
        namesOf(m_connection, QStringLiteral("select ID, ADDR from CP where VALID = 1"));
    const QHash<int, QString> meterNumbers =
        namesOf(m_connection, QStringLiteral("select ID, METERNR from CP_METERS where VALID = 1"));

    Written written;
    QString readings = m_format.line(kReadingsHeader);
    for (const ReckoningSource::Display& display : source.displays) {
        for (const DatedReading& reading : source.readings.value(display.displayId)) {
            m_format.appendLine(readings,
                                {addresses.value(display.pointId),
                                 meterNumbers.value(display.meterId), display.displayNumber,
                                 display.displayType, isoDay(reading.date), reading.reading});
            ++written.readings;
        }
    }

    QString reckonings = m_format.line(kReckoningsHeader);
    std::map<std::pair<int, int>, MonthlyTotals> months; // by point and meter
    for (const Reckoning& reckoning : source.reckonings) {
        const ReadingPair& pair = reckoning.pair;
        const auto amount = static_cast<double>(pair.amount);
        m_format.appendLine(
            reckonings, {
                            addresses.value(reckoning.display.pointId),
                            meterNumbers.value(reckoning.display.meterId),
                            reckoning.display.displayNumber,
                            reckoning.display.displayType,
                            isoDay(pair.previousDate),
                            isoDay(pair.newDate),
                            QString::number(pair.days()),
                            pair.previousReading,
                            pair.newReading,
                            QString::number(pair.amount),
                            m_format.number(amount / pair.days(), 2),
                            reckoning.priced() ? m_format.number(reckoning.price, 4) : QString(),
                            reckoning.priced() ? m_format.number(reckoning.totalSum, 2) : QString(),
                            pair.comments,
                        });
        months[{reckoning.display.pointId, reckoning.display.meterId}].add(
            EnergyKinds::of(reckoning.display.displayType), pair.previousDate, pair.newDate, amount,
            reckoning.totalSum);
    }
    written.reckonings = static_cast<int>(source.reckonings.size());

    QString monthLines = m_format.line(kMonthsHeader);
    for (const auto& [owner, totals] : months) {
        for (const MonthlyTotals::Month& month : totals.months()) {
            m_format.appendLine(monthLines, {
                                                addresses.value(owner.first),
                                                meterNumbers.value(owner.second),
                                                month.month.toString(QStringLiteral("yyyy-MM")),
                                                m_format.number(month.kwh[0], 2),
                                                m_format.number(month.kwh[1], 2),
                                                m_format.number(month.kwh[2], 2),
                                                m_format.number(month.totalKwh(), 2),
                                                m_format.number(month.cost, 2),
                                            });
            ++written.months;
        }
    }

    save(target.filePath(QLatin1String(kReadingsFile)), readings);
    save(target.filePath(QLatin1String(kReckoningsFile)), reckonings);
    save(target.filePath(QLatin1String(kMonthsFile)), monthLines);
    return written;
}

void CsvExport::save(const QString& path, const QString& text) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw ExportError(path, file.errorString());
}
