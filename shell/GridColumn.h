#pragma once

#include <QString>
#include <Qt>

// One column of a grid: the dataset field it shows, its title, its width in
// pixels (0 leaves the width to the grid) and its alignment (none: numbers to
// the right, text to the left).
struct GridColumn {
    QString field;
    QString title;
    int width = 0;
    Qt::Alignment alignment = {};
};
