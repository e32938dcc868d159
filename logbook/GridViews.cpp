#include "GridViews.h"

#include "Columns.h"
#include "SqlValues.h"
#include "figures/ReckoningFlags.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"

#include <QSqlQuery>

namespace {

// DUMMY is the address the points grid shows in its first column.
const QStringList kPointsGridSelect{
    QStringLiteral(" select"),       QStringLiteral("ID,"),
    QStringLiteral("ADDR,"),         QStringLiteral("CPSHASH,"),
    QStringLiteral("CPSHASH2,"),     QStringLiteral("CONTRACTNR,"),
    QStringLiteral("REFNR,"),        QStringLiteral("OWNER,"),
    QStringLiteral("CONTACT,"),      QStringLiteral("CP_FUSE,"),
    QStringLiteral("PHASES,"),       QStringLiteral("VOLTAGE,"),
    QStringLiteral("NEXTRDATE,"),    QStringLiteral("NOTIFSEQ,"),
    QStringLiteral("ENPACKAGE,"),    QStringLiteral("BASEREC_ID,"),
    QStringLiteral("ADDR AS DUMMY"), QStringLiteral("from cp where valid=1"),
};

const QStringList kMetersGridSelect{QStringLiteral("select * from cp_meters where valid=1")};

// The order is total, as reading a page at a time needs.
const QStringList kReadingsGridSelect{
    QStringLiteral(
        "SELECT M.ID,M.METER_ID,R.RDDATE,R.READING,M.DISPLAYNR,R.RDTYPE,R.RDTYPE as DUMMY,"),
    // The reading's own id: a row the user selected is found again by it.
    QStringLiteral("R.ID as READING_ID,"),
    // Where it came from: the household's own readings may be changed.
    QStringLiteral("R.RESERVED1 as ORIGIN,"),
    // Whether the reckoning the reading ends lies far outside what was expected.
    QStringLiteral("(select count(*) from SIMRECKONING S where S.RESERVED1 = M.ID"),
    QStringLiteral("and S.NEWDATE = R.RDDATE and S.NEWREADING = R.READING and S.VALID = 1"),
    QStringLiteral("and bin_and(S.FLAGS, :OUTLIER_FLAG) <> 0) as OUTSIDE_RANGE"),
    QStringLiteral("FROM MDISPLAY M"),
    QStringLiteral("INNER JOIN READINGS R ON"),
    QStringLiteral("R.MDISPLAY_ID=M.ID AND R.valid=1"),
    QStringLiteral("WHERE M.VALID=1"),
    QStringLiteral("AND M.METER_ID=:METER_ID"),
    QStringLiteral("ORDER BY R.RDDATE DESC,M.DISPLAYNR,R.ID"),
};

// The readings from a day on: those the grid holds, and those stored since on
// or after their oldest day. The index of display and day reads them alone,
// where the whole statement reads and sorts a meter's whole history.
QStringList readingsSince() {
    QStringList lines = kReadingsGridSelect;
    lines.insert(lines.size() - 1, QStringLiteral("AND R.RDDATE>=:SINCE"));
    return lines;
}

QDate oldestHeldDay(const RecordDataset& readings) {
    return readings
        .valueAt(readings.recordCount() - 1, readings.fieldIndex(QStringLiteral("RDDATE")))
        .toDate();
}

QVariantMap readingsParameters(qlonglong meterId) {
    return {{QStringLiteral("METER_ID"), meterId},
            {QStringLiteral("OUTLIER_FLAG"), static_cast<int>(ReckoningFlag::Outlier)}};
}

} // namespace

GridViews::GridViews(DatabaseConnection& connection)
    : m_connection(connection), m_points(QStringLiteral("pointsView"), connection),
      m_meters(QStringLiteral("metersView"), connection),
      m_readings(QStringLiteral("readingsView"), connection) {
    m_points.setSql(kPointsGridSelect);
    m_meters.setSql(kMetersGridSelect);
    m_readings.setSql(kReadingsGridSelect);
    m_readings.setParameters(readingsParameters(0));
    // Years of readings are read a page at a time, as the grid scrolls to them:
    // each from the days before the oldest held, as far back as a reading a
    // day fills a page.
    m_readings.setPageSize(kReadingsPageSize);
    m_readings.setFetchNarrowing(
        {readingsSince(), [](const RecordDataset& held) {
             const QDate oldest = oldestHeldDay(held);
             return QVariantMap{{QStringLiteral("SINCE"),
                                 SqlValues::midnight(oldest.addDays(-kReadingsPageSize))}};
         }});
}

// The views hand over the stored text itself, so the DUMMY columns show ADDR
// and RDTYPE as they are.
void GridViews::reload() {
    m_points.reread();
    m_meters.reread();
    rereadReadings();
}

// The order begins with the day, newest first: every reading stored after
// the held ones is newer than the oldest held, or it is none of the first
// rows. So the rows held are read again from their oldest day on.
void GridViews::rereadReadings() {
    const int oldest = m_readings.recordCount() - 1;
    const int day = m_readings.fieldIndex(QStringLiteral("RDDATE"));
    if (oldest < 0 || day < 0) {
        m_readings.reread();
        return;
    }
    m_readings.rereadNarrowed(readingsSince(),
                              {{QStringLiteral("SINCE"), m_readings.valueAt(oldest, day)}});
}

void GridViews::showReadingsOfMeter(qlonglong meterId) {
    const QVariantMap parameters = readingsParameters(meterId);
    if (m_readings.active() && m_readings.parameters() == parameters)
        return;
    m_readings.setParameters(parameters);
    m_readings.close();
    if (m_connection.isOpen())
        openReadings(meterId);
}

// The first page is read from the recent days first: a meter's whole history
// would be read and sorted, with each reading's reckoning looked up, for the
// five hundred rows the grid shows. The days before the newest reckoning of
// the meter's displays hold a page when a reading a day was stored; the
// history is read whole only when they hold less.
void GridViews::openReadings(qlonglong meterId) {
    const QDate newest = newestReckonedDay(meterId);
    for (const int days : {kReadingsPageSize, 4 * kReadingsPageSize}) {
        const QVariantMap since{
            {QStringLiteral("SINCE"), SqlValues::midnight(newest.addDays(-days))}};
        if (m_readings.openNarrowed(readingsSince(), since))
            return;
    }
    m_readings.open();
}

// Along each display's index of reckonings, newest first: a step per display
// however long its history. Today where nothing is reckoned yet.
QDate GridViews::newestReckonedDay(qlonglong meterId) {
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select max((select first 1 cast(S.NEWDATE as date) from SIMRECKONING S "
                       "where S.%1 = M.ID and S.VALID = 1 "
                       "order by S.%1 desc, S.NEWDATE desc)) as NEWEST "
                       "from MDISPLAY M where M.METER_ID = :METER_ID and M.VALID = 1")
            .arg(Columns::Reckoning::displayId),
        {{QStringLiteral("METER_ID"), meterId}});
    const NamedColumns column(query);
    const QDate newest = query.next() ? query.value(column["NEWEST"]).toDate() : QDate();
    return newest.isValid() ? newest : QDate::currentDate();
}
