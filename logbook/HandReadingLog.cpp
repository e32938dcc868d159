/*
 * Writes, changes and removes the readings the household types in. Each public call hands its
 * *Once body to the database's writeRetryingConflicts. Each body checks the day and the value,
 * opens a transaction, finds or adds the meter and display, and refuses a day already taken or a
 * reading whose questions are unanswered (ReadingCheck on a DisplayRecord). It then writes the
 * row, has ReckoningLog redo the display's reckonings from the day, and commits. Any problem
 * returns before the commit, with an Outcome naming it.
 */
#include "HandReadingLog.h"

#include "ColumnCheck.h"
#include "Columns.h"
#include "DisplayRecord.h"
#include "MeterRows.h"
#include "PointDirectory.h"
#include "ReckoningLog.h"
#include "figures/ReadingCheck.h"
#include "figures/ReadingDays.h"
#include "figures/ReadingNumber.h"
#include "figures/ReadingPairs.h"
#include "readers/PageText.h"
#include "readers/RecordKeys.h"
#include "store/Database.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"
#include "store/Schema.h"
#include "store/Sequence.h"
#include "store/TransactionGuard.h"

#include <QSqlQuery>

namespace {

using Problem = HandReadingLog::Problem;

// Readings are stored at the day's midnight, and the day's bounds in dayTaken are midnights too.
QDateTime midnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0));
}

HandReadingLog::Outcome problem(Problem problem, int readingId = 0, int meterId = 0) {
    HandReadingLog::Outcome outcome;
    outcome.problem = problem;
    outcome.readingId = readingId;
    outcome.meterId = meterId;
    return outcome;
}

// Carries what the user needs to answer the question: the previous reading and its day, the kWh,
// days and most kWh that ReadingCheck found, the expected reading, and whether the step looks like
// going over zero.
HandReadingLog::Outcome outcomeOf(Problem problem, int meterId, const DisplayRecord& found,
                                  const ReadingCheck::Result& result, bool goingRound) {
    HandReadingLog::Outcome outcome = ::problem(problem, 0, meterId);
    outcome.previousReading = found.previousReading;
    outcome.previousDay = found.record.previousDay;
    outcome.looksLikeRollover = goingRound;
    outcome.kwh = result.kwh;
    outcome.days = result.days;
    outcome.mostKwh = result.mostKwh;
    outcome.expectedReading = found.expectedReading;
    return outcome;
}

} // namespace

// An invalid or implausible day is reported first, as FutureDay when it lies after today. A
// plausible future day is caught next, so tomorrow is FutureDay either way. Only a good day gets
// its value parsed.
Problem HandReadingLog::checkDayAndValue(const QDate& day, const QString& reading,
                                         const QDate& today) {
    if (!day.isValid() || !ReadingDays::plausible(day, today))
        return day.isValid() && day > today ? Problem::FutureDay : Problem::ImplausibleDay;
    if (day > today)
        return Problem::FutureDay;
    if (!ReadingNumber::parse(reading))
        return Problem::NotANumber;
    return Problem::None;
}

std::vector<HandReadingLog::Display> HandReadingLog::displaysOf(DatabaseConnection& connection,
                                                                int meterId) {
    // LAST_READ is the day of the display's latest valid reading; a display with none gets an
    // invalid date.
    QSqlQuery query = connection.execute(
        QStringLiteral("select d.ID, d.DISPLAYNR, d.MRTYPE, (select cast(max(r.RDDATE) as date) "
                       "from READINGS r where r.MDISPLAY_ID = d.ID and r.VALID = 1) as LAST_READ "
                       "from MDISPLAY d where d.METER_ID = :M and d.VALID = 1 "
                       "order by d.DISPLAYNR, d.MRTYPE, d.ID"),
        {{QStringLiteral("M"), meterId}});
    const NamedColumns column(query);
    std::vector<Display> displays;
    while (query.next())
        displays.push_back({query.value(column["ID"]).toInt(),
                            query.value(column["DISPLAYNR"]).toString().trimmed(),
                            query.value(column["MRTYPE"]).toString().trimmed(),
                            query.value(column["LAST_READ"]).toDate()});
    return displays;
}

HandReadingLog::HandReadingLog(Database& database)
    : m_database(database), m_connection(database.connection()) {}

HandReadingLog::Outcome HandReadingLog::add(const HandReading& reading) {
    return retried([&] { return addOnce(reading); });
}

