#pragma once

#include <QLatin1String>

// The column names that storing reads and writes, named once. They are the
// database's own names: stored files depend on them.
namespace Columns {

namespace ConsumptionPoint {
constexpr QLatin1String id{"ID"};
constexpr QLatin1String address{"ADDR"};
constexpr QLatin1String contractHash{"CPSHASH"};
constexpr QLatin1String addressHash{"CPSHASH2"};
constexpr QLatin1String contractNumber{"CONTRACTNR"};
constexpr QLatin1String referenceNumber{"REFNR"};
constexpr QLatin1String owner{"OWNER"};
constexpr QLatin1String contact{"CONTACT"};
constexpr QLatin1String mainFuse{"CP_FUSE"};
constexpr QLatin1String phases{"PHASES"};
constexpr QLatin1String voltage{"VOLTAGE"};
constexpr QLatin1String nextReadingDate{"NEXTRDATE"};
constexpr QLatin1String energyPackage{"ENPACKAGE"};
} // namespace ConsumptionPoint

namespace Meter {
constexpr QLatin1String id{"ID"};
constexpr QLatin1String consumptionPointId{"CP_ID"};
constexpr QLatin1String meterNumber{"METERNR"};
constexpr QLatin1String meterType{"METERTYPE"};
constexpr QLatin1String digits{"DIGITS"};
constexpr QLatin1String transformerFactor{"TFACTOR"};
constexpr QLatin1String barcode{"BARCODE"};
} // namespace Meter

namespace Display {
constexpr QLatin1String id{"ID"};
constexpr QLatin1String meterId{"METER_ID"};
constexpr QLatin1String displayNumber{"DISPLAYNR"};
constexpr QLatin1String displayType{"MRTYPE"};
constexpr QLatin1String uniqueValue{"UNIQV"};
} // namespace Display

namespace Reading {
constexpr QLatin1String id{"ID"};
constexpr QLatin1String displayId{"MDISPLAY_ID"};
constexpr QLatin1String readingType{"RDTYPE"};
constexpr QLatin1String date{"RDDATE"};
constexpr QLatin1String reading{"READING"};
} // namespace Reading

// SIMRECKONING has no columns of its own for these; two spare ones hold them.
namespace Reckoning {
// The display's id: a display's number alone does not find it, since two
// displays of a meter may share one.
constexpr QLatin1String displayId{"RESERVED1"};
// The register's digits its rollovers were reckoned with: a reading that
// shows more of them makes every pair of the display be reckoned again.
constexpr QLatin1String registerDigits{"RESERVED2"};
} // namespace Reckoning

namespace Consumption {
// The highest reading id reckoned when the row was written: every reading
// up to the highest of these in the table has its reckonings, so a reading
// above it is one an earlier version stored. A price change lowers every
// mark until every reckoning is priced anew, so that work ended half way is
// finished at the next start.
constexpr QLatin1String readingsReckoned{"FLAGS"};
} // namespace Consumption

// How many characters the text columns that storing fills can hold, and the
// name of each as the user reads it in a message.
struct TextColumn {
    QLatin1String name;
    int length;
    const char* userName;
};
namespace Length {
constexpr TextColumn address{ConsumptionPoint::address, 255, "aadress"};
constexpr TextColumn contractNumber{ConsumptionPoint::contractNumber, 50, "lepingu number"};
constexpr TextColumn energyPackage{ConsumptionPoint::energyPackage, 25, "pakett"};
constexpr TextColumn nextReadingDate{ConsumptionPoint::nextReadingDate, 25,
                                     "järgmise näidu kuupäev"};
constexpr TextColumn meterNumber{Meter::meterNumber, 255, "arvesti number"};
constexpr TextColumn displayNumber{Display::displayNumber, 10, "näidiku number"};
constexpr TextColumn displayType{Display::displayType, 15, "näidiku tüüp"};
constexpr TextColumn reading{Reading::reading, 20, "näit"};
} // namespace Length

// The generators that give new rows their ids.
namespace Generator {
constexpr QLatin1String consumptionPoint{"CP_ID_GEN"};
constexpr QLatin1String meter{"CP_METERS_ID_GEN"};
constexpr QLatin1String display{"MDISPLAY_ID_GEN"};
constexpr QLatin1String reading{"READINGS_ID_GEN"};
} // namespace Generator

} // namespace Columns
