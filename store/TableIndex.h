#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// An index of a stored table, by the name the files hold it under.
struct TableIndex {
    QLatin1String name;
    QStringList columns;
    bool descending = false;
    // Files of earlier versions lack the index; SchemaUpgrade adds it to them
    // and to every new file.
    bool addedLater = false;

    QString createStatement(QLatin1String table) const;
};
