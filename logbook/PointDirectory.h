#pragma once

#include <QString>
#include <optional>
#include <vector>

class DatabaseConnection;

// The valid consumption points and meters (a household has a handful), and
// where a row naming a meter number and an address belongs, so that one meter
// keeps one history whatever form a page, a file or the user gives its
// address in.
//
// A meter number stored at one point gives that point, whatever the address.
// Otherwise the address names the point: by its digest first (CP.CPSHASH2, as
// storing has always found points), else by its form. Forms that differ only
// by blanks, letter case, or a town written before the street (the parts
// before a comma: "Tallinn, Pärnu mnt 5" and "Pärnu mnt 5") name the same
// point when exactly one stored point has such a form; a form that is only a
// town (no digit in it) names none.
class PointDirectory {
public:
    struct Point {
        int id = 0;
        QString address;
        QString addressHash;
    };
    struct Meter {
        int id = 0;
        int pointId = 0;
        QString number;
    };

    static PointDirectory read(DatabaseConnection& connection);

    // A row about to be stored (or planned, with an id of the caller's own).
    void addPoint(const Point& point);
    void addMeter(const Meter& meter);

    std::optional<Point> point(int id) const;
    // The meters of that number, at every point.
    std::vector<Meter> metersNumbered(const QString& number) const;
    std::optional<Meter> meterAt(int pointId, const QString& number) const;
    // The point the address names, by digest or form.
    std::optional<Point> pointNamed(const QString& address) const;
    // The point a row of that address and meter number belongs to.
    std::optional<Point> pointOf(const QString& address, const QString& meterNumber) const;

private:
    // A meter with its number as compared, worked out once: a file asks
    // about a meter on each of its lines.
    struct NumberedMeter {
        Meter meter;
        QString key;
    };

    std::vector<Point> m_points; // in the order of their ids
    std::vector<NumberedMeter> m_meters;
};
