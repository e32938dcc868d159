#pragma once

#include "figures/TariffPeriod.h"
#include "store/Schema.h"

#include <QLatin1String>
#include <QStringView>
#include <QtGlobal>

// The column names that storing reads and writes, named once by their role.
// They are the database's own names: stored files depend on them. Their types
// and lengths are those of the tables' descriptions (store/Schema.h).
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
constexpr QLatin1String addedByProgram{"AUTOMADDED"};
} // namespace Display

namespace Reading {
constexpr QLatin1String id{"ID"};
constexpr QLatin1String displayId{"MDISPLAY_ID"};
constexpr QLatin1String readingType{"RDTYPE"};
constexpr QLatin1String date{"RDDATE"};
constexpr QLatin1String reading{"READING"};
// Where the reading came from: one of the Origin words. The table has no
// column of its own for it; a spare one holds it.
constexpr QLatin1String origin{"RESERVED1"};
// The import that added the reading (ImportLog); NULL for any other.
constexpr QLatin1String importId{"IMPORT_ID"};
} // namespace Reading

// IMPORTS: the files the household imported (ImportLog).
namespace Import {
constexpr QLatin1String id{"ID"};
constexpr QLatin1String file{"FILENAME"};
constexpr QLatin1String imported{"IMPORTED"};
constexpr QLatin1String readings{"READINGCOUNT"};
constexpr QLatin1String firstPoint{"FIRST_CP_ID"};
constexpr QLatin1String firstMeter{"FIRST_METER_ID"};
constexpr QLatin1String firstDisplay{"FIRST_DISPLAY_ID"};
constexpr QLatin1String takenBack{"TAKENBACK"};
} // namespace Import

// The words of a reading's origin. The household's own readings (typed by
// hand or read from a file) may be changed or removed; the portal's stay as
// stored.
namespace Origin {
constexpr QLatin1String portal{""};
constexpr QLatin1String hand{"hand"};
constexpr QLatin1String imported{"import"};
} // namespace Origin

// SIMRECKONING: a pair of readings of a display and what it came to.
namespace Reckoning {
constexpr QLatin1String id{"ID"};
constexpr QLatin1String consumptionPointId{"CP_ID"};
constexpr QLatin1String meterId{"METER_ID"};
constexpr QLatin1String displayNumber{"DISPLAYNR"};
constexpr QLatin1String previousReading{"PRVREADING"};
constexpr QLatin1String previousDate{"PRVDATE"};
constexpr QLatin1String newReading{"NEWREADING"};
constexpr QLatin1String newDate{"NEWDATE"};
constexpr QLatin1String amount{"AMOUNT"};
constexpr QLatin1String price{"TARIFF"};
constexpr QLatin1String totalSum{"TOTALSUM"};
constexpr QLatin1String comments{"COMMENTS"};
constexpr QLatin1String addedByProgram{"AUTOMADDED"};
constexpr QLatin1String valid{"VALID"};
// The table has no columns of its own for these; two spare ones hold them.
// The display's id: a display's number alone does not find it, since two
// displays of a meter may share one.
constexpr QLatin1String displayId{"RESERVED1"};
// The register's digits its rollovers were reckoned with: a reading that
// shows more of them makes every pair of the display be reckoned again.
constexpr QLatin1String registerDigits{"RESERVED2"};
// The marks the reckoning carries, as a bit set of ReckoningFlag; the
// remarks in COMMENTS say them to people. A worked-out part is a row of the
// total register's display with ReckoningFlag::WorkedOut set.
constexpr QLatin1String flags{"FLAGS"};
} // namespace Reckoning

// CP_CONSUMPTION: a point's kWh of the last 365 days.
namespace Consumption {
constexpr QLatin1String id{"ID"};
constexpr QLatin1String consumptionPointId{"CP_ID"};
constexpr QLatin1String allDay{"CM_24"};
constexpr QLatin1String day{"CM_DAY"};
constexpr QLatin1String night{"CM_NIGHT"};
constexpr QLatin1String calculated{"LASTTIMECALC"};
// The highest reading id reckoned when the row was written: every reading
// up to the highest of these in the table has its reckonings, so a reading
// above it is one an earlier version stored. A price change lowers every
// mark until every reckoning is priced anew, so that work ended half way is
// finished at the next start.
constexpr QLatin1String readingsReckoned{"FLAGS"};
} // namespace Consumption

namespace Tariff {
constexpr QLatin1String id{"ID"};
constexpr QLatin1String package{"PACKAGE"};
constexpr QLatin1String name{"TARIFF_CODE"};
constexpr QLatin1String type{"TARIFF_TYPE"};
constexpr QLatin1String validFrom{"VALID_FROM"};
constexpr QLatin1String validUntil{"VALID_UNTIL"};
constexpr QLatin1String price{"PRICE"};
// A fixed monthly fee is a row of its own type word, its price in euros per
// month, and the consumption point it is charged at in the spare number
// column (0: at every point). The package stays empty.
constexpr QLatin1String pointId{"RESERVED1"};
constexpr QLatin1String monthlyFeeType = TariffPeriod::kMonthlyFeeType;
// The part of the bill (BillPart's number) and the register a price is for.
// TARIFF_TYPE keeps what earlier versions price with: the register of a
// price of the energy, and for a price of any other part a word they know no
// register by, so that they leave it out.
constexpr QLatin1String billPart{"BILL_PART"};
constexpr QLatin1String priceRegister{"PRICE_REGISTER"};
constexpr QStringView everyRegisterType = TariffPeriod::kEveryRegisterType;
constexpr QLatin1String otherPartType{"osa"};
} // namespace Tariff

// The text columns that storing fills and checks first, each with its table
// and its name as the user reads it in a message (translated in the context
// "Columns" where the message is made). How many characters each holds is the
// table's to say.
struct TextColumn {
    const TableDescription& (*table)();
    QLatin1String name;
    const char* userName;

    int length() const { return table().textLength(name); }
};
namespace Length {
constexpr TextColumn address{&Schema::consumptionPoints, ConsumptionPoint::address,
                             QT_TRANSLATE_NOOP("Columns", "aadress")};
constexpr TextColumn contractNumber{&Schema::consumptionPoints, ConsumptionPoint::contractNumber,
                                    QT_TRANSLATE_NOOP("Columns", "lepingu number")};
constexpr TextColumn energyPackage{&Schema::consumptionPoints, ConsumptionPoint::energyPackage,
                                   QT_TRANSLATE_NOOP("Columns", "pakett")};
constexpr TextColumn nextReadingDate{&Schema::consumptionPoints, ConsumptionPoint::nextReadingDate,
                                     QT_TRANSLATE_NOOP("Columns", "järgmise näidu kuupäev")};
constexpr TextColumn meterNumber{&Schema::meters, Meter::meterNumber,
                                 QT_TRANSLATE_NOOP("Columns", "arvesti number")};
constexpr TextColumn meterType{&Schema::meters, Meter::meterType,
                               QT_TRANSLATE_NOOP("Columns", "arvesti tüüp")};
constexpr TextColumn displayNumber{&Schema::displays, Display::displayNumber,
                                   QT_TRANSLATE_NOOP("Columns", "näidiku number")};
constexpr TextColumn displayType{&Schema::displays, Display::displayType,
                                 QT_TRANSLATE_NOOP("Columns", "näidiku tüüp")};
constexpr TextColumn reading{&Schema::readings, Reading::reading,
                             QT_TRANSLATE_NOOP("Columns", "näit")};
} // namespace Length

} // namespace Columns
