#include "CsvImport.h"

#include "ColumnCheck.h"
#include "Columns.h"
#include "EnergyKind.h"
#include "ImportLog.h"
#include "NumberConvention.h"
#include "ReadingDays.h"
#include "ReadingNumber.h"
#include "ReadingsLog.h"
#include "readers/PageText.h"
#include "readers/RecordKeys.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/NamedColumns.h"

#include <QFile>
#include <QSqlQuery>
#include <utility>

namespace {

// The words a header may name each column by, lower-cased, in the order of
// CsvImport's fields.
const std::array<QStringList, 6> kHeaderWords{{
    {QStringLiteral("tarbimiskoht"), QStringLiteral("point"), QStringLiteral("address"),
     QStringLiteral("aadress")},
    {QStringLiteral("arvesti"), QStringLiteral("meter")},
    {QStringLiteral("näidik"), QStringLiteral("display")},
    {QStringLiteral("tüüp"), QStringLiteral("type")},
    {QStringLiteral("kuupäev"), QStringLiteral("date")},
    {QStringLiteral("näit"), QStringLiteral("reading")},
}};

constexpr QChar kKeySeparator{0x1f};

QString dayText(const QDate& day) {
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

// What the export wrote for a text a spreadsheet would run: the apostrophe
// before it goes again.
QString textOf(const QString& field) {
    const QString trimmed = trimBlanks(field);
    if (trimmed.size() > 1 && trimmed.front() == QLatin1Char('\'')) {
        const QChar next = trimmed[1];
        if (QStringLiteral("=+-@").contains(next))
            return trimmed.mid(1);
    }
    return trimmed;
}

// Digits only, the whole text: strict, unlike toInt() which takes signs and blanks.
std::optional<int> digitsOf(QStringView text) {
    if (text.isEmpty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool isKnownKind(const QString& type) {
    return EnergyKinds::of(type) != EnergyKind::Other || type == QLatin1String("contr");
}

} // namespace

// dd.mm.yyyy (one digit for day and month will do) or yyyy-mm-dd.
std::optional<QDate> CsvImport::dateOf(QStringView text) {
    const bool iso =
        text.size() == 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-');
    std::optional<int> year, month, day;
    if (iso) {
        year = digitsOf(text.mid(0, 4));
        month = digitsOf(text.mid(5, 2));
        day = digitsOf(text.mid(8, 2));
    } else {
        const QList<QStringView> parts = text.split(QLatin1Char('.'));
        if (parts.size() != 3 || parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() != 4)
            return std::nullopt;
        day = digitsOf(parts[0]);
        month = digitsOf(parts[1]);
        year = digitsOf(parts[2]);
    }
    if (!year || !month || !day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

CsvImport::Outcome CsvImport::importFile(const QString& path, const Progress& progress) {
    m_file = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Outcome outcome;
        outcome.refused.push_back({0, tr("faili ei saa lugeda: %1").arg(file.errorString())});
        return outcome;
    }
    return importBytes(file.readAll(), progress);
}

QString CsvImport::field(const QStringList& fields, Field which) const {
    const qsizetype at = m_columns[which];
    return at >= 0 && at < fields.size() ? textOf(fields[at]) : QString();
}

bool CsvImport::readHeader(const CsvSheet::Row& header, Outcome& outcome) {
    m_columns.fill(-1);
    for (qsizetype at = 0; at < header.fields.size(); ++at) {
        const QString name = trimBlanks(header.fields[at]).toLower();
        for (size_t which = 0; which < kHeaderWords.size(); ++which) {
            if (m_columns[which] < 0 && kHeaderWords[which].contains(name))
                m_columns[which] = at;
        }
    }
    QStringList missing;
    for (const Field needed : {Meter, Date, Reading}) {
        if (m_columns[needed] < 0)
            missing << kHeaderWords[needed].join(QLatin1Char('/'));
    }
    if (m_columns[Display] < 0 && m_columns[Type] < 0)
        missing << kHeaderWords[Display].join(QLatin1Char('/'));
    if (missing.isEmpty())
        return true;
    outcome.refused.push_back(
        {header.line, tr("päises puudub veerg: %1").arg(missing.join(QStringLiteral(", ")))});
    return false;
}

std::optional<CsvImport::Target> CsvImport::meterOf(const QStringList& fields, int line,
                                                    QString& refusal) {
    if (!m_directory)
        m_directory = PointDirectory::read(m_database.connection());
    Target target;
    target.meterNumber = field(fields, Meter);
    if (target.meterNumber.isEmpty()) {
        refusal = tr("arvesti number puudub");
        return std::nullopt;
    }
    if (m_columns[Point] < 0)
        return storedMeterOf(std::move(target), refusal);
    const QString address = field(fields, Point);
    if (address.isEmpty()) {
        refusal = tr("tarbimiskoht puudub");
        return std::nullopt;
    }
    std::optional<PointDirectory::Point> point = m_directory->pointOf(address, target.meterNumber);
    if (!point)
        point = plannedPoint(address, line);
    target.address = point->address;
    const std::optional<PointDirectory::Meter> meter =
        m_directory->meterAt(point->id, target.meterNumber);
    if (!meter)
        planMeter(*point, target.meterNumber, line);
    else if (meter->id > 0)
        target.meterId = meter->id;
    return target;
}

std::optional<CsvImport::Target> CsvImport::storedMeterOf(Target target, QString& refusal) const {
    const std::vector<PointDirectory::Meter> stored =
        m_directory->metersNumbered(target.meterNumber);
    if (stored.empty()) {
        refusal = tr("arvestit „%1“ ei ole andmebaasis ja failis ei ole tarbimiskohta")
                      .arg(target.meterNumber);
        return std::nullopt;
    }
    if (stored.size() > 1) {
        refusal = tr("arvesti „%1“ on mitmes tarbimiskohas: failis peab olema tarbimiskoht")
                      .arg(target.meterNumber);
        return std::nullopt;
    }
    target.meterId = stored.front().id;
    target.address =
        m_directory->point(stored.front().pointId).value_or(PointDirectory::Point{}).address;
    return target;
}

PointDirectory::Point CsvImport::plannedPoint(const QString& address, int line) {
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

void CsvImport::findDisplay(Target& target, const QStringList& fields) {
    const QString number = field(fields, Display);
    const QString type = field(fields, Type).toLower();
    const bool both = m_columns[Display] >= 0 && m_columns[Type] >= 0;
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
    const QString named = m_columns[Display] >= 0 ? number : type;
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

std::optional<CsvImport::Target> CsvImport::targetOf(const QStringList& fields, int line,
                                                     QString& refusal) {
    std::optional<Target> target = meterOf(fields, line, refusal);
    if (!target)
        return std::nullopt;
    findDisplay(*target, fields);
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

CsvImport::Outcome CsvImport::importBytes(const QByteArray& bytes, const Progress& progress) {
    Outcome outcome;
    // The database as it is now, not as an earlier file found it.
    m_directory.reset();
    m_questions.clear();
    const CsvSheet sheet = CsvSheet::read(bytes);
    if (sheet.rows().empty()) {
        outcome.refused.push_back({0, tr("failis ei ole päiserida")});
        return outcome;
    }
    if (!readHeader(sheet.rows().front(), outcome))
        return outcome;

    // The file's numbers are read as the file writes them.
    NumberConvention numbers;
    for (auto row = sheet.rows().begin() + 1; row != sheet.rows().end(); ++row)
        numbers.see(row->line, field(row->fields, Reading));
    if (const std::optional<NumberConvention::Problem> problem = numbers.problem()) {
        outcome.refused.push_back({problem->line, problem->reason});
        return outcome;
    }

    const QDate today = QDate::currentDate();
    const int readingLength = Columns::Length::reading.length();
    // One block per display, in the order the file first names them, so that
    // rows are made in the order an export lists them.
    std::vector<MeterBlock> blocks;
    QHash<QString, size_t> blockOf;
    // The first line of each display and day: its number and its reading.
    QHash<QString, std::pair<int, QString>> written;
    const auto refuse = [&outcome](int line, const QString& reason) {
        outcome.refused.push_back({line, reason});
    };
    for (auto row = sheet.rows().begin() + 1; row != sheet.rows().end(); ++row) {
        ++outcome.lines;
        const QString dateText = field(row->fields, Date);
        const std::optional<QDate> day = dateOf(dateText);
        if (!day) {
            refuse(row->line,
                   tr("kuupäev „%1“ ei ole kujul pp.kk.aaaa ega aaaa-kk-pp").arg(dateText));
            continue;
        }
        if (!ReadingDays::plausible(*day, today)) {
            refuse(row->line, tr("kuupäev %1 on ebausutav, lubatud %2 kuni %3")
                                  .arg(dayText(*day), dayText(ReadingDays::earliest()),
                                       dayText(ReadingDays::latest(today))));
            continue;
        }
        const QString asWritten = field(row->fields, Reading);
        const QString reading = numbers.storedForm(asWritten).value_or(QString());
        if (!ReadingNumber::parse(reading) || reading.size() > readingLength) {
            refuse(row->line, tr("näit „%1“ ei ole arv").arg(asWritten));
            continue;
        }
        QString refusal;
        const std::optional<Target> target = targetOf(row->fields, row->line, refusal);
        if (!target) {
            refuse(row->line, refusal);
            continue;
        }

        if (target->displayId) {
            const QStringList stored = readingsOf(*target->displayId).value(day->toJulianDay());
            if (stored.contains(reading)) {
                ++outcome.alreadyStored;
                continue;
            }
            if (!stored.isEmpty()) {
                refuse(row->line, tr("päeval %1 on salvestatud teine näit: %2")
                                      .arg(dayText(*day), stored.front()));
                continue;
            }
        }
        const QString displayKey = target->address.toLower() + kKeySeparator +
                                   target->meterNumber.toLower() + kKeySeparator +
                                   target->display.displayNumber.toLower() + kKeySeparator +
                                   target->display.displayType.toLower();
        const QString dayKey = displayKey + kKeySeparator + QString::number(day->toJulianDay());
        const auto earlier = written.constFind(dayKey);
        if (earlier != written.constEnd()) {
            if (earlier->second == reading)
                ++outcome.alreadyStored;
            else
                refuse(row->line, tr("real %1 on sama päeva kohta teine näit: %2")
                                      .arg(earlier->first)
                                      .arg(earlier->second));
            continue;
        }
        written.insert(dayKey, {row->line, reading});

        auto block = blockOf.constFind(displayKey);
        if (block == blockOf.constEnd()) {
            MeterBlock made;
            made.address = target->address;
            made.meterNumber = target->meterNumber;
            made.displays = {target->display};
            blocks.push_back(std::move(made));
            block = blockOf.insert(displayKey, blocks.size() - 1);
        }
        blocks[*block].history.push_back({dayText(*day), {reading}});
    }
    outcome.questions = std::move(m_questions);
    outcome.waitsForWord =
        outcome.refused.empty() && !outcome.questions.empty() && m_consent == Consent::Ask;
    if (!outcome.stored() || blocks.empty())
        return outcome;
    // Remembered with its readings, so that it can be taken back.
    ImportLog imports(m_database.connection());
    const ImportLog::FirstIds first = imports.firstIds();
    const StoreResult result = ReadingsLog(m_database, Columns::Origin::imported)
                                   .storeTogether(blocks, progress, [&](const auto& added) {
                                       if (!added.empty())
                                           imports.record(m_file, first, added);
                                   });
    outcome.added = result.addedReadings;
    return outcome;
}
