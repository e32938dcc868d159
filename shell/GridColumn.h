#pragma once

#include <QString>
#include <Qt>

// One column of a grid: the dataset field it shows, its title, its width in
// pixels (0 leaves the width to the grid), its alignment (none: numbers to
// the right, text to the left), and whether the field is a day kept as the
// portal's text (day.month.year), shown as the grids show days; a text that
// names no day is shown as stored.
struct GridColumn {
    QString field;
    QString title;
    int width = 0;
    Qt::Alignment alignment = {};
    bool dayText = false;
};
