/*
 * Imports meter readings from a file, from bytes or as a preview, reading the device twice. The
 * first pass reads the header into a CsvLayout and lets NumberConvention learn how the file writes
 * its numbers. The second pass checks each row's day, reading, meter and display against the
 * database and keeps the readings it accepts in Held. Points, meters, displays, stored readings
 * and judges are cached in members while it runs. New points, meters and displays and implausible
 * readings become questions, and conflicts become refusals. Held readings are stored only when the
 * outcome allows it and this is not a preview, one block per display, under one import log id.
 */
#include "CsvImport.h"

#include "ColumnCheck.h"
#include "Columns.h"
#include "DisplayRecord.h"
#include "ImportLog.h"
#include "ReadingsLog.h"
#include "figures/EnergyKind.h"
#include "figures/ReadingDays.h"
#include "figures/ReadingNumber.h"
#include "files/NumberConvention.h"
#include "files/RegularFile.h"
#include "readers/PageText.h"
#include "readers/ReadingDate.h"
#include "readers/RecordKeys.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/NamedColumns.h"

#include <QBuffer>
#include <QSqlQuery>
#include <algorithm>
#include <utility>

namespace {

// Joins the four parts of a display key, so "ab"+"c" and "a"+"bc" give different keys as long as
// no part holds this character.
constexpr QChar kKeySeparator{0x1f};

// So many readings of a display are stored as one meter block.
constexpr size_t kReadingsPerBlock = 10'000;

// A value quoted in a refusal: a line may hold 64 KB, which no message
// should show.
constexpr qsizetype kMostQuoted = 40;

// Calls piece(first, end) for each run of one display's readings in the
// sorted readings, at most kReadingsPerBlock long.
template <typename Readings, typename Piece>
void forEachPiece(const Readings& readings, const Piece& piece) {
    // This needs readings already sorted by target. For example, 25,000 readings of one display
    // give pieces of 10,000, 10,000 and 5,000, and a change of target always starts a new piece.
    auto first = readings.begin();
    while (first != readings.end()) {
        auto end = first;
        while (end != readings.end() && end->target == first->target &&
               static_cast<size_t>(end - first) < kReadingsPerBlock)
            ++end;
        piece(first, end);
        first = end;
    }
}

QString cutShort(const QString& value) {
    // A 50-character value is quoted as its first 40 characters followed by an ellipsis.
    return value.size() <= kMostQuoted ? value : value.first(kMostQuoted) + QChar(0x2026);
}

bool isKnownKind(const QString& type) {
    // A type counts as known when EnergyKinds names a kind for it, or when it is exactly "contr".
    return EnergyKinds::of(type) != EnergyKind::Other || type == QLatin1String("contr");
}

} // namespace

// dd.mm.yyyy (one digit for day and month will do) or yyyy-mm-dd.
std::optional<QDate> CsvImport::dateOf(QStringView text) {
    if (std::optional<QDate> day = isoDayOf(text))
        return day;
    return wholeYearDayOf(text);
}

CsvImport::Outcome CsvImport::importFile(const QString& path, const Progress& progress) {
    m_file = path;
    RegularFile file(path);
    if (!file.isOpen()) {
        Outcome outcome;
        outcome.refused.push_back({0, file.refusal()});
        return outcome;
    }
    return importFrom(file.device(), progress);
}

CsvImport::Outcome CsvImport::preview(const QString& path) {
    // While the flag is set, importFrom returns before storing anything. The preview also lists
    // every valid display, so the caller can show what the file may be matched against.
    m_checkOnly = true;
    Outcome outcome = importFile(path);
    m_checkOnly = false;
    outcome.checkedOnly = true;
    outcome.knownRegisters = knownRegisters();
    return outcome;
}

CsvImport::Outcome CsvImport::importBytes(const QByteArray& bytes, const Progress& progress) {
    QBuffer buffer;
    buffer.setData(bytes);
    // A buffer can seek, which importFrom needs for its second pass from the same start.
    buffer.open(QIODevice::ReadOnly);
    return importFrom(buffer, progress);
}

