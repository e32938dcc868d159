#pragma once

#include "KeyTable.h"
#include "PointDirectory.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

class DatabaseConnection;

// Finds stored consumption points, meters, displays and readings by the keys
// storing uses, through the database's indexes, and remembers the keys it has
// seen so that a page read again costs no database work. Comparisons are
// those storing has always made: whole values, without regard to letter
// case; a value an earlier version stored with its character references
// undecoded is the same as the decoded one. The keys added in a transaction
// that is rolled back are forgotten.
class StoredRows : public QObject {
    Q_OBJECT
public:
    explicit StoredRows(DatabaseConnection& connection);

    // Answers from memory only.
    std::optional<int> knownPoint(const QString& addressHash) const;
    std::optional<int> knownMeter(int pointId, const QString& meterNumber) const;
    std::optional<int> knownDisplay(int meterId, qint32 uniqueValue) const;
    bool knownReading(int displayId, const QDate& day, const QString& reading) const;
    // The values last written to or read from a consumption point.
    std::optional<QVariantMap> knownPointValues(const QString& addressHash) const;

    // Answers from memory, else from the database (and remembers the answer);
    // the keys of the parent's rows are read all at once.
    std::optional<int> findPoint(const QString& addressHash);
    std::optional<int> findMeter(int pointId, const QString& meterNumber);
    std::optional<int> findDisplay(int meterId, qint32 uniqueValue);
    bool findReading(int displayId, const QDate& day, const QString& reading);
    // The same for a reading whose key (readingKeyOf) is made already.
    bool findReading(const QString& key, int displayId, const QDate& day);
    // Inside a transaction: reads the display's readings of those days at
    // once. Until the transaction ends, a reading of those days that is not
    // known is taken as not stored, without asking the database again.
    void confirmReadingsBetween(int displayId, const QDate& first, const QDate& last);
    std::optional<QVariantMap> findPointValues(const QString& addressHash);
    // The point a row of that address and meter number belongs to, and the
    // point an address names (PointDirectory): from the points and meters
    // read at once, read again when they do not tell.
    std::optional<int> findPointOf(const QString& address, const QString& meterNumber);
    std::optional<PointDirectory::Point> findPointNamed(const QString& address);

    // What tells two readings apart, as storing compares them: a reading is
    // the same with or without blanks around it or references undecoded.
    static QString readingKeyOf(int displayId, const QDate& day, const QString& reading);

    // Remembers a row just added, or a point's values just written.
    void addedPoint(const QString& address, const QString& addressHash, int id);
    void addedMeter(int pointId, const QString& meterNumber, int id);
    void addedDisplay(int meterId, qint32 uniqueValue, int id);
    void addedReading(int displayId, const QDate& day, const QString& reading, int id);
    void addedReading(const QString& key, int id);
    void wrotePointValues(const QString& addressHash, const QVariantMap& values);
    // Forgets the readings seen, read or added, and the days confirmed: a
    // long store keeps a piece's keys at a time rather than all of them, and
    // asks the database again, inside its transaction, for what it forgot.
    void forgetReadings();

private:
    void loadMeters(int pointId);
    void loadDisplays(int meterId);
    void loadReadingsOfDay(int displayId, const QDate& day);
    bool confirmedMissing(int displayId, const QDate& day) const;
    void forget(quint64 transaction);
    quint64 transaction() const;
    std::optional<PointDirectory::Point> askDirectory(
        const std::function<std::optional<PointDirectory::Point>(const PointDirectory&)>& question);

    DatabaseConnection& m_connection;
    KeyTable m_points;
    KeyTable m_meters;
    KeyTable m_displays;
    KeyTable m_readings;
    QHash<QString, QVariantMap> m_pointValues;
    // Read when first asked, kept up with the rows added, dropped when a
    // transaction is undone.
    std::optional<PointDirectory> m_directory;
    struct ConfirmedDays {
        int displayId;
        QDate first;
        QDate last;
        quint64 transaction;
    };
    std::vector<ConfirmedDays> m_confirmedDays;
};
