#include "CsvExport.h"

#include "ConsumptionSummary.h"
#include "CsvFile.h"
#include "ExportError.h"
#include "ReckoningRemarks.h"
#include "ReckoningSource.h"
#include "TariffLog.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"
#include "store/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>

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

// A month's own columns, then the same month a year earlier and the change
// against it, the days counted and what keeps it from being compared.
const QStringList kMonthsHeader{
    QStringLiteral("tarbimiskoht"),
    QStringLiteral("arvesti"),
    QStringLiteral("kuu"),
    QStringLiteral("24h kWh"),
    QStringLiteral("päev kWh"),
    QStringLiteral("öö kWh"),
    QStringLiteral("kokku kWh"),
    QStringLiteral("summa €"),
    QStringLiteral("kuutasud €"),
    QStringLiteral("kWh aasta varem"),
    QStringLiteral("kokku € aasta varem"),
    QStringLiteral("kWh muutus %"),
    QStringLiteral("kokku € muutus %"),
    QStringLiteral("päevi"),
    QStringLiteral("märkused"),
};

// The place a household line names instead of a consumption point.
const QString kWholeHousehold = QStringLiteral("kogu majapidamine");

// 2024-03, without the cost of a date format.
QString isoMonth(const QDate& month) {
    return QString::number(month.year()) + QLatin1Char('-') +
           QString::number(month.month()).rightJustified(2, QLatin1Char('0'));
}

// The rows' names by their ids: the statement selects ID and NAME.
QHash<int, QString> namesOf(DatabaseConnection& connection, const QString& sql) {
    QHash<int, QString> names;
    QSqlQuery query = connection.execute(sql);
    const NamedColumns column(query);
    const int id = column["ID"];
    const int name = column["NAME"];
    while (query.next())
        names.insert(query.value(id).toInt(), query.value(name).toString());
    return names;
}

// What keeps a month from being compared, in the words of the reckonings'
// remarks.
QString monthRemarks(const ConsumptionFigures::Month& month) {
    QStringList remarks;
    if (!month.whole)
        remarks << QStringLiteral("osa kuust");
    if (month.estimate)
        remarks << QStringLiteral("hinnang: näitude vahe üle %1 päeva")
                       .arg(ConsumptionFigures::kLongestMeasuredPair);
    if (month.unpricedDays > 0)
        remarks << ReckoningRemarks::unpricedDays(month.unpricedDays);
    return remarks.join(ReckoningRemarks::separator());
}

// One line of months.csv or household.csv per month of the figures.
int appendMonths(CsvFile& file, const CsvFormat& format, const QString& place, const QString& meter,
                 const ConsumptionFigures& figures) {
    const auto optionalNumber = [&format](const std::optional<double>& value, int decimals) {
        return value ? format.number(*value, decimals) : QString();
    };
    for (const ConsumptionFigures::Month& month : figures.months) {
        const auto& before = month.yearBefore;
        file.appendLine({
            place,
            meter,
            isoMonth(month.month),
            format.number(month.kwh[0], 2),
            format.number(month.kwh[1], 2),
            format.number(month.kwh[2], 2),
            format.number(month.totalKwh(), 2),
            format.number(month.cost, 2),
            format.number(month.fees, 2),
            before ? format.number(before->kwh, 2) : QString(),
            before ? format.number(before->cost, 2) : QString(),
            optionalNumber(month.kwhChange(), 1),
            optionalNumber(month.costChange(), 1),
            QString::number(month.days),
            monthRemarks(month),
        });
    }
    return static_cast<int>(figures.months.size());
}

} // namespace

// Every few thousand lines: a request to stop ends a long export at once.
void CsvExport::refuseWhenStoppedEvery(int lines) {
    constexpr int kLinesBetweenLooks = 4096;
    if (lines % kLinesBetweenLooks == 0)
        m_connection.refuseWhenStopped(QStringLiteral("the rest of the export"));
}

// A folder made here holds the history: it is the user's alone, as the
// files in it are (WholeFile).
CsvExport::Written CsvExport::writeTo(const QString& folder) {
    PrivateFiles::makeFolder(folder);
    if (!QFileInfo(folder).isDir())
        throw ExportError(ExportError::Kind::Folder, folder);
    const QDir target(folder);

    const ReckoningSource::Result source = ReckoningSource(m_connection).compute(std::nullopt);
    const QHash<int, QString> addresses =
        namesOf(m_connection, QStringLiteral("select ID, ADDR as NAME from CP where VALID = 1"));
    const QHash<int, QString> meterNumbers = namesOf(
        m_connection, QStringLiteral("select ID, METERNR as NAME from CP_METERS where VALID = 1"));

    Written written;
    // The same few hundred days recur many thousand times.
    QHash<qint64, QString> dayTexts;
    const auto isoDay = [&dayTexts](const QDate& day) {
        auto found = dayTexts.constFind(day.toJulianDay());
        if (found == dayTexts.constEnd())
            found = dayTexts.insert(day.toJulianDay(), day.toString(Qt::ISODate));
        return *found;
    };
    CsvFile readings(target.filePath(QLatin1String(kReadingsFile)), m_format, kReadingsHeader);
    for (const ReckoningSource::Display& display : source.displays) {
        const auto ofDisplay = source.readings.constFind(display.displayId);
        if (ofDisplay == source.readings.constEnd())
            continue;
        for (const DatedReading& reading : *ofDisplay) {
            refuseWhenStoppedEvery(written.readings);
            readings.appendLine({addresses.value(display.pointId),
                                 meterNumbers.value(display.meterId), display.displayNumber,
                                 display.displayType, isoDay(reading.date), reading.reading});
            ++written.readings;
        }
    }

    CsvFile reckonings(target.filePath(QLatin1String(kReckoningsFile)), m_format,
                       kReckoningsHeader);
    int reckoningsDone = 0;
    for (const Reckoning& reckoning : source.reckonings) {
        refuseWhenStoppedEvery(reckoningsDone++);
        const ReadingPair& pair = reckoning.pair;
        const auto amount = static_cast<double>(pair.amount);
        reckonings.appendLine({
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
    }
    written.reckonings = static_cast<int>(source.reckonings.size());

    const ConsumptionSummary summary(PricedDays::ofCounted(source.reckonings, source.prices),
                                     TariffLog::load(m_connection), m_today);
    CsvFile monthLines(target.filePath(QLatin1String(kMonthsFile)), m_format, kMonthsHeader);
    for (const auto& [point, meter] : summary.meters()) {
        written.months += appendMonths(monthLines, m_format, addresses.value(point),
                                       meterNumbers.value(meter), summary.ofMeter(meter));
    }
    CsvFile householdLines(target.filePath(QLatin1String(kHouseholdFile)), m_format, kMonthsHeader);
    written.householdMonths =
        appendMonths(householdLines, m_format, kWholeHousehold, QString(), summary.household());

    // All four are whole on the disk before the first takes its name, so that
    // a failure leaves the folder's earlier export as it was.
    for (CsvFile* file : {&readings, &reckonings, &monthLines, &householdLines})
        file->finish();
    for (CsvFile* file : {&readings, &reckonings, &monthLines, &householdLines})
        file->putInPlace();
    return written;
}