HandReadingLog::Outcome HandReadingLog::change(int readingId, const QDate& day,
                                               const QString& reading,
                                               HandReading::Answers answers) {
    return retried([&] { return changeOnce(readingId, day, reading, answers); });
}

HandReadingLog::Outcome HandReadingLog::remove(int readingId) {
    return retried([&] { return removeOnce(readingId); });
}

// outcome holds what the last run of `write` returned.
HandReadingLog::Outcome HandReadingLog::retried(const std::function<Outcome()>& write) {
    Outcome outcome;
    m_database.writeRetryingConflicts([&] { outcome = write(); });
    return outcome;
}

HandReadingLog::Outcome HandReadingLog::addOnce(const HandReading& reading) {
    // The trimmed text is what is checked, stored and compared with earlier readings.
    const QString text = trimBlanks(reading.reading);
    if (const Problem found = checkDayAndValue(reading.day, text, QDate::currentDate());
        found != Problem::None)
        return problem(found);
    // The length is checked before the transaction opens and before anything is written.
    ColumnCheck::requireFits(text, Columns::Length::reading);

    TransactionGuard transaction(m_connection);
    int meterId = reading.meterId;
    // A meter typed by a number stored already is that meter, wherever it is.
    bool meterTyped = false;
    // Meter id 0: the meter is found by the typed number, or added at the point.
    if (meterId == 0) {
        const QString number = trimBlanks(reading.meterNumber);
        if (number.isEmpty())
            return problem(Problem::NoMeter);
        const std::optional<int> stored = meterNumbered(reading.pointId, number);
        // A number found nowhere is free and gets a new meter. A number on several meters at other
        // points, and none at this one, names no one meter, so it is refused.
        if (!stored && !meterNumberFree(number))
            return problem(Problem::NoMeter);
        meterId = stored ? *stored
                         : MeterRows::addMeter(m_connection, reading.pointId, number, QString());
        // meterTyped is true only when the typed number matched a meter already stored.
        meterTyped = stored.has_value();
    }
    // True when the meter existed before this call, chosen by id or matched by number.
    const bool storedMeter = reading.meterId != 0 || meterTyped;
    int displayId = reading.displayId;
    QString displayType;
    bool displayAdded = false;
    if (displayId == 0) {
        displayType = trimBlanks(reading.displayType);
        const QString number = trimBlanks(reading.displayNumber);
        if (number.isEmpty() || displayType.isEmpty())
            return problem(Problem::NoDisplay);
        const std::optional<int> stored = storedDisplay(meterId, number, displayType);
        // On a meter chosen by id, a typed display that it already has is refused rather than
        // taken.
        if (stored && !meterTyped)
            return problem(Problem::NoDisplay);
        displayAdded = !stored;
        displayId = stored ? *stored
                           : MeterRows::addDisplay(m_connection, meterId, number, displayType,
                                                   MeterRows::AddedBy::Household);
    } else {
        displayType = typeOfDisplay(displayId);
    }
    // A display added just now has no earlier readings, so there is no day to clash with and
    // nothing to question.
    if (!displayAdded) {
        if (Outcome taken = dayTaken(displayId, reading.day, 0); taken.problem != Problem::None)
            return taken;
        Outcome asked = unanswered(displayId, meterId, reading.day, text, 0, reading.answers);
        if (asked.problem != Problem::None)
            return asked;
    }
    const int id = insertReading(displayId, displayType, reading.day, text);
    // A display more on a stored meter may change what the others count as.
    ReckoningLog(m_connection)
        .refreshDisplays({{displayId, reading.day, id}}, displayAdded && storedMeter
                                                             ? std::vector<int>{meterId}
                                                             : std::vector<int>{});
    transaction.commit();
    return problem(Problem::None, id, meterId);
}

