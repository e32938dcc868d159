#include "StoredRows.h"

#include "Columns.h"
#include "readers/CharacterReferences.h"
#include "readers/PageText.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {

constexpr QChar kSeparator(0x1F);

// The text a stored value is compared by. Earlier versions stored the text
// with its character references ("M&amp;1"); it is the same as the text
// stored decoded ("M&1").
QString comparable(const QString& text) {
    return decodeCharacterReferences(text).toCaseFolded();
}

QString meterKey(int pointId, const QString& meterNumber) {
    return QString::number(pointId) + kSeparator + comparable(meterNumber);
}

QString displayKey(int meterId, qint32 uniqueValue) {
    return QString::number(meterId) + kSeparator + QString::number(uniqueValue);
}

// A reading is the same whether or not it was stored with blanks around it,
// or with its references undecoded ("4&nbsp;612").
QString readingKey(int displayId, const QDate& day, const QString& reading) {
    return QString::number(displayId) + kSeparator + QString::number(day.toJulianDay()) +
           kSeparator + comparable(trimBlanks(reading));
}

} // namespace

QString StoredRows::readingKeyOf(int displayId, const QDate& day, const QString& reading) {
    return readingKey(displayId, day, reading);
}

StoredRows::StoredRows(DatabaseConnection& connection) : m_connection(connection) {
    connect(&m_connection, &DatabaseConnection::rolledBack, this, &StoredRows::forget);
    // Part of a transaction undone: its keys are read again when next needed.
    connect(&m_connection, &DatabaseConnection::rolledBackToSavepoint, this, &StoredRows::forget);
}

quint64 StoredRows::transaction() const {
    return m_connection.transactionNumber();
}

void StoredRows::forget(quint64 transaction) {
    for (KeyTable* table : {&m_points, &m_meters, &m_displays, &m_readings})
        table->forget(transaction);
    // Values written in that transaction are read again when next needed.
    m_pointValues.clear();
    m_directory.reset();
    // Days confirmed in it may miss readings it added and still holds.
    std::erase_if(m_confirmedDays, [transaction](const ConfirmedDays& days) {
        return days.transaction == transaction;
    });
}

// ---------------------------------------------------------------- memory

std::optional<int> StoredRows::knownPoint(const QString& addressHash) const {
    return m_points.find(addressHash);
}

std::optional<int> StoredRows::knownMeter(int pointId, const QString& meterNumber) const {
    return m_meters.find(meterKey(pointId, meterNumber));
}

std::optional<int> StoredRows::knownDisplay(int meterId, qint32 uniqueValue) const {
    return m_displays.find(displayKey(meterId, uniqueValue));
}

bool StoredRows::knownReading(int displayId, const QDate& day, const QString& reading) const {
    return m_readings.find(readingKey(displayId, day, reading)).has_value();
}

std::optional<QVariantMap> StoredRows::knownPointValues(const QString& addressHash) const {
    const auto found = m_pointValues.constFind(addressHash);
    if (found == m_pointValues.cend())
        return std::nullopt;
    return *found;
}

// ---------------------------------------------------------------- database

std::optional<int> StoredRows::findPoint(const QString& addressHash) {
    if (const std::optional<int> known = knownPoint(addressHash))
        return known;
    if (!findPointValues(addressHash))
        return std::nullopt;
    return knownPoint(addressHash);
}

// The first valid row with the digest, as storing has always taken it.
std::optional<QVariantMap> StoredRows::findPointValues(const QString& addressHash) {
    if (std::optional<QVariantMap> known = knownPointValues(addressHash))
        return known;
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select first 1 ID,ADDR,CPSHASH,CPSHASH2,CONTRACTNR,REFNR,OWNER,CONTACT,"
                       "CP_FUSE,VOLTAGE,PHASES,ENPACKAGE,NEXTRDATE from cp "
                       "where cpshash2 = :CPSHASH2 and valid = 1 order by id"),
        {{QStringLiteral("CPSHASH2"), addressHash}});
    if (!query.next())
        return std::nullopt;
    QVariantMap values;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        values.insert(record.fieldName(i).toUpper(), query.value(i));
    m_points.remember(addressHash, values.value(Columns::ConsumptionPoint::id).toInt(),
                      transaction());
    m_pointValues.insert(addressHash, values);
    return values;
}

std::optional<int> StoredRows::findPointOf(const QString& address, const QString& meterNumber) {
    const std::optional<PointDirectory::Point> point = askDirectory(
        [&](const PointDirectory& directory) { return directory.pointOf(address, meterNumber); });
    return point ? std::optional(point->id) : std::nullopt;
}

std::optional<PointDirectory::Point> StoredRows::findPointNamed(const QString& address) {
    return askDirectory(
        [&](const PointDirectory& directory) { return directory.pointNamed(address); });
}

// No answer from rows read earlier may be one another copy of the program
// has added since: they are read again.
std::optional<PointDirectory::Point> StoredRows::askDirectory(
    const std::function<std::optional<PointDirectory::Point>(const PointDirectory&)>& question) {
    if (m_directory) {
        if (std::optional<PointDirectory::Point> known = question(*m_directory))
            return known;
    }
    m_directory = PointDirectory::read(m_connection);
    return question(*m_directory);
}

// A meter or display missing from keys read earlier may have been added by
// another copy of the program since: its parent's keys are read again.
std::optional<int> StoredRows::findMeter(int pointId, const QString& meterNumber) {
    if (m_meters.parentLoaded(pointId)) {
        if (const std::optional<int> known = knownMeter(pointId, meterNumber))
            return known;
    }
    loadMeters(pointId);
    return knownMeter(pointId, meterNumber);
}

