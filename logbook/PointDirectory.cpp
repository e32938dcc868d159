/*
 * Holds the valid consumption points and meters read from the cp and cp_meters tables, and decides
 * which point a row with a meter number and an address belongs to. read fills both lists once.
 * addPoint and addMeter append rows being stored, so later lookups see them too. pointOf tries the
 * meter number first and falls back to pointNamed. pointNamed tries the stored address digest,
 * then an exact match of comma-separated parts, then a single match that differs only by leading
 * parts.
 */
#include "PointDirectory.h"

#include "readers/CharacterReferences.h"
#include "readers/PageText.h"
#include "readers/RecordKeys.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

// A meter number as storing compares it: letter case aside, references
// decoded ("M&amp;1" is "M&1").
QString comparableNumber(const QString& number) {
    return decodeCharacterReferences(trimBlanks(number)).toCaseFolded();
}

// The parts of an address between its commas, each without blanks and in one
// letter case; empty parts dropped.
QStringList formOf(const QString& address) {
    QStringList parts;
    // References are decoded before splitting, so a comma written as a character reference also
    // separates parts.
    for (const QString& part : decodeCharacterReferences(address).split(QLatin1Char(','))) {
        QString packed;
        // Every blank is removed, not only the outer ones: "Pärnu mnt 5" and "Pärnumnt5" give the
        // same part.
        for (const QChar c : part) {
            if (!c.isSpace())
                packed += c;
        }
        // Dropping empty parts makes "a,,b" and "a, b" the same form, and gives an address of only
        // commas and blanks an empty form.
        if (!packed.isEmpty())
            parts << packed.toCaseFolded();
    }
    return parts;
}

// True when any character of any part is a digit; this tells a street part from a bare town name.
bool holdsDigit(const QStringList& parts) {
    return std::ranges::any_of(parts, [](const QString& part) {
        return std::ranges::any_of(part, [](QChar c) { return c.isDigit(); });
    });
}

// Whether one form is the other with a town (or more parts) before it.
bool sameBesidesTown(const QStringList& a, const QStringList& b) {
    // On equal sizes both names refer to a, and the size check below rejects the pair.
    const QStringList& shorter = a.size() < b.size() ? a : b;
    const QStringList& longer = a.size() < b.size() ? b : a;
    // Example: stored ["tallinn","pärnumnt5"] against ["pärnumnt5"]: the shorter form has one part
    // holding a digit, and longer.mid(1) equals it, so this is true. Against ["tallinn"], which
    // holds no digit, it is false.
    if (shorter.isEmpty() || shorter.size() == longer.size() || !holdsDigit(shorter))
        return false;
    return longer.mid(longer.size() - shorter.size()) == shorter;
}

} // namespace

PointDirectory PointDirectory::read(DatabaseConnection& connection) {
    PointDirectory directory;
    // Ordered by ID, which keeps m_points in id order as read.
    QSqlQuery points = connection.execute(
        QStringLiteral("select ID, ADDR, CPSHASH2 from cp where VALID = 1 order by ID"));
    {
        const NamedColumns column(points);
        const int id = column["ID"];
        const int address = column["ADDR"];
        const int hash = column["CPSHASH2"];
        while (points.next())
            directory.m_points.push_back({points.value(id).toInt(),
                                          points.value(address).toString(),
                                          points.value(hash).toString()});
    }
    // Only meters of valid points are joined in, so each loaded meter's pointId is among the
    // points just read.
    QSqlQuery meters = connection.execute(
        QStringLiteral("select m.ID, m.CP_ID, m.METERNR from cp_meters m join cp c on c.ID = "
                       "m.CP_ID where m.VALID = 1 and c.VALID = 1 order by m.ID"));
    const NamedColumns column(meters);
    const int id = column["ID"];
    const int pointId = column["CP_ID"];
    const int number = column["METERNR"];
    // Each meter goes through addMeter, so its comparable key is computed at load.
    while (meters.next())
        directory.addMeter({meters.value(id).toInt(), meters.value(pointId).toInt(),
                            meters.value(number).toString()});
    return directory;
}

void PointDirectory::addPoint(const Point& point) {
    // Appended with no check for an id already present; point() returns the first entry of a
    // repeated id.
    m_points.push_back(point);
}

void PointDirectory::addMeter(const Meter& meter) {
    // The key is computed once here, so metersNumbered only compares strings.
    m_meters.push_back({meter, comparableNumber(meter.number)});
}

std::optional<PointDirectory::Point> PointDirectory::point(int id) const {
    const auto found = std::ranges::find(m_points, id, &Point::id);
    return found == m_points.end() ? std::nullopt : std::optional(*found);
}

std::vector<PointDirectory::Meter> PointDirectory::metersNumbered(const QString& number) const {
    // The wanted number goes through the same key as stored ones, so "M&amp;1 " and "m&1" find the
    // same meters.
    const QString wanted = comparableNumber(number);
    std::vector<Meter> meters;
    for (const NumberedMeter& numbered : m_meters) {
        if (numbered.key == wanted)
            meters.push_back(numbered.meter);
    }
    return meters;
}

std::optional<PointDirectory::Meter> PointDirectory::meterAt(int pointId,
                                                             const QString& number) const {
    // Returns the first meter of that number at the point, in the order meters were added.
    for (const Meter& meter : metersNumbered(number)) {
        if (meter.pointId == pointId)
            return meter;
    }
    return std::nullopt;
}

std::optional<PointDirectory::Point> PointDirectory::pointNamed(const QString& address) const {
    // An exact digest match wins over any comparison of forms.
    const QString hash = addressHash(address);
    const auto byHash = std::ranges::find(m_points, hash, &Point::addressHash);
    if (byHash != m_points.end())
        return *byHash;
    const QStringList form = formOf(address);
    // An address with no non-blank part names no point by form.
    if (form.isEmpty())
        return std::nullopt;
    std::optional<Point> besidesTown;
    int townMatches = 0;
    for (const Point& point : m_points) {
        const QStringList stored = formOf(point.address);
        // An exact form match returns at once, even after town matches were counted.
        if (stored == form)
            return point;
        if (sameBesidesTown(stored, form)) {
            besidesTown = point;
            ++townMatches;
        }
    }
    // With stored "Tallinn, Kooli 1" and "Tartu, Kooli 1", the address "Kooli 1" matches twice and
    // names neither.
    return townMatches == 1 ? besidesTown : std::nullopt;
}

std::optional<PointDirectory::Point> PointDirectory::pointOf(const QString& address,
                                                             const QString& meterNumber) const {
    const std::vector<Meter> meters = metersNumbered(meterNumber);
    // The meter number decides only when all its meters sit at one point; a number found at two
    // points, or at none, falls back to the address.
    const bool onePoint = !meters.empty() && std::ranges::all_of(meters, [&](const Meter& meter) {
        return meter.pointId == meters.front().pointId;
    });
    if (onePoint)
        return point(meters.front().pointId);
    return pointNamed(address);
}