HandReadingLog::Outcome HandReadingLog::changeOnce(int readingId, const QDate& day,
                                                   const QString& reading,
                                                   const HandReading::Answers& answers) {
    const QString text = trimBlanks(reading);
    if (const Problem found = checkDayAndValue(day, text, QDate::currentDate());
        found != Problem::None)
        return problem(found);
    ColumnCheck::requireFits(text, Columns::Length::reading);

    TransactionGuard transaction(m_connection);
    // Read inside the transaction, so the checks and the update see the same row.
    const std::optional<Stored> stored = storedReading(readingId);
    if (const Problem found = ownership(stored); found != Problem::None)
        return problem(found);
    // The reading's own id is left out, so keeping its day is not a clash with itself.
    if (Outcome taken = dayTaken(stored->displayId, day, readingId); taken.problem != Problem::None)
        return taken;
    Outcome asked = unanswered(stored->displayId, stored->meterId, day, text, readingId, answers);
    if (asked.problem != Problem::None)
        return asked;
    namespace Column = Columns::Reading;
    // Changed by the household, an imported reading is its own: taking the
    // import back leaves it.
    m_connection.execute(
        Schema::readings().updateStatement(
            {Column::date, Column::reading, {Column::importId, QStringLiteral("NULL")}},
            Column::id),
        {{Column::id, readingId}, {Column::date, midnight(day)}, {Column::reading, text}});
    // Redone from the earlier of the old and new day: a reading moved from Mar 10 to Mar 5 is
    // redone from Mar 5, and one moved to Mar 20 from Mar 10.
    reckonFrom(stored->displayId, std::min(day, stored->day));
    transaction.commit();
    return problem(Problem::None, readingId, stored->meterId);
}

HandReadingLog::Outcome HandReadingLog::removeOnce(int readingId) {
    TransactionGuard transaction(m_connection);
    const std::optional<Stored> stored = storedReading(readingId);
    if (const Problem found = ownership(stored); found != Problem::None)
        return problem(found);
    // The row is deleted, not marked invalid.
    m_connection.execute(QStringLiteral("delete from READINGS where ID = :ID"),
                         {{QStringLiteral("ID"), readingId}});
    reckonFrom(stored->displayId, stored->day);
    transaction.commit();
    return problem(Problem::None, readingId, stored->meterId);
}

// Only the household's own readings may be changed or removed; portal
// readings are the record.
Problem HandReadingLog::ownership(const std::optional<Stored>& stored) {
    if (!stored)
        return Problem::Gone;
    // An empty origin marks a portal reading, which is refused as NotOwn.
    return stored->origin.isEmpty() ? Problem::NotOwn : Problem::None;
}

std::optional<HandReadingLog::Stored> HandReadingLog::storedReading(int readingId) {
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select r.MDISPLAY_ID, d.METER_ID, cast(r.RDDATE as date) as READING_DAY, "
                       "r.RESERVED1 as ORIGIN from READINGS r join MDISPLAY d on d.ID = "
                       "r.MDISPLAY_ID where r.ID = :ID and r.VALID = 1"),
        {{QStringLiteral("ID"), readingId}});
    if (!query.next())
        return std::nullopt;
    const NamedColumns column(query);
    return Stored{query.value(column["MDISPLAY_ID"]).toInt(),
                  query.value(column["METER_ID"]).toInt(),
                  query.value(column["READING_DAY"]).toDate(),
                  query.value(column["ORIGIN"]).toString().trimmed()};
}

HandReadingLog::Outcome HandReadingLog::dayTaken(int displayId, const QDate& day,
                                                 int ignoredReadingId) {
    // Any time on the day counts: from its midnight up to, not including, the next.
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select ID, RESERVED1 as ORIGIN from READINGS where MDISPLAY_ID = :D and "
                       "RDDATE >= :DAY and RDDATE < :NEXT and VALID = 1 and ID <> :ID "
                       "order by ID"),
        {{QStringLiteral("D"), displayId},
         {QStringLiteral("DAY"), midnight(day)},
         {QStringLiteral("NEXT"), midnight(day.addDays(1))},
         {QStringLiteral("ID"), ignoredReadingId}});
    const NamedColumns column(query);
    Outcome taken;
    // A portal reading returns DayTaken at once. Otherwise the last own reading of the day (the
    // highest id) is named with OwnDayTaken, and a day with no reading leaves the default outcome.
    while (query.next()) {
        // A portal reading of the day outweighs the household's own.
        if (query.value(column["ORIGIN"]).toString().trimmed().isEmpty())
            return problem(Problem::DayTaken);
        taken = problem(Problem::OwnDayTaken, query.value(column["ID"]).toInt());
    }
    return taken;
}