bool CsvImport::readHeader(const CsvSheet::Row& header, Outcome& outcome) {
    m_layout = CsvLayout::of(header.fields, m_choices);
    // The columns are reported even when the header is refused.
    outcome.columns = m_layout->columns();
    if (const std::optional<QString> refusal = m_layout->refusal()) {
        outcome.refused.push_back({header.line, *refusal});
        return false;
    }
    return true;
}

std::optional<CsvImport::Target> CsvImport::meterOf(const Entry& entry, int line,
                                                    QString& refusal) {
    // The directory is read lazily, at most once per import; importFrom resets it so that each
    // import sees the database as it is now.
    if (!m_directory)
        m_directory = PointDirectory::read(m_database.connection());
    Target target;
    target.meterNumber = entry.meter;
    if (target.meterNumber.isEmpty()) {
        refusal = tr("arvesti number puudub");
        return std::nullopt;
    }
    if (!entry.address)
        return storedMeterOf(std::move(target), refusal);
    const QString& address = *entry.address;
    if (address.isEmpty()) {
        refusal = tr("tarbimiskoht puudub");
        return std::nullopt;
    }
    std::optional<PointDirectory::Point> point = m_directory->pointOf(address, target.meterNumber);
    // An address and meter with no known point become a planned point, and a question is asked
    // about it.
    if (!point)
        point = plannedPoint(address, line);
    target.address = point->address;
    const std::optional<PointDirectory::Meter> meter =
        m_directory->meterAt(point->id, target.meterNumber);
    // An unknown meter at the point is planned. A meter with a positive id is stored and lends its
    // id. A planned meter (negative id) leaves meterId empty, so its displays are never looked up
    // in the database.
    if (!meter)
        planMeter(*point, target.meterNumber, line);
    else if (meter->id > 0)
        target.meterId = meter->id;
    return target;
}

std::optional<CsvImport::Target> CsvImport::storedMeterOf(Target target, QString& refusal) const {
    const std::vector<PointDirectory::Meter> stored =
        m_directory->metersNumbered(target.meterNumber);
    // No stored meter of that number is refused, and more than one is refused as ambiguous. Only a
    // single match is taken, with an empty address if its point cannot be found.
    if (stored.empty()) {
        refusal = tr("arvestit „%1“ ei ole andmebaasis ja failis ei ole tarbimiskohta")
                      .arg(cutShort(target.meterNumber));
        return std::nullopt;
    }
    if (stored.size() > 1) {
        refusal = tr("arvesti „%1“ on mitmes tarbimiskohas: failis peab olema tarbimiskoht")
                      .arg(cutShort(target.meterNumber));
        return std::nullopt;
    }
    target.meterId = stored.front().id;
    target.address =
        m_directory->point(stored.front().pointId).value_or(PointDirectory::Point{}).address;
    return target;
}

PointDirectory::Point CsvImport::plannedPoint(const QString& address, int line) {
    // Planned ids count down from m_lastPlannedId, so they stay at or below zero, apart from the
    // stored ids that meterOf tests with > 0.
    const PointDirectory::Point point{--m_lastPlannedId, address, addressHash(address)};
    m_directory->addPoint(point);
    m_questions.push_back({line, tr("uus tarbimiskoht „%1“").arg(address)});
    return point;
}

void CsvImport::planMeter(const PointDirectory::Point& point, const QString& meterNumber,
                          int line) {
    m_directory->addMeter({--m_lastPlannedId, point.id, meterNumber});
    m_questions.push_back(
        {line, tr("uus arvesti „%1“ tarbimiskohas „%2“").arg(meterNumber, point.address)});
}

const std::vector<CsvImport::StoredDisplay>& CsvImport::displaysOf(int meterId) {
    // Cached per meter id: valid displays in id order, with number and type trimmed.
    auto found = m_displays.find(meterId);
    if (found != m_displays.end())
        return *found;
    std::vector<StoredDisplay> displays;
    QSqlQuery query = m_database.connection().execute(
        QStringLiteral("select ID, DISPLAYNR, MRTYPE from mdisplay "
                       "where METER_ID = :METER_ID and VALID = 1 order by ID"),
        {{QStringLiteral("METER_ID"), meterId}});
    const NamedColumns column(query);
    const int id = column[Columns::Display::id];
    const int number = column[Columns::Display::displayNumber];
    const int type = column[Columns::Display::displayType];
    while (query.next())
        displays.push_back({query.value(id).toInt(), trimBlanks(query.value(number).toString()),
                            trimBlanks(query.value(type).toString())});
    return *m_displays.insert(meterId, std::move(displays));
}

