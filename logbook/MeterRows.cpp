/*
 * Adds meter and display rows. insertRow draws the next value of the table's generator, puts it in
 * the id column and inserts the row, returning that id. addMeter and addDisplay trim the numbers
 * and check the lengths with ColumnCheck before inserting. addDisplay also stores displayKey as
 * the display's unique value.
 */
#include "MeterRows.h"

#include "ColumnCheck.h"
#include "Columns.h"
#include "readers/PageText.h"
#include "readers/RecordKeys.h"
#include "store/DatabaseConnection.h"
#include "store/Schema.h"
#include "store/Sequence.h"

#include <QVariantMap>

namespace MeterRows {

namespace {

int insertRow(DatabaseConnection& connection, const TableDescription& table, QVariantMap columns,
              QLatin1String idColumn) {
    // The id comes from the generator before the insert, so the caller gets it without reading the
    // row back.
    const int id = Sequence(connection, table.generator()).nextValue();
    columns.insert(idColumn, id);
    // The assignments are built from the same map's keys that supply the bound values, so each
    // column gets its own value.
    connection.execute(table.insertStatement(TableDescription::assignments(columns.keys())),
                       columns);
    return id;
}

} // namespace

qint32 displayKey(const QString& displayNumber, const QString& displayType) {
    // Both parts are trimmed, so blank padding in a page's text does not change the key.
    return uniqueValueOf(trimBlanks(displayNumber) + trimBlanks(displayType));
}

int addMeter(DatabaseConnection& connection, int pointId, const QString& meterNumber,
             const QString& meterType) {
    namespace Column = Columns::Meter;
    const QString number = trimBlanks(meterNumber);
    // Both lengths are checked before insertRow draws an id. The meter type is checked as given,
    // without trimming.
    ColumnCheck::requireFits(number, Columns::Length::meterNumber);
    ColumnCheck::requireFits(meterType, Columns::Length::meterType);
    // A meter added here starts with zero digits, a zero transformer factor and an empty barcode.
    return insertRow(connection, Schema::meters(),
                     {{Column::consumptionPointId, pointId},
                      {Column::meterNumber, number},
                      {Column::meterType, meterType},
                      {Column::digits, 0},
                      {Column::transformerFactor, 0},
                      {Column::barcode, QString()}},
                     Column::id);
}

int addDisplay(DatabaseConnection& connection, int meterId, const QString& displayNumber,
               const QString& displayType, AddedBy addedBy) {
    namespace Column = Columns::Display;
    const QString number = trimBlanks(displayNumber);
    const QString type = trimBlanks(displayType);
    ColumnCheck::requireFits(number, Columns::Length::displayNumber);
    ColumnCheck::requireFits(type, Columns::Length::displayType);
    return insertRow(connection, Schema::displays(),
                     {{Column::meterId, meterId},
                      {Column::displayNumber, number},
                      {Column::displayType, type},
                      {Column::uniqueValue, displayKey(number, type)},
                      {Column::addedByProgram, addedBy == AddedBy::Program ? 1 : 0}},
                     Column::id);
}

} // namespace MeterRows