// A step the user said went over zero is judged by the use it then means.
HandReadingLog::Outcome HandReadingLog::unanswered(int displayId, int meterId, const QDate& day,
                                                   const QString& reading, int ignoredReadingId,
                                                   const HandReading::Answers& answers) {
    // The record leaves out the reading being changed and the reckonings it took part in.
    const DisplayRecord found = DisplayRecord::read(m_connection, displayId, day, ignoredReadingId);
    const std::optional<ReadingNumber> next = ReadingNumber::parse(reading);
    // A value that is no number, or a display with no earlier reading, raises no question.
    if (!next || !found.record.previousReading)
        return {};
    ReadingCheck::Result result = ReadingCheck::check(found.record, next->value, day);
    qint64 goingRound = 0;
    // A lower reading may be the meter going over zero; the amount that would mean comes from the
    // two readings and the meter's digits.
    if (result.finding == ReadingCheck::Finding::Lower) {
        goingRound = ReadingPairs::amountGoingRound(*ReadingNumber::parse(found.previousReading),
                                                    *next, found.meterDigits);
        // Still unanswered: the question goes back, showing the going-round amount as the kWh when
        // there is one.
        if (answers.drop == HandReading::Drop::Ask) {
            result.kwh = goingRound > 0 ? goingRound : result.kwh;
            return outcomeOf(Problem::Lower, meterId, found, result, goingRound > 0);
        }
        // Answered as going round, but no such amount: the reading is taken without further
        // checks.
        if (goingRound == 0)
            return {};
        // Going round, the amount is judged again as use over the same days.
        result = ReadingCheck::checkUse(found.record, goingRound, result.days);
    }
    // Only a use far above the record that the user has not confirmed is returned as a question.
    if (result.finding != ReadingCheck::Finding::FarAbove || answers.farAboveMeant)
        return {};
    return outcomeOf(Problem::FarAbove, meterId, found, result, goingRound > 0);
}

QString HandReadingLog::typeOfDisplay(int displayId) {
    QSqlQuery query =
        m_connection.execute(QStringLiteral("select MRTYPE from MDISPLAY where ID = :ID"),
                             {{QStringLiteral("ID"), displayId}});
    // An unknown display id gives an empty type.
    return query.next() ? query.value(NamedColumns(query)["MRTYPE"]).toString().trimmed()
                        : QString();
}

// The meter of that number at the point, else the one meter of that number
// at another point; none when it is at several others.
std::optional<int> HandReadingLog::meterNumbered(int pointId, const QString& meterNumber) {
    // The directory is read again on each call, inside the caller's transaction.
    const PointDirectory directory = PointDirectory::read(m_connection);
    if (const std::optional<PointDirectory::Meter> here = directory.meterAt(pointId, meterNumber))
        return here->id;
    const std::vector<PointDirectory::Meter> elsewhere = directory.metersNumbered(meterNumber);
    // Exactly one meter elsewhere is taken; several give none.
    return elsewhere.size() == 1 ? std::optional(elsewhere.front().id) : std::nullopt;
}

bool HandReadingLog::meterNumberFree(const QString& meterNumber) {
    return PointDirectory::read(m_connection).metersNumbered(meterNumber).empty();
}

std::optional<int> HandReadingLog::storedDisplay(int meterId, const QString& displayNumber,
                                                 const QString& displayType) {
    // Matched by the display key, or by the trimmed number and type together; the lowest id is
    // taken when several match.
    QSqlQuery query = m_connection.execute(
        QStringLiteral("select ID from MDISPLAY where METER_ID = :M and VALID = 1 and (UNIQV = :K "
                       "or (trim(DISPLAYNR) = :NR and trim(MRTYPE) = :T)) order by ID"),
        {{QStringLiteral("M"), meterId},
         {QStringLiteral("K"), MeterRows::displayKey(displayNumber, displayType)},
         {QStringLiteral("NR"), displayNumber},
         {QStringLiteral("T"), displayType}});
    return query.next() ? std::optional(query.value(NamedColumns(query)["ID"]).toInt())
                        : std::nullopt;
}

int HandReadingLog::insertReading(int displayId, const QString& displayType, const QDate& day,
                                  const QString& reading) {
    namespace Column = Columns::Reading;
    const TableDescription& table = Schema::readings();
    // The id is drawn from the table's generator before the insert, so it can be returned and
    // handed to ReckoningLog.
    const int id = Sequence(m_connection, table.generator()).nextValue();
    const QVariantMap columns{{Column::id, id},
                              {Column::displayId, displayId},
                              {Column::readingType, displayType},
                              {Column::date, midnight(day)},
                              {Column::reading, reading},
                              {Column::origin, QString(Columns::Origin::hand)}};
    m_connection.execute(table.insertStatement(TableDescription::assignments(columns.keys())),
                         columns);
    return id;
}

// The reading's id is left out: the reading may be an old one, and the
// readings stored after the reckonings' mark are still taken along.
void HandReadingLog::reckonFrom(int displayId, const QDate& day) {
    // Id 0: no reading is singled out, and the display is redone from the day.
    ReckoningLog(m_connection).refreshDisplays({{displayId, day, 0}});
}