void CsvImport::findDisplay(Target& target, const Entry& entry) {
    const QString number = entry.displayNumber.value_or(QString());
    const QString type = entry.displayType.value_or(QString());
    // With both number and type given, only a display matching both, ignoring case, is taken;
    // otherwise a new display with those two values is made. A meter with no id has no stored
    // displays, so every display on it is new.
    const bool both = entry.displayNumber && entry.displayType;
    const std::vector<StoredDisplay> none;
    const std::vector<StoredDisplay>& stored = target.meterId ? displaysOf(*target.meterId) : none;
    const auto same = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    const auto take = [&target](const StoredDisplay& display) {
        target.display = {display.number, display.type};
        target.displayId = display.id;
    };
    if (both) {
        for (const StoredDisplay& display : stored) {
            if (same(display.number, number) && same(display.type, type))
                return take(display);
        }
        target.display = {number, type};
        return;
    }
    // With one value given, the display's number is tried first and its type second. If neither
    // matches, the value becomes the type of a new display when it is a known kind (lowercased),
    // and its number otherwise. For example, "Day" matches a stored display numbered "1" whose
    // type is "day" in the second loop.
    const QString named = entry.displayNumber ? number : type;
    for (const StoredDisplay& display : stored) {
        if (same(display.number, named))
            return take(display);
    }
    for (const StoredDisplay& display : stored) {
        if (same(display.type, named))
            return take(display);
    }
    if (isKnownKind(named.toLower()))
        target.display = {QString(), named.toLower()};
    else
        target.display = {named, QString()};
}

std::optional<CsvImport::Target> CsvImport::targetOf(const Entry& entry, int line,
                                                     QString& refusal) {
    std::optional<Target> target = meterOf(entry, line, refusal);
    if (!target)
        return std::nullopt;
    findDisplay(*target, entry);
    // requireFits raises DatabaseError for a value too long for its column; its message becomes
    // this line's refusal.
    try {
        ColumnCheck::requireFits(target->address, Columns::Length::address);
        ColumnCheck::requireFits(target->meterNumber, Columns::Length::meterNumber);
        ColumnCheck::requireFits(target->display.displayNumber, Columns::Length::displayNumber);
        ColumnCheck::requireFits(target->display.displayType, Columns::Length::displayType);
    } catch (const DatabaseError& error) {
        refusal = error.message();
        return std::nullopt;
    }
    return target;
}

const QHash<qint64, QStringList>& CsvImport::readingsOf(int displayId) {
    // Cached per display: each Julian day maps to the trimmed texts of that day's valid readings,
    // as a list because several may be stored for one day.
    auto found = m_readings.find(displayId);
    if (found != m_readings.end())
        return *found;
    QHash<qint64, QStringList> readings;
    QSqlQuery query = m_database.connection().execute(
        QStringLiteral("select RDDATE, READING from readings "
                       "where MDISPLAY_ID = :MDISPLAY_ID and VALID = 1"),
        {{QStringLiteral("MDISPLAY_ID"), displayId}});
    const NamedColumns column(query);
    const int date = column[Columns::Reading::date];
    const int reading = column[Columns::Reading::reading];
    while (query.next())
        readings[query.value(date).toDate().toJulianDay()]
            << trimBlanks(query.value(reading).toString());
    return *m_readings.insert(displayId, std::move(readings));
}

