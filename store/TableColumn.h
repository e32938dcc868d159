#pragma once

#include <QLatin1String>
#include <QString>

// One column of a stored table as the engine holds it. The name is the
// database's own: stored files depend on it.
struct TableColumn {
    enum class Type { Integer, SmallInt, Decimal, VarChar, Timestamp };

    QLatin1String name;
    Type type = Type::Integer;
    int length = 0; // characters of a VARCHAR, digits of a DECIMAL
    int scale = 0;  // decimals of a DECIMAL
    // The default as SQL text, written into the file as it stands here.
    QLatin1String defaultValue{};
    bool notNull = false;
    bool primaryKey = false;
    // Files of earlier versions lack the column; SchemaUpgrade adds it to them
    // and to every new file, after the table is made.
    bool addedLater = false;
    // What else a file takes in the same transaction as the column, for the
    // rows stored before it; nothing when empty.
    QString afterAdding{};

    // "VARCHAR(255)", "DECIMAL(18, 4)": also the type of a parameter bound to it.
    QString typeText() const;
    // The column as CREATE TABLE and ALTER TABLE ... ADD write it.
    QString definition() const;
};
