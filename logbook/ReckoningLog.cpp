#include "ReckoningLog.h"

#include "PointConsumption.h"
#include "ReadingDays.h"
#include "ReckoningRows.h"
#include "ReckoningStartCheck.h"
#include "SqlValues.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"
#include "store/PreparedStatement.h"
#include "store/TransactionGuard.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>

namespace {

// Readings an earlier version stored meanwhile that a page still takes
// along; beyond that many everything is reckoned. Their displays go into an
// IN list, which holds at most 1500 values.
constexpr int kMostAlong = 1000;

template <typename T> std::vector<T> unique(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace

ReckoningLog::Written ReckoningLog::refreshDisplays(const std::vector<NewReading>& added,
                                                    const std::vector<int>& metersWithNewDisplays) {
    if (added.empty() && metersWithNewDisplays.empty())
        return {};
    const std::optional<std::vector<NewReading>> earlier =
        ReckoningStartCheck(m_connection).unreckonedReadings(kMostAlong);
    if (!earlier)
        return refreshAll();
    std::vector<NewReading> readings = added;
    readings.insert(readings.end(), earlier->begin(), earlier->end());

    const QDate today = QDate::currentDate();
    int highest = 0;
    QHash<int, QDate> earliest;
    QSet<int> whole;
    for (const NewReading& reading : readings) {
        highest = std::max(highest, reading.readingId);
        // Such a reading is named in the display's first pair.
        if (!ReadingDays::plausible(reading.day, today))
            whole.insert(reading.displayId);
        auto day = earliest.find(reading.displayId);
        if (day == earliest.end())
            earliest.insert(reading.displayId, reading.day);
        else if (reading.day < *day)
            *day = reading.day;
    }
    for (const int display : displaysOfMeters(metersWithNewDisplays))
        whole.insert(display);
    for (const int display : std::as_const(whole))
        earliest.remove(display);
    if (earliest.size() + whole.size() > kMostAlong)
        return refreshAll();
    const QHash<int, ReckoningSource::Reckoned> from =
        ReckoningRows(m_connection).reckonedBefore(earliest);
    std::vector<int> displays(earliest.keyBegin(), earliest.keyEnd());
    displays.insert(displays.end(), whole.begin(), whole.end());
    return refresh(unique(std::move(displays)), from, highest);
}

ReckoningLog::Written ReckoningLog::refreshAll() {
    return refresh(std::nullopt, {}, 0);
}

std::vector<int> ReckoningLog::displaysOfMeters(const std::vector<int>& meterIds) {
    std::vector<int> displays;
    if (meterIds.empty())
        return displays;
    QVariantList values;
    for (const int meter : meterIds)
        values << meter;
    PreparedStatement select(m_connection,
                             QStringLiteral("select ID from MDISPLAY where VALID = 1 and "
                                            "METER_ID in (%1)")
                                 .arg(SqlValues::placeholders(meterIds.size())));
    QSqlQuery& query = select.run(values);
    const NamedColumns queryColumns(query);
    const int id = queryColumns["ID"];
    while (query.next())
        displays.push_back(query.value(id).toInt());
    return displays;
}

ReckoningLog::Written ReckoningLog::refresh(const std::optional<std::vector<int>>& displayIds,
                                            const QHash<int, ReckoningSource::Reckoned>& from,
                                            int readingsReckoned) {
    const ReckoningSource::Result computed =
        ReckoningSource(m_connection).compute(displayIds, from);
    const ReckoningRows::Written rows = ReckoningRows(m_connection).match(computed, !displayIds);
    std::optional<std::vector<int>> points;
    if (displayIds) {
        points.emplace();
        for (const ReckoningSource::Display& display : computed.displays)
            points->push_back(display.pointId);
        points = unique(std::move(*points));
    }
    const int mark = std::max(readingsReckoned, computed.highestReadingId);
    return {rows.added, rows.updated, rows.retired,
            PointConsumption(m_connection).store(points, mark)};
}

bool ReckoningLog::completeAtStart() {
    ReckoningStartCheck check(m_connection);
    const std::optional<std::vector<NewReading>> unreckoned = check.unreckonedReadings(kMostAlong);
    bool wrote = false;
    if (!unreckoned || !unreckoned->empty()) {
        TransactionGuard transaction(m_connection);
        const Written written = unreckoned ? refreshDisplays(*unreckoned) : refreshAll();
        transaction.commit();
        wrote = written.added + written.updated + written.retired + written.points > 0;
    }
    const std::vector<int> points = check.pointsOutOfDate();
    if (points.empty())
        return wrote;
    TransactionGuard transaction(m_connection);
    // An IN list holds at most 1500 values; so many points are simply all of them.
    PointConsumption(m_connection)
        .store(points.size() > kMostAlong ? std::nullopt : std::optional(unique(points)), 0);
    transaction.commit();
    return true;
}