CsvImport::Outcome CsvImport::importFrom(QIODevice& device, const Progress& progress) {
    Outcome outcome;
    // The database as it is now, not as an earlier file found it.
    m_directory.reset();
    m_judges.clear();
    m_questions.clear();
    // The first pass learns how the file writes its numbers; the second
    // checks every line by that. Both read a line at a time.
    const qint64 start = device.pos();
    NumberConvention numbers;
    Held held;
    if (!readHeaderAndNumbers(device, numbers, held, outcome))
        return outcome;
    // The second pass restarts where the first began, so a device that cannot seek back is
    // refused.
    if (!device.seek(start)) {
        outcome.refused.push_back({0, tr("faili ei saa teist korda lugeda")});
        return outcome;
    }
    CsvSheet sheet(device);
    // The header was already checked in the first pass, so it is skipped here.
    sheet.next(); // the header, read in the first pass
    checkLines(sheet, numbers, held, outcome);
    outcome.questions = std::move(m_questions);
    // The import waits for consent only when nothing is refused, there are questions, and consent
    // is set to Ask.
    outcome.waitsForWord =
        outcome.refused.empty() && !outcome.questions.empty() && m_consent == Consent::Ask;
    outcome.newReadings = static_cast<int>(held.readings.size());
    if (!outcome.stored() || m_checkOnly || held.readings.empty())
        return outcome;
    storeHeld(held, progress, outcome);
    return outcome;
}

void CsvImport::checkLines(CsvSheet& sheet, const NumberConvention& numbers, Held& held,
                           Outcome& outcome) {
    // Every row is judged against the same today, even if the import runs past midnight.
    const QDate today = QDate::currentDate();
    while (const std::optional<CsvSheet::Row> row = sheet.next())
        checkRow(*row, today, numbers, held, outcome);
    // The file may have changed since the first pass: what cannot be read now
    // ends it there, and nothing is stored.
    if (sheet.problem())
        outcome.refused.push_back({sheet.problem()->line, sheet.problem()->reason});
}

bool CsvImport::readHeaderAndNumbers(QIODevice& device, NumberConvention& numbers, Held& held,
                                     Outcome& outcome) {
    CsvSheet sheet(device);
    const std::optional<CsvSheet::Row> header = sheet.next();
    // An empty file gives its own refusal; a header that cannot be read reports the sheet's
    // problem instead.
    if (!header && !sheet.problem())
        outcome.refused.push_back({0, tr("failis ei ole päiserida")});
    if (!header || !readHeader(*header, outcome))
        return refuseUnreadable(sheet, outcome);
    qsizetype readings = 0;
    qsizetype readingsText = 0;
    // This pass only counts readings and the length of their text, so that Held can reserve room
    // for all of them before the second pass.
    while (const std::optional<CsvSheet::Row> row = sheet.next()) {
        m_entries.clear();
        m_layout->entriesOf(row->fields, m_entries);
        for (const Entry& entry : m_entries) {
            numbers.see(row->line, entry.reading);
            ++readings;
            readingsText += entry.reading.size();
        }
    }
    if (sheet.problem())
        return refuseUnreadable(sheet, outcome);
    if (const std::optional<NumberConvention::Problem> problem = numbers.problem()) {
        outcome.refused.push_back({problem->line, problem->reason});
        return false;
    }
    held.readings.reserve(static_cast<size_t>(readings));
    held.readingOf.reserve(readings);
    held.texts.reserve(readingsText);
    return true;
}

bool CsvImport::refuseUnreadable(const CsvSheet& sheet, Outcome& outcome) {
    // This always returns false, so callers can return its result as a refusal.
    if (sheet.problem())
        outcome.refused.push_back({sheet.problem()->line, sheet.problem()->reason});
    return false;
}

// The readings of a row share its day: a day that is wrong is said once.
void CsvImport::checkRow(const CsvSheet::Row& row, const QDate& today,
                         const NumberConvention& numbers, Held& held, Outcome& outcome) {
    const auto refuse = [&outcome, &row](const QString& reason) {
        outcome.refused.push_back({row.line, reason});
    };
    ++outcome.lines;
    m_entries.clear();
    // A row with no entries still counts as a line, but it is neither checked nor refused.
    m_layout->entriesOf(row.fields, m_entries);
    if (m_entries.empty())
        return;
    // All entries of a row share one day, taken from the first entry, so a bad day is refused once
    // for the whole row.
    const QString& dateText = m_entries.front().day;
    const std::optional<QDate> day = dateOf(dateText);
    if (!day) {
        refuse(tr("kuupäev „%1“ ei ole kujul pp.kk.aaaa ega aaaa-kk-pp").arg(cutShort(dateText)));
        return;
    }
    if (!ReadingDays::plausible(*day, today)) {
        refuse(tr("kuupäev %1 on ebausutav, lubatud %2 kuni %3")
                   .arg(readingDayText(*day), readingDayText(ReadingDays::earliest()),
                        readingDayText(ReadingDays::latest(today))));
        return;
    }
    // Each entry is refused or kept on its own, so one bad reading does not reject the others on
    // its row.
    for (const Entry& entry : m_entries) {
        QString refusal;
        std::optional<QString> reading = readingOf(entry, numbers, refusal);
        std::optional<Target> target =
            reading ? targetOf(entry, row.line, refusal) : std::optional<Target>();
        if (!target)
            refuse(refusal);
        else if (checkStored(*target, *day, *reading, row.line, outcome))
            hold(std::move(*target), row.line, *day, *reading, held, outcome);
    }
}

