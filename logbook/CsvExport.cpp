#include "CsvExport.h"

#include "CountedSpan.h"
#include "CsvFile.h"
#include "ExportError.h"
#include "FeeDays.h"
#include "MonthComparison.h"
#include "MonthlyTotals.h"
#include "PricedDays.h"
#include "ReckoningSource.h"
#include "TariffLog.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"
#include "store/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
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

// A month's own columns, then the same month a year earlier and the change
// against it.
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
};

// The place a household line names instead of a consumption point.
const QString kWholeHousehold = QStringLiteral("kogu majapidamine");

// A history's months, each with the kWh by kind that MonthlyTotals counts and
// its comparison with the same month a year earlier.
struct MonthHistory {
    MonthlyTotals totals;
    CountedSpan span;

    void add(const PricedDays& days) {
        totals.add(days);
        span.add(days);
    }
};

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

// One line of months.csv or household.csv per month of the history.
int appendMonths(CsvFile& file, const CsvFormat& format, const QString& place, const QString& meter,
                 const MonthHistory& history) {
    const std::vector<MonthlyTotals::Month> months = history.totals.months();
    const std::vector<MonthComparison::Month> compared = MonthComparison::of(months, history.span);
    const auto optionalNumber = [&format](const std::optional<double>& value, int decimals) {
        return value ? format.number(*value, decimals) : QString();
    };
    for (size_t index = 0; index < months.size(); ++index) {
        const MonthlyTotals::Month& month = months[index];
        const MonthComparison::Month& comparison = compared[index];
        const auto& before = comparison.yearBefore;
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
            optionalNumber(comparison.kwhChange(), 1),
            optionalNumber(comparison.costChange(), 1),
        });
    }
    return static_cast<int>(months.size());
}

} // namespace

// A point's fixed monthly fees go to its first meter's months only, so that
// the months of its meters add up to the point's bill.
std::map<std::pair<int, int>, FeeDays> CsvExport::feesOfFirstMeters(
    const std::map<std::pair<int, int>, std::pair<QDate, QDate>>& meterDays) const {
    const std::vector<TariffPeriod> tariffs = TariffLog::load(m_connection);
    const QHash<int, int> firstMeters = FeeDays::firstMeters(m_connection);
    std::map<std::pair<int, int>, FeeDays> fees;
    for (const auto& [meter, days] : meterDays) {
        if (firstMeters.value(meter.first) != meter.second)
            continue;
        FeeDays charged = FeeDays::atPoint(meter.first, days.first, days.second, tariffs);
        if (!charged.fees.empty())
            fees.emplace(meter, std::move(charged));
    }
    return fees;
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
            readings.appendLine({addresses.value(display.pointId),
                                 meterNumbers.value(display.meterId), display.displayNumber,
                                 display.displayType, isoDay(reading.date), reading.reading});
            ++written.readings;
        }
    }

    CsvFile reckonings(target.filePath(QLatin1String(kReckoningsFile)), m_format,
                       kReckoningsHeader);
    std::map<std::pair<int, int>, MonthHistory> months; // by point and meter
    MonthHistory household;
    // The days each meter's counted reckonings cover: its point's fees are
    // charged over them on the point's first meter.
    std::map<std::pair<int, int>, std::pair<QDate, QDate>> meterDays;
    MonthHistory* meterMonths = nullptr;
    std::pair<int, int> meter;
    int pricedDisplay = 0;
    PriceList displayPrices;
    for (const Reckoning& reckoning : source.reckonings) {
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
        // The reckonings come meter by meter.
        if (!meterMonths ||
            meter != std::pair(reckoning.display.pointId, reckoning.display.meterId)) {
            meter = {reckoning.display.pointId, reckoning.display.meterId};
            meterMonths = &months[meter];
        }
        // ... and display by display: each display's prices are chosen once.
        if (!reckoning.counted())
            continue;
        if (pricedDisplay != reckoning.display.displayId) {
            pricedDisplay = reckoning.display.displayId;
            displayPrices =
                source.prices.applying(reckoning.display.package, reckoning.display.countsAs);
        }
        const PricedDays days = PricedDays::of(reckoning, displayPrices);
        meterMonths->add(days);
        household.add(days);
        if (pair.previousDate < pair.newDate) {
            auto& [first, end] = meterDays[meter];
            first = first.isValid() ? std::min(first, pair.previousDate) : pair.previousDate;
            end = end.isValid() ? std::max(end, pair.newDate) : pair.newDate;
        }
    }
    written.reckonings = static_cast<int>(source.reckonings.size());
    for (const auto& [firstMeter, fees] : feesOfFirstMeters(meterDays)) {
        months[firstMeter].totals.add(fees);
        household.totals.add(fees);
    }

    CsvFile monthLines(target.filePath(QLatin1String(kMonthsFile)), m_format, kMonthsHeader);
    for (const auto& [owner, history] : months) {
        written.months += appendMonths(monthLines, m_format, addresses.value(owner.first),
                                       meterNumbers.value(owner.second), history);
    }
    CsvFile householdLines(target.filePath(QLatin1String(kHouseholdFile)), m_format, kMonthsHeader);
    written.householdMonths =
        appendMonths(householdLines, m_format, kWholeHousehold, QString(), household);

    // All four are whole on the disk before the first takes its name, so that
    // a failure leaves the folder's earlier export as it was.
    for (CsvFile* file : {&readings, &reckonings, &monthLines, &householdLines})
        file->finish();
    for (CsvFile* file : {&readings, &reckonings, &monthLines, &householdLines})
        file->putInPlace();
    return written;
}
