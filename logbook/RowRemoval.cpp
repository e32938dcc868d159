/*
 * Deletes rows child-first inside the caller's transaction and answers the small lookups used to
 * decide what goes. Every statement binds the one id as :ID through four helpers: exists only asks
 * whether a row came back, ids collects the first column of every row, number reads the first
 * column of the first row, and run executes. removePoint calls removeMeter for each meter, and
 * removeMeter calls removeDisplay for each display, so children are deleted before their parents.
 */
#include "RowRemoval.h"

#include "store/DatabaseConnection.h"

#include <QSqlQuery>
#include <QString>

bool RowRemoval::exists(const QString& sql, int id) {
    // True as soon as the statement returns at least one row; the row itself is not read.
    return m_connection.execute(sql, {{QStringLiteral("ID"), id}}).next();
}

std::vector<int> RowRemoval::ids(const QString& sql, int id) {
    QSqlQuery query = m_connection.execute(sql, {{QStringLiteral("ID"), id}});
    std::vector<int> found;
    while (query.next())
        found.push_back(query.value(0).toInt());
    return found;
}

// Gives 0 when no row comes back, and also when the value is NULL, since a null QVariant converts
// to 0.
int RowRemoval::number(const QString& sql, int id) {
    QSqlQuery query = m_connection.execute(sql, {{QStringLiteral("ID"), id}});
    return query.next() ? query.value(0).toInt() : 0;
}

void RowRemoval::run(const QString& sql, int id) {
    m_connection.execute(sql, {{QStringLiteral("ID"), id}});
}

bool RowRemoval::displayIsEmpty(int displayId) {
    // These emptiness checks ignore VALID: a row marked invalid still counts as content.
    return !exists(QStringLiteral("select first 1 1 from READINGS where MDISPLAY_ID = :ID"),
                   displayId);
}

bool RowRemoval::meterIsEmpty(int meterId) {
    return !exists(QStringLiteral("select first 1 1 from MDISPLAY where METER_ID = :ID"), meterId);
}

bool RowRemoval::pointIsEmpty(int pointId) {
    return !exists(QStringLiteral("select first 1 1 from CP_METERS where CP_ID = :ID"), pointId);
}

int RowRemoval::meterOf(int displayId) {
    return number(QStringLiteral("select METER_ID from MDISPLAY where ID = :ID"), displayId);
}

int RowRemoval::pointOf(int meterId) {
    return number(QStringLiteral("select CP_ID from CP_METERS where ID = :ID"), meterId);
}

std::vector<int> RowRemoval::displaysOf(int meterId) {
    return ids(QStringLiteral("select ID from MDISPLAY where METER_ID = :ID order by ID"), meterId);
}

std::vector<int> RowRemoval::metersOf(int pointId) {
    return ids(QStringLiteral("select ID from CP_METERS where CP_ID = :ID order by ID"), pointId);
}

// Its reckonings go with it: they name it, and nothing else would retire them.
void RowRemoval::removeDisplay(int displayId) {
    // Readings and reckonings that refer to the display are deleted before the display row itself.
    run(QStringLiteral("delete from READINGS where MDISPLAY_ID = :ID"), displayId);
    run(QStringLiteral("delete from SIMRECKONING where RESERVED1 = :ID"), displayId);
    run(QStringLiteral("delete from MDISPLAY where ID = :ID"), displayId);
}

// Rows an earlier version reckoned without a display name only the meter.
void RowRemoval::removeMeter(int meterId) {
    // Each display goes whole first; then the meter's own reckonings, then the meter row.
    for (const int display : displaysOf(meterId))
        removeDisplay(display);
    run(QStringLiteral("delete from SIMRECKONING where METER_ID = :ID"), meterId);
    run(QStringLiteral("delete from CP_METERS where ID = :ID"), meterId);
}

void RowRemoval::removePoint(int pointId) {
    for (const int meter : metersOf(pointId))
        removeMeter(meter);
    // Meters go first, then reckonings and consumption rows keyed by the point, and the point row
    // last.
    run(QStringLiteral("delete from SIMRECKONING where CP_ID = :ID"), pointId);
    run(QStringLiteral("delete from CP_CONSUMPTION where CP_ID = :ID"), pointId);
    run(QStringLiteral("delete from CP where ID = :ID"), pointId);
}