std::optional<QString> CsvImport::readingOf(const Entry& entry, const NumberConvention& numbers,
                                            QString& refusal) {
    // A reading the convention cannot read becomes an empty string, which ReadingNumber then
    // refuses. A reading longer than its column is refused too.
    QString reading = numbers.storedForm(entry.reading).value_or(QString());
    if (!ReadingNumber::parse(reading) || reading.size() > Columns::Length::reading.length()) {
        refusal = tr("näit „%1“ ei ole arv").arg(cutShort(entry.reading));
        return std::nullopt;
    }
    return reading;
}

bool CsvImport::checkStored(const Target& target, const QDate& day, const QString& reading,
                            int line, Outcome& outcome) {
    // A new display has nothing stored to compare with.
    if (!target.displayId)
        return true;
    const QStringList stored = readingsOf(*target.displayId).value(day.toJulianDay());
    // The same value already stored on that day is counted and skipped; a different stored value
    // is refused, quoting the first one stored.
    if (stored.contains(reading)) {
        ++outcome.alreadyStored;
        return false;
    }
    if (!stored.isEmpty()) {
        outcome.refused.push_back({line, tr("päeval %1 on salvestatud teine näit: %2")
                                             .arg(readingDayText(day), stored.front())});
        return false;
    }
    return true;
}

// Held once per display and day; a repeat with the same value is skipped.
void CsvImport::hold(Target target, int line, const QDate& day, const QString& reading, Held& held,
                     Outcome& outcome) {
    // The parts are lowercased, so rows differing only in case are held as one display.
    const QString displayKey = target.address.toLower() + kKeySeparator +
                               target.meterNumber.toLower() + kKeySeparator +
                               target.display.displayNumber.toLower() + kKeySeparator +
                               target.display.displayType.toLower();
    auto targetAt = held.targetOf.constFind(displayKey);
    if (targetAt == held.targetOf.constEnd()) {
        askAboutNewDisplay(target, line);
        held.targets.push_back(std::move(target));
        targetAt = held.targetOf.insert(displayKey, static_cast<qint32>(held.targets.size() - 1));
    }
    const auto julianDay = static_cast<qint32>(day.toJulianDay());
    // The target's index goes in the upper 32 bits and the Julian day in the lower 32: target 3 on
    // day 2460000 gives (3 << 32) | 2460000.
    const qint64 dayKey = (static_cast<qint64>(*targetAt) << 32) | static_cast<quint32>(julianDay);
    const auto earlier = held.readingOf.constFind(dayKey);
    // A second line for the same display and day is counted as already stored when its text is the
    // same, and refused otherwise, naming the line that was held first.
    if (earlier != held.readingOf.constEnd()) {
        const HeldReading& first = held.readings[static_cast<size_t>(*earlier)];
        const QString firstText = held.textOf(first);
        if (firstText == reading)
            ++outcome.alreadyStored;
        else
            outcome.refused.push_back(
                {line,
                 tr("real %1 on sama päeva kohta teine näit: %2").arg(first.line).arg(firstText)});
        return;
    }
    held.readingOf.insert(dayKey, static_cast<qint32>(held.readings.size()));
    // The text goes into the shared held.texts and is found again by offset and length. Its length
    // fits in 16 bits because readingOf caps it at the column length.
    held.readings.push_back({*targetAt, line, julianDay, static_cast<quint32>(held.texts.size()),
                             static_cast<quint16>(reading.size())});
    held.texts += reading;
    const Target& heldTarget = held.targets[static_cast<size_t>(*targetAt)];
    if (outcome.firstReadings.size() < kFirstReadings)
        outcome.firstReadings.push_back(
            {line, heldTarget.address, heldTarget.meterNumber,
             trimBlanks(heldTarget.display.displayNumber + QLatin1Char(' ') +
                        heldTarget.display.displayType),
             day, reading});
    // Only readings of stored displays are judged against their history.
    if (heldTarget.displayId)
        judgeReading(heldTarget, line, day, reading);
}

