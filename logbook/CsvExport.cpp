/*
 * Writes the household's history as four tables, each both to its own CSV file and to a sheet of
 * one workbook: readings, reckonings, monthly figures per meter, and monthly figures of the whole
 * household. writeTo takes every reading and reckoning from ReckoningSource and names points and
 * meters by the address and number of valid rows. It builds the months from the counted
 * reckonings, their prices and the stored tariffs. The long loops look every few thousand lines
 * for a request to stop.
 */
#include "CsvExport.h"

#include "ReckoningSource.h"
#include "TariffLog.h"
#include "figures/ConsumptionSummary.h"
#include "figures/ReckoningRemarks.h"
#include "files/CsvFile.h"
#include "files/ExportError.h"
#include "files/Workbook.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"
#include "store/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>

namespace {

// One table's rows, to its CSV file and to its sheet of the workbook alike.
class TableOutput {
public:
    TableOutput(const QDir& folder, const CsvFormat& format, const ExportTable& table,
                Workbook& book)
        : m_csv(folder.filePath(QLatin1String(table.fileName())), format, table), m_book(book) {
        book.addSheet(table);
    }

    void append(std::initializer_list<ExportCell> cells) {
        m_csv.appendRow(cells);
        m_book.appendRow(cells);
    }
    CsvFile& csv() { return m_csv; }

private:
    CsvFile m_csv;
    Workbook& m_book;
};

// The place a household line names instead of a consumption point.
const QString kWholeHousehold = QStringLiteral("kogu majapidamine");

// The rows' names by their ids: the statement selects ID and NAME.
QHash<int, QString> namesOf(DatabaseConnection& connection, const QString& sql) {
    QHash<int, QString> names;
    QSqlQuery query = connection.execute(sql);
    const NamedColumns column(query);
    // The columns are found by name, so the statement's column order does not matter.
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

// One row of the months or the household's table per month of the figures.
int appendMonths(TableOutput& table, const QString& place, const QString& meter,
                 const ConsumptionFigures& figures) {
    const auto optional = [](const std::optional<double>& value) {
        // A missing value becomes an empty cell rather than a zero.
        return value ? ExportCell::of(*value) : ExportCell::none();
    };
    for (const ConsumptionFigures::Month& month : figures.months) {
        const auto& before = month.yearBefore;
        // The five parts of the bill fill the five columns before the total.
        const BillParts::Euros parts = month.partsToCents();
        static_assert(BillParts::count == 5, "a column for each part of the bill");
        table.append({
            ExportCell::of(place),
            ExportCell::of(meter),
            ExportCell::of(month.month),
            ExportCell::of(month.kwh[0]),
            ExportCell::of(month.kwh[1]),
            ExportCell::of(month.kwh[2]),
            ExportCell::of(month.totalKwh()),
            ExportCell::of(month.cost),
            ExportCell::of(month.fees),
            before ? ExportCell::of(before->kwh) : ExportCell::none(),
            before ? ExportCell::of(before->cost) : ExportCell::none(),
            optional(month.kwhChange()),
            optional(month.costChange()),
            ExportCell::of(static_cast<double>(month.days)),
            ExportCell::of(monthRemarks(month)),
            ExportCell::of(parts[0]),
            ExportCell::of(parts[1]),
            ExportCell::of(parts[2]),
            ExportCell::of(parts[3]),
            ExportCell::of(parts[4]),
            ExportCell::of(month.billTotal()),
        });
    }
    return static_cast<int>(figures.months.size());
}

} // namespace

// Every few thousand lines: a request to stop ends a long export at once.
void CsvExport::refuseWhenStoppedEvery(int lines) {
    constexpr int kLinesBetweenLooks = 4096;
    // lines is the count written so far, so the first look comes at 0, before any line, and then
    // at 4096, 8192 and so on.
    if (lines % kLinesBetweenLooks == 0)
        m_connection.refuseWhenStopped(QStringLiteral("the rest of the export"));
}

// A folder made here holds the history: it is the user's alone, as the
// files in it are (WholeFile).
CsvExport::Written CsvExport::writeTo(const QString& folder) {
    PrivateFiles::makeFolder(folder);
    // Whatever makeFolder did, writing goes on only into a folder that exists.
    if (!QFileInfo(folder).isDir())
        throw ExportError(ExportError::Kind::Folder, folder);
    const QDir target(folder);

    const ReckoningSource::Result source = ReckoningSource(m_connection).compute(std::nullopt);
    const QHash<int, QString> addresses =
        namesOf(m_connection, QStringLiteral("select ID, ADDR as NAME from CP where VALID = 1"));
    const QHash<int, QString> meterNumbers = namesOf(
        m_connection, QStringLiteral("select ID, METERNR as NAME from CP_METERS where VALID = 1"));

    Workbook book(target.filePath(QLatin1String(kWorkbookFile)));
    Written written;
    TableOutput readings(target, m_format, ExportTable::readings(), book);
    for (const ReckoningSource::Display& display : source.displays) {
        const auto ofDisplay = source.readings.constFind(display.displayId);
        // A display with no readings writes no line.
        if (ofDisplay == source.readings.constEnd())
            continue;
        const QString address = addresses.value(display.pointId);
        const QString meterNumber = meterNumbers.value(display.meterId);
        for (const DatedReading& reading : *ofDisplay) {
            refuseWhenStoppedEvery(written.readings);
            readings.append({ExportCell::of(address), ExportCell::of(meterNumber),
                             ExportCell::of(display.displayNumber),
                             ExportCell::of(display.displayType), ExportCell::of(reading.date),
                             ExportCell::of(reading.reading), ExportCell::of(reading.reading)});
            ++written.readings;
        }
    }

    TableOutput reckonings(target, m_format, ExportTable::reckonings(), book);
    int reckoningsDone = 0;
    for (const Reckoning& reckoning : source.reckonings) {
        // The count is taken before it is raised, so the first look comes before the first
        // reckoning.
        refuseWhenStoppedEvery(reckoningsDone++);
        const ReadingPair& pair = reckoning.pair;
        const auto amount = static_cast<double>(pair.amount);
        const auto priced = [&reckoning](double value) {
            // An unpriced reckoning leaves price and sum empty rather than writing 0.
            return reckoning.priced() ? ExportCell::of(value) : ExportCell::none();
        };
        reckonings.append({
            ExportCell::of(addresses.value(reckoning.display.pointId)),
            ExportCell::of(meterNumbers.value(reckoning.display.meterId)),
            ExportCell::of(reckoning.display.displayNumber),
            ExportCell::of(reckoning.display.displayType),
            ExportCell::of(pair.previousDate),
            ExportCell::of(pair.newDate),
            ExportCell::of(static_cast<double>(pair.days())),
            ExportCell::of(pair.previousReading),
            ExportCell::of(pair.newReading),
            ExportCell::of(amount),
            ExportCell::of(amount / pair.days()),
            priced(reckoning.price),
            priced(reckoning.totalSum),
            ExportCell::of(pair.comments),
        });
    }
    written.reckonings = static_cast<int>(source.reckonings.size());

    // The months are built only from counted reckonings with their prices, with the stored tariffs
    // and m_today.
    const ConsumptionSummary summary(PricedDays::ofCounted(source.reckonings, source.prices),
                                     TariffLog::load(m_connection), m_today);
    TableOutput monthLines(target, m_format, ExportTable::months(), book);
    // Each meter gets the rows of its own months, named by its point's address and its number;
    // written.months sums them over every meter.
    for (const auto& [point, meter] : summary.meters()) {
        written.months += appendMonths(monthLines, addresses.value(point),
                                       meterNumbers.value(meter), summary.ofMeter(meter));
    }
    TableOutput householdLines(target, m_format, ExportTable::household(), book);
    // The household's lines name no meter.
    written.householdMonths =
        appendMonths(householdLines, kWholeHousehold, QString(), summary.household());

    // All five are whole on the disk before the first takes its name, so that
    // a failure leaves the folder's earlier export as it was.
    book.finish();
    for (TableOutput* table : {&readings, &reckonings, &monthLines, &householdLines})
        table->csv().finish();
    // The workbook takes its final name first, then the four CSV files in table order.
    book.putInPlace();
    for (TableOutput* table : {&readings, &reckonings, &monthLines, &householdLines})
        table->csv().putInPlace();
    return written;
}
