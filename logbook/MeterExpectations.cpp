/*
 * Works out what each display of a stored meter should read on a given day, for the meter numbers
 * a meter-reading page shows. ofPage reads the page's meter blocks and passes them to ofBlocks.
 * ofBlocks trims each block's number, skips blank or repeated numbers, and calls addMeter for
 * every valid meter stored under that number. addMeter groups the meter's reckonings by display
 * and hands each display's reading pairs to ExpectedReading. Displays come out in block order,
 * then by meter id, then in the order their displays are first met.
 */
#include "MeterExpectations.h"

#include "Columns.h"
#include "StoredReckonings.h"
#include "figures/ReadingNumber.h"
#include "readers/PageText.h"
#include "readers/ReadingsPageReader.h"
#include "store/NamedColumns.h"
#include "store/PreparedStatement.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>

namespace {

// Only valid meters are matched, in ascending id order. A number stored for two meters yields both
// ids, and each adds its own displays. When nothing matches, the result is empty and the block
// adds nothing.
std::vector<int> metersNumbered(DatabaseConnection& connection, const QString& meterNumber) {
    PreparedStatement select(
        connection,
        QStringLiteral("select %1 from CP_METERS where VALID = 1 and %2 = ? order by %1")
            .arg(Columns::Meter::id, Columns::Meter::meterNumber));
    QSqlQuery& query = select.run({meterNumber});
    std::vector<int> ids;
    while (query.next())
        ids.push_back(query.value(0).toInt());
    return ids;
}

// Each display of the meter with its reckonings, oldest first.
void addMeter(DatabaseConnection& connection, int meterId, const QString& meterNumber,
              const QDate& day, std::vector<MeterExpectations::Display>& displays) {
    std::vector<Reckoning> reckonings = StoredReckonings::ofMeter(connection, meterId);
    // Reversed so the loop meets the reckonings in the opposite order to
    // StoredReckonings::ofMeter. The first reckoning met for a display fixes that display's
    // position in `order`.
    std::reverse(reckonings.begin(), reckonings.end());
    std::vector<int> order;
    QHash<int, std::vector<ReadingPair>> pairs;
    QHash<int, DisplayPlace> places;
    for (const Reckoning& reckoning : reckonings) {
        // No register shows the worked-out part of a total register.
        if (reckoning.has(ReckoningFlag::WorkedOut))
            continue;
        const int id = reckoning.display.displayId;
        // A display's place is kept from the first reckoning met for it; later reckonings only add
        // their pairs.
        if (!places.contains(id)) {
            order.push_back(id);
            places.insert(id, reckoning.display);
        }
        pairs[id].push_back(reckoning.pair);
    }
    for (const int id : order) {
        const std::vector<ReadingPair>& ofDisplay = pairs[id];
        // Not empty: every id in `order` got at least one pair. The pair with the latest newDate
        // is taken, and for equal dates the first one met wins.
        const ReadingPair& last = *std::max_element(
            ofDisplay.begin(), ofDisplay.end(),
            [](const ReadingPair& a, const ReadingPair& b) { return a.newDate < b.newDate; });
        const std::optional<ReadingNumber> number = ReadingNumber::parse(last.newReading);
        // A display whose last reading does not parse as a number has nothing to reckon from, so
        // it is left out.
        if (!number)
            continue;
        const DisplayPlace& place = places[id];
        displays.push_back({meterNumber, place.displayNumber, place.displayType, last.newDate,
                            last.newReading,
                            ExpectedReading::of(ofDisplay, last.newDate, number->value, day)});
    }
}

} // namespace

namespace MeterExpectations {

std::vector<Display> ofPage(DatabaseConnection& connection, const QString& markup,
                            const QDate& day) {
    return ofBlocks(connection, ReadingsPageReader::readMeterBlocks(markup), day);
}

std::vector<Display> ofBlocks(DatabaseConnection& connection, const std::vector<MeterBlock>& blocks,
                              const QDate& day) {
    std::vector<Display> displays;
    QStringList seen;
    for (const MeterBlock& block : blocks) {
        // Example: blocks numbered "123 " and "123" both trim to "123", so the second is skipped
        // and the meter is reckoned once.
        const QString number = trimBlanks(block.meterNumber);
        if (number.isEmpty() || seen.contains(number))
            continue;
        seen << number;
        for (const int meterId : metersNumbered(connection, number))
            addMeter(connection, meterId, number, day, displays);
    }
    return displays;
}

} // namespace MeterExpectations