// A new meter's displays are new with it: the meter is asked about.
void CsvImport::askAboutNewDisplay(const Target& target, int line) {
    // The question is asked only for a new display on a stored meter; a new meter was already
    // asked about in planMeter.
    if (target.displayId || !target.meterId)
        return;
    const QString display =
        trimBlanks(target.display.displayNumber + QLatin1Char(' ') + target.display.displayType);
    m_questions.push_back(
        {line, tr("uus näidik „%1“ arvestil „%2“").arg(display, target.meterNumber)});
}

std::vector<CsvImport::KnownRegister> CsvImport::knownRegisters() {
    std::vector<KnownRegister> known;
    QSqlQuery query = m_database.connection().execute(QStringLiteral(
        "select c.ADDR, m.METERNR, d.DISPLAYNR, d.MRTYPE from mdisplay d "
        "join cp_meters m on m.ID = d.METER_ID join cp c on c.ID = m.CP_ID "
        "where d.VALID = 1 and m.VALID = 1 and c.VALID = 1 order by c.ID, m.ID, d.ID"));
    const NamedColumns column(query);
    const int address = column[Columns::ConsumptionPoint::address];
    const int meter = column[Columns::Meter::meterNumber];
    const int number = column[Columns::Display::displayNumber];
    const int type = column[Columns::Display::displayType];
    while (query.next())
        known.push_back(
            {trimBlanks(query.value(address).toString()), trimBlanks(query.value(meter).toString()),
             trimBlanks(query.value(number).toString()), trimBlanks(query.value(type).toString())});
    return known;
}

CsvImport::DisplayJudge& CsvImport::judgeOf(int displayId) {
    auto found = m_judges.find(displayId);
    if (found != m_judges.end())
        return *found;
    DisplayJudge judge;
    // The record is read for tomorrow's date.
    judge.record =
        DisplayRecord::read(m_database.connection(), displayId, QDate::currentDate().addDays(1))
            .record;
    const QHash<qint64, QStringList>& readings = readingsOf(displayId);
    // For each stored day the first text that parses is kept. QHash order is arbitrary, so the
    // pairs are sorted by day afterwards for the binary search in judgeReading.
    for (auto reading = readings.begin(); reading != readings.end(); ++reading) {
        for (const QString& text : reading.value()) {
            if (const std::optional<ReadingNumber> number = ReadingNumber::parse(text)) {
                judge.stored.emplace_back(reading.key(), number->value);
                break;
            }
        }
    }
    std::sort(judge.stored.begin(), judge.stored.end());
    return *m_judges.insert(displayId, std::move(judge));
}

