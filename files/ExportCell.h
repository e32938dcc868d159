#pragma once

#include <QDate>
#include <QStringView>

// One value of an exported row. Its column (ExportTable::Column) says which
// member holds it and how each file writes it; a text is a view, so a row is
// written within the expression that makes it.
struct ExportCell {
    QStringView text;
    double number = 0;
    QDate day;
    bool empty = false;

    static ExportCell of(QStringView text) { return {text, 0, {}, false}; }
    static ExportCell of(double number) { return {{}, number, {}, false}; }
    static ExportCell of(const QDate& day) { return {{}, 0, day, false}; }
    static ExportCell none() { return {{}, 0, {}, true}; }
};
