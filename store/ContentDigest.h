#pragma once

#include "StopRequest.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

class DatabaseConnection;

// What a database holds, in a form two databases can be compared by: for
// each of its own tables the number of rows and a SHA-256 of every row, read
// in the order of the table's key; the same of its schema (tables, columns
// with their types, indexes, triggers) and of its generators' values. Two
// files with equal digests hold the same rows in the same schema; a backup
// that restores to the digest of the database it was made of lost nothing.
class ContentDigest {
public:
    // Raises DatabaseError; a stop requested on the connection ends the
    // reading with the DatabaseError of a stop.
    static ContentDigest of(DatabaseConnection& connection);
    // Of a database file opened for the digest alone, untraced.
    static ContentDigest ofFile(const QString& path, const QString& user, const QString& password,
                                const StopRequest& stop);

    // What differs from the expected digest, as "READINGS: 12 rows / 11
    // rows" or "READINGS: other values"; empty when nothing does.
    QStringList differencesFrom(const ContentDigest& expected) const;

    // One line for each part, "NAME ROWS SHA256"; fromText() reads it back,
    // and gives nothing for text that is not wholly such lines.
    QByteArray toText() const;
    static std::optional<ContentDigest> fromText(const QByteArray& text);

    bool operator==(const ContentDigest& other) const = default;

private:
    struct Part {
        qint64 rows = 0;
        QByteArray sha256; // in hex
        bool operator==(const Part& other) const = default;
    };

    void addTable(DatabaseConnection& connection, const QString& table);
    void addSchema(DatabaseConnection& connection);
    void addGenerators(DatabaseConnection& connection);

    QMap<QString, Part> m_parts;
};