// The reading before is the latest before the day, of the stored ones and
// the one on the file's line before for that display.
void CsvImport::judgeReading(const Target& target, int line, const QDate& day,
                             const QString& reading) {
    const std::optional<ReadingNumber> number = ReadingNumber::parse(reading);
    DisplayJudge& judge = judgeOf(*target.displayId);
    const qint64 julianDay = day.toJulianDay();
    std::optional<std::pair<qint64, qint64>> before;
    // Pairs compare by day first, so lower_bound finds the first stored reading on or after this
    // day, and the one before it is the latest stored reading before the day.
    const auto storedAfter = std::lower_bound(judge.stored.begin(), judge.stored.end(),
                                              std::pair<qint64, qint64>{julianDay, 0});
    if (storedAfter != judge.stored.begin())
        before = *std::prev(storedAfter);
    // The file's previous reading for this display wins when it is earlier than this day and not
    // older than the stored one. With stored days 100 and 200 and file rows for days 150 and 180,
    // the row for day 180 is judged against day 150.
    if (judge.lastInFile && judge.lastInFile->first < julianDay &&
        (!before || judge.lastInFile->first >= before->first))
        before = judge.lastInFile;
    // This is updated even when there is nothing to compare with, so the next row of the display
    // can compare with this one.
    judge.lastInFile = std::pair<qint64, qint64>{julianDay, number->value};
    if (!before)
        return;
    ReadingCheck::Record record = judge.record;
    record.previousReading = before->second;
    record.previousDay = QDate::fromJulianDay(before->first);
    const ReadingCheck::Result result = ReadingCheck::check(record, number->value, day);
    // An implausible reading only becomes a question, never a refusal.
    if (result.plausible())
        return;
    const QString display =
        trimBlanks(target.display.displayNumber + QLatin1Char(' ') + target.display.displayType);
    const QString where = tr("arvesti „%1“ näidiku „%2“ näit %3 (%4)")
                              .arg(target.meterNumber, display, reading, readingDayText(day));
    // All in one arg(), so that a meter number holding "%2" stays as it is.
    const QString previous = QString::number(before->second);
    const QString previousDay = readingDayText(record.previousDay);
    const QString days = QString::number(result.days);
    // A lower reading reports its drop as a positive number of kWh; any other finding reports the
    // kWh it would mean and the most allowed.
    if (result.finding == ReadingCheck::Finding::Lower)
        m_questions.push_back(
            {line, tr("%1 on väiksem kui eelmine (%2, %3): see on %4 kWh vähem %5 päevaga")
                       .arg(where, previous, previousDay, QString::number(-result.kwh), days)});
    else
        m_questions.push_back(
            {line, tr("%1 tähendaks %2 kWh %3 päevaga (eelmine näit %4, %5), rohkem kui %6 kWh, "
                      "mida lubavad selle näidiku suurim päevane tarbimine (viiekordselt) või "
                      "peakaitse")
                       .arg(where, QString::number(result.kwh), days, previous, previousDay,
                            QString::number(result.mostKwh))});
}

// One display's readings a piece at a time, in the order the file first
// names the displays, so that rows are made in the order an export lists
// them, and no more than a piece is ever held as a meter block.
void CsvImport::storeHeld(Held& held, const Progress& progress, Outcome& outcome) {
    // The lookup hashes are no longer needed, so they are freed before the readings are stored.
    held.readingOf = {};
    held.targetOf = {};
    // The sort is stable, so each display's readings keep their file order. Target indexes were
    // given in the order displays first appeared, so the blocks follow that order too.
    std::stable_sort(
        held.readings.begin(), held.readings.end(),
        [](const HeldReading& a, const HeldReading& b) { return a.target < b.target; });
    int blocks = 0;
    // Counting the pieces first gives storeTogether the number of blocks, which it receives beside
    // the progress callback.
    forEachPiece(held.readings, [&blocks](auto, auto) { ++blocks; });
    // One block is reused for every piece, so at most one piece's history is held as a block at a
    // time.
    const ReadingsLog::BlockFeed feed = [&held](const auto& store) {
        MeterBlock block;
        forEachPiece(held.readings, [&](auto first, auto end) {
            const Target& target = held.targets[static_cast<size_t>(first->target)];
            block.address = target.address;
            block.meterNumber = target.meterNumber;
            block.displays = {target.display};
            block.history.clear();
            for (auto reading = first; reading != end; ++reading)
                block.history.push_back(
                    {readingDayText(QDate::fromJulianDay(reading->day)), {held.textOf(*reading)}});
            store(block);
        });
    };
    // Remembered with its readings, so that it can be taken back.
    ImportLog imports(m_database.connection());
    // The first ids and a reserved import id are taken before storing, and each reading is marked
    // with that id. The log entry is recorded with the number of readings added once storing
    // completes.
    const ImportLog::FirstIds first = imports.firstIds();
    const int importId = imports.reserveId();
    ReadingsLog readings(m_database, Columns::Origin::imported);
    readings.markWithImport(importId);
    const StoreResult result =
        readings.storeTogether(feed, blocks, progress, [&](const std::vector<NewReading>& added) {
            imports.record(importId, m_file, first, static_cast<int>(added.size()));
        });
    outcome.added = result.addedReadings;
}
