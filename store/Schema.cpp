#include "Schema.h"

namespace Schema {

namespace {

using Type = TableColumn::Type;

TableColumn key() {
    return {QLatin1String("ID"), Type::Integer, 0, 0, {}, true, true};
}
TableColumn number(const char* name, const char* defaultValue = "0") {
    return {QLatin1String(name), Type::Integer, 0, 0, QLatin1String(defaultValue), true};
}
TableColumn text(const char* name, int length) {
    return {QLatin1String(name), Type::VarChar, length, 0, QLatin1String("''"), true};
}
// Amounts of money, kWh, amperes and volts, with four decimals.
TableColumn decimal(const char* name) {
    return {QLatin1String(name), Type::Decimal, 18, 4, QLatin1String("0.00"), true};
}
TableColumn flag(const char* name) {
    return {QLatin1String(name), Type::SmallInt, 0, 0, QLatin1String("1"), true};
}
// A moment that is the row's own time unless storing gives another.
TableColumn moment(const char* name) {
    return {QLatin1String(name), Type::Timestamp, 0, 0, QLatin1String("CURRENT_TIMESTAMP")};
}
TableColumn optionalMoment(const char* name) {
    return {QLatin1String(name), Type::Timestamp};
}

TableIndex index(const char* name, QStringList columns) {
    return {QLatin1String(name), std::move(columns)};
}

TableDescription cpTable() {
    return {QLatin1String("CP"),
            {
                key(),
                text("ADDR", 255),
                text("CPSHASH", 140),
                text("CPSHASH2", 140),
                text("CONTRACTNR", 50),
                text("REFNR", 50),
                text("OWNER", 255),
                text("CONTACT", 255),
                decimal("CP_FUSE"),
                decimal("CP_FUSE2"),
                number("PHASES"),
                decimal("VOLTAGE"),
                text("NEXTRDATE", 25),
                text("NOTIFSEQ", 255),
                text("ENPACKAGE", 25),
                flag("VALID"),
                moment("RCREATED"),
                moment("RMODIFIED"),
                moment("LASTTIMECHECKED"),
                number("USERID"),
                number("BASEREC_ID"),
                text("RESERVED1", 255),
                text("RESERVED2", 255),
                number("RESERVED3"),
                number("RESERVED4"),
            },
            {
                index("cpshash_idx", {QStringLiteral("cpshash")}),
                index("cpshash2_idx", {QStringLiteral("cpshash2")}),
                index("contractnr_idx", {QStringLiteral("contractnr")}),
                index("owner_idx", {QStringLiteral("owner")}),
                index("baserec_id_idx", {QStringLiteral("baserec_id")}),
                index("enpackage_idx", {QStringLiteral("enpackage")}),
            }};
}

TableDescription cpConsumptionTable() {
    return {QLatin1String("CP_CONSUMPTION"),
            {
                key(),
                number("CP_ID"),
                decimal("CM_24"),
                decimal("CM_DAY"),
                decimal("CM_NIGHT"),
                moment("LASTTIMECALC"),
                number("FLAGS"),
                flag("VALID"),
            },
            {index("cp_id_idx", {QStringLiteral("cp_id")})}};
}

TableDescription cpMetersTable() {
    return {QLatin1String("CP_METERS"),
            {
                key(),
                number("CP_ID"),
                text("METERNR", 255),
                text("METERTYPE", 65),
                number("DIGITS"),
                number("TFACTOR", "1"),
                text("BARCODE", 65),
                moment("INSTALLED"),
                optionalMoment("REMOVED"),
                flag("VALID"),
            },
            {index("cp_meters_cpid_idx", {QStringLiteral("cp_id")})}};
}

TableDescription mdisplayTable() {
    return {QLatin1String("MDISPLAY"),
            {
                key(),
                number("METER_ID"),
                text("DISPLAYNR", 10),
                text("MRTYPE", 15),
                flag("AUTOMADDED"),
                moment("CREATED"),
                number("UNIQV"),
                flag("VALID"),
            },
            {index("meter_id_idx", {QStringLiteral("meter_id")})}};
}

// The import that added the reading; none (NULL) for a reading of the
// portal, one typed in, one an import added before imports were kept, and
// one the household has changed since. Earlier versions never write it.
TableColumn importOfReading() {
    TableColumn column{QLatin1String("IMPORT_ID"), Type::Integer};
    column.addedLater = true;
    return column;
}

TableDescription readingsTable() {
    return {
        QLatin1String("READINGS"),
        {
            key(),
            number("MDISPLAY_ID"),
            text("RDTYPE", 15),
            moment("RDDATE"),
            text("READING", 20),
            moment("CREATED"),
            text("RESERVED1", 125),
            flag("VALID"),
            importOfReading(),
        },
        {
            index("mdisplay_id_idx", {QStringLiteral("mdisplay_id")}),
            // A reading is looked up by its display and day: without this
            // index the engine would visit every reading of the display,
            // years of them.
            {QLatin1String("READINGS_DISPLAY_DAY_IDX"),
             {QStringLiteral("mdisplay_id"), QStringLiteral("rddate")},
             false,
             true},
            // The newest stored reading in one step: what the start asked
            // before it went by reading ids. Files hold the index; it stays.
            {QLatin1String("READINGS_CREATED_DESC_IDX"), {QStringLiteral("created")}, true, true},
            // Taking an import back finds its readings along this index.
            {QLatin1String("READINGS_IMPORT_IDX"), {QStringLiteral("import_id")}, false, true},
        }};
}

// The marks a reckoning carries, as a bit set (logbook/ReckoningFlags.h).
// Reckonings stored before the column have none: with the column, every
// mark of the readings reckoned (CP_CONSUMPTION.FLAGS) is lowered, so that
// the next start reckons every display again and writes them.
TableColumn reckoningFlags() {
    TableColumn column = number("FLAGS");
    column.addedLater = true;
    column.afterAdding = QStringLiteral("update CP_CONSUMPTION set FLAGS = 0 where FLAGS <> 0");
    return column;
}

TableDescription simreckoningTable() {
    return {QLatin1String("SIMRECKONING"),
            {
                key(),
                number("CP_ID"),
                number("METER_ID"),
                text("DISPLAYNR", 10),
                text("PRVREADING", 20),
                optionalMoment("PRVDATE"),
                text("NEWREADING", 20),
                optionalMoment("NEWDATE"),
                number("AMOUNT"),
                decimal("TARIFF"),
                decimal("TOTALSUM"),
                text("COMMENTS", 200),
                moment("CREATED"),
                number("RESERVED1"),
                number("RESERVED2"),
                flag("AUTOMADDED"),
                flag("VALID"),
                reckoningFlags(),
            },
            {
                index("smcp2_id_idx", {QStringLiteral("cp_id")}),
                index("smmeter_id_idx", {QStringLiteral("meter_id")}),
                index("smmeter_displaynr_idx", {QStringLiteral("displaynr")}),
                // Keeping reckonings in step reads a display's last pairs:
                // along this index, however long the history.
                {QLatin1String("SIMRECKONING_DISPLAY_END_IDX"),
                 {QStringLiteral("reserved1"), QStringLiteral("newdate")},
                 true,
                 true},
            }};
}

TableDescription tariffsTable() {
    // The user's prices. Earlier versions never read or write TARIFFS.
    TableColumn price{QLatin1String("PRICE"), Type::Decimal, 18, 6, QLatin1String("0"), true};
    price.addedLater = true;
    // The part of the bill a price or fee belongs to (0: the energy, what
    // every row of an earlier version is) and the register a price is for
    // where TARIFF_TYPE does not say it to earlier versions.
    TableColumn billPart = number("BILL_PART");
    billPart.addedLater = true;
    TableColumn priceRegister = text("PRICE_REGISTER", 10);
    priceRegister.addedLater = true;
    return {QLatin1String("TARIFFS"),
            {
                key(),
                text("PACKAGE", 25),
                text("TARIFF_CODE", 25),
                text("TARIFF_TYPE", 10),
                moment("VALID_FROM"),
                optionalMoment("VALID_UNTIL"),
                moment("CREATED"),
                flag("VALID"),
                number("RESERVED1"),
                price,
                billPart,
                priceRegister,
            },
            {
                index("tariff_code_idx", {QStringLiteral("tariff_code")}),
                index("package_idx", {QStringLiteral("package")}),
                index("dt_idx", {QStringLiteral("valid_from"), QStringLiteral("valid_until")}),
            }};
}

// The files the household imported, one row each: when, from which file,
// how many readings it added, and from which ids on the points, meters and
// displays it made are its own (the generators' next values before it
// stored anything). TAKENBACK is set when the import was taken back. Earlier
// versions never read or write IMPORTS.
TableDescription importsTable() {
    return {QLatin1String("IMPORTS"),
            {
                key(),
                text("FILENAME", 1000),
                moment("IMPORTED"),
                number("READINGCOUNT"),
                number("FIRST_CP_ID"),
                number("FIRST_METER_ID"),
                number("FIRST_DISPLAY_ID"),
                optionalMoment("TAKENBACK"),
            },
            {},
            true};
}

// The tables in creation order, so that each is found by its place.
enum Place { kCp, kConsumption, kMeters, kDisplays, kReadings, kReckonings, kTariffs, kImports };

} // namespace

const std::vector<TableDescription>& tables() {
    static const std::vector<TableDescription> all{
        cpTable(),       cpConsumptionTable(), cpMetersTable(), mdisplayTable(),
        readingsTable(), simreckoningTable(),  tariffsTable(),  importsTable()};
    return all;
}

const TableDescription& consumptionPoints() {
    return tables()[kCp];
}
const TableDescription& consumption() {
    return tables()[kConsumption];
}
const TableDescription& meters() {
    return tables()[kMeters];
}
const TableDescription& displays() {
    return tables()[kDisplays];
}
const TableDescription& readings() {
    return tables()[kReadings];
}
const TableDescription& reckonings() {
    return tables()[kReckonings];
}
const TableDescription& tariffs() {
    return tables()[kTariffs];
}
const TableDescription& imports() {
    return tables()[kImports];
}

QStringList generatorStatement(const QString& table) {
    return {QStringLiteral("CREATE GENERATOR ") + table + QStringLiteral("_id_gen")};
}

QStringList triggerStatement(const QString& table, const QString& column) {
    return {
        QStringLiteral("CREATE TRIGGER ") + table + QStringLiteral("_id_trig FOR ") + table,
        QStringLiteral("ACTIVE BEFORE INSERT POSITION 0"),
        QStringLiteral("AS"),
        QStringLiteral("BEGIN"),
        QStringLiteral("IF (NEW.") + column + QStringLiteral(" IS NULL) THEN"),
        QStringLiteral("    NEW.") + column + QStringLiteral(" = GEN_ID(") + table +
            QStringLiteral("_id_gen,1);"),
        QStringLiteral("END"),
    };
}

QString quoted(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

QString createDatabaseStatement(const QString& path, const QString& user, const QString& password) {
    return QStringLiteral("CREATE DATABASE ") + quoted(path) + QStringLiteral(" USER ") +
           quoted(user) + QStringLiteral(" PASSWORD ") + quoted(password) +
           QStringLiteral(" PAGE_SIZE %1 DEFAULT CHARACTER SET %2")
               .arg(QString::number(kPageSize), QLatin1String(kCharacterSet));
}

} // namespace Schema
