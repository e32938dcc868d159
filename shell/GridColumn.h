#pragma once

#include <QString>

// One column of a grid: the dataset field it shows, its title and its width
// in pixels (0 leaves the width to the grid).
struct GridColumn {
    QString field;
    QString title;
    int width = 0;
};