std::optional<int> StoredRows::findDisplay(int meterId, qint32 uniqueValue) {
    if (m_displays.parentLoaded(meterId)) {
        if (const std::optional<int> known = knownDisplay(meterId, uniqueValue))
            return known;
    }
    loadDisplays(meterId);
    return knownDisplay(meterId, uniqueValue);
}

// A reading seen before, read or added, is stored: rows are never deleted,
// so a page seen again is answered from memory. A reading missing from a day
// read earlier may have been added by another copy of the program since: the
// day is read again.
bool StoredRows::findReading(int displayId, const QDate& day, const QString& reading) {
    return findReading(readingKey(displayId, day, reading), displayId, day);
}

bool StoredRows::findReading(const QString& key, int displayId, const QDate& day) {
    if (m_readings.find(key))
        return true;
    if (confirmedMissing(displayId, day))
        return false;
    loadReadingsOfDay(displayId, day);
    return m_readings.find(key).has_value();
}

void StoredRows::loadMeters(int pointId) {
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select ID,METERNR from cp_meters where cp_id = :CP_ID and valid = 1 "
                       "order by id"),
        {{QStringLiteral("CP_ID"), pointId}});
    const NamedColumns column(query);
    const int id = column[Columns::Meter::id];
    const int number = column[Columns::Meter::meterNumber];
    while (query.next())
        m_meters.remember(meterKey(pointId, query.value(number).toString()),
                          query.value(id).toInt(), transaction());
    m_meters.markParentLoaded(pointId);
}

void StoredRows::loadDisplays(int meterId) {
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select ID,UNIQV from mdisplay where meter_id = :METER_ID and valid = 1 "
                       "order by id"),
        {{QStringLiteral("METER_ID"), meterId}});
    const NamedColumns column(query);
    const int id = column[Columns::Display::id];
    const int uniqueValue = column[Columns::Display::uniqueValue];
    while (query.next())
        m_displays.remember(displayKey(meterId, query.value(uniqueValue).toInt()),
                            query.value(id).toInt(), transaction());
    m_displays.markParentLoaded(meterId);
}

void StoredRows::loadReadingsOfDay(int displayId, const QDate& day) {
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select ID,READING from readings where mdisplay_id = :MDISPLAY_ID "
                       "and rddate >= :DAY and rddate < :NEXT_DAY and valid = 1 order by id"),
        {{QStringLiteral("MDISPLAY_ID"), displayId},
         {QStringLiteral("DAY"), QDateTime(day, QTime(0, 0))},
         {QStringLiteral("NEXT_DAY"), QDateTime(day.addDays(1), QTime(0, 0))}});
    const NamedColumns column(query);
    const int id = column[Columns::Reading::id];
    const int reading = column[Columns::Reading::reading];
    while (query.next())
        m_readings.remember(readingKey(displayId, day, query.value(reading).toString()),
                            query.value(id).toInt(), transaction());
}

void StoredRows::confirmReadingsBetween(int displayId, const QDate& first, const QDate& last) {
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select ID,RDDATE,READING from readings where mdisplay_id = :MDISPLAY_ID "
                       "and rddate >= :FIRST and rddate < :AFTER_LAST and valid = 1 order by id"),
        {{QStringLiteral("MDISPLAY_ID"), displayId},
         {QStringLiteral("FIRST"), QDateTime(first, QTime(0, 0))},
         {QStringLiteral("AFTER_LAST"), QDateTime(last.addDays(1), QTime(0, 0))}});
    const NamedColumns column(query);
    const int id = column[Columns::Reading::id];
    const int date = column[Columns::Reading::date];
    const int reading = column[Columns::Reading::reading];
    while (query.next())
        m_readings.remember(readingKey(displayId, query.value(date).toDateTime().date(),
                                       query.value(reading).toString()),
                            query.value(id).toInt(), transaction());
    std::erase_if(m_confirmedDays,
                  [this](const ConfirmedDays& days) { return days.transaction != transaction(); });
    m_confirmedDays.push_back({displayId, first, last, transaction()});
}

// What was read inside this transaction is what the database holds for it:
// a row another copy adds meanwhile makes its insert a conflict, and the
// block is tried again.
bool StoredRows::confirmedMissing(int displayId, const QDate& day) const {
    if (transaction() == 0)
        return false;
    return std::ranges::any_of(m_confirmedDays, [&](const ConfirmedDays& days) {
        return days.transaction == transaction() && days.displayId == displayId &&
               days.first <= day && day <= days.last;
    });
}

// ---------------------------------------------------------------- added rows

void StoredRows::addedPoint(const QString& address, const QString& addressHash, int id) {
    m_points.remember(addressHash, id, transaction());
    if (m_directory)
        m_directory->addPoint({id, address, addressHash});
}

void StoredRows::addedMeter(int pointId, const QString& meterNumber, int id) {
    m_meters.remember(meterKey(pointId, meterNumber), id, transaction());
    if (m_directory)
        m_directory->addMeter({id, pointId, meterNumber});
}

void StoredRows::addedDisplay(int meterId, qint32 uniqueValue, int id) {
    m_displays.remember(displayKey(meterId, uniqueValue), id, transaction());
}

void StoredRows::addedReading(int displayId, const QDate& day, const QString& reading, int id) {
    addedReading(readingKey(displayId, day, reading), id);
}

void StoredRows::addedReading(const QString& key, int id) {
    m_readings.remember(key, id, transaction());
}

void StoredRows::forgetReadings() {
    m_readings.clear();
    m_confirmedDays.clear();
}

void StoredRows::wrotePointValues(const QString& addressHash, const QVariantMap& values) {
    m_pointValues.insert(addressHash, values);
}
